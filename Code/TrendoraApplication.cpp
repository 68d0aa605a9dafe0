/*
 * Runs the game's screens: it creates them all at start, keeps one active and switches when a
 * screen calls one of the on... methods. processInitialize() must come first, as the screen
 * pointers are null until then. Each pass of processEventLoop() refreshes the active screen and
 * then draws it, with the main menu underneath if it is a dialog. Option changes go both to the
 * options object and to the part they affect, and the current profile is shared with the main menu
 * and the game window.
 */
#include "TrendoraApplication.h"

#include <cstdlib>
#include <ctime>

#include "DownloadWindow.h"
#include "GameWindow.h"
#include "GphCamera.h"
#include "GphWindow.h"
#include "HighScoreWindow.h"
#include "MainMenuWindow.h"
#include "OptionWindow.h"
#include "Options.h"
#include "Profile.h"
#include "ProfileWindow.h"
#include "ShpCoord.h"
#include "SkillLevelWindow.h"
#include "SndManager.h"
#include "SysAllocation.h"
#include "SysLog.h"
#include "TitleWindow.h"
#include "TutorialWindow.h"

namespace {
const int SOUND_CHANNELS = 16;
}

TrendoraApplication::TrendoraApplication() {}

TrendoraApplication::~TrendoraApplication() {
  // No screen may stay active while the screens are being deleted.
  setActiveWindow(nullptr);
  // The profile and high-score screens write their files as they are deleted.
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
  // Only borrowed from the profile screen, so it is not deleted here.
  _current_profile = nullptr;
  // Goes after the screens, so it is still there while they are taken down. It is null if no
  // window could be opened at start.
  if (_sound_manager != nullptr) {
    _sound_manager->shutdown();
    delete _sound_manager;
    _sound_manager = nullptr;
  }
}

void TrendoraApplication::moveCameraHome() {
  // The middle of the 800 x 600 picture, which is also where ScreenBuilder centres its windows.
  if (_application_window != nullptr && _application_window->getCamera() != nullptr)
    _application_window->getCamera()->setLocation(ShpCoord(400.0, 300.0, 0.0));
}

void TrendoraApplication::processInitialize() {
  std::srand(static_cast<unsigned int>(std::time(nullptr)));
  // The options come first, because opening the window needs the full-screen setting.
  _options = SysAllocation::create<Options>();
  _options->read();

  _application_window =
      GphWindow::instance(800, 600, 24, _options->isFullscreen(), true, 1.0, 10000.0, 45.0, 400.0, "", true);
  if (_application_window == nullptr && _options->isFullscreen()) {
    // A display without an 800 x 600 full-screen mode still gets the game.
    SYS_LOG("ERROR! Full screen could not be set; starting in a window");
    // The setting is changed as well, so it agrees with the mode really in use.
    _options->setFullscreen(false);
    _application_window = GphWindow::instance(800, 600, 24, false, true, 1.0, 10000.0, 45.0, 400.0, "", true);
  }
  // Without a window nothing else is built, and processEventLoop() returns at once on the same
  // test.
  if (_application_window == nullptr) return;
  _application_window->setWindowTitle("Trendora Boutique");
  moveCameraHome();

  _sound_manager = SysAllocation::create<SndManager>();
  _sound_manager->initialize(SOUND_CHANNELS);

  // The title is on the screen while everything else loads.
  _title_window = SysAllocation::create<TitleWindow>(*this);
  activate(_title_window);
  // Draws one frame by hand, since the loading below does not return to the event loop.
  processEventLoop(0);

  // Each screen is handed this application, so a constructor can reach only the screens made
  // before it; keep that in mind when changing the order.
  _game_window = SysAllocation::create<GameWindow>(*this);
  _main_menu_window = SysAllocation::create<MainMenuWindow>(*this);
  _tutorial_window = SysAllocation::create<TutorialWindow>(*this);
  _high_score_window = SysAllocation::create<HighScoreWindow>(*this);
  _skill_level_window = SysAllocation::create<SkillLevelWindow>(*this);
  _option_window = SysAllocation::create<OptionWindow>(*this);
  _profile_window = SysAllocation::create<ProfileWindow>(*this);
  _download_window = SysAllocation::create<DownloadWindow>(*this);

  // Possible only now that the profile screen exists; the menu was made earlier and is told here.
  _current_profile = _profile_window->getCurrentProfile();
  _main_menu_window->setCurrentProfile(_current_profile);

  _sound_manager->setMusicOn(_options->isMusicOn());
  _sound_manager->setMusicVolume(_options->getMusicVolume());
  _sound_manager->setSoundOn(_options->isSoundOn());
  _sound_manager->setSoundVolume(_options->getSoundVolume());
  // Voices are set on the game window, not on the sound manager. Their volume comes after the
  // effect volume for the reason given in onSoundVolumeChanged().
  _game_window->setVoicesOn(_options->isVoicesOn());
  _game_window->setVoiceVolume(_options->getVoiceVolume());

  // Last of all, because the continue button leads to screens that must exist by then.
  _title_window->ready();
  SYS_LOG("Initialized.");
}

bool TrendoraApplication::isDialog(const UiWindow* window) const {
  // The null test matters while the dialogs are not yet made: a null window would otherwise equal
  // their null members and count as a dialog.
  return window != nullptr && (window == _skill_level_window || window == _option_window ||
                               window == _profile_window || window == _download_window);
}

