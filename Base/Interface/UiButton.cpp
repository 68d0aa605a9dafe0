/*
 * Turns pointer and key input into a single buttonClick() call on the parent and draws the one
 * icon that fits the button's state. Pointer moves set the highlight; a release on the button or a
 * Return key goes to click(), which checks the state, plays the sound and then tells the parent.
 * The constructors build the icons and share finishConstruction() for the sound and the button's
 * own box. The button owns its icons and draws them itself, without adding them as children.
 */
#include "UiButton.h"

#include "SndSoundEffect.h"
#include "UiIcon.h"

// Without a disabled picture, a disabled button shows its normal icon, faded by renderIcon().
UiButton::UiButton(AppBase& application, int controlId, std::string normalImage, std::string highlightImage,
                   double x, double y, double z, double width, double height, bool transparent)
    : UiControl(application, controlId),
      _normal_icon(new UiIcon(application, controlId, normalImage, x, y, z, width, height, transparent)),
      _highlight_icon(
          new UiIcon(application, controlId, highlightImage, x, y, z, width, height, transparent)),
      _disabled_icon(nullptr),
      _click_sound(nullptr) {
  finishConstruction(x, y, z, width, height);
}

UiButton::UiButton(AppBase& application, int controlId, std::string normalImage, std::string highlightImage,
                   std::string disabledImage, double x, double y, double z, double width, double height,
                   bool transparent)
    : UiControl(application, controlId),
      _normal_icon(new UiIcon(application, controlId, normalImage, x, y, z, width, height, transparent)),
      _highlight_icon(
          new UiIcon(application, controlId, highlightImage, x, y, z, width, height, transparent)),
      _disabled_icon(new UiIcon(application, controlId, disabledImage, x, y, z, width, height, transparent)),
      _click_sound(nullptr) {
  finishConstruction(x, y, z, width, height);
}

UiButton::UiButton(AppBase& application, int controlId, std::string normalSheet, std::string highlightSheet,
                   std::string disabledSheet, int normalLeft, int normalTop, int highlightLeft,
                   int highlightTop, int disabledLeft, int disabledTop, int frameWidth, int frameHeight,
                   double x, double y, double z, double width, double height, sprite_anchor_type anchor,
                   bool transparent)
    : UiControl(application, controlId),
      _normal_icon(new UiIcon(application, controlId, normalSheet, normalLeft, normalTop, frameWidth,
                              frameHeight, x, y, z, width, height, anchor, transparent)),
      _highlight_icon(new UiIcon(application, controlId, highlightSheet, highlightLeft, highlightTop,
                                 frameWidth, frameHeight, x, y, z, width, height, anchor, transparent)),
      _disabled_icon(new UiIcon(application, controlId, disabledSheet, disabledLeft, disabledTop, frameWidth,
                                frameHeight, x, y, z, width, height, anchor, transparent)),
      _click_sound(nullptr) {
  // Set before the position and size, so that the box is measured from the same anchor as the
  // icons.
  setAnchor(anchor);
  finishConstruction(x, y, z, width, height);
}

UiButton::~UiButton() {
  // Pairs with the instance() call in finishConstruction(); the sound is released, not deleted,
  // unlike the icons.
  SndSoundEffect::release(_click_sound);
  delete _normal_icon;
  delete _highlight_icon;
  delete _disabled_icon;
}

void UiButton::finishConstruction(double x, double y, double z, double width, double height) {
  _click_sound = SndSoundEffect::instance("menu_item_click1.ogg");
  setPosition(x, y, z);
  // The setter takes height first, while the constructors take width first.
  setSize(height, width, true);
}

UiIcon* UiButton::getCurrentIcon() const {
  if (!isVisible()) return nullptr;
  // The highlight is tested before the disabled state. This works because setEnabled(false) clears
  // the highlight and updateHighlight() does not set it again on a disabled control.
  if (isHighlighted()) return _highlight_icon;
  if (!isEnabled() && _disabled_icon != nullptr) return _disabled_icon;
  return _normal_icon;
}

void UiButton::render() { renderIcon(getCurrentIcon()); }

void UiButton::click() {
  // Without a parent there is nobody to tell, so the click makes no sound either.
  if (_parent == nullptr || !isVisible() || !isEnabled()) return;
  restartSound(_click_sound);
  // Comes last, so nothing here touches the button after the parent's handler has run.
  _parent->buttonClick(getControlId());
}

void UiButton::keyPressed(char key) {
  // Accepts both line feed (10) and carriage return (13) as Return.
  if (key == 10 || key == 13) click();
}

void UiButton::mouseMoved(double x, double y) { updateHighlight(isAtCoordinate(x, y)); }

// A press alone does nothing; the click is decided on release, so the player can still slide off
// the button to cancel.
void UiButton::leftMouseButtonPressed(double, double) {}

// The window hands the release to the control under the pointer and marks
// the control that got the press: a press that began elsewhere (a carried
// item let go over the button, say) is no click.
void UiButton::leftMouseButtonReleased(double x, double y) {
  if (isLeftPressed() && isAtCoordinate(x, y)) click();
}

void UiButton::setButtonSize(double height, double width) {
  // Any icon may be resized while hidden or not in use, so a later change of state shows the new
  // size. The clickable area stays as it was, because isAtCoordinate() uses the button's own box.
  for (UiIcon* icon : {_disabled_icon, _highlight_icon, _normal_icon}) {
    if (icon != nullptr) icon->setSize(height, width, true);
  }
}

void UiButton::removeDisabledIcon() {
  delete _disabled_icon;
  // The null makes getCurrentIcon() fall back to the normal icon and keeps the destructor from
  // deleting twice. A pointer obtained earlier from getDisabledIcon() is no longer valid.
  _disabled_icon = nullptr;
}
