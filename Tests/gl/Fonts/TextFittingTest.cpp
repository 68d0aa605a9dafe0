/*
 * Drives text boxes through layout, key presses and drawing, and checks the key and UTF-8 helpers
 * beneath them. The fixture centres each box on (400, 300) and adds it to a window that is given a
 * raw pointer, so a key sent to the window reaches the focused box, and each box is removed from
 * the window before it is destroyed. Time passes through refresh, in milliseconds, so a flash is
 * stepped through without waiting. The last two tests work from tables and need neither window nor
 * box.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../Interface/UiTestSupport.h"
#include "AppBase.h"
#include "TrendoraFont.h"
#include "UiText.h"
#include "UiTextBox.h"

// Text stays inside its box (smaller, then cut with "..."), the box refuses
// visibly what it cannot take, and Latin-1 letters are typed and kept.
namespace {

using ui_test::Probe;
using ui_test::RecordingWindow;
using ui_test::TestApplication;

class TextFitting : public ::testing::Test {
 protected:
  std::unique_ptr<Probe<UiTextBox>> box(double width, const std::string& text,
                                        UiTextBox::ui_text_justification_type justification) {
    // The returned pointer owns the box while the window is handed only its address, so the caller
    // must call removeChild before letting the box go. The last argument, read-only, is false so
    // that keys can be typed into it.
    auto made = std::make_unique<Probe<UiTextBox>>(_application, 7, "", "", 400.0, 300.0, -10.0, width, 40.0,
                                                   &_font, text, justification, false);
    _window.addChild(made.get());
    return made;
  }
  // The drawn extent of the text: the left edge of the first character and
  // the right edge of the last, from the centres and the scaled widths.
  static void extent(Probe<UiTextBox>& b, const std::string& text, double& left, double& right) {
    std::vector<double> centres;
    double cursor = 0.0;
    b.computeLayout(centres, cursor);
    // A failed ASSERT leaves only this helper, which must therefore return void and hand its
    // results back by reference. On an empty layout the caller's zeros stay, and its check of the
    // left edge then fails as well.
    ASSERT_FALSE(centres.empty());
    const double scale = b.getTextScale();
    TrendoraFont font;
    size_t at = 0;
    const char first = ui_text::drawnCharacter(text, at);
    // Font widths are unscaled, so they are multiplied before halving: a character 25 wide at
    // scale 0.8, centred on 210, starts at 200.
    left = centres.front() - font.getCharacterWidth(first) * scale / 2.0;
    // Holds for a cut text, which ends in a full stop; it is replaced below when as many
    // characters are drawn as the text has.
    right = centres.back() + font.getCharacterWidth('.') * scale / 2.0;
    if (b.countDrawnCharacters() == static_cast<int>(ui_text::characterCount(text))) {
      // Not cut: the last character is the text's own.
      std::string last;
      size_t i = 0, previous = 0;
      // Each step moves i past a whole character, so previous ends on the first byte of the last
      // one. For "Zo\xC3\xAB" i goes 0, 1, 2, 4 and previous stops at 2, where the size minus one
      // would land inside the letter.
      while (i < text.size()) {
        previous = i;
        ui_text::nextCharacter(text, i);
      }
      last = text.substr(previous);
      size_t j = 0;
      right = centres.back() + font.getCharacterWidth(ui_text::drawnCharacter(last, j)) * scale / 2.0;
    }
  }

  TestApplication _application;
  // Built from _application, so it has to be declared after it; it is also destroyed before it.
  RecordingWindow _window{_application};
  TrendoraFont _font;
};

TEST_F(TextFitting, TextNeverLeavesItsBox) {
  const std::string maxi = "Welcome, Maximiliana-Wilhelmina Worthington!";
  const std::string huge = "Welcome, " + std::string(60, 'W') + "!";
  struct {
    double width;
    std::string text;
    UiTextBox::ui_text_justification_type justification;
    double scale;  // 0: smaller than 1, checked by extent only
    bool cut;
  } const cases[] = {
      {400, "Welcome, Bella!", UiTextBox::UI_TEXT_JUSTIFY_CENTER, 1.0, false},
      {400, maxi, UiTextBox::UI_TEXT_JUSTIFY_CENTER, 0.0, false},
      {400, huge, UiTextBox::UI_TEXT_JUSTIFY_CENTER, UiTextBox::MIN_TEXT_SCALE, true},
      {275, maxi, UiTextBox::UI_TEXT_JUSTIFY_LEFT, UiTextBox::MIN_TEXT_SCALE, true},
      {275, maxi, UiTextBox::UI_TEXT_JUSTIFY_RIGHT, UiTextBox::MIN_TEXT_SCALE, true},
      {18, "7", UiTextBox::UI_TEXT_JUSTIFY_RIGHT, 1.0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " in " + std::to_string(c.width));
    auto b = box(c.width, c.text, c.justification);
    const double scale = b->getTextScale();
    if (c.scale > 0.0) {
      EXPECT_DOUBLE_EQ(scale, c.scale);
    } else {
      EXPECT_LT(scale, 1.0);
      EXPECT_GT(scale, UiTextBox::MIN_TEXT_SCALE);
    }
    const int length = static_cast<int>(ui_text::characterCount(c.text));
    EXPECT_EQ(b->countDrawnCharacters() < length, c.cut);
    // Only shrunken text is measured; rows at scale 1 rest on the scale and cut checks. A box 275
    // wide must keep its text between 262.5 and 537.5, with 1e-9 allowed for rounding.
    if (scale < 1.0) {
      double left = 0.0, right = 0.0;
      extent(*b, c.text, left, right);
      EXPECT_GE(left, 400.0 - c.width / 2.0 - 1e-9);
      EXPECT_LE(right, 400.0 + c.width / 2.0 + 1e-9);
    }
    _window.removeChild(b.get());
  }
}

TEST_F(TextFitting, ARefusedKeyFlashesTheFrameUntilTheFlashIsOver) {
  auto b = box(60.0, "", UiTextBox::UI_TEXT_JUSTIFY_LEFT);
  b->setFocus(true);
  struct {
    char key;
    bool refused;
  } const keys[] = {
      {'W', false},
      {'i', false},
      {'W', true},                      // 25 + 7, then 25 more: too wide
      {static_cast<char>(0xA7), true},  // no glyph for the section sign
      {static_cast<char>(0x85), true},
      {static_cast<char>(127), true},  // control codes
  };
  for (const auto& k : keys) {
    // Going through unsigned char makes 0xA7 show as 167 even where char is signed.
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(k.key)));
    // Uses up the flash of the previous refused key, which the checks below leave one millisecond
    // short of its end, so a refusal seen after the next key belongs to that key.
    b->refresh(UiTextBox::REFUSAL_FLASH_MILLISECONDS);
    EXPECT_FALSE(b->isRefusalShown());
    _window.appKeyPressed(k.key);
    EXPECT_EQ(b->isRefusalShown(), k.refused);
    if (k.refused) {
      // The idle loop must wake for the flash's end, not sleep through it.
      EXPECT_LE(b->millisecondsUntilChange(),
                static_cast<unsigned int>(UiTextBox::REFUSAL_FLASH_MILLISECONDS));
      b->render();
      b->refresh(UiTextBox::REFUSAL_FLASH_MILLISECONDS - 1);
      EXPECT_TRUE(b->isRefusalShown());
      EXPECT_LE(b->millisecondsUntilChange(), 1u);
    }
  }
  EXPECT_EQ(b->getText(), "Wi");
  // A read-only box that is not focused reports nothing once the flash is over.
  b->setFocus(false);
  // An editable, focused box also times its cursor's blink. Without focus and read-only, the flash
  // is the one thing left that could report a time.
  b->setReadOnly(true);
  b->refresh(UiTextBox::REFUSAL_FLASH_MILLISECONDS);
  EXPECT_EQ(b->millisecondsUntilChange(), AppBase::NO_CHANGE_DUE);
  _window.removeChild(b.get());
}

TEST_F(TextFitting, TheRefusalFrameIsRedWhateverColourWasInUse) {
  auto b = box(60.0, "W", UiTextBox::UI_TEXT_JUSTIFY_LEFT);
  b->setFocus(true);
  b->refresh(UiTextBox::REFUSAL_FLASH_MILLISECONDS);
  _window.appKeyPressed('W');
  // With W 25 wide, a third one would need 75 in a box of 60, so this press must be refused
  // whatever margin the box keeps.
  _window.appKeyPressed('W');
  ASSERT_TRUE(b->isRefusalShown());
  glClear(GL_COLOR_BUFFER_BIT);
  glColor4f(0.0f, 1.0f, 0.0f, 1.0f);  // what the last plain drawing left behind
  b->render();
  glFinish();
  // The middle of the frame's left edge (x 370 to 373) and of its top edge
  // (y 317 to 320), in window pixels counted from the bottom.
  for (const auto& at : {std::pair<int, int>{371, 300}, std::pair<int, int>{400, 318}}) {
    unsigned char rgb[3] = {};
    glReadPixels(at.first, at.second, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    SCOPED_TRACE(std::to_string(at.first) + ", " + std::to_string(at.second));
    // The green set before drawing would read back as a high green value and almost no red, so a
    // frame that inherits the current colour fails here.
    EXPECT_GT(rgb[0], 200);
    EXPECT_LT(rgb[1], 80);
    EXPECT_LT(rgb[2], 110);
  }
  _window.removeChild(b.get());
}

TEST_F(TextFitting, LatinOneKeysAreTypedEditedAndRaisedAsLetters) {
  // Some literals are split because a hex escape takes in every hex digit after it: "\xE9"
  // followed directly by e would be read as one number. In the upper-case rows \xDF and \xFF stay
  // as they are, having no capital in Latin-1, and so does the division sign \xF7, though it lies
  // among the small letters.
  struct {
    std::string keys;  // Latin-1 bytes, 8 is backspace
    bool upper;
    std::string text;  // UTF-8
  } const cases[] = {
      {"Zo\xEB", false, "Zo\xC3\xAB"},
      {"Ren\xE9"
       "e\b\b",
       false, "Ren"},
      {"\xE9\xE8\xFC\xF1\xDF\xFF", true, "\xC3\x89\xC3\x88\xC3\x9C\xC3\x91\xC3\x9F\xC3\xBF"},
      {"a\xF7"
       "b",
       true,
       "A\xC3\xB7"
       "B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto b = box(275.0, "", UiTextBox::UI_TEXT_JUSTIFY_LEFT);
    b->setFocus(true);
    b->setUpperCaseOnly(c.upper);
    for (char key : c.keys) _window.appKeyPressed(key);
    EXPECT_EQ(b->getText(), c.text);
    // The cursor counts characters, not bytes: after the first row it stands at 3 while the text
    // holds 4 bytes.
    EXPECT_EQ(b->getCursorPosition(), static_cast<int>(ui_text::characterCount(c.text)));
    _window.removeChild(b.get());
  }
  // Cursor keys and delete step over a two-byte letter as one.
  auto b = box(275.0,
               "Zo\xC3\xAB"
               "l",
               UiTextBox::UI_TEXT_JUSTIFY_LEFT);
  b->setFocus(true);
  // The text has 4 characters in 5 bytes. Two steps left put the cursor at 2, before the two-byte
  // letter, and delete must take both its bytes to leave "Zol".
  b->setCursorPositionAtEnd();
  EXPECT_EQ(b->getCursorPosition(), 4);
  b->extendedKeyPressed(STD_KEY_LEFT);
  b->extendedKeyPressed(STD_KEY_LEFT);
  b->extendedKeyPressed(STD_KEY_DELETE);
  EXPECT_EQ(b->getText(), "Zol");
  _window.removeChild(b.get());
}

TEST(Latin1Keys, OnlyLatinOneBeyondAsciiTakesTheUnicodePath) {
  struct {
    unsigned int unicode;
    bool taken;
  } const cases[] = {{0, false},   {'a', false}, {0x7F, false},  {0x9F, false},  {0xA0, true},
                     {0xE9, true}, {0xFF, true}, {0x100, false}, {0x20AC, false}};
  // The accepted range runs from 0xA0 to 0xFF. The neighbours 0x9F and 0x100 pin both ends, and
  // ASCII is turned down too.
  for (const auto& c : cases) {
    char character = 0;
    EXPECT_EQ(AppBase::translateLatin1(static_cast<Uint16>(c.unicode), character), c.taken) << c.unicode;
    if (c.taken) {
      // Compared as unsigned, since 0xE9 held in a signed char would be negative.
      EXPECT_EQ(static_cast<unsigned char>(character), c.unicode);
    }
  }
}

TEST(Utf8Text, DecodingEncodingAndCutting) {
  // Bytes that do not form valid UTF-8 are counted and converted one by one as Latin-1. The lone
  // \xEB becomes \xC3\xAB, and the overlong pair \xC0\x80 counts as two characters, not one.
  struct {
    std::string text;
    size_t characters;
    bool utf8;
    std::string as_utf8;
  } const cases[] = {
      {"", 0, true, ""},
      {"Zo\xC3\xAB", 3, true, "Zo\xC3\xAB"},
      {"Zo\xEB", 3, false, "Zo\xC3\xAB"},
      {"\xE2\x82\xAC", 1, true, "\xE2\x82\xAC"},
      {"\xC0\x80", 2, false, "\xC3\x80\xC2\x80"},              // overlong
      {"\xC3", 1, false, "\xC3\x83"},                          // cut short
      {"\xED\xA0\x80", 3, false, "\xC3\xAD\xC2\xA0\xC2\x80"},  // surrogate
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui_text::characterCount(c.text), c.characters) << c.text;
    EXPECT_EQ(ui_text::isUtf8(c.text), c.utf8) << c.text;
    EXPECT_EQ(ui_text::toUtf8(c.text), c.as_utf8) << c.text;
  }
  // These codes encode to one, two, three and four bytes, so each UTF-8 length makes the round
  // trip.
  for (unsigned int code : {0x41u, 0xE9u, 0x20ACu, 0x1F600u}) {
    const std::string encoded = ui_text::encode(code);
    size_t at = 0;
    EXPECT_EQ(ui_text::nextCharacter(encoded, at), code);
    EXPECT_EQ(at, encoded.size());
  }
  // The limit is in bytes and never splits a character: 4 would fall inside the second letter, so
  // 3 bytes are kept, while 5 keeps the whole text.
  EXPECT_EQ(ui_text::truncate("a\xC3\xA9\xC3\xA9", 4), "a\xC3\xA9");
  EXPECT_EQ(ui_text::truncate("a\xC3\xA9\xC3\xA9", 5), "a\xC3\xA9\xC3\xA9");
  EXPECT_EQ(ui_text::byteOffset("Zo\xC3\xAB!", 3), 4u);
  // An index past the last character gives the size of the text, here 5.
  EXPECT_EQ(ui_text::byteOffset("Zo\xC3\xAB!", 9), 5u);
}

}  // namespace
