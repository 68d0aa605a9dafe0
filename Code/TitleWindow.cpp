#include "TitleWindow.h"

#include "ScreenBuilder.h"
#include "SysAllocation.h"
#include "TrendoraApplication.h"
#include "UiButton.h"

namespace {
const int CONTINUE_BUTTON_ID = 2;
}

TitleWindow::TitleWindow(TrendoraApplication& application)
    : UiWindow(application, 1, true), _application(application) {
  ScreenBuilder::attachScreenBackground(*this, "title.pcx", _background_texture, _background);
  _continue_button =
      SysAllocation::create<UiButton>(application, CONTINUE_BUTTON_ID, "title_continue_button.pcx",
                                      "title_continue_button_lit.pcx", 400, 190, -10, 256, 128, false);
  addChild(_continue_button);
  // Shown by ready() once everything behind the title has loaded.
  _continue_button->hide();
}

TitleWindow::~TitleWindow() {
  // Done here and not left to the base class, since the children and the background are released
  // through a window that must still be whole.
  ScreenBuilder::deleteChildren(*this);
  ScreenBuilder::detachBackground(*this, _background_texture, _background);
}

void TitleWindow::ready() { _continue_button->show(); }

void TitleWindow::keyPressed(char) { _application.onTitleScreenClosed(); }

// Any of the pad's buttons goes on, as any key does; the stick may just be
// resting off centre.
void TitleWindow::joystickFunctionPressed(std_joystick_function_type function) {
  if (function >= STD_JOYSTICK_BUTTON_0) _application.onTitleScreenClosed();
}

void TitleWindow::buttonClick(int) {
  // The window is kept after it closes, so the highlight is cleared before leaving. The id is not
  // looked at, as there is only one button.
  _continue_button->highlight(false);
  _application.onTitleScreenClosed();
}
