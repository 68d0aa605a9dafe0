/*
 * Builds the window, the sound and the screens, then hands control from one screen to the next. A
 * screen calls an on... operation, which does the saving, loading or resetting that is due and
 * activates the screen that follows. Between those calls processEventLoop() refreshes the active
 * screen and draws it only when something changed. The current profile is shared by saving,
 * loading and the menu, and _exit_save_settled keeps the ways out from saving twice.
 * processInitialize() has to succeed first, since many of the operations use the screens without a
 * null test.
 */
#include "TrendoraApplication.h"

#include <dirent.h>
#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <iostream>

#include "AtomicFile.h"
#include "ConfirmationWindow.h"
#include "DownloadWindow.h"
#include "GameWindow.h"
#include "GphCamera.h"
#include "GphPictureSet.h"
#include "GphPreloader.h"
#include "GphWindow.h"
#include "GphWindowX11.h"
#include "HighScoreWindow.h"
#include "Jukebox.h"
#include "MainMenuWindow.h"
#include "OptionWindow.h"
#include "Options.h"
#include "PictureSetTable.h"
#include "Profile.h"
#include "ProfileWindow.h"
#include "ShpCoord.h"
#include "SkillLevelWindow.h"
#include "SndManager.h"
#include "SndSoundEffect.h"
#include "SysAllocation.h"
#include "SysLog.h"
#include "SysSystem.h"
#include "TitleWindow.h"
#include "TutorialWindow.h"

namespace {
const int SOUND_CHANNELS = 16;
// How dark what lies behind a dialog becomes.
const float DIALOG_SHADE = 0.45f;
}  // namespace

TrendoraApplication::TrendoraApplication() {}

// No screen stays active while the screens are deleted. The options and the sound manager go after
// them, so both still exist while the screens' destructors run. After a start without a window
// most of these pointers are null, which delete accepts.
TrendoraApplication::~TrendoraApplication() {
  setActiveWindow(nullptr);
  // The profile and high-score screens write their files as they are deleted.
  delete _confirmation_window;
  _confirmation_window = nullptr;
  delete _download_window;
  delete _profile_window;
  delete _high_score_window;
  delete _tutorial_window;
  delete _game_window;
  delete _skill_level_window;
  delete _option_window;
  delete _main_menu_window;
  delete _title_window;
  delete _options;
  _download_window = nullptr;
  _profile_window = nullptr;
  _high_score_window = nullptr;
  _tutorial_window = nullptr;
  _game_window = nullptr;
  _skill_level_window = nullptr;
  _option_window = nullptr;
  _main_menu_window = nullptr;
  _title_window = nullptr;
  _options = nullptr;
  // Only dropped, not deleted: the pointer came from the profile window.
  _current_profile = nullptr;
  if (_sound_manager != nullptr) {
    _sound_manager->shutdown();
    delete _sound_manager;
    _sound_manager = nullptr;
  }
}

// (400, 300) is the middle of the 800 x 600 picture the window is created with.
void TrendoraApplication::moveCameraHome() {
  if (_application_window != nullptr && _application_window->getCamera() != nullptr)
    _application_window->getCamera()->setLocation(ShpCoord(400.0, 300.0, 0.0));
}

