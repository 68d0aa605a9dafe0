/*
 * Lets the player pick one of three skill levels and passes the choice to the application. The
 * constructor builds the background and the buttons through ScreenBuilder, and the destructor
 * releases them the same way. Clicks arrive in buttonClick() by button id, which is the only link
 * between a button and its level.
 */
#include "SkillLevelWindow.h"

#include "ScreenBuilder.h"
#include "TrendoraApplication.h"
#include "UiButton.h"

namespace {
const int EASY_BUTTON_ID = 2;
const int MEDIUM_BUTTON_ID = 3;
const int HARD_BUTTON_ID = 4;
const char* SHEET = "skillbuttons.pcx";
}  // namespace

SkillLevelWindow::SkillLevelWindow(TrendoraApplication& application)
    : UiWindow(application, 1, true), _application(application) {
  ScreenBuilder::attachBackground(*this, "skilldialog.pcx", 0, 0, 256, 175, _background_texture, _background);
  // One sheet holds both looks: normal frames at x 0, lit ones at x 76, with the rows 33 apart
  // (95, 62, 29). The places are screen coordinates: the dialog, 256 wide and centred at 400,
  // spans 272 to 528, and the buttons run from 279 to 521.
  _easy_button = ScreenBuilder::createSheetButton(application, EASY_BUTTON_ID, SHEET, SHEET, 0, 95, 76, 95,
                                                  76, 33, 279, 250, false);
  _medium_button = ScreenBuilder::createSheetButton(application, MEDIUM_BUTTON_ID, SHEET, SHEET, 0, 62, 76,
                                                    62, 76, 33, 362, 250, false);
  _hard_button = ScreenBuilder::createSheetButton(application, HARD_BUTTON_ID, SHEET, SHEET, 0, 29, 76, 29,
                                                  76, 33, 445, 250, false);
  addChild(_easy_button);
  addChild(_medium_button);
  addChild(_hard_button);
}

SkillLevelWindow::~SkillLevelWindow() {
  // Both calls work through the window, so they belong here, while its UiWindow part still exists.
  ScreenBuilder::deleteChildren(*this);
  ScreenBuilder::detachBackground(*this, _background_texture, _background);
}

void SkillLevelWindow::buttonClick(int id) {
  // Highlights go first: the application may show this dialog again later.
  _easy_button->highlight(false);
  _medium_button->highlight(false);
  _hard_button->highlight(false);
  if (id == EASY_BUTTON_ID) _application.onStartNewGame(TR_SKILL_EASY);
  if (id == MEDIUM_BUTTON_ID) _application.onStartNewGame(TR_SKILL_MEDIUM);
  if (id == HARD_BUTTON_ID) _application.onStartNewGame(TR_SKILL_HARD);
}

void SkillLevelWindow::keyPressed(char c) {
  // 27 is the Escape key; it leaves the dialog without choosing a level.
  if (c == 27) _application.onSkillLevelWindowClosed();
}
