/*
 * One dialog, built once, serves every question: it holds a keep button and three action buttons,
 * of which ask() shows the one that matches the action. ask() stores the screen that asked and the
 * callback, then makes the dialog active. Clicks, keys and pad input that settle the question end
 * in finish(), which reactivates the asking screen and then runs the callback. A non-null _behind
 * marks a question as open, and finish() relies on it to answer each question only once.
 */
#include "ConfirmationWindow.h"

#include "KeyFocus.h"
#include "ScreenBoxTable.h"
#include "ScreenBuilder.h"
#include "SysAllocation.h"
#include "TrendoraApplication.h"
#include "TrendoraFont.h"
#include "UiButton.h"
#include "UiTextBox.h"

namespace {
const int QUESTION_BOX_ID = 2;
const int DETAIL_BOX_ID = 3;
const int KEEP_BUTTON_ID = 4;
// An action button's id is this plus its action_type value, so CONFIRM_RESET (1) has id 6.
// buttonClick() depends on that sum, and ids 5 to 7 are taken.
const int FIRST_ACTION_BUTTON_ID = 5;  // delete, reset, start
const char* SHEET = "confirmbuttons.pcx";

using namespace screen_table;

// Row 0 of the sheet is the keep button and rows 1 to 3 are the actions in enum order. The two
// cells of a button lie in the same row and differ only in x.
UiButton* createButton(AppBase& application, int id, int row, const box_type& place) {
  return ScreenBuilder::createSheetButton(
      application, id, SHEET, SHEET, CONFIRM_BUTTON_CELL_X[0], CONFIRM_BUTTON_CELL_Y[row],
      CONFIRM_BUTTON_CELL_X[1], CONFIRM_BUTTON_CELL_Y[row], place.w, place.h, dialogX(CONFIRM_WIDTH, place.x),
      dialogY(CONFIRM_HEIGHT, place.y), false);
}

UiTextBox* createLine(AppBase& application, int id, int line, UiFont* font) {
  const box_type& text = CONFIRM_TEXT;
  // The two lines share the panel, with equal margins above and below.
  const double margin = (text.h - 2.0 * CONFIRM_TEXT_LINE_HEIGHT) / 2.0;
  // For example, a panel 60 high with lines of 20 leaves margins of 10, so the line centres lie 20
  // and 40 below text.y.
  const double centre = text.y + margin + CONFIRM_TEXT_LINE_HEIGHT * (line + 0.5);
  return SysAllocation::create<UiTextBox>(
      application, id, "", "", dialogX(CONFIRM_WIDTH, centreX(text)), dialogY(CONFIRM_HEIGHT, centre), -10,
      text.w, CONFIRM_TEXT_LINE_HEIGHT, font, "", UiTextBox::UI_TEXT_JUSTIFY_CENTER, true);
}
}  // namespace

ConfirmationWindow::ConfirmationWindow(TrendoraApplication& application)
    : UiWindow(application, 1, true), _application(application) {
  ScreenBuilder::attachBackground(*this, "confirmdialog.pcx", 0, 0, CONFIRM_WIDTH, CONFIRM_HEIGHT,
                                  _background_texture, _background);
  _font = SysAllocation::create<TrendoraFont>();
  _question_box = createLine(application, QUESTION_BOX_ID, 0, _font);
  _detail_box = createLine(application, DETAIL_BOX_ID, 1, _font);
  _keep_button = createButton(application, KEEP_BUTTON_ID, 0, CONFIRM_KEEP);
  addChild(_question_box);
  addChild(_detail_box);
  addChild(_keep_button);
  for (int i = 0; i < 3; ++i) {
    // All three take the same place on the panel, so no more than one may be visible at a time.
    _action_buttons[i] = createButton(application, FIRST_ACTION_BUTTON_ID + i, i + 1, CONFIRM_ACTION);
    addChild(_action_buttons[i]);
  }
  // Only the action asked about is shown; the others are skipped.
  _key_focus = SysAllocation::create<KeyFocus>(
      std::vector<UiControl*>{_keep_button, _action_buttons[0], _action_buttons[1], _action_buttons[2]}, 0);
}

ConfirmationWindow::~ConfirmationWindow() {
  // The focus holds pointers to the buttons and the text boxes were given the font, so the focus
  // goes before the children and the font after them.
  delete _key_focus;
  ScreenBuilder::deleteChildren(*this);
  delete _font;
  ScreenBuilder::detachBackground(*this, _background_texture, _background);
}

bool ConfirmationWindow::fitsOnALine(const std::string& text) const {
  return _font->computeStringWidth(text) <= CONFIRM_TEXT.w;
}

UiButton* ConfirmationWindow::getActionButton() const { return _action_buttons[_action]; }

// `behind` must not be null: finish() would take the question for closed and never run the answer.
void ConfirmationWindow::ask(const std::string& question, const std::string& detail, action_type action,
                             UiWindow* behind, answer_type answer) {
  _question_box->setText(question);
  _detail_box->setText(detail);
  _action = action;
  for (int i = 0; i < 3; ++i) {
    // The window is reused, so a highlight left from the previous question has to be cleared.
    _action_buttons[i]->highlight(false);
    if (i == action) {
      _action_buttons[i]->show();
    } else {
      _action_buttons[i]->hide();
    }
  }
  _keep_button->highlight(false);
  // The keys start on the safe answer, shown at once.
  _key_focus->focusOn(_keep_button);
  _behind = behind;
  _answer = std::move(answer);
  _application.setActiveWindow(this);
}

void ConfirmationWindow::finish(bool confirmed) {
  // With no question open, a late click or key does nothing.
  if (_behind == nullptr) return;
  // Taken first: the answer may ask another question.
  answer_type answer = std::move(_answer);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  _answer = nullptr;
  UiWindow* behind = _behind;
  _behind = nullptr;
  _key_focus->clear();
  // Done before the callback runs, so a further ask() from the callback has the last word on which
  // screen is active.
  _application.setActiveWindow(behind);
  if (answer) answer(confirmed);
}

void ConfirmationWindow::buttonClick(int id) {
  if (id == KEEP_BUTTON_ID) finish(false);
  if (id == FIRST_ACTION_BUTTON_ID + _action) finish(true);
}

// The safe answer is the default: Return keeps as Escape does unless the
// player walked the focus over to the action.
void ConfirmationWindow::keyPressed(char c) {
  // Escape is tested before the focus sees the key, so it keeps things even when the focus stands
  // on the action.
  if (c == 27) {
    finish(false);
  } else if (_key_focus->isShown()) {
    _key_focus->pressKey(c);
  } else if (c == 13 || c == 10) {
    finish(false);
  }
}

void ConfirmationWindow::extendedKeyPressed(std_extended_key_type key) {
  _key_focus->extendedKeyPressed(key);
}

void ConfirmationWindow::extendedKeyReleased(std_extended_key_type key) {
  _key_focus->extendedKeyReleased(key);
}

void ConfirmationWindow::joystickFunctionPressed(std_joystick_function_type function) {
  KeyFocus::padPressed(*this, function);
}