// The order matters: the options decide the window mode, the window comes before the pictures and
// the title, and the remaining screens are built behind the title.
void TrendoraApplication::processInitialize() {
  removeStaleTemporaries();
  std::srand(static_cast<unsigned int>(std::time(nullptr)));
  _options = SysAllocation::create<Options>();
  _options->read();

  // Large windows and full screen on large displays draw from the pictures
  // with twice the pixels.
  GphPictureSet::setDoubleSetFolder(picture_set_table::DOUBLE_SET_FOLDER);
  _application_window =
      GphWindow::instance(800, 600, 24, _options->isFullscreen(), true, 1.0, 10000.0, 45.0, 400.0, "", true);
  if (_application_window == nullptr && _options->isFullscreen()) {
    // A display without an 800 x 600 full-screen mode still gets the game.
    SYS_LOG("ERROR! Full screen could not be set; starting in a window");
    // The option follows the mode really used, so the option screen does not show full screen for
    // a game in a window.
    _options->setFullscreen(false);
    _application_window = GphWindow::instance(800, 600, 24, false, true, 1.0, 10000.0, 45.0, 400.0, "", true);
  }
  // Without a window nothing further is built. The sound manager and the screens stay null, which
  // is why the event loop and the option handlers test their pointers.
  if (_application_window == nullptr) return;
  _application_window->setWindowTitle("Trendora Boutique");
  // The picture's own size needs no second mode change at start.
  if (_window_size.read() == 0 && _window_size.get() != WindowSizeSetting::WINDOW_SIZE_1X) applyWindowSize();
  moveCameraHome();
  // Comes after the window has its size, because the size has a say in which picture set the file
  // names are taken from.
  preloadPictures();

  _sound_manager = SysAllocation::create<SndManager>();
  _sound_manager->initialize(SOUND_CHANNELS);
  preloadSounds();

  // The title is on the screen while everything else loads.
  _title_window = SysAllocation::create<TitleWindow>(*this);
  activate(_title_window);
  // A step of 0 ms asks for a draw without advancing time, so the title can appear before the
  // slower construction below.
  processEventLoop(0);

  _game_window = SysAllocation::create<GameWindow>(*this);
  _main_menu_window = SysAllocation::create<MainMenuWindow>(*this);
  _tutorial_window = SysAllocation::create<TutorialWindow>(*this);
  _high_score_window = SysAllocation::create<HighScoreWindow>(*this);
  _skill_level_window = SysAllocation::create<SkillLevelWindow>(*this);
  _option_window = SysAllocation::create<OptionWindow>(*this);
  _profile_window = SysAllocation::create<ProfileWindow>(*this);
  _download_window = SysAllocation::create<DownloadWindow>(*this);

  // Needs the profile window, which supplies the profile. The menu keeps its own setting, so it is
  // told as well.
  _current_profile = _profile_window->getCurrentProfile();
  _main_menu_window->setCurrentProfile(_current_profile);

  // The handlers for option changes run only when the player changes something, so the stored
  // values are passed on once here. Voices belong to the play screen, not to the sound manager.
  _sound_manager->setMusicOn(_options->isMusicOn());
  _sound_manager->setMusicVolume(_options->getMusicVolume());
  _sound_manager->setSoundOn(_options->isSoundOn());
  _sound_manager->setSoundVolume(_options->getSoundVolume());
  _game_window->setVoicesOn(_options->isVoicesOn());
  _game_window->setVoiceVolume(_options->getVoiceVolume());

  // Called only now because leaving the title activates the main menu, which must exist by then.
  _title_window->ready();
  // Whatever no screen asked for is not kept.
  GphPreloader::finish();
  // The pictures are on the graphics card now; their freed decode buffers
  // go back to the system instead of staying resident.
  malloc_trim(0);
  SYS_LOG("Initialized.");
}

void TrendoraApplication::preloadPictures() {
  // Every picture of the game is loaded before the menu; the title's come
  // first so that the main thread finds them done (or takes them itself).
  const std::string folder = SysSystem::instance()->getResourcePath() + "Textures/";
  std::vector<std::string> first, rest;
  // A folder that cannot be opened leaves both lists empty, and the preloader is started with
  // nothing to do.
  if (DIR* listing = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(listing)) {
      const std::string name = entry->d_name;
      // Five characters are the least for a name plus extension, as in "a.png". The test also
      // keeps the substr below within the name, and the dot test drops ".", ".." and hidden files.
      if (name.size() < 5 || name[0] == '.') continue;
      const std::string extension = name.substr(name.size() - 4);
      if (extension != ".pcx" && extension != ".png") continue;
      // The files of the set the window draws with.
      (name.compare(0, 5, "title") == 0 ? first : rest).push_back(GphPictureSet::sourceOf(folder + name));
    }
    closedir(listing);
  }
  // readdir gives no particular order; sorting makes the loading order the same on each start. The
  // title's pictures stay in front, in the order they were found.
  std::sort(rest.begin(), rest.end());
  first.insert(first.end(), rest.begin(), rest.end());
  GphPreloader::start(first);
}

void TrendoraApplication::preloadSounds() {
  // The controls' sounds are asked for first (the title's button), the
  // play screen's at once after; the voice lines play only later in a game.
  std::vector<std::string> files = {"menu_item_click1.ogg", "menu_item_rollover.ogg", "cash_register.ogg"};
  const std::vector<std::string> jukebox = Jukebox::soundFiles();
  files.insert(files.end(), jukebox.begin(), jukebox.end());
  SndSoundEffect::preload(files);
}

