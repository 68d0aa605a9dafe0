/*
 * Holds an on/off state that the player flips by mouse or Return, and draws it as a box icon with
 * a mark over it. Both kinds of input end in toggle(), which checks the state, plays the sound,
 * flips the flag and reports the new value to the parent. Code that sets the flag through check(),
 * uncheck() or setCheckState() bypasses all of that. The icons and the sound are taken in the
 * constructors and given back in the destructor; the icons are not children of the control.
 */
#include "UiCheckBox.h"

#include "SndSoundEffect.h"
#include "UiIcon.h"

// The mark's place assumes the default centre anchor. With x 100, width 80 and height 20 its
// centre is 100 - 40 + 10 = 70, so it spans 60 to 80 and starts at the box's left edge, 60.
UiCheckBox::UiCheckBox(AppBase& application, int controlId, std::string normalImage,
                       std::string highlightImage, double x, double y, double z, double width, double height)
    : UiControl(application, controlId),
      _checked(false),
      _highlight_icon(new UiIcon(application, controlId, highlightImage, x, y, z, width, height, false)),
      _normal_icon(new UiIcon(application, controlId, normalImage, x, y, z, width, height, false)),
      // A square mark at the left end of the box.
      _check_mark_icon(new UiIcon(application, controlId, "check_mark.pcx", x - width / 2.0 + height / 2.0, y,
                                  z, height, height, true)),
      _click_sound(nullptr) {
  finishConstruction(x, y, z, width, height);
}

// Here the mark has the same centre and size as the box, so its picture must leave see-through
// space where the box should show.
UiCheckBox::UiCheckBox(AppBase& application, int controlId, std::string normalImage,
                       std::string highlightImage, std::string checkMarkImage, double x, double y, double z,
                       double width, double height)
    : UiControl(application, controlId),
      _checked(false),
      _highlight_icon(new UiIcon(application, controlId, highlightImage, x, y, z, width, height, false)),
      _normal_icon(new UiIcon(application, controlId, normalImage, x, y, z, width, height, false)),
      _check_mark_icon(new UiIcon(application, controlId, checkMarkImage, x, y, z, width, height, true)),
      _click_sound(nullptr) {
  finishConstruction(x, y, z, width, height);
}

// One cell position serves all three sheets, so they must share the same layout. Unlike in the
// other two constructors, the box icons are transparent here as well.
UiCheckBox::UiCheckBox(AppBase& application, int controlId, std::string normalSheet,
                       std::string highlightSheet, std::string checkMarkSheet, double left, double top,
                       double frameWidth, double frameHeight, double x, double y, double z, double width,
                       double height, sprite_anchor_type anchor)
    : UiControl(application, controlId),
      _checked(false),
      _highlight_icon(new UiIcon(application, controlId, highlightSheet, static_cast<int>(left),
                                 static_cast<int>(top), static_cast<int>(frameWidth),
                                 static_cast<int>(frameHeight), x, y, z, width, height, anchor, true)),
      _normal_icon(new UiIcon(application, controlId, normalSheet, static_cast<int>(left),
                              static_cast<int>(top), static_cast<int>(frameWidth),
                              static_cast<int>(frameHeight), x, y, z, width, height, anchor, true)),
      _check_mark_icon(new UiIcon(application, controlId, checkMarkSheet, static_cast<int>(left),
                                  static_cast<int>(top), static_cast<int>(frameWidth),
                                  static_cast<int>(frameHeight), x, y, z, width, height, anchor, true)),
      _click_sound(nullptr) {
  // The icons already use this anchor; the control needs it too, or its clickable box would lie
  // beside its picture.
  setAnchor(anchor);
  finishConstruction(x, y, z, width, height);
}

UiCheckBox::~UiCheckBox() {
  // Gives back what finishConstruction() took with instance().
  SndSoundEffect::release(_click_sound);
  delete _highlight_icon;
  delete _normal_icon;
  delete _check_mark_icon;
}

void UiCheckBox::finishConstruction(double x, double y, double z, double width, double height) {
  _click_sound = SndSoundEffect::instance("menu_item_click1.ogg");
  setPosition(x, y, z);
  // Height goes first here, the reverse of the parameter order above.
  setSize(height, width, true);
}

// Looks only at the highlight. It returns an icon even for a hidden control, so render() tests
// visibility itself.
UiIcon* UiCheckBox::getCurrentBoxIcon() const { return isHighlighted() ? _highlight_icon : _normal_icon; }

void UiCheckBox::render() {
  // A hidden box draws nothing, like every other control.
  if (!isVisible()) return;
  renderIcon(getCurrentBoxIcon());
  // Drawn after the box so that the mark lies on top of it. renderIcon() fades both alike while
  // the control is disabled.
  if (_checked) renderIcon(_check_mark_icon);
}

void UiCheckBox::toggle() {
  // A refused toggle leaves the flag, the sound and the parent untouched.
  if (_parent == nullptr || !isVisible() || !isEnabled()) return;
  restartSound(_click_sound);
  // Flipped before the parent is told, so a handler that calls isChecked() sees the same value as
  // the one passed to it. The handler may also set the state back with setCheckState() without
  // causing another notification.
  _checked = !_checked;
  _parent->checkBoxChanged(getControlId(), _checked);
}

void UiCheckBox::keyPressed(char key) {
  if (key == 10 || key == 13) toggle();
}

void UiCheckBox::mouseMoved(double x, double y) { updateHighlight(isAtCoordinate(x, y)); }

void UiCheckBox::leftMouseButtonReleased(double x, double y) {
  // Both tests are needed: the press must have begun on this control, and the pointer must still
  // be over it. Dragging off before letting go leaves the state as it was.
  if (isLeftPressed() && isAtCoordinate(x, y)) toggle();
}
