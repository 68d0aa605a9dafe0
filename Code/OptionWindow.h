#ifndef OPTION_WINDOW_H
#define OPTION_WINDOW_H

#include "UiWindow.h"
#include "WindowSizeSetting.h"

class GphAnimatedTexture;
class GphRect;
class KeyFocus;
class Options;
class TrendoraApplication;
class UiButton;
class UiCheckBox;
class UiSlider;
class UiTextBox;
class UiFont;

// The options dialog over the main menu. Every change goes to the
// application at once; the application writes the file when it closes.
class OptionWindow : public UiWindow {
 public:
  explicit OptionWindow(TrendoraApplication& application);
  virtual ~OptionWindow();

  // Shows the settings without sending notifications.
  void setOptions(const Options& options);
  void checkBoxChanged(int id, bool checked) override;
  void sliderChanged(int id, int value) override;
  void buttonClick(int id) override;
  // A click on the window size shows and picks the next one.
  void textBoxClick(int id) override;
  // Shows the window size without choosing it.
  void showWindowSize(WindowSizeSetting::window_size_type size);
  // Escape closes; Enter, Space, the arrows, Tab and a pad work the focus.
  void keyPressed(char c) override;
  void extendedKeyPressed(std_extended_key_type key) override;
  void extendedKeyReleased(std_extended_key_type key) override;
  void joystickFunctionPressed(std_joystick_function_type function) override;
  // The screen, then the frame of a focused line of text.
  void render() override;
  const KeyFocus* getKeyFocus() const { return _key_focus; }
  void disallowFullscreen();
  void updateControlSensitivities();

  UiButton* getCloseButton() const { return _close_button; }
  UiCheckBox* getFullscreenBox() const { return _fullscreen_box; }
  UiCheckBox* getMusicOffBox() const { return _music_off_box; }
  UiCheckBox* getSoundOffBox() const { return _sound_off_box; }
  UiCheckBox* getVoicesOffBox() const { return _voices_off_box; }
  UiSlider* getMusicSlider() const { return _music_slider; }
  UiSlider* getSoundSlider() const { return _sound_slider; }
  UiSlider* getVoiceSlider() const { return _voice_slider; }
  UiTextBox* getWindowSizeBox() const { return _window_size_box; }

 private:
  TrendoraApplication& _application;
  GphAnimatedTexture* _background_texture = nullptr;
  GphRect* _background = nullptr;
  UiButton* _close_button = nullptr;
  UiCheckBox* _fullscreen_box = nullptr;
  UiCheckBox* _music_off_box = nullptr;
  UiCheckBox* _sound_off_box = nullptr;
  UiCheckBox* _voices_off_box = nullptr;
  UiSlider* _music_slider = nullptr;
  UiSlider* _sound_slider = nullptr;
  UiSlider* _voice_slider = nullptr;
  UiFont* _font = nullptr;
  UiTextBox* _window_size_box = nullptr;
  WindowSizeSetting::window_size_type _window_size = WindowSizeSetting::WINDOW_SIZE_1X;
  // This build has no add-on button; the slot stays null.
  UiButton* _add_on_button = nullptr;
  bool _fullscreen_disallowed = false;
  KeyFocus* _key_focus = nullptr;
};

#endif