// Null is ruled out first: before the dialogs are built their pointers are null too, and no active
// screen would otherwise count as a dialog. The confirmation window is not one of them;
// processEventLoop() treats it separately.
bool TrendoraApplication::isDialog(const UiWindow* window) const {
  return window != nullptr && (window == _skill_level_window || window == _option_window ||
                               window == _profile_window || window == _download_window);
}

// Decides on drawing in two rounds, before and after the refresh. With a step of 16 ms a change
// due in 10 ms draws and one due in 40 ms does not, unless a frame was requested or the refresh
// itself brought a change.
void TrendoraApplication::processEventLoop(unsigned int ms) {
  if (_application_window == nullptr) return;
  UiWindow* active = getActiveWindow();
  // An explicit redraw (0 ms), an event or a change due within this step
  // draws; a picture that stays as it was is not drawn again.
  bool draw = ms == 0 || redrawsEveryFrame() || millisecondsUntilChange() <= ms;
  // Asked in a statement of its own, so that a draw already decided cannot short-circuit past the
  // call.
  if (takeFrameRequest()) draw = true;
  if (active != nullptr) active->refresh(ms);
  // refresh may have moved to another screen or started an animation; draw
  // the screen now active.
  active = getActiveWindow();
  if (takeFrameRequest() || millisecondsUntilChange() == 0) draw = true;
  // The refresh above has run by now, so time goes on for a hidden window although nothing is
  // drawn.
  if (!draw || (!isApplicationVisible() && !redrawsEveryFrame())) return;
  _application_window->clearScreen();
  // A dialog sits on the dimmed menu; a question on the dimmed screen that
  // asked it (and on the menu, when a dialog asked).
  UiWindow* asking =
      active != nullptr && active == _confirmation_window ? _confirmation_window->getBehind() : nullptr;
  UiWindow* under = asking != nullptr ? asking : active;
  // Layers from back to front: a dialog alone gives menu, shade, dialog. A question asked by the
  // play screen gives play screen, shade, question. A question asked by a dialog gives menu,
  // dialog, shade, question.
  if (isDialog(under) && _main_menu_window != nullptr) _main_menu_window->render();
  if (asking != nullptr) asking->render();
  if (asking != nullptr || (isDialog(active) && _main_menu_window != nullptr))
    _application_window->shadeScreen(DIALOG_SHADE);
  if (active != nullptr) active->render();
  _application_window->flip();
}

void TrendoraApplication::activate(UiWindow* window) { setActiveWindow(window); }

ConfirmationWindow* TrendoraApplication::getConfirmationWindow() {
  if (_confirmation_window == nullptr)
    _confirmation_window = SysAllocation::create<ConfirmationWindow>(*this);
  return _confirmation_window;
}

// The nearer of the two changes counts under a dialog: 500 ms for the dialog and 120 ms for the
// menu give 120. With no active screen the result is NO_CHANGE_DUE.
unsigned int TrendoraApplication::millisecondsUntilChange() const {
  const UiWindow* active = getActiveWindow();
  unsigned int due = active != nullptr ? active->millisecondsUntilChange() : NO_CHANGE_DUE;
  if (isDialog(active) && _main_menu_window != nullptr)
    due = std::min(due, _main_menu_window->millisecondsUntilChange());
  return due;
}

// False while there is no play screen, so code that tests this first may use _game_window without
// a null test.
bool TrendoraApplication::isGameInProgress() const {
  return _game_window != nullptr && _game_window->isGameInProgress();
}

void TrendoraApplication::refresh() { processEventLoop(0); }

void TrendoraApplication::enableLighting() {
  if (_application_window != nullptr) _application_window->enableLighting();
}

void TrendoraApplication::disableLighting() {
  if (_application_window != nullptr) _application_window->disableLighting();
}

// The window is toggled, not told a mode, so the caller passes the opposite of the mode now shown.
void TrendoraApplication::onFullscreenToggled(bool on) {
  if (_options != nullptr) _options->setFullscreen(on);
  if (_application_window == nullptr) return;
  if (_application_window->toggleFullScreen() != 0) {
    // The mode did not change: the setting and its box follow what is shown.
    SYS_LOG("ERROR! Could not switch " << (on ? "to full screen" : "to a window"));
    if (_options != nullptr) _options->setFullscreen(_application_window->isFullScreen());
    if (_option_window != nullptr && _options != nullptr) _option_window->setOptions(*_options);
  }
  moveCameraHome();
  requestFrame();
}

