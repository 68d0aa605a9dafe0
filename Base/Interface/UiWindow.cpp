#include "UiWindow.h"

UiWindow::UiWindow(AppBase& application, int controlId, bool modal)
    : UiControl(application, controlId), _modal(modal) {}

UiWindow::~UiWindow() {}

void UiWindow::appActivated() { activated(); }

void UiWindow::appDeactivated() { deactivated(); }

void UiWindow::appMinimized() { minimized(); }

void UiWindow::appRestored() { restored(); }

// Naming the UiControl member still runs the target's override, since a call through a pointer to
// a virtual member is dispatched at run time.
void UiWindow::appKeyPressed(char key) { routeToFocusChild(&UiControl::keyPressed, key); }

void UiWindow::appKeyReleased(char key) { routeToFocusChild(&UiControl::keyReleased, key); }

void UiWindow::appExtendedKeyPressed(std_extended_key_type key) {
  routeToFocusChild(&UiControl::extendedKeyPressed, key);
}

void UiWindow::appExtendedKeyReleased(std_extended_key_type key) {
  routeToFocusChild(&UiControl::extendedKeyReleased, key);
}

void UiWindow::appJoystickFunctionPressed(std_joystick_function_type function) {
  routeToFocusChild(&UiControl::joystickFunctionPressed, function);
}

void UiWindow::appJoystickFunctionReleased(std_joystick_function_type function) {
  routeToFocusChild(&UiControl::joystickFunctionReleased, function);
}

void UiWindow::appMouseMoved(double x, double y) {
  double worldX = 0.0, worldY = 0.0;
  convertClientCoordsToWorldCoords(x, y, worldX, worldY);
  // A copy: a child's handler may change the window's children.
  const std::list<UiControl*> children = _children;
  // Moves are not hit tested, so a child also hears when the pointer has left it and can drop its
  // highlight.
  for (UiControl* child : children) child->mouseMoved(worldX, worldY);
  mouseMoved(worldX, worldY);
}

void UiWindow::routeMouseButton(double clientX, double clientY, button_handler_type handler) {
  double worldX = 0.0, worldY = 0.0;
  convertClientCoordsToWorldCoords(clientX, clientY, worldX, worldY);
  UiControl* target = holdsPointer() ? nullptr : findChildAtCoordinate(worldX, worldY);
  if (target == nullptr) target = this;
  (target->*handler)(worldX, worldY);
}

void UiWindow::clearLeftPresses() {
  setLeftPressed(false);
  for (UiControl* child : _children) child->setLeftPressed(false);
}

// The press marks its target, so the release can tell a click (both on the
// same control) from a press or a release that only passed over it. Only
// flags are kept: a control deleted in between leaves nothing dangling.
void UiWindow::appLeftMouseButtonPressed(double x, double y) {
  double worldX = 0.0, worldY = 0.0;
  convertClientCoordsToWorldCoords(x, y, worldX, worldY);
  clearLeftPresses();
  // The control under the pointer was pressed even when the window takes the
  // press itself (it ends a carry first): its release is then a click.
  UiControl* under = findChildAtCoordinate(worldX, worldY);
  if (under != nullptr) under->setLeftPressed(true);
  UiControl* target = holdsPointer() || under == nullptr ? this : under;
  target->setLeftPressed(true);
  target->leftMouseButtonPressed(worldX, worldY);
}

void UiWindow::appLeftMouseButtonReleased(double x, double y) {
  routeMouseButton(x, y, &UiControl::leftMouseButtonReleased);
  clearLeftPresses();
}

void UiWindow::appMiddleMouseButtonPressed(double x, double y) {
  routeMouseButton(x, y, &UiControl::middleMouseButtonPressed);
}

void UiWindow::appMiddleMouseButtonReleased(double x, double y) {
  routeMouseButton(x, y, &UiControl::middleMouseButtonReleased);
}

void UiWindow::appRightMouseButtonPressed(double x, double y) {
  routeMouseButton(x, y, &UiControl::rightMouseButtonPressed);
}

void UiWindow::appRightMouseButtonReleased(double x, double y) {
  routeMouseButton(x, y, &UiControl::rightMouseButtonReleased);
}

void UiWindow::refresh(unsigned int milliseconds) { UiControl::refresh(milliseconds); }

void UiWindow::render() { UiControl::render(); }
