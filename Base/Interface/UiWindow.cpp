/*
 * Turns raw application events into control events and picks who receives them. Key and joystick
 * events go to the focus child, mouse buttons to the child found at the pointer; both fall back on
 * the window, whose own handlers do nothing unless a derived screen overrides them. Activation
 * events skip the children and reach only the window's virtual hooks.
 */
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
  // The search needs world coordinates, so the conversion comes first; the handler gets the same
  // pair.
  UiControl* target = findChildAtCoordinate(worldX, worldY);
  if (target == nullptr) target = this;
  (target->*handler)(worldX, worldY);
}

void UiWindow::appLeftMouseButtonPressed(double x, double y) {
  routeMouseButton(x, y, &UiControl::leftMouseButtonPressed);
}

void UiWindow::appLeftMouseButtonReleased(double x, double y) {
  routeMouseButton(x, y, &UiControl::leftMouseButtonReleased);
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
