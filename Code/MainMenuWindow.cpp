/*
 * Builds the main menu once in its constructor and turns clicks, keys and pad presses into calls
 * on the application. Keys and pads work the controls through KeyFocus, save for Escape, and Q
 * while the notice is up, which keyPressed handles itself. The screen has two faces, the seven
 * buttons and the save-failure notice; the controls of both are children from the start, and
 * _save_failure_shown decides which face answers. Whether Resume can be pressed is worked out
 * afresh after a click, a change of profile and the end of the notice.
 */
#include "MainMenuWindow.h"

#include <vector>

#include "ConfirmationWindow.h"
#include "GameWindow.h"
#include "KeyFocus.h"
#include "Profile.h"
#include "ScreenBoxTable.h"
#include "ScreenBuilder.h"
#include "SysAllocation.h"
#include "SysSystem.h"
#include "TrendoraApplication.h"
#include "TrendoraFont.h"
#include "UiButton.h"
#include "UiTextBox.h"

namespace {
// The ids must differ from each other: buttonClick and textBoxClick learn only from the id which
// control was worked.
const int WELCOME_BOX_ID = 2;
const int CHOOSE_PLAYER_BUTTON_ID = 3;
const int INSTRUCTIONS_BUTTON_ID = 4;
const int OPTIONS_BUTTON_ID = 5;
const int NEW_GAME_BUTTON_ID = 6;
const int RESUME_BUTTON_ID = 7;
const int HIGH_SCORES_BUTTON_ID = 8;
const int EXIT_BUTTON_ID = 9;
const int SAVE_FAILURE_MESSAGE_ID = 10;
const int SAVE_FAILURE_BACK_ID = 11;
const int SAVE_FAILURE_QUIT_ID = 12;

// One of the five tall picture buttons across the middle of the menu.
UiButton* createMenuPictureButton(AppBase& application, int id, int picture, double left, double top) {
  // The number picks both pictures: 3 gives mainmenubutton3.png and, for the lit look,
  // mainmenubutton3_lit.png.
  const std::string name = "mainmenubutton" + std::to_string(picture);
  return ScreenBuilder::createSheetButton(application, id, name + ".png", name + "_lit.png", 0, 0, 0, 0, 140,
                                          303, left, top, true);
}
}  // namespace

MainMenuWindow::MainMenuWindow(TrendoraApplication& application)
    : UiWindow(application, 1, true), _application(application) {
  ScreenBuilder::attachScreenBackground(*this, "mainmenu.pcx", _background_texture, _background);
  using namespace screen_table;
  // One font serves the greeting and the notice's three lines, so it is made before them and
  // deleted after them.
  _font = SysAllocation::create<TrendoraFont>();
  _welcome_box = SysAllocation::create<UiTextBox>(
      application, WELCOME_BOX_ID, "", "", centreX(MENU_GREETING), centreY(MENU_GREETING), -10,
      MENU_GREETING.w, MENU_GREETING.h, _font, "Welcome, Player1!", UiTextBox::UI_TEXT_JUSTIFY_CENTER, true);
  _choose_player_button = ScreenBuilder::createSheetButton(
      application, CHOOSE_PLAYER_BUTTON_ID, "ingamemenubuttons.pcx", "ingamemenubuttons.pcx", 0, 58, 148, 58,
      MENU_CHOOSE_PLAYER.w, MENU_CHOOSE_PLAYER.h, MENU_CHOOSE_PLAYER.x, topY(MENU_CHOOSE_PLAYER), false);
  _instructions_button = createMenuPictureButton(application, INSTRUCTIONS_BUTTON_ID, 1, 40, 387);
  _options_button = createMenuPictureButton(application, OPTIONS_BUTTON_ID, 2, 185, 423);
  _new_game_button = createMenuPictureButton(application, NEW_GAME_BUTTON_ID, 3, 330, 440);
  _resume_button = createMenuPictureButton(application, RESUME_BUTTON_ID, 4, 475, 423);
  _high_scores_button = createMenuPictureButton(application, HIGH_SCORES_BUTTON_ID, 5, 620, 387);
  _exit_button = ScreenBuilder::createSheetButton(application, EXIT_BUTTON_ID, "ingamemenubuttons.pcx",
                                                  "ingamemenubuttons.pcx", 0, 25, 148, 25, MENU_EXIT.w,
                                                  MENU_EXIT.h, MENU_EXIT.x, topY(MENU_EXIT), false);
  addChild(_welcome_box);
  addChild(_choose_player_button);
  addChild(_instructions_button);
  addChild(_options_button);
  addChild(_new_game_button);
  addChild(_resume_button);
  addChild(_high_scores_button);
  addChild(_exit_button);

  _save_failure_message = SysAllocation::create<UiTextBox>(
      application, SAVE_FAILURE_MESSAGE_ID, "", "", 400, 340, -10, 600, 40, _font,
      "The game could not be saved!", UiTextBox::UI_TEXT_JUSTIFY_CENTER, true);
  _save_failure_back =
      SysAllocation::create<UiTextBox>(application, SAVE_FAILURE_BACK_ID, "", "", 270, 260, -10, 220, 40,
                                       _font, "Back", UiTextBox::UI_TEXT_JUSTIFY_CENTER, true);
  _save_failure_quit =
      SysAllocation::create<UiTextBox>(application, SAVE_FAILURE_QUIT_ID, "", "", 530, 260, -10, 220, 40,
                                       _font, "Quit anyway", UiTextBox::UI_TEXT_JUSTIFY_CENTER, true);
  UiTextBox* notice[] = {_save_failure_message, _save_failure_back, _save_failure_quit};
  // The notice is built hidden along with the menu, so showing it later creates nothing and only
  // swaps what is visible.
  for (UiTextBox* box : notice) {
    addChild(box);
    box->hide();
  }
  // The message is no answer to pick: it is also left out of the focus list below, and
  // textBoxClick has no branch for its id.
  _save_failure_message->disable();
  // Along the arc of buttons, left to right, then Exit; the focus starts on
  // New Game. The notice's two answers take their place while it is shown.
  _key_focus = SysAllocation::create<KeyFocus>(
      std::vector<UiControl*>{_choose_player_button, _instructions_button, _options_button, _new_game_button,
                              _resume_button, _high_scores_button, _exit_button, _save_failure_back,
                              _save_failure_quit},
      3);
}

