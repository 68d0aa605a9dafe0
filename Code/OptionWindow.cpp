/*
 * Shows the player's settings as check boxes, sliders and a clickable line of text, and hands each
 * change to the application as it is made. Settings come in through setOptions and showWindowSize
 * and go out through the handlers, which name the changed control by its id. Three of the boxes
 * mean "off", so their state is turned round in both directions. Handlers that may alter what can
 * be used end in updateControlSensitivities, which derives it from the current state.
 */
#include "OptionWindow.h"

#include "KeyFocus.h"
#include "Options.h"
#include "ScreenBoxTable.h"
#include "ScreenBuilder.h"
#include "SysAllocation.h"
#include "TrendoraApplication.h"
#include "TrendoraFont.h"
#include "UiButton.h"
#include "UiCheckBox.h"
#include "UiSlider.h"
#include "UiTextBox.h"

namespace {
const int CLOSE_BUTTON_ID = 2;
const int FULLSCREEN_BOX_ID = 3;
const int MUSIC_OFF_BOX_ID = 4;
const int SOUND_OFF_BOX_ID = 5;
const int VOICES_OFF_BOX_ID = 6;
const int MUSIC_SLIDER_ID = 7;
const int SOUND_SLIDER_ID = 8;
const int VOICE_SLIDER_ID = 9;
const int ADD_ON_BUTTON_ID = 10;
const int WINDOW_SIZE_BOX_ID = 11;

using namespace screen_table;
// Serves as width and height of the check boxes and as height of the sliders, so a box and a
// slider given the same table row line up.
const int SIZE = OPTIONS_CONTROL_HEIGHT;

// Boxes and sliders are placed by their centre; the table has their corners.
double controlCentreX(double x) { return dialogX(OPTIONS_WIDTH, x + SIZE / 2.0); }
// Dividing by 2.0 keeps the half of an odd size: a SIZE of 25 would add 12.5, where whole numbers
// would add 12.
double controlCentreY(double y) { return dialogY(OPTIONS_HEIGHT, y + SIZE / 2.0); }

UiCheckBox* createBox(AppBase& application, int id, double x, double y) {
  return SysAllocation::create<UiCheckBox>(application, id, "checkbox_empty.pcx", "checkbox_empty_lit.pcx",
                                           "checkmark.pcx", controlCentreX(x), controlCentreY(y), -10, SIZE,
                                           SIZE);
}

// The three sliders differ only in id and row; their centre across the screen is fixed at 400 and
// does not pass through dialogX.
UiSlider* createSlider(AppBase& application, int id, double y) {
  return SysAllocation::create<UiSlider>(application, id, "slider_frame.pcx", "slider_frame_lit.pcx",
                                         "slider_value.pcx", 400, controlCentreY(y), -10, 256, SIZE, 6, 100,
                                         0, 128);
}

void enableIf(UiControl* control, bool enabled) {
  if (enabled) {
    control->enable();
  } else {
    control->disable();
  }
}
}  // namespace

OptionWindow::OptionWindow(TrendoraApplication& application)
    : UiWindow(application, 1, true), _application(application) {
  ScreenBuilder::attachBackground(*this, "optionsdialog.pcx", 0, 0, OPTIONS_WIDTH, OPTIONS_HEIGHT,
                                  _background_texture, _background);
  _close_button =
      ScreenBuilder::createSheetButton(application, CLOSE_BUTTON_ID, "profilebuttons.pcx",
                                       "profilebuttons.pcx", 0, 223, 76, 223, 76, 33, 362, 154, false);
  _fullscreen_box = createBox(application, FULLSCREEN_BOX_ID, OPTIONS_FULLSCREEN_X, OPTIONS_FULLSCREEN_Y);
  // Entries 0, 1 and 2 of OPTIONS_SLIDER_Y are the music, sound and voice rows, used alike for the
  // "off" boxes here and the sliders below.
  _music_off_box = createBox(application, MUSIC_OFF_BOX_ID, OPTIONS_OFF_BOX_X, OPTIONS_SLIDER_Y[0]);
  _sound_off_box = createBox(application, SOUND_OFF_BOX_ID, OPTIONS_OFF_BOX_X, OPTIONS_SLIDER_Y[1]);
  _voices_off_box = createBox(application, VOICES_OFF_BOX_ID, OPTIONS_OFF_BOX_X, OPTIONS_SLIDER_Y[2]);
  _music_slider = createSlider(application, MUSIC_SLIDER_ID, OPTIONS_SLIDER_Y[0]);
  _sound_slider = createSlider(application, SOUND_SLIDER_ID, OPTIONS_SLIDER_Y[1]);
  _voice_slider = createSlider(application, VOICE_SLIDER_ID, OPTIONS_SLIDER_Y[2]);
  _font = SysAllocation::create<TrendoraFont>();
  // The label is made from _window_size, which the header starts at WINDOW_SIZE_1X, so text and
  // member agree even before showWindowSize is called.
  _window_size_box = SysAllocation::create<UiTextBox>(
      application, WINDOW_SIZE_BOX_ID, "", "", dialogX(OPTIONS_WIDTH, centreX(OPTIONS_WINDOW_SIZE)),
      dialogY(OPTIONS_HEIGHT, OPTIONS_WINDOW_SIZE.y + OPTIONS_WINDOW_SIZE.h / 2.0), -10,
      OPTIONS_WINDOW_SIZE.w, OPTIONS_WINDOW_SIZE.h, _font, WindowSizeSetting::label(_window_size),
      UiTextBox::UI_TEXT_JUSTIFY_CENTER, true);
  UiControl* controls[] = {_close_button, _fullscreen_box, _music_off_box, _sound_off_box,  _voices_off_box,
                           _music_slider, _sound_slider,   _voice_slider,  _window_size_box};
  for (UiControl* control : controls) addChild(control);
  // Top to bottom as the dialog reads: each volume and its switch, the
  // window settings, then Close.
  _key_focus = SysAllocation::create<KeyFocus>(
      std::vector<UiControl*>{_music_slider, _music_off_box, _sound_slider, _sound_off_box, _voice_slider,
                              _voices_off_box, _fullscreen_box, _window_size_box, _close_button},
      0);
}

