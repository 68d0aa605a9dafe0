/*
 * Shows the instructions and the credits as two pages of one screen by swapping the background and
 * the buttons that apply. initialize() sets whether leaving leads to a game or to the menu, and
 * the buttons and Escape report that choice to the application.
 */
#include "TutorialWindow.h"

#include "KeyFocus.h"
#include "ScreenBuilder.h"
#include "SysAllocation.h"
#include "TrendoraApplication.h"
#include "UiButton.h"

namespace {
const int BACK_BUTTON_ID = 2;
const int MENU_BUTTON_ID = 3;
const int PLAY_BUTTON_ID = 4;
const int CREDITS_BUTTON_ID = 5;
const int RULES_BUTTON_ID = 6;
const char* const RULES_PAGE = "instructions.pcx";
const char* const CREDITS_PAGE = "credits.pcx";
}  // namespace

TutorialWindow::TutorialWindow(TrendoraApplication& application)
    : UiWindow(application, 1, true), _application(application) {
  ScreenBuilder::attachScreenBackground(*this, RULES_PAGE, _background_texture, _background);
  _back_button =
      ScreenBuilder::createSheetButton(application, BACK_BUTTON_ID, "returntomainmenubutton.pcx",
                                       "returntomainmenubutton.pcx", 0, 95, 0, 62, 172, 33, 384, 52, false);
  _play_button = ScreenBuilder::createSheetButton(application, PLAY_BUTTON_ID, "playbutton.pcx",
                                                  "playbutton.pcx", 0, 95, 0, 62, 172, 33, 384, 52, false);
  _menu_button = SysAllocation::create<UiButton>(application, MENU_BUTTON_ID, "menubutton.png",
                                                 "menubutton_lit.png", 92, 30, -10, 128, 64, true);
  _credits_button = SysAllocation::create<UiButton>(application, CREDITS_BUTTON_ID, "creditsbutton.png",
                                                    "creditsbutton_lit.png", 708, 30, -10, 128, 64, true);
  _rules_button = SysAllocation::create<UiButton>(application, RULES_BUTTON_ID, "rulesbutton.png",
                                                  "rulesbutton_lit.png", 708, 30, -10, 128, 64, true);
  addChild(_back_button);
  addChild(_play_button);
  addChild(_menu_button);
  addChild(_credits_button);
  addChild(_rules_button);
  // Left to right along the bottom; only one of each pair is shown. The
  // focus starts on the way out.
  _key_focus = SysAllocation::create<KeyFocus>(
      std::vector<UiControl*>{_menu_button, _back_button, _play_button, _credits_button, _rules_button}, 1);
  // Has to come last, since it uses the buttons and the key focus created above.
  initialize(false);
}

TutorialWindow::~TutorialWindow() {
  // The key focus holds pointers to the buttons, so it goes before they are deleted.
  delete _key_focus;
  ScreenBuilder::deleteChildren(*this);
  ScreenBuilder::detachBackground(*this, _background_texture, _background);
}

// The background is exchanged only when the page really changes; the buttons are set each time.
// The button shown is the one that leads to the other page.
void TutorialWindow::showPage(bool credits) {
  if (credits != _shows_credits) {
    ScreenBuilder::detachBackground(*this, _background_texture, _background);
    ScreenBuilder::attachScreenBackground(*this, credits ? CREDITS_PAGE : RULES_PAGE, _background_texture,
                                          _background);
    _shows_credits = credits;
  }
  // Both lose their highlight, so the one being hidden does not come back lit later.
  _credits_button->highlight(false);
  _rules_button->highlight(false);
  if (credits) {
    _credits_button->hide();
    _rules_button->show();
  } else {
    _rules_button->hide();
    _credits_button->show();
  }
}

// Always opens on the rules page, even if the credits were showing last. Back and play share one
// place on the screen, so exactly one is shown.
void TutorialWindow::initialize(bool startsGame) {
  _starts_game = startsGame;
  _key_focus->clear();
  showPage(false);
  if (startsGame) {
    _back_button->hide();
    _play_button->show();
  } else {
    _back_button->show();
    _play_button->hide();
  }
}

void TutorialWindow::buttonClick(int id) {
  _back_button->highlight(false);
  _play_button->highlight(false);
  _menu_button->highlight(false);
  // Changing the page stays on this screen; the other buttons leave it.
  if (id == CREDITS_BUTTON_ID || id == RULES_BUTTON_ID) showPage(id == CREDITS_BUTTON_ID);
  // The menu button goes to the menu even when the instructions were opened to start a game.
  if (id == MENU_BUTTON_ID) _application.onInstructionScreenClosed(false);
  if (id == BACK_BUTTON_ID || id == PLAY_BUTTON_ID) _application.onInstructionScreenClosed(_starts_game);
}

void TutorialWindow::keyPressed(char c) {
  // The key focus gets each key first. Of the keys it does not take, only Escape (27) acts, with
  // the same result as the back or play button now shown.
  if (_key_focus->pressKey(c) || c != 27) return;
  _key_focus->clear();
  _application.onInstructionScreenClosed(_starts_game);
}

void TutorialWindow::extendedKeyPressed(std_extended_key_type key) { _key_focus->extendedKeyPressed(key); }

void TutorialWindow::extendedKeyReleased(std_extended_key_type key) { _key_focus->extendedKeyReleased(key); }

void TutorialWindow::joystickFunctionPressed(std_joystick_function_type function) {
  KeyFocus::padPressed(*this, function);
}
