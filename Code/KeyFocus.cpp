#include "KeyFocus.h"

#include <utility>

#include "OutlineFrame.h"
#include "UiCheckBox.h"
#include "UiControl.h"
#include "UiSlider.h"
#include "UiTextBox.h"
#include "UiWindow.h"

namespace {
// The frame is the game's pink, just outside the control's box.
const double FRAME_THICKNESS = 3.0;
const double FRAME_MARGIN = 2.0;
const float FRAME_COLOUR[3] = {0xe0 / 255.0f, 0x45 / 255.0f, 0x7b / 255.0f};
}  // namespace

KeyFocus::KeyFocus(std::vector<UiControl*> controls, int first)
    : _controls(std::move(controls)), _first(first), _index(first) {
  if (_first < 0 || _first >= static_cast<int>(_controls.size())) _first = _index = 0;
}

bool KeyFocus::usable(int index) const {
  const UiControl* control = _controls[index];
  return control != nullptr && control->isEnabled() && control->isVisible();
}

bool KeyFocus::pointerTookOver() const {
  if (!_shown || _controls.empty()) return false;
  for (int i = 0; i < static_cast<int>(_controls.size()); ++i) {
    if (i != _index && _controls[i] != nullptr && _controls[i]->isHighlighted()) return true;
  }
  return false;
}

void KeyFocus::yieldToPointer() {
  if (pointerTookOver()) _shown = false;
}

UiControl* KeyFocus::focused() const {
  if (!_shown || _controls.empty()) return nullptr;
  return _controls[_index];
}

// A line of text has no lit look, and a check box's is too faint to find
// at a glance.
bool KeyFocus::isFramed(const UiControl* control) {
  return dynamic_cast<const UiTextBox*>(control) != nullptr ||
         dynamic_cast<const UiCheckBox*>(control) != nullptr;
}

void KeyFocus::step(int direction) {
  const int count = static_cast<int>(_controls.size());
  if (count == 0) return;
  yieldToPointer();
  if (_shown) {
    // Round the row, over what cannot be worked; stays put when nothing else can.
    for (int tried = 1; tried <= count; ++tried) {
      const int next = ((_index + direction * tried) % count + count) % count;
      if (usable(next)) {
        _index = next;
        break;
      }
    }
  } else {
    _shown = true;
    for (int tried = 0; tried < count && !usable(_index); ++tried) _index = (_index + 1) % count;
  }
  light();
}

void KeyFocus::light() {
  for (int i = 0; i < static_cast<int>(_controls.size()); ++i) {
    if (_controls[i] != nullptr && i != _index) _controls[i]->highlight(false);
  }
  UiControl* control = _controls[_index];
  if (control != nullptr && usable(_index) && !control->isHighlighted()) control->highlight(true);
}

int KeyFocus::activate() {
  if (_controls.empty()) return -1;
  yieldToPointer();
  if (!_shown) {
    step(0);
    return -1;
  }
  if (!usable(_index)) return -1;
  return _controls[_index]->getControlId();
}

bool KeyFocus::pressKey(char key) {
  if (key != 13 && key != 10 && key != ' ') return false;
  if (activate() < 0) return true;
  // Worked as a Return while it is pointed at: the control's own sound and
  // notification, exactly as a click gives.
  UiControl* control = _controls[_index];
  control->keyPressed(13);
  // A screen that gave way to another starts afresh when it comes back.
  const UiControl* screen = control->getParent();
  if (screen != nullptr && screen != control->getApplication().getActiveWindow()) {
    const int index = _index;
    clear();
    _resume_index = index;
    return true;
  }
  // The screen may have hidden or disabled it (a page turned, a row being
  // named), or left its light off after the press.
  if (_shown) {
    moveOffUnusable();
    light();
  }
  return true;
}

void KeyFocus::moveOffUnusable() {
  if (usable(_index)) return;
  const int count = static_cast<int>(_controls.size());
  for (int next = _index + 1; next < count; ++next) {
    if (usable(next)) {
      _index = next;
      return;
    }
  }
  for (int before = _index - 1; before >= 0; --before) {
    if (usable(before)) {
      _index = before;
      return;
    }
  }
}

void KeyFocus::focusOn(const UiControl* control) {
  for (int i = 0; i < static_cast<int>(_controls.size()); ++i) {
    if (_controls[i] == control && control != nullptr) {
      _index = i;
      _shown = true;
      light();
      return;
    }
  }
}

void KeyFocus::resume() {
  if (_resume_index < 0) return;
  _index = _resume_index;
  _resume_index = -1;
  _shown = true;
  moveOffUnusable();
  light();
}

void KeyFocus::clear() {
  _shown = false;
  _index = _first;
  _resume_index = -1;
  for (UiControl* control : _controls) {
    if (control != nullptr) control->highlight(false);
  }
}

bool KeyFocus::extendedKeyPressed(std_extended_key_type key) {
  if (key != STD_KEY_SHIFT) yieldToPointer();
  UiSlider* slider = dynamic_cast<UiSlider*>(focused());
  switch (key) {
    case STD_KEY_SHIFT:
      _shift_down = true;
      return false;
    case STD_KEY_LEFT:
    case STD_KEY_RIGHT:
      if (slider != nullptr && slider->isEnabled() && slider->isVisible()) {
        slider->stepValue(key == STD_KEY_RIGHT ? 1 : -1);
      } else {
        step(key == STD_KEY_RIGHT ? 1 : -1);
      }
      return true;
    case STD_KEY_UP:
      step(-1);
      return true;
    case STD_KEY_DOWN:
      step(1);
      return true;
    case STD_KEY_TAB:
      step(_shift_down ? -1 : 1);
      return true;
    default:
      return false;
  }
}

void KeyFocus::extendedKeyReleased(std_extended_key_type key) {
  if (key == STD_KEY_SHIFT) _shift_down = false;
}

bool KeyFocus::padAsKeys(std_joystick_function_type function, std_extended_key_type& arrow, char& key) {
  arrow = STD_KEY_SHIFT;
  key = 0;
  switch (function) {
    case STD_JOYSTICK_LEFT:
      arrow = STD_KEY_LEFT;
      return true;
    case STD_JOYSTICK_RIGHT:
      arrow = STD_KEY_RIGHT;
      return true;
    case STD_JOYSTICK_UP:
      arrow = STD_KEY_UP;
      return true;
    case STD_JOYSTICK_DOWN:
      arrow = STD_KEY_DOWN;
      return true;
    case STD_JOYSTICK_BUTTON_0:
      key = 13;
      return true;
    case STD_JOYSTICK_BUTTON_1:
      key = 27;
      return true;
    default:
      return false;
  }
}

void KeyFocus::padPressed(UiControl& screen, std_joystick_function_type function) {
  std_extended_key_type arrow = STD_KEY_SHIFT;
  char key = 0;
  if (!padAsKeys(function, arrow, key)) return;
  if (key == 0) {
    screen.extendedKeyPressed(arrow);
  } else {
    screen.keyPressed(key);
  }
}

void KeyFocus::render() const {
  const UiControl* control = focused();
  if (control == nullptr || !usable(_index) || !isFramed(control) || pointerTookOver()) return;
  const double grow = FRAME_MARGIN + FRAME_THICKNESS;
  OutlineFrame::draw(control->getLeftEdge() - grow, control->getTopEdge() + grow,
                     control->getRightEdge() + grow, control->getBottomEdge() - grow, FRAME_THICKNESS,
                     FRAME_COLOUR, 1.0f);
}
