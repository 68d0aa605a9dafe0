/*
 * Lays out a dialog with a background, a status line, a progress bar and a close button, and
 * reports to the application when the player closes it. The application decides what closing does;
 * the window only refreshes its button afterwards. updateControlSensitivities() derives the
 * button's state from _download_finished, so it has to run again whenever that flag changes.
 */
#include "DownloadWindow.h"

#include <algorithm>

#include "ScreenBoxTable.h"
#include "ScreenBuilder.h"
#include "SysAllocation.h"
#include "TrendoraApplication.h"
#include "TrendoraFont.h"
#include "UiButton.h"
#include "UiSlider.h"
#include "UiTextBox.h"

namespace {
const int CLOSE_BUTTON_ID = 2;
const int STATUS_BOX_ID = 3;
const int PROGRESS_SLIDER_ID = 4;
}  // namespace

DownloadWindow::DownloadWindow(TrendoraApplication& application)
    : UiWindow(application, 1, true), _application(application) {
  _font = SysAllocation::create<TrendoraFont>();
  using namespace screen_table;
  ScreenBuilder::attachBackground(*this, "downloaddialog.pcx", 0, 0, DOWNLOAD_WIDTH, DOWNLOAD_HEIGHT,
                                  _background_texture, _background);
  _close_button =
      ScreenBuilder::createSheetButton(application, CLOSE_BUTTON_ID, "profilebuttons.pcx",
                                       "profilebuttons.pcx", 0, 223, 76, 223, 76, 33, 362, 225, false);
  _status_box = SysAllocation::create<UiTextBox>(
      application, STATUS_BOX_ID, "", "", dialogX(DOWNLOAD_WIDTH, centreX(DOWNLOAD_STATUS)),
      dialogY(DOWNLOAD_HEIGHT, DOWNLOAD_STATUS.y + DOWNLOAD_STATUS.h / 2.0), -10, DOWNLOAD_STATUS.w,
      DOWNLOAD_STATUS.h, _font, "", UiTextBox::UI_TEXT_JUSTIFY_LEFT, true);
  _progress_slider = SysAllocation::create<UiSlider>(application, PROGRESS_SLIDER_ID, "slider_frame.pcx",
                                                     "slider_frame_lit.pcx", "slider_value.pcx", 400, 265,
                                                     -10, 256, 32, 6, 0, 0, 100);
  _progress_slider->setValue(0);
  // The bar only displays a value, so it takes no input from the player.
  _progress_slider->disable();
  addChild(_close_button);
  addChild(_status_box);
  addChild(_progress_slider);
}

DownloadWindow::~DownloadWindow() {
  // The status box was given the font, so the children are deleted before it.
  ScreenBuilder::deleteChildren(*this);
  delete _font;
  ScreenBuilder::detachBackground(*this, _background_texture, _background);
}

bool DownloadWindow::hasFile(const std::string& name) const {
  // Names must match exactly, and an empty list gives false.
  return std::find(_files.begin(), _files.end(), name) != _files.end();
}

void DownloadWindow::updateControlSensitivities() {
  // Enabling goes together with showing, so the button is never visible but dead.
  if (_download_finished) {
    _close_button->enable();
    _close_button->show();
  } else {
    _close_button->disable();
    _close_button->hide();
  }
}

void DownloadWindow::keyPressed(char c) {
  // Escape closes the window whether or not the download has finished.
  if (c == 27) _application.onDownloadWindowClosed();
  updateControlSensitivities();
}

void DownloadWindow::buttonClick(int id) {
  if (id == CLOSE_BUTTON_ID) _application.onDownloadWindowClosed();
  // Clears the highlight so the button is not still lit when the window is next shown.
  _close_button->highlight(false);
  updateControlSensitivities();
}
