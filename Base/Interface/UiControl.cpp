/*
 * Links controls into a tree and passes drawing, refreshing, focus and hit tests through it. A
 * parent draws itself and then its children in list order, so later ones lie on top, and hiding a
 * parent hides its whole subtree. Focus is a flag on each child that counts only if every ancestor
 * below the root has it too. The tree does not own its controls: destroying one unlinks it from
 * its parent and leaves its children without a parent.
 */
#include "UiControl.h"

#include <algorithm>

#include "GphRect.h"
#include "GphViewportOrthogonal.h"
#include "GphWindow.h"
#include "SndSoundEffect.h"
#include "UiIcon.h"

UiControl::UiControl(AppBase& application, int controlId)
    : _application(application),
      _parent(nullptr),
      _control_id(controlId),
      _visible(true),
      _enabled(true),
      _focus(false),
      _text(nullptr),
      _highlighted(false),
      _rollover_sound(SndSoundEffect::instance("menu_item_rollover.ogg")) {}

UiControl::~UiControl() {
  SndSoundEffect::release(_rollover_sound);
  // Owners normally detach before deleting; if one did not, leave no
  // dangling pointers behind in either direction.
  if (_parent != nullptr) _parent->removeChild(this);
  for (UiControl* child : _children) child->_parent = nullptr;
  _children.clear();
}

void UiControl::addChild(UiControl* child) {
  if (child == nullptr) return;
  // The new child goes to the end and is drawn last. Detaching it from an earlier parent is up to
  // the caller.
  _children.push_back(child);
  child->setParent(this);
}

void UiControl::removeChild(UiControl* child) {
  if (child == nullptr) return;
  auto found = std::find(_children.begin(), _children.end(), child);
  if (found != _children.end()) _children.erase(found);
  child->setParent(nullptr);
}

void UiControl::bringToTop() {
  if (_parent == nullptr) return;
  // Kept in a local because removeChild() clears _parent.
  UiControl* parent = _parent;
  parent->removeChild(this);
  parent->addChild(this);
}

void UiControl::setEnabled(bool on) {
  _enabled = on;
  // Clears the flag directly, so no sound plays. Enabling again does not bring the highlight back;
  // the next pointer move does.
  if (!on) _highlighted = false;
}

void UiControl::highlight(bool on) {
  // Plays only on the change from off to on, as pointer moves over the control call this again and
  // again.
  if (!_highlighted && on) restartSound(_rollover_sound);
  _highlighted = on;
}

bool UiControl::isAtCoordinate(double x, double y) const {
  // All four edges count as inside, so two controls that touch both claim their shared edge.
  return getLeftEdge() <= x && x <= getRightEdge() && getBottomEdge() <= y && y <= getTopEdge();
}

void UiControl::setFocus(bool on) {
  // Clearing the siblings first leaves at most one of them with the focus. It clears this
  // control's flag too, so the new value must be set afterwards.
  if (_parent != nullptr) _parent->resetChildFocus();
  _focus = on;
}

void UiControl::resetChildFocus() {
  for (UiControl* child : _children) child->_focus = false;
}

bool UiControl::hasFocus() const {
  // The root has the focus by definition, which ends the climb up the tree.
  if (_parent == nullptr) return true;
  return _focus && _parent->hasFocus();
}

UiControl* UiControl::getFocusChild() const {
  if (_children.empty() || !hasFocus()) return nullptr;
  for (UiControl* child : _children) {
    if (child->_focus) return child;
  }
  return nullptr;
}

UiControl* UiControl::findChildAtCoordinate(double x, double y) {
  for (UiControl* child : _children) {
    if (!child->isVisible() || !child->isAtCoordinate(x, y)) continue;
    // Icons are only pictures here, so one lying over a button does not hide it from the pointer.
    if (dynamic_cast<UiIcon*>(child) != nullptr) continue;
    return child;
  }
  return nullptr;
}

// Client y grows downwards and world y upwards, so y is flipped. With range 400, ratio 0.75, the
// world's corner at (0, 0) and a 1600 x 1200 window, pixel (400, 300) becomes (200, 450). Callers
// should give the outputs a value first, since they stay unchanged when there is no window or no
// usable viewport.
void UiControl::convertClientCoordsToWorldCoords(double clientX, double clientY, double& worldX,
                                                 double& worldY) const {
  GphWindow* window = _application.getApplicationWindow();
  if (window == nullptr) return;
  if (!window->usingOpenGL()) {
    worldX = clientX;
    worldY = window->getHeight() - clientY;
    return;
  }
  // Only the parallel projection maps pixels linearly onto the world; the
  // perspective one is not used by any screen, so its outputs stay as given.
  GphViewportOrthogonal* viewport = dynamic_cast<GphViewportOrthogonal*>(window->getViewport());
  const double pixelWidth = window->getWidth();
  const double pixelHeight = window->getHeight();
  if (viewport == nullptr || pixelWidth <= 0.0 || pixelHeight <= 0.0) return;
  // Multiplying before dividing keeps whole pixels exact: pixel row 599 is
  // world y 1, not 1.00000000000002, so edge tests stay inclusive.
  const double worldWidth = 2.0 * viewport->getRange();
  const double worldHeight = worldWidth * viewport->getConversionRatio();
  worldX = worldWidth * clientX / pixelWidth + viewport->getWorldLeft();
  worldY = worldHeight - worldHeight * clientY / pixelHeight + viewport->getWorldBottom();
}

// A copy of the list, because a child's handler may add or remove children.
unsigned int UiControl::millisecondsUntilChange() const {
  // The soonest change in the subtree wins: children due in 500 and 200 give 200. A hidden control
  // reports none, as its changes would not be seen.
  unsigned int due = AppBase::NO_CHANGE_DUE;
  if (!_visible) return due;
  for (const UiControl* child : _children) due = std::min(due, child->millisecondsUntilChange());
  return due;
}

void UiControl::refresh(unsigned int milliseconds) {
  // A child added during this pass gets its first refresh in the next one. Hidden controls are
  // refreshed as well.
  const std::list<UiControl*> children = _children;
  for (UiControl* child : children) child->refresh(milliseconds);
}

void UiControl::render() {
  renderOwnPicture();
  renderChildren();
}

void UiControl::renderOwnPicture() {
  // The class name is needed: a plain render() would be the virtual one and call itself without
  // end.
  if (_visible) Sprite::render();
}

void UiControl::renderChildren() {
  if (!_visible) return;
  for (UiControl* child : _children) child->render();
}

void UiControl::restartSound(SndSoundEffect* sound) {
  if (sound == nullptr) return;
  sound->stop(0);
  sound->play();
}

void UiControl::updateHighlight(bool pointerInside) {
  // A hidden or disabled control also loses a highlight it already had.
  highlight(isVisible() && isEnabled() && pointerInside);
}

void UiControl::renderIcon(UiIcon* icon) const {
  if (icon == nullptr) return;
  GphRect* picture = icon->getRectangle();
  // Set before each draw from this control's state, not the icon's, so the picture returns to full
  // strength once the control is enabled again.
  if (picture != nullptr) picture->setAlpha(_enabled ? 1.0f : DISABLED_ALPHA);
  icon->render();
}