// The focus points at the children and the size line was given the font, so the focus goes before
// the children and the font after them.
OptionWindow::~OptionWindow() {
  delete _key_focus;
  ScreenBuilder::deleteChildren(*this);
  ScreenBuilder::detachBackground(*this, _background_texture, _background);
  delete _font;
}

// The "off" boxes take the opposite of the setting: music on leaves its box empty. The window size
// is not among these options; showWindowSize sets it separately. The last call must follow the
// boxes, because the voices box is enabled by the state of the sound box.
void OptionWindow::setOptions(const Options& options) {
  _fullscreen_box->setCheckState(options.isFullscreen());
  _music_off_box->setCheckState(!options.isMusicOn());
  _sound_off_box->setCheckState(!options.isSoundOn());
  _voices_off_box->setCheckState(!options.isVoicesOn());
  _music_slider->setValue(options.getMusicVolume());
  _sound_slider->setValue(options.getSoundVolume());
  _voice_slider->setValue(options.getVoiceVolume());
  updateControlSensitivities();
}

// Ticking "sound off" sends sound false, ticks "voices off", sends voices false and then disables
// that box. Clearing it sends sound true and enables the voices box again, but leaves it ticked:
// voices stay off until the player clears that box too.
void OptionWindow::checkBoxChanged(int id, bool checked) {
  switch (id) {
    case FULLSCREEN_BOX_ID:
      _application.onFullscreenToggled(checked);
      break;
    case MUSIC_OFF_BOX_ID:
      _application.onMusicToggled(!checked);
      break;
    case SOUND_OFF_BOX_ID:
      _application.onSoundToggled(!checked);
      // Voices are sound too: switching sound off silences them as well.
      if (checked) {
        _voices_off_box->check();
        _application.onVoiceToggled(false);
      }
      break;
    case VOICES_OFF_BOX_ID:
      _application.onVoiceToggled(!checked);
      break;
    default:
      break;
  }
  updateControlSensitivities();
}

// The value goes on unchanged, and since the ids differ at most one of the calls is made.
void OptionWindow::sliderChanged(int id, int value) {
  if (id == MUSIC_SLIDER_ID) _application.onMusicVolumeChanged(value);
  if (id == SOUND_SLIDER_ID) _application.onSoundVolumeChanged(value);
  if (id == VOICE_SLIDER_ID) _application.onVoiceVolumeChanged(value);
  updateControlSensitivities();
}

// The lines after the calls still use the window, so closing it must not delete it; keyPressed
// relies on the same.
void OptionWindow::buttonClick(int id) {
  if (id == CLOSE_BUTTON_ID) _application.onOptionWindowClosed();
  if (id == ADD_ON_BUTTON_ID) _application.onDownloadAddOns();
  _close_button->highlight(false);
  if (_add_on_button != nullptr) _add_on_button->highlight(false);
  updateControlSensitivities();
}

void OptionWindow::textBoxClick(int id) {
  if (id != WINDOW_SIZE_BOX_ID) return;
  // The order matters: showWindowSize stores the new size in _window_size, which the next line
  // sends. The other way round, the application would get the old size.
  showWindowSize(WindowSizeSetting::next(_window_size));
  _application.onWindowSizeChosen(_window_size);
}

// Member and label change together here, so the next click steps on from the size the player sees.
void OptionWindow::showWindowSize(WindowSizeSetting::window_size_type size) {
  _window_size = size;
  _window_size_box->setText(WindowSizeSetting::label(size));
}

void OptionWindow::keyPressed(char c) {
  if (c == 27) {
    // A closed dialog keeps no lit control, and the next key after it is opened again shows the
    // focus on the first entry, the music slider.
    _key_focus->clear();
    _application.onOptionWindowClosed();
  } else {
    _key_focus->pressKey(c);
  }
  // Enter or Space may have worked a box or a button, so what is usable is worked out again after
  // the key.
  updateControlSensitivities();
}

void OptionWindow::extendedKeyPressed(std_extended_key_type key) { _key_focus->extendedKeyPressed(key); }

// KeyFocus keeps Shift's state from press to release, so Shift-Tab needs the releases too.
void OptionWindow::extendedKeyReleased(std_extended_key_type key) { _key_focus->extendedKeyReleased(key); }

// Sent back to this screen as keys: the second button becomes 27 and closes the dialog by way of
// keyPressed.
void OptionWindow::joystickFunctionPressed(std_joystick_function_type function) {
  KeyFocus::padPressed(*this, function);
}

void OptionWindow::render() {
  UiWindow::render();
  _key_focus->render();
}

// Nothing in this class takes this back. The flag is kept apart from the settings, so a later
// setOptions may change the tick but leaves the box disabled.
void OptionWindow::disallowFullscreen() {
  _fullscreen_disallowed = true;
  updateControlSensitivities();
}

// Computes each state from scratch instead of switching it, so calling it more often than needed
// does no harm.
void OptionWindow::updateControlSensitivities() {
  enableIf(_voices_off_box, !_sound_off_box->isChecked());
  enableIf(_fullscreen_box, !_fullscreen_disallowed);
  // The slot may be null, so it is tested before use; with a button there, it would be usable only
  // while no game is in progress.
  if (_add_on_button != nullptr) enableIf(_add_on_button, !_application.isGameInProgress());
}