void TrendoraApplication::processEventLoop(unsigned int ms) {
  if (_application_window == nullptr) return;
  UiWindow* active = getActiveWindow();
  if (active != nullptr) active->refresh(ms);
  // refresh may have moved to another screen; draw the one now active.
  active = getActiveWindow();
  _application_window->clearScreen();
  // The menu is drawn first so that the dialog lies on top of it. It is only rendered, not
  // refreshed, as it is not the active screen.
  if (isDialog(active) && _main_menu_window != nullptr) _main_menu_window->render();
  if (active != nullptr) active->render();
  _application_window->flip();
}

void TrendoraApplication::activate(UiWindow* window) { setActiveWindow(window); }

bool TrendoraApplication::isGameInProgress() const {
  return _game_window != nullptr && _game_window->isGameInProgress();
}

// Zero milliseconds pass, so the active screen is drawn again without its clocks moving on.
void TrendoraApplication::refresh() { processEventLoop(0); }

void TrendoraApplication::enableLighting() {
  if (_application_window != nullptr) _application_window->enableLighting();
}

void TrendoraApplication::disableLighting() {
  if (_application_window != nullptr) _application_window->disableLighting();
}

void TrendoraApplication::onFullscreenToggled(bool on) {
  // Stores the wish first; if the switch fails, the setting is put back below to the mode the
  // window reports.
  if (_options != nullptr) _options->setFullscreen(on);
  if (_application_window == nullptr) return;
  if (_application_window->toggleFullScreen() != 0) {
    // The mode did not change: the setting and its box follow what is shown.
    SYS_LOG("ERROR! Could not switch " << (on ? "to full screen" : "to a window"));
    if (_options != nullptr) _options->setFullscreen(_application_window->isFullScreen());
    if (_option_window != nullptr && _options != nullptr) _option_window->setOptions(*_options);
  }
  // Done after a failed switch too, so the view is the same either way.
  moveCameraHome();
}

void TrendoraApplication::onMusicToggled(bool on) {
  // As with the other options, this changes the object in memory at once; the options are written
  // when the option screen closes.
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

void TrendoraApplication::onChoosePlayer() {
  if (isGameInProgress()) {
    // Zero means saved. Only then may the board be cleared, since the game belongs to the player
    // who is about to be changed.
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
  // Filled in on each opening, so the screen shows the settings as they are now.
  _option_window->setOptions(*_options);
  activate(_option_window);
}

void TrendoraApplication::onStartNewGame() {
  // The running game is dropped before a level is chosen, so leaving the dialog again does not
  // bring it back.
  if (isGameInProgress()) _game_window->reset();
  activate(_skill_level_window);
}

void TrendoraApplication::onResumeSavedGame() {
  // A game still in memory goes before a saved one; the file is loaded only if there is none.
  if (isGameInProgress()) {
    activate(_game_window);
    _game_window->resume();
    return;
  }
  // If loading fails, the screen stays as it is.
  if (_game_window->loadGame(_current_profile) == 0) activate(_game_window);
}

void TrendoraApplication::onViewHighScores() { activate(_high_score_window); }

void TrendoraApplication::onExit() {
  // A failed save is logged but does not stop the exit.
  if (isGameInProgress() && _game_window->saveGame(_current_profile) != 0)
    SYS_LOG("ERROR! The game in progress could not be saved");
  postQuitMessage();
}

void TrendoraApplication::onStartNewGame(tr_skill_level_type skill) {
  // A profile that has not played yet, or no profile at all, is sent through the tutorial first.
  // The chosen level waits in the tutorial window until onInstructionScreenClosed() reads it back.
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
  // Marked before the game starts, so the next new game of this profile skips the tutorial.
  if (_current_profile != nullptr) _current_profile->setHasPlayedGame(true);
  activate(_game_window);
  _game_window->startNewGame(_current_profile, _tutorial_window->getSkillLevel());
}

void TrendoraApplication::onGameWindowClosed() {
  // Updated before the menu is shown, as a game may have begun or ended since it was last active.
  _main_menu_window->updateControlSensitivities();
  activate(_main_menu_window);
}

void TrendoraApplication::onGameOver(Score* score, tr_skill_level_type) {
  // The reset comes before the menu update, so the menu sees the state without the finished game.
  _game_window->reset();
  _main_menu_window->updateControlSensitivities();
  _high_score_window->addNewScore(score);
  activate(_high_score_window);
}

void TrendoraApplication::onHighScoreScreenClosed() { activate(_main_menu_window); }

void TrendoraApplication::onProfileWindowClosed(Profile* profile) {
  // The application and the menu each keep this pointer, so both have to change together.
  _current_profile = profile;
  _main_menu_window->setCurrentProfile(profile);
  activate(_main_menu_window);
}

void TrendoraApplication::onOptionWindowClosed() {
  // The menu becomes active first; the settings collected by the toggle and volume methods are
  // then written in one go.
  activate(_main_menu_window);
  _options->write(false);
}

void TrendoraApplication::onDownloadAddOns() {
  activate(_download_window);
  // Draws the dialog once, so it is on the screen before the download starts.
  processEventLoop(0);
  _download_window->startDownload();
}

void TrendoraApplication::onDownloadWindowClosed() {
  activate(_main_menu_window);
  // Loads the wardrobe again after every visit, so added items can appear without a restart.
  _game_window->reloadWardrobe();
}
