/*
 * Shows three difficulty buttons and starts a new game at the level chosen. Clicks arrive in
 * buttonClick by id, while keys go to a KeyFocus built over the same three buttons; Escape alone
 * is handled here and closes the dialog without starting anything. The application is told of
 * either outcome and decides what comes next.
 */
#include "SkillLevelWindow.h"

#include "KeyFocus.h"
#include "ScreenBoxTable.h"
#include "ScreenBuilder.h"
#include "SysAllocation.h"
#include "TrendoraApplication.h"
#include "UiButton.h"

namespace {
// These ids are given to the buttons on creation and come back in buttonClick, so they must differ
// from one another.
const int EASY_BUTTON_ID = 2;
const int MEDIUM_BUTTON_ID = 3;
const int HARD_BUTTON_ID = 4;
const char* SHEET = "skillbuttons.pcx";
}  // namespace

SkillLevelWindow::SkillLevelWindow(TrendoraApplication& application)
    : UiWindow(application, 1, true), _application(application) {
  using screen_table::SKILL_BUTTONS_X;
  using screen_table::SKILL_WIDTH;
  ScreenBuilder::attachBackground(*this, "skilldialog.pcx", 0, 0, SKILL_WIDTH, screen_table::SKILL_HEIGHT,
                                  _background_texture, _background);
  // All frames come from one sheet. The tops 95, 62 and 29 lie one frame height (33) apart, and
  // each highlighted frame starts one frame width (76) to the right of its normal one.
  _easy_button =
      ScreenBuilder::createSheetButton(application, EASY_BUTTON_ID, SHEET, SHEET, 0, 95, 76, 95, 76, 33,
                                       screen_table::dialogX(SKILL_WIDTH, SKILL_BUTTONS_X[0]), 250, false);
  _medium_button =
      ScreenBuilder::createSheetButton(application, MEDIUM_BUTTON_ID, SHEET, SHEET, 0, 62, 76, 62, 76, 33,
                                       screen_table::dialogX(SKILL_WIDTH, SKILL_BUTTONS_X[1]), 250, false);
  _hard_button =
      ScreenBuilder::createSheetButton(application, HARD_BUTTON_ID, SHEET, SHEET, 0, 29, 76, 29, 76, 33,
                                       screen_table::dialogX(SKILL_WIDTH, SKILL_BUTTONS_X[2]), 250, false);
  addChild(_easy_button);
  addChild(_medium_button);
  addChild(_hard_button);
  // The focus is given pointers to the buttons, so they must exist before it is built.
  _key_focus =
      SysAllocation::create<KeyFocus>(std::vector<UiControl*>{_easy_button, _medium_button, _hard_button}, 0);
}

SkillLevelWindow::~SkillLevelWindow() {
  // The focus goes before the children because it was built on pointers to the buttons that
  // deleteChildren frees.
  delete _key_focus;
  ScreenBuilder::deleteChildren(*this);
  ScreenBuilder::detachBackground(*this, _background_texture, _background);
}

void SkillLevelWindow::buttonClick(int id) {
  // Highlights go first: the application may show this dialog again later.
  _easy_button->highlight(false);
  _medium_button->highlight(false);
  _hard_button->highlight(false);
  // An id that matches none of the three starts no game; only the highlights have been cleared.
  if (id == EASY_BUTTON_ID) _application.onStartNewGame(TR_SKILL_EASY);
  if (id == MEDIUM_BUTTON_ID) _application.onStartNewGame(TR_SKILL_MEDIUM);
  if (id == HARD_BUTTON_ID) _application.onStartNewGame(TR_SKILL_HARD);
}

void SkillLevelWindow::keyPressed(char c) {
  // 27 is Escape. The focus is cleared before the application is told, and the return keeps the
  // key from reaching pressKey.
  if (c == 27) {
    _key_focus->clear();
    _application.onSkillLevelWindowClosed();
    return;
  }
  // Enter and Space press the focused button as a click does, with its sound.
  _key_focus->pressKey(c);
}

void SkillLevelWindow::extendedKeyPressed(std_extended_key_type key) { _key_focus->extendedKeyPressed(key); }

void SkillLevelWindow::extendedKeyReleased(std_extended_key_type key) {
  _key_focus->extendedKeyReleased(key);
}

void SkillLevelWindow::joystickFunctionPressed(std_joystick_function_type function) {
  // Pad input goes through a static function that takes the window itself, unlike the key
  // handlers, which call the focus object directly.
  KeyFocus::padPressed(*this, function);
}