// The choice is stored before the window is resized, so it stays chosen even if the window refuses
// the size.
void TrendoraApplication::onWindowSizeChosen(WindowSizeSetting::window_size_type size) {
  _window_size.set(size);
  _window_size.write();
  applyWindowSize();
  requestFrame();
}

// Works the pixels out from the present screen size on each call. A refused size is only logged;
// the setting is left alone.
void TrendoraApplication::applyWindowSize() {
  if (_application_window == nullptr) return;
  int screen_width = 0, screen_height = 0;
  GphWindowX11::getScreenSize(screen_width, screen_height);
  int width = 0, height = 0;
  WindowSizeSetting::pixelSize(_window_size.get(), screen_width, screen_height, width, height);
  SYS_LOG("Window size " << width << "x" << height << " on a " << screen_width << "x" << screen_height
                         << " screen");
  if (_application_window->resize(width, height) != 0) {
    SYS_LOG("ERROR! The window could not take the size " << width << "x" << height);
  }
}

// This handler and those below update the stored option and the part that plays the sound
// together. Either may be missing, so each is tested by itself.
void TrendoraApplication::onMusicToggled(bool on) {
  if (_options != nullptr) _options->setMusicOn(on);
  if (_sound_manager != nullptr) _sound_manager->setMusicOn(on);
}

void TrendoraApplication::onSoundToggled(bool on) {
  if (_options != nullptr) _options->setSoundOn(on);
  if (_sound_manager != nullptr) _sound_manager->setSoundOn(on);
}

void TrendoraApplication::onVoiceToggled(bool on) {
  if (_options != nullptr) _options->setVoicesOn(on);
  if (_game_window != nullptr) _game_window->setVoicesOn(on);
}

void TrendoraApplication::onMusicVolumeChanged(int volume) {
  if (_options != nullptr) _options->setMusicVolume(volume);
  if (_sound_manager != nullptr) _sound_manager->setMusicVolume(volume);
}

void TrendoraApplication::onSoundVolumeChanged(int volume) {
  if (_options != nullptr) _options->setSoundVolume(volume);
  if (_sound_manager != nullptr) _sound_manager->setSoundVolume(volume);
  // The effect volume must not carry the voices with it.
  if (_game_window != nullptr && _options != nullptr)
    _game_window->setVoiceVolume(_options->getVoiceVolume());
}

void TrendoraApplication::onVoiceVolumeChanged(int volume) {
  if (_options != nullptr) _options->setVoiceVolume(volume);
  if (_game_window != nullptr) _game_window->setVoiceVolume(volume);
}

void TrendoraApplication::onTitleScreenClosed() { activate(_main_menu_window); }

// The game is saved under the present profile before another can be chosen, then cleared so that
// it does not carry over to the next player.
void TrendoraApplication::onChoosePlayer() {
  if (isGameInProgress()) {
    if (_game_window->saveGame(_current_profile) != 0) {
      // Clearing the board now would lose the game: stay on the menu.
      SYS_LOG("ERROR! The game could not be saved; the player stays "
              << (_current_profile != nullptr ? _current_profile->getName() : std::string()));
      return;
    }
    _game_window->reset();
  }
  activate(_profile_window);
}

void TrendoraApplication::onViewInstructions() {
  _tutorial_window->initialize(false);
  activate(_tutorial_window);
}

void TrendoraApplication::onChooseOptions() {
  _option_window->setOptions(*_options);
  _option_window->showWindowSize(_window_size.get());
  activate(_option_window);
}

// The running game ends here without a save, before a skill is picked. Closing the skill dialog
// afterwards leads to the menu with the board already reset.
void TrendoraApplication::onStartNewGame() {
  if (isGameInProgress()) _game_window->reset();
  activate(_skill_level_window);
}

// A game still in memory takes precedence over the saved one. When loading fails no screen is
// activated and the player stays where they were.
void TrendoraApplication::onResumeSavedGame() {
  if (isGameInProgress()) {
    activate(_game_window);
    _game_window->resume();
    return;
  }
  if (_game_window->loadGame(_current_profile) == 0) activate(_game_window);
}

void TrendoraApplication::onViewHighScores() { activate(_high_score_window); }

void TrendoraApplication::onExit() {
  if (isGameInProgress() && _game_window->saveGame(_current_profile) != 0) {
    reportUnsavedGame();
    // Quitting now would lose the game: the player decides.
    _main_menu_window->showSaveFailure();
    return;
  }
  // Tells processShutdown() that the save is done, so it does not save again on the way out.
  _exit_save_settled = true;
  postQuitMessage();
}

