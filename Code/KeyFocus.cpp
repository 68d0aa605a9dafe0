#include "KeyFocus.h"

#include <utility>

#include "UiButton.h"

KeyFocus::KeyFocus(std::vector<UiButton*> buttons, int first) : _buttons(std::move(buttons)), _index(first) {}

bool KeyFocus::usable(int index) const {
  const UiButton* button = _buttons[index];
  return button != nullptr && button->isEnabled() && button->isVisible();
}

UiButton* KeyFocus::focused() const {
  if (!_shown || _buttons.empty()) return nullptr;
  return _buttons[_index];
}

void KeyFocus::step(int direction) {
  const int count = static_cast<int>(_buttons.size());
  if (count == 0) return;
  if (_shown) {
    // Round the row, over what cannot be pressed; stays put when nothing else can.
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
  for (int i = 0; i < static_cast<int>(_buttons.size()); ++i) {
    if (_buttons[i] != nullptr && i != _index) _buttons[i]->highlight(false);
  }
  if (_buttons[_index] != nullptr && !_buttons[_index]->isHighlighted()) _buttons[_index]->highlight(true);
}

int KeyFocus::activate() {
  if (_buttons.empty()) return -1;
  if (!_shown) {
    step(0);
    return -1;
  }
  if (!usable(_index)) return -1;
  return _buttons[_index]->getControlId();
}

void KeyFocus::clear() {
  _shown = false;
  for (UiButton* button : _buttons) {
    if (button != nullptr) button->highlight(false);
  }
}

void KeyFocus::extendedKeyPressed(std_extended_key_type key) {
  switch (key) {
    case STD_KEY_SHIFT:
      _shift_down = true;
      break;
    case STD_KEY_LEFT:
    case STD_KEY_UP:
      step(-1);
      break;
    case STD_KEY_RIGHT:
    case STD_KEY_DOWN:
      step(1);
      break;
    case STD_KEY_TAB:
      step(_shift_down ? -1 : 1);
      break;
    default:
      break;
  }
}

void KeyFocus::extendedKeyReleased(std_extended_key_type key) {
  if (key == STD_KEY_SHIFT) _shift_down = false;
}

bool KeyFocus::padAsKeys(std_joystick_function_type function, int& step, char& key) {
  step = 0;
  key = 0;
  switch (function) {
    case STD_JOYSTICK_LEFT:
    case STD_JOYSTICK_UP:
      step = -1;
      return true;
    case STD_JOYSTICK_RIGHT:
    case STD_JOYSTICK_DOWN:
      step = 1;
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
