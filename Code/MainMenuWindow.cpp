/*
 * Builds the main menu screen and forwards its button clicks to the application object, which does
 * the actual work. Each button carries an id that comes back in buttonClick(). The resume button
 * depends on outside state, so it is re-evaluated after a profile change and after each click.
 */
#include "MainMenuWindow.h"

#include "GameWindow.h"
#include "Profile.h"
#include "ScreenBuilder.h"
#include "SysAllocation.h"
#include "SysSystem.h"
#include "TrendoraApplication.h"
#include "TrendoraFont.h"
#include "UiButton.h"
#include "UiTextBox.h"

namespace {
const int WELCOME_BOX_ID = 2;
// These ids link a button's creation to its case in buttonClick(), so they must stay distinct.
const int CHOOSE_PLAYER_BUTTON_ID = 3;
const int INSTRUCTIONS_BUTTON_ID = 4;
const int OPTIONS_BUTTON_ID = 5;
const int NEW_GAME_BUTTON_ID = 6;
const int RESUME_BUTTON_ID = 7;
const int HIGH_SCORES_BUTTON_ID = 8;
const int EXIT_BUTTON_ID = 9;

// One of the five tall picture buttons across the middle of the menu.
UiButton* createMenuPictureButton(AppBase& application, int id, int picture, double left, double top) {
  // Picture 3, for example, gives mainmenubutton3.png and mainmenubutton3_lit.png.
  const std::string name = "mainmenubutton" + std::to_string(picture);
  return ScreenBuilder::createSheetButton(application, id, name + ".png", name + "_lit.png", 0, 0, 0, 0, 140,
                                          303, left, top, true);
}
}  // namespace

MainMenuWindow::MainMenuWindow(TrendoraApplication& application)
    : UiWindow(application, 1, true), _application(application) {
  ScreenBuilder::attachBackground(*this, "mainmenu.pcx", 112, 212, 800, 600, _background_texture,
                                  _background);
  // Created before the welcome box, which is handed this font.
  _font = SysAllocation::create<TrendoraFont>();
  _welcome_box =
      SysAllocation::create<UiTextBox>(application, WELCOME_BOX_ID, "", "", 400, 517, -10, 400, 40, _font,
                                       "Welcome, Player1!", UiTextBox::UI_TEXT_JUSTIFY_CENTER, true);
  // Both pictures come from one sheet, side by side: the second starts 148 pixels to the right of
  // the first.
  _choose_player_button =
      ScreenBuilder::createSheetButton(application, CHOOSE_PLAYER_BUTTON_ID, "ingamemenubuttons.pcx",
                                       "ingamemenubuttons.pcx", 0, 58, 148, 58, 148, 32, 608, 535, false);
  // The five buttons are 140 wide and placed 145 apart, from 40 to 620, which leaves gaps of 5 and
  // a margin of 40 at both sides of the 800 wide screen.
  _instructions_button = createMenuPictureButton(application, INSTRUCTIONS_BUTTON_ID, 1, 40, 387);
  _options_button = createMenuPictureButton(application, OPTIONS_BUTTON_ID, 2, 185, 423);
  _new_game_button = createMenuPictureButton(application, NEW_GAME_BUTTON_ID, 3, 330, 440);
  _resume_button = createMenuPictureButton(application, RESUME_BUTTON_ID, 4, 475, 423);
  _high_scores_button = createMenuPictureButton(application, HIGH_SCORES_BUTTON_ID, 5, 620, 387);
  _exit_button =
      ScreenBuilder::createSheetButton(application, EXIT_BUTTON_ID, "ingamemenubuttons.pcx",
                                       "ingamemenubuttons.pcx", 0, 25, 148, 25, 148, 32, 326, 89, false);
  addChild(_welcome_box);
  addChild(_choose_player_button);
  addChild(_instructions_button);
  addChild(_options_button);
  addChild(_new_game_button);
  addChild(_resume_button);
  addChild(_high_scores_button);
  addChild(_exit_button);
}

MainMenuWindow::~MainMenuWindow() {
  // The children go first because the welcome box was built with _font.
  ScreenBuilder::deleteChildren(*this);
  delete _font;
  ScreenBuilder::detachBackground(*this, _background_texture, _background);
}

void MainMenuWindow::setCurrentProfile(Profile* profile) {
  // The pointer is kept but never deleted here. The profile must stay alive while it is set, since
  // every click reads it again.
  _current_profile = profile;
  _welcome_box->setText("Welcome, " + (profile != nullptr ? profile->getName() : std::string()) + "!");
  updateControlSensitivities();
}

void MainMenuWindow::updateControlSensitivities() {
  bool saved_game = false;
  // Without a profile there is no save path to test, so only a game in progress can enable the
  // button.
  if (_current_profile != nullptr)
    saved_game = SysSystem::doesFileExist(GameWindow::saveGamePath(_current_profile));
  if (saved_game || _application.isGameInProgress()) {
    _resume_button->enable();
  } else {
    _resume_button->disable();
  }
}

void MainMenuWindow::buttonClick(int id) {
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
    case NEW_GAME_BUTTON_ID:
      _application.onStartNewGame();
      break;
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
  for (UiButton* button : buttons) button->highlight(false);
  // The handler may have changed what can be resumed. Members are used after it returns, so a
  // handler must not destroy this window.
  updateControlSensitivities();
}

void MainMenuWindow::keyPressed(char c) {
  // 27 is the Escape character. It leaves directly, without the highlight reset and refresh of
  // buttonClick().
  if (c == 27) _application.onExit();
}
