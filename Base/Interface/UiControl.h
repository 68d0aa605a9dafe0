#ifndef UI_CONTROL_H
#define UI_CONTROL_H

#include <list>
#include <string>

#include "AppBase.h"
#include "Sprite.h"

class SndSoundEffect;
class UiIcon;

// A node of the control tree: a sprite with a control id, a parent, children
// in drawing order, visibility, enabled, focus and highlight flags and the
// shared rollover sound. Input handlers and child-to-parent notifications
// are virtual and do nothing by default.
class UiControl : public Sprite {
 public:
  UiControl(AppBase& application, int controlId);
  // Detaches the control from its parent and its children from it; deletes
  // neither the children nor the graphic.
  virtual ~UiControl();

  int getControlId() const { return _control_id; }
  AppBase& getApplication() const { return _application; }

  void setParent(UiControl* parent) { _parent = parent; }
  UiControl* getParent() const { return _parent; }
  void addChild(UiControl* child);
  // Removes the first occurrence; the child's parent becomes null in any case.
  void removeChild(UiControl* child);
  const std::list<UiControl*>& getChildren() const { return _children; }
  // Moves this control to the end of its parent's children: drawn last.
  void bringToTop();

  void show() { _visible = true; }
  void hide() { _visible = false; }
  // The control's own flag only; a hidden parent is not considered.
  bool isVisible() const override { return _visible; }
  void enable() { setEnabled(true); }
  void disable() { setEnabled(false); }
  // A disabled control is drawn faded, ignores clicks and keys and never
  // lights up; disabling it turns a highlight off at once.
  void setEnabled(bool on);
  bool isEnabled() const { return _enabled; }
  // How opaque a disabled control's pictures are drawn.
  static constexpr float DISABLED_ALPHA = 0.35f;

  // Set by the window on the control that got the left press, cleared with
  // the release: a control clicks only when both were on it.
  void setLeftPressed(bool on) { _left_pressed = on; }
  bool isLeftPressed() const { return _left_pressed; }

  // Turning the highlight on (from off) restarts the rollover sound.
  void highlight(bool on);
  bool isHighlighted() const { return _highlighted; }

  // Stored only; the control neither owns nor reads it.
  void setText(char* text) { _text = text; }
  char* getText() const { return _text; }

  // Inside the box for the anchor, edges included.
  bool isAtCoordinate(double x, double y) const;

  // Clears the siblings' focus flags (this one's included), then sets ours.
  virtual void setFocus(bool on);
  void resetChildFocus();
  // A parentless control always has the focus; others when their parent has
  // it and their own flag is set.
  bool hasFocus() const;
  UiControl* getFocusChild() const;

  // The first visible direct child containing the point, skipping icons so
  // that clicks go through them. Disabled children are found.
  virtual UiControl* findChildAtCoordinate(double x, double y);
  // Window pixels (origin top left, y down) to world coordinates (y up).
  void convertClientCoordsToWorldCoords(double clientX, double clientY, double& worldX, double& worldY) const;

  virtual void refresh(unsigned int milliseconds);
  // How many milliseconds of refresh the picture of this subtree stays as it
  // is without input: 0 while something moves, AppBase::NO_CHANGE_DUE when
  // nothing is timed. A control with a timed look of its own overrides it;
  // the default asks the children of a visible control.
  virtual unsigned int millisecondsUntilChange() const;
  // Own graphic, then the children in order; a hidden control hides them all.
  void render() override;

  virtual void keyPressed(char) {}
  virtual void keyReleased(char) {}
  virtual void extendedKeyPressed(std_extended_key_type) {}
  virtual void extendedKeyReleased(std_extended_key_type) {}
  virtual void joystickFunctionPressed(std_joystick_function_type) {}
  virtual void joystickFunctionReleased(std_joystick_function_type) {}
  virtual void mouseMoved(double, double) {}
  virtual void leftMouseButtonPressed(double, double) {}
  virtual void leftMouseButtonReleased(double, double) {}
  virtual void middleMouseButtonPressed(double, double) {}
  virtual void middleMouseButtonReleased(double, double) {}
  virtual void rightMouseButtonPressed(double, double) {}
  virtual void rightMouseButtonReleased(double, double) {}

  // Notifications a child sends to its direct parent with its control id.
  virtual void buttonClick(int) {}
  virtual void checkBoxChanged(int, bool) {}
  virtual void sliderChanged(int, int) {}
  virtual void slideshowDone(int) {}
  virtual void textBoxClick(int) {}
  virtual void textBoxChanged(int, const std::string&) {}
  virtual void keyBoxChanged(int, char, std_extended_key_type) {}
  virtual void keyBoxChanged(int, std_joystick_function_type) {}

 protected:
  // Stops the effect (if any) and plays it from its start.
  static void restartSound(SndSoundEffect* sound);
  // The widgets' highlight rule: on while visible, enabled and pointed at.
  void updateHighlight(bool pointerInside);
  // Draws one of the control's pictures, faded while the control is disabled.
  void renderIcon(UiIcon* icon) const;
  // render() in two halves: the control's own picture, then its children.
  void renderOwnPicture();
  void renderChildren();

  std::list<UiControl*> _children;
  AppBase& _application;
  UiControl* _parent;
  int _control_id;
  bool _visible;
  bool _enabled;
  bool _focus;
  char* _text;
  bool _highlighted;
  SndSoundEffect* _rollover_sound;
  bool _left_pressed = false;

 private:
  UiControl(const UiControl&) = delete;
  UiControl& operator=(const UiControl&) = delete;
};

#endif
