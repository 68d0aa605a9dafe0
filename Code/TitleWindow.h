#ifndef TITLE_WINDOW_H
#define TITLE_WINDOW_H

#include "UiWindow.h"

class GphAnimatedTexture;
class GphRect;
class TrendoraApplication;
class UiButton;

// The title picture shown while the game loads; any key or the continue
// button (shown once everything is loaded) goes on to the main menu.
class TitleWindow : public UiWindow {
 public:
  explicit TitleWindow(TrendoraApplication& application);
  virtual ~TitleWindow();

  void ready();
  void keyPressed(char c) override;
  void joystickFunctionPressed(std_joystick_function_type function) override;
  void buttonClick(int id) override;

  UiButton* getContinueButton() const { return _continue_button; }

 private:
  TrendoraApplication& _application;
  GphAnimatedTexture* _background_texture = nullptr;
  GphRect* _background = nullptr;
  UiButton* _continue_button = nullptr;
};

#endif