// KeyFocus holds plain pointers to the children and the text boxes were given the font, so the
// order is focus, children, font. The profile is not deleted here; it belongs to someone else.
MainMenuWindow::~MainMenuWindow() {
  delete _key_focus;
  ScreenBuilder::deleteChildren(*this);
  delete _font;
  ScreenBuilder::detachBackground(*this, _background_texture, _background);
}

// Keeps the pointer, not a copy, so the profile must live until another one or null is set. Null
// is allowed: the greeting then reads "Welcome, !" and only a running game can enable Resume.
void MainMenuWindow::setCurrentProfile(Profile* profile) {
  _current_profile = profile;
  _welcome_box->setText("Welcome, " + (profile != nullptr ? profile->getName() : std::string()) + "!");
  updateControlSensitivities();
}

// The null test comes first because the path is made from the profile. Only the file's existence
// counts, not its contents, and nothing is remembered between calls.
bool MainMenuWindow::hasSavedGame() const {
  return _current_profile != nullptr && SysSystem::doesFileExist(GameWindow::saveGamePath(_current_profile));
}

void MainMenuWindow::updateControlSensitivities() {
  if (hasSavedGame() || _application.isGameInProgress()) {
    _resume_button->enable();
  } else {
    _resume_button->disable();
  }
}

// Also reached from the keys, since KeyFocus presses a button as a click does. The code after the
// switch still uses this window, so the application must not delete it during one of these calls.
void MainMenuWindow::buttonClick(int id) {
  if (_save_failure_shown) return;
  switch (id) {
    case CHOOSE_PLAYER_BUTTON_ID:
      _application.onChoosePlayer();
      break;
    case INSTRUCTIONS_BUTTON_ID:
      _application.onViewInstructions();
      break;
    case OPTIONS_BUTTON_ID:
      _application.onChooseOptions();
      break;
    case NEW_GAME_BUTTON_ID: {
      // A new game takes the place of the saved or running one: asked once,
      // keeping is the default.
      const bool running = _application.isGameInProgress();
      // With neither a running nor a saved game there is nothing to lose, and the game starts
      // unasked. When both exist, the question names only the game in play.
      if (!running && !hasSavedGame()) {
        _application.onStartNewGame();
        break;
      }
      // The start waits for the answer in the callback; a refusal changes nothing here. The
      // callback holds this window's pointer, so the menu must still exist when it runs.
      _application.getConfirmationWindow()->ask(
          "Start a new game?", running ? "The game in play is lost." : "The saved game is lost.",
          ConfirmationWindow::CONFIRM_START, this, [this](bool confirmed) {
            if (confirmed) _application.onStartNewGame();
          });
      break;
    }
    case RESUME_BUTTON_ID:
      _application.onResumeSavedGame();
      break;
    case HIGH_SCORES_BUTTON_ID:
      _application.onViewHighScores();
      break;
    case EXIT_BUTTON_ID:
      _application.onExit();
      break;
    default:
      break;
  }
  UiButton* buttons[] = {_choose_player_button, _instructions_button, _options_button, _new_game_button,
                         _resume_button,        _high_scores_button,  _exit_button};
  // Puts out the light on all seven, whichever was clicked, so that the menu is not found with a
  // lit button when it is next seen.
  for (UiButton* button : buttons) button->highlight(false);
  // The call above may have changed which games exist, so Resume is decided after it, not before.
  updateControlSensitivities();
}

