#ifndef KEY_FOCUS_H
#define KEY_FOCUS_H

#include <vector>

#include "AppBase.h"

class UiButton;

// Which of a screen's buttons the keys or a pad would press: the arrows,
// Tab and Shift-Tab and the D-pad walk along them (skipping disabled and
// hidden ones), and the focused one is shown lit as under the pointer.
class KeyFocus {
 public:
  // The buttons in walking order; the focus starts on the one at `first`.
  KeyFocus(std::vector<UiButton*> buttons, int first);

  // One step forward (+1) or back (-1). The first step only shows the focus.
  void step(int direction);
  // The id of the focused button, when it may be pressed; -1 otherwise
  // (also when the focus is not shown yet: the key then shows it).
  int activate();
  // Hides the focus and puts the light out.
  void clear();
  // The arrows and Tab step forward, Shift-Tab and the arrows back; Shift's
  // state is kept from its press to its release.
  void extendedKeyPressed(std_extended_key_type key);
  void extendedKeyReleased(std_extended_key_type key);
  // What a pad's function means on a screen of buttons: a step (-1 or +1),
  // or the key Enter (13) or Escape (27) stands for; false for nothing.
  static bool padAsKeys(std_joystick_function_type function, int& step, char& key);
  // For Shift-Tab.
  void setShiftDown(bool down) { _shift_down = down; }
  bool isShiftDown() const { return _shift_down; }
  bool isShown() const { return _shown; }
  UiButton* focused() const;

 private:
  bool usable(int index) const;
  void light();

  std::vector<UiButton*> _buttons;
  int _index;
  bool _shown = false;
  bool _shift_down = false;
};

#endif
