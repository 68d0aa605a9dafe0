#ifndef KEY_FOCUS_H
#define KEY_FOCUS_H

#include <vector>

#include "AppBase.h"

class UiControl;

// Which of a screen's controls the keys or a pad would work: the arrows,
// Tab and Shift-Tab and the D-pad walk along them (skipping disabled and
// hidden ones). The focused control is shown lit as under the pointer; a
// line of text, which has no lit look, and a check box get a frame too.
// Enter presses the focused control as Return does when it is clicked on,
// and a focused slider moves with Left and Right.
class KeyFocus {
 public:
  // The controls in walking order; the focus starts on the one at `first`.
  KeyFocus(std::vector<UiControl*> controls, int first);

  // One step forward (+1) or back (-1). The first step only shows the focus.
  void step(int direction);
  // The id of the focused control, when it may be worked; -1 otherwise
  // (also when the focus is not shown yet: the key then shows it).
  int activate();
  // Enter or Space: the first press shows the focus, later ones work the
  // focused control. The focus stays shown, on the nearest control that can
  // still be worked; when the press put another screen in front, it is
  // hidden until resume() or the next key. False for other keys.
  bool pressKey(char key);
  // Shows the focus on that control (when it is one of ours).
  void focusOn(const UiControl* control);
  // Hides the focus and puts the light out; the next showing starts where
  // the first one did.
  void clear();
  // Shows the focus again where it was when a press made the screen give
  // way to a question it asked; nothing when it was not shown then.
  void resume();
  // The arrows and Tab step forward, Shift-Tab and the arrows back; Left
  // and Right move a focused slider instead. Shift's state is kept from its
  // press to its release. False when the key meant nothing here.
  bool extendedKeyPressed(std_extended_key_type key);
  void extendedKeyReleased(std_extended_key_type key);
  // What a pad's function means on a screen of controls: the D-pad and the
  // stick are the arrows, the first button Enter (13), the second Escape
  // (27); false for nothing. `arrow` is set when key is 0.
  static bool padAsKeys(std_joystick_function_type function, std_extended_key_type& arrow, char& key);
  // Hands a pad's function to the screen as the keys it stands for.
  static void padPressed(UiControl& screen, std_joystick_function_type function);
  // Draws the frame of a focused line of text or check box.
  void render() const;

  // For Shift-Tab.
  void setShiftDown(bool down) { _shift_down = down; }
  bool isShiftDown() const { return _shift_down; }
  bool isShown() const { return _shown; }
  UiControl* focused() const;
  // Whether the focus on that control is drawn as a frame.
  static bool isFramed(const UiControl* control);

 private:
  bool usable(int index) const;
  void light();
  // The pointer lights what it is over: once it has lit another control,
  // the keys' focus is not what the player sees any more, and the next key
  // shows it again before it acts. (A pointer over nothing leaves the focus
  // where it is: Enter still takes it, as a dialog's default.)
  bool pointerTookOver() const;
  void yieldToPointer();
  // Off a control that went away: to the nearest one after it that can be
  // worked, else the nearest before it (a page turn hides itself for its twin).
  void moveOffUnusable();

  std::vector<UiControl*> _controls;
  int _first;
  int _index;
  // Where the focus stood when its screen gave way; -1 when it did not.
  int _resume_index = -1;
  bool _shown = false;
  bool _shift_down = false;
};

#endif