// Escape (27) depends on the face shown: on the notice it goes back to the menu, on the menu it
// exits. The return inside the notice's branch keeps one Escape from doing both.
void MainMenuWindow::keyPressed(char c) {
  if (_save_failure_shown) {
    if (c == 27) {
      hideSaveFailure();
    } else if (c == 'q' || c == 'Q') {
      _application.onQuitWithoutSaving();
    } else {
      _key_focus->pressKey(c);
    }
    return;
  }
  if (c == 27) {
    // The focus is cleared before the exit is asked for: if that brings up the notice,
    // showSaveFailure puts the focus on Back, and clearing afterwards would put it out again.
    _key_focus->clear();
    _application.onExit();
    return;
  }
  // Enter and Space press the focused button as a click does, with its sound.
  _key_focus->pressKey(c);
}

void MainMenuWindow::extendedKeyPressed(std_extended_key_type key) { _key_focus->extendedKeyPressed(key); }

// Releases must be passed on as well as presses, or KeyFocus would go on taking Shift as held and
// Tab would keep walking backwards.
void MainMenuWindow::extendedKeyReleased(std_extended_key_type key) { _key_focus->extendedKeyReleased(key); }

// The pad comes back to this screen as keys, so the second button arrives in keyPressed as 27 and
// follows the same two meanings of Escape.
void MainMenuWindow::joystickFunctionPressed(std_joystick_function_type function) {
  KeyFocus::padPressed(*this, function);
}

void MainMenuWindow::render() {
  UiWindow::render();
  // Drawn after the controls so that the frame lies on top of them.
  _key_focus->render();
}

// Mouse clicks and presses through KeyFocus both end here. Outside the notice they are ignored,
// which covers the greeting, a text box too.
void MainMenuWindow::textBoxClick(int id) {
  if (!_save_failure_shown) return;
  if (id == SAVE_FAILURE_BACK_ID) {
    hideSaveFailure();
  } else if (id == SAVE_FAILURE_QUIT_ID) {
    _application.onQuitWithoutSaving();
  }
}

// The flag and the hidden buttons work together: buttonClick refuses while the flag is set, and
// KeyFocus skips hidden controls, so the arrows reach only the two answers.
void MainMenuWindow::showSaveFailure() {
  _save_failure_shown = true;
  // The buttons go: a click meant for the notice must not start anything else.
  UiButton* buttons[] = {_choose_player_button, _instructions_button, _options_button, _new_game_button,
                         _resume_button,        _high_scores_button,  _exit_button};
  for (UiButton* button : buttons) {
    // Unlit before it is hidden, so that a button does not come back lit when the notice ends.
    button->highlight(false);
    button->hide();
  }
  _save_failure_message->show();
  _save_failure_back->show();
  _save_failure_quit->show();
  // Going back keeps the game: the safe answer is where the keys start.
  _key_focus->focusOn(_save_failure_back);
}

// Undoes showSaveFailure. Clearing the focus takes it off Back, which is about to be hidden; the
// next key then shows it at entry 3 of the list, New Game, and not where it stood before the
// notice.
void MainMenuWindow::hideSaveFailure() {
  _save_failure_shown = false;
  _key_focus->clear();
  _save_failure_message->hide();
  _save_failure_back->hide();
  _save_failure_quit->hide();
  UiButton* buttons[] = {_choose_player_button, _instructions_button, _options_button, _new_game_button,
                         _resume_button,        _high_scores_button,  _exit_button};
  for (UiButton* button : buttons) button->show();
  // Being visible again does not settle whether Resume may be pressed, so that is worked out once
  // more.
  updateControlSensitivities();
}
