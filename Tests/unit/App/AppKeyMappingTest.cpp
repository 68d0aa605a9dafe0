/*
 * Key translation is checked directly through a static function, with no window or event queue. It
 * sorts each key into one of three results: a character, an extended key or ignored. Tables hold
 * the expected output for the first two, and every row is tried both as a press and as a release,
 * since letters differ between them.
 */
#include <gtest/gtest.h>

#include "AppBase.h"

namespace {

const SDLMod NONE = KMOD_NONE;
const SDLMod SHIFT = KMOD_LSHIFT;
const SDLMod RIGHT_SHIFT = KMOD_RSHIFT;
const SDLMod CAPS = KMOD_CAPS;
// Combining two enumerators with | gives an int in C++, so the cast is needed to get back to
// SDLMod.
const SDLMod CAPS_SHIFT = static_cast<SDLMod>(KMOD_CAPS | KMOD_LSHIFT);

struct CharacterCase {
  const char* what;
  SDLKey symbol;
  SDLMod modifiers;
  char on_press;
  char on_release;
};

// For letters, shift and caps lock cancel each other on press, and a release is always lower case:
// shift with a gives A down but a up, so the two characters of one keystroke may not match. Digits
// and punctuation use the shift table both ways and ignore caps lock. Keypad keys need their own
// mapping because their SDL codes lie above 255: keypad minus is 269, which cut to eight bits
// would be 13, the code for return.
const CharacterCase CHARACTER_CASES[] = {
    {"plain letter", SDLK_a, NONE, 'a', 'a'},
    {"shift letter is upper case on press only", SDLK_a, SHIFT, 'A', 'a'},
    {"right shift counts as shift", SDLK_z, RIGHT_SHIFT, 'Z', 'z'},
    {"caps lock upper-cases on press only", SDLK_a, CAPS, 'A', 'a'},
    {"caps lock with shift gives lower case", SDLK_a, CAPS_SHIFT, 'a', 'a'},
    {"shift digit uses the table both ways", SDLK_1, SHIFT, '!', '!'},
    {"shift table ignores caps lock", SDLK_2, CAPS_SHIFT, '@', '@'},
    {"caps lock leaves digits alone", SDLK_3, CAPS, '3', '3'},
    {"shift 0", SDLK_0, SHIFT, ')', ')'},
    {"shift 9", SDLK_9, SHIFT, '(', '('},
    {"shift quote", SDLK_QUOTE, SHIFT, '"', '"'},
    {"shift comma", SDLK_COMMA, SHIFT, '<', '<'},
    {"shift minus", SDLK_MINUS, SHIFT, '_', '_'},
    {"shift period", SDLK_PERIOD, SHIFT, '>', '>'},
    {"shift slash", SDLK_SLASH, SHIFT, '?', '?'},
    {"shift semicolon", SDLK_SEMICOLON, SHIFT, ':', ':'},
    {"shift equals", SDLK_EQUALS, SHIFT, '+', '+'},
    {"shift left bracket", SDLK_LEFTBRACKET, SHIFT, '{', '{'},
    {"shift backslash", SDLK_BACKSLASH, SHIFT, '|', '|'},
    {"shift right bracket", SDLK_RIGHTBRACKET, SHIFT, '}', '}'},
    {"shift back quote", SDLK_BACKQUOTE, SHIFT, '~', '~'},
    {"backspace is a character", SDLK_BACKSPACE, NONE, 8, 8},
    {"return is a character", SDLK_RETURN, NONE, 13, 13},
    {"escape is a character", SDLK_ESCAPE, NONE, 27, 27},
    {"space is a character", SDLK_SPACE, NONE, 32, 32},
    {"keypad digit types the digit", SDLK_KP7, NONE, '7', '7'},
    {"keypad minus is not return", SDLK_KP_MINUS, NONE, '-', '-'},
    {"keypad enter is return", SDLK_KP_ENTER, SHIFT, 13, 13},
};

TEST(AppKeyMapping, CharacterKeysFollowTheShiftAndCapsLockRules) {
  for (const CharacterCase& c : CHARACTER_CASES) {
    for (const bool pressed : {true, false}) {
      // No row expects 0, so a translation that leaves the character unwritten fails.
      char character = 0;
      std_extended_key_type extended = STD_KEY_F12;
      EXPECT_EQ(AppBase::APP_KEY_CHARACTER,
                AppBase::translateKey(c.symbol, c.modifiers, pressed, character, extended))
          << c.what;
      EXPECT_EQ(pressed ? c.on_press : c.on_release, character) << c.what << (pressed ? " (down)" : " (up)");
    }
  }
}

struct ExtendedCase {
  SDLKey symbol;
  std_extended_key_type key;
};

// Left and right modifier keys share one extended key, so the receiver can't tell the sides apart.
// F1, F6 and F12 sample the start, middle and end of the function key range.
const ExtendedCase EXTENDED_CASES[] = {
    {SDLK_LSHIFT, STD_KEY_SHIFT},
    {SDLK_RSHIFT, STD_KEY_SHIFT},
    {SDLK_LCTRL, STD_KEY_CTRL},
    {SDLK_RCTRL, STD_KEY_CTRL},
    {SDLK_LALT, STD_KEY_ALT},
    {SDLK_RALT, STD_KEY_ALT},
    {SDLK_TAB, STD_KEY_TAB},
    {SDLK_LEFT, STD_KEY_LEFT},
    {SDLK_RIGHT, STD_KEY_RIGHT},
    {SDLK_UP, STD_KEY_UP},
    {SDLK_DOWN, STD_KEY_DOWN},
    {SDLK_INSERT, STD_KEY_INSERT},
    {SDLK_DELETE, STD_KEY_DELETE},
    {SDLK_HOME, STD_KEY_HOME},
    {SDLK_END, STD_KEY_END},
    {SDLK_PAGEUP, STD_KEY_PAGE_UP},
    {SDLK_PAGEDOWN, STD_KEY_PAGE_DOWN},
    {SDLK_F1, STD_KEY_F1},
    {SDLK_F6, STD_KEY_F6},
    {SDLK_F12, STD_KEY_F12},
};

TEST(AppKeyMapping, NonCharacterKeysBecomeExtendedKeysWhateverTheModifiers) {
  for (const ExtendedCase& c : EXTENDED_CASES) {
    // No modifiers and caps lock with shift are the two extremes; neither may turn an extended key
    // into a character.
    for (const SDLMod modifiers : {NONE, CAPS_SHIFT}) {
      for (const bool pressed : {true, false}) {
        char character = 'x';
        std_extended_key_type extended = STD_KEY_SHIFT;
        EXPECT_EQ(AppBase::APP_KEY_EXTENDED,
                  AppBase::translateKey(c.symbol, modifiers, pressed, character, extended))
            << "symbol " << c.symbol;
        EXPECT_EQ(c.key, extended) << "symbol " << c.symbol;
      }
    }
  }
  // Twelve function keys fill 14 to 25 without a gap. The numbers themselves are fixed here, so
  // inserting a key before F1 in the enumeration fails this check even if the mapping still agrees
  // by name.
  EXPECT_EQ(14, STD_KEY_F1);
  EXPECT_EQ(25, STD_KEY_F12);
}

// Ignored is a result of its own, so the caller can drop the key without looking at either output.
// The aliasing comes from codes above 255: left Super is 311, and 311 - 256 is 55, the character
// 7.
TEST(AppKeyMapping, LockKeysAndKeysWithoutACharacterSendNothing) {
  // The Super and Meta keys would otherwise alias '7' and '6'.
  for (const SDLKey symbol :
       {SDLK_CAPSLOCK, SDLK_NUMLOCK, SDLK_SCROLLOCK, SDLK_LSUPER, SDLK_LMETA, SDLK_F13}) {
    for (const bool pressed : {true, false}) {
      char character = 'x';
      std_extended_key_type extended = STD_KEY_SHIFT;
      EXPECT_EQ(AppBase::APP_KEY_IGNORED, AppBase::translateKey(symbol, NONE, pressed, character, extended))
          << "symbol " << symbol;
    }
  }
}

}  // namespace
