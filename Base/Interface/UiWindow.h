#ifndef UI_WINDOW_H
#define UI_WINDOW_H

#include "UiControl.h"

// The root of a control tree: every screen is one. The main loop hands it the
// raw events through the app... entry points; it converts mouse pixels into
// world coordinates and routes each event to a child or to itself.
class UiWindow : public UiControl {
 public:
  UiWindow(AppBase& application, int controlId, bool modal);
  virtual ~UiWindow();

  bool isModal() const { return _modal; }

  void appActivated();
  void appDeactivated();
  void appMinimized();
  void appRestored();

  // To the focus child, or to the window itself when none has the focus.
  void appKeyPressed(char key);
  void appKeyReleased(char key);
  void appExtendedKeyPressed(std_extended_key_type key);
  void appExtendedKeyReleased(std_extended_key_type key);
  void appJoystickFunctionPressed(std_joystick_function_type function);
  void appJoystickFunctionReleased(std_joystick_function_type function);

  // Every direct child hears every move, then the window itself.
  void appMouseMoved(double x, double y);
  // To the child under the pointer, or to the window itself. The left press
  // marks its target (UiControl::isLeftPressed) until the release is handled.
  void appLeftMouseButtonPressed(double x, double y);
  void appLeftMouseButtonReleased(double x, double y);
  void appMiddleMouseButtonPressed(double x, double y);
  void appMiddleMouseButtonReleased(double x, double y);
  void appRightMouseButtonPressed(double x, double y);
  void appRightMouseButtonReleased(double x, double y);

  void refresh(unsigned int milliseconds) override;
  void render() override;

  void keyPressed(char) override {}
  void keyReleased(char) override {}
  void extendedKeyPressed(std_extended_key_type) override {}
  void extendedKeyReleased(std_extended_key_type) override {}
  void joystickFunctionPressed(std_joystick_function_type) override {}
  void joystickFunctionReleased(std_joystick_function_type) override {}
  void mouseMoved(double, double) override {}
  void leftMouseButtonPressed(double, double) override {}
  void leftMouseButtonReleased(double, double) override {}
  void middleMouseButtonPressed(double, double) override {}
  void middleMouseButtonReleased(double, double) override {}
  void rightMouseButtonPressed(double, double) override {}
  void rightMouseButtonReleased(double, double) override {}

  // True while the window itself takes every mouse button event, whatever
  // child is under the pointer (a drag in progress).
  virtual bool holdsPointer() const { return false; }

  virtual void activated() {}
  virtual void deactivated() {}
  virtual void minimized() {}
  virtual void restored() {}

 protected:
  bool _modal;

 private:
  // Which of a control's button handlers an entry point routes to.
  typedef void (UiControl::*button_handler_type)(double, double);
  void routeMouseButton(double clientX, double clientY, button_handler_type handler);
  void clearLeftPresses();

  template <typename Argument>
  void routeToFocusChild(void (UiControl::*handler)(Argument), Argument argument) {
    UiControl* target = getFocusChild();
    if (target == nullptr) target = this;
    (target->*handler)(argument);
  }
};

#endif