void TrendoraApplication::onQuitWithoutSaving() {
  SYS_LOG("Quitting without saving the game in progress");
  // Without this processShutdown() would try the save the player has just given up.
  _exit_save_settled = true;
  postQuitMessage();
}

// Covers quits that did not pass through onExit(). The flag is set before saving, so a second call
// does nothing, and a failed save can only be reported because the program is already ending.
void TrendoraApplication::processShutdown() {
  if (!isQuitRequested() || _exit_save_settled) return;
  _exit_save_settled = true;
  if (isGameInProgress() && _game_window->saveGame(_current_profile) != 0) reportUnsavedGame();
}

void TrendoraApplication::reportUnsavedGame() {
  // Logged before the stream is tested, so that a failure in writing this very line shows in its
  // state.
  SYS_LOG("ERROR! The game in progress could not be saved");
  if (!game_log_file.good())
    std::cerr
        << "Trendora Boutique: the game in progress could not be saved, and the log cannot be written\n";
}

bool TrendoraApplication::isOwnDataFile(const std::string& name) {
  if (name == "game.dat" || name == "profiles.dat" || name == "highscores.dat") return true;
  // save<id>.dat
  const std::string prefix = "save", suffix = ".dat";
  // The length test comes first: it rejects "save.dat", which has no id, and keeps the positions
  // in both compares valid.
  if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return false;
  // For "save12.dat", ten characters long, i runs over 4 and 5 and finds '1' and '2'; "save1a.dat"
  // fails at the 'a'. The cast is needed because isdigit is undefined for negative values.
  for (std::size_t i = prefix.size(); i < name.size() - suffix.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

int TrendoraApplication::removeStaleTemporaries() {
  return AtomicFile::removeStaleTemporaries(SysSystem::instance()->getApplicationDirectory(), isOwnDataFile);
}

// A player who has not played yet, or no profile at all, sees the instructions first. The tutorial
// window holds the skill until onInstructionScreenClosed() fetches it to start the game.
void TrendoraApplication::onStartNewGame(tr_skill_level_type skill) {
  if (_current_profile != nullptr && _current_profile->hasPlayedGame()) {
    activate(_game_window);
    _game_window->startNewGame(_current_profile, skill);
    return;
  }
  _tutorial_window->setSkillLevel(skill);
  _tutorial_window->initialize(true);
  activate(_tutorial_window);
}

void TrendoraApplication::onSkillLevelWindowClosed() { activate(_main_menu_window); }

void TrendoraApplication::onInstructionScreenClosed(bool startGame) {
  if (!startGame) {
    activate(_main_menu_window);
    return;
  }
  // Set only when the instructions lead into a game; leaving them for the menu means they are
  // shown again at the next start.
  if (_current_profile != nullptr) _current_profile->setHasPlayedGame(true);
  activate(_game_window);
  _game_window->startNewGame(_current_profile, _tutorial_window->getSkillLevel());
}

void TrendoraApplication::onGameWindowClosed() {
  _main_menu_window->updateControlSensitivities();
  activate(_main_menu_window);
}

void TrendoraApplication::onGameOver(Score* score, tr_skill_level_type) {
  _game_window->reset();
  // Follows the reset, so the menu is updated for the state after the game. It is done here
  // because closing the high scores only activates the menu.
  _main_menu_window->updateControlSensitivities();
  _high_score_window->addNewScore(score);
  activate(_high_score_window);
}

void TrendoraApplication::onHighScoreScreenClosed() { activate(_main_menu_window); }

// This pointer and the menu's must change together; later saves and loads use the one kept here.
void TrendoraApplication::onProfileWindowClosed(Profile* profile) {
  _current_profile = profile;
  _main_menu_window->setCurrentProfile(profile);
  activate(_main_menu_window);
}

void TrendoraApplication::onOptionWindowClosed() {
  activate(_main_menu_window);
  // The option handlers changed the values only in memory; they are written out here.
  _options->write(false);
}

void TrendoraApplication::onDownloadAddOns() {
  activate(_download_window);
  // Draws the dialog before the download starts, so the player does not wait in front of the old
  // screen.
  processEventLoop(0);
  _download_window->startDownload();
}

void TrendoraApplication::onDownloadWindowClosed() {
  activate(_main_menu_window);
  // Done on each close, whether or not anything was downloaded.
  _game_window->reloadWardrobe();
}
