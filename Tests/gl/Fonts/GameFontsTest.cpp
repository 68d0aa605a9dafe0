#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "../Interface/UiTestSupport.h"
#include "GameFont.h"
#include "GphAnimatedTexture.h"
#include "GphTexture.h"
#include "TrendoraFont.h"

namespace {

struct Cell {
  int left, top, width, height;
};

Cell cellOf(const UiFont& font, char c) {
  // Starts with impossible values, so if a font refuses the character without touching its
  // outputs, the later comparisons fail too instead of using random numbers.
  Cell cell{-1, -1, -1, -1};
  EXPECT_EQ(font.getCharacterCoordinate(c, cell.left, cell.top, cell.width, cell.height), 0);
  return cell;
}

void expectCell(const UiFont& font, char c, const Cell& expected) {
  const Cell cell = cellOf(font, c);
  // The code is printed beside the character because control codes and blanks cannot be read in a
  // message. The checks are non-fatal, so one run reports all wrong fields of a cell.
  EXPECT_EQ(cell.left, expected.left) << font.getName() << " '" << c << "' (" << static_cast<int>(c) << ")";
  EXPECT_EQ(cell.top, expected.top) << font.getName() << " '" << c << "' (" << static_cast<int>(c) << ")";
  EXPECT_EQ(cell.width, expected.width) << font.getName() << " '" << c << "' (" << static_cast<int>(c) << ")";
  EXPECT_EQ(cell.height, expected.height)
      << font.getName() << " '" << c << "' (" << static_cast<int>(c) << ")";
}

TEST(GameFonts, BothFontsReadTheSameSheetUnderTheirOwnNames) {
  TrendoraFont large;
  GameFont small;
  EXPECT_EQ(large.getName(), "TrendoraFont");
  EXPECT_EQ(small.getName(), "GameFont");
  EXPECT_EQ(large.getImageFile(), "text.pcx");
  EXPECT_EQ(small.getImageFile(), "text.pcx");
}

// Each character moves the pen by its own advance, so capitals and narrow
// letters sit next to their neighbours without gaps.
TEST(GameFonts, StringWidthsAddTheAdvances) {
  TrendoraFont large;
  GameFont small;
  struct {
    UiFont* font;
    std::string text;
    int width;
  } const cases[] = {
      {&large, "Mm", 23 + 17},
      {&small, "0.5", 41},
      {&large, "", 0},
      {&small, "", 0},
      {&large, "Bella", 19 + 14 + 8 + 8 + 14},
      {&large, "Player 1", 17 + 8 + 14 + 14 + 14 + 13 + 9 + 14},
      {&large, "Welcome, ", 25 + 14 + 8 + 14 + 14 + 17 + 14 + 9 + 9},
      {&large, "Illi", 8 + 8 + 8 + 7},
      {&large, "a b", 14 + 9 + 14},
      {&large, "Zo\xC3\xAB", 20 + 14 + 14},
      {&large, "\xC3\x89lo\xC3\xAFse", 16 + 8 + 14 + 13 + 14 + 14},
      {&large, "Zo\xEB", 20 + 14 + 14},
      {&large, "\xE2\x82\xAC", 14},
      {&small, "Level 3", 6 * 13 + 14},
      {&large,
       "4"
       "5",
       28},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.font->computeStringWidth(c.text), c.width) << c.font->getName() << " \"" << c.text << "\"";
  }
}

// Spots where the running left edge of a row could slip: after the wider
// letters, at the two overlaps and at the ends of the rows.
TEST(GameFonts, TheLargeFontFindsEachGlyphInItsRow) {
  TrendoraFont font;
  struct {
    char c;
    Cell cell;
  } const cases[] = {
      {'0', {1, 8, 14, 40}},     {'4', {57, 8, 14, 40}},   {'5', {70, 8, 14, 40}},   {'9', {126, 8, 14, 40}},
      {'A', {0, 48, 25, 40}},    {'L', {275, 48, 25, 40}}, {'M', {300, 48, 29, 40}}, {'N', {329, 48, 25, 40}},
      {'Y', {604, 48, 25, 40}},  {'Z', {629, 48, 23, 40}}, {'<', {652, 48, 19, 40}}, {'"', {690, 48, 12, 40}},
      {'\'', {712, 48, 10, 40}}, {'~', {722, 48, 23, 40}}, {'a', {0, 88, 14, 40}},   {'l', {154, 88, 14, 40}},
      {'m', {168, 88, 17, 40}},  {'n', {185, 88, 14, 40}}, {'p', {213, 88, 16, 40}}, {'q', {229, 88, 14, 40}},
      {'v', {299, 88, 13, 40}},  {'w', {312, 88, 17, 40}}, {'x', {329, 88, 14, 40}}, {'z', {357, 88, 14, 40}},
      {'!', {371, 88, 14, 40}},  {'/', {441, 88, 14, 40}}, {'#', {454, 88, 16, 40}}, {'@', {547, 88, 30, 40}},
      {'\\', {662, 88, 15, 40}}, {'[', {703, 88, 23, 40}}, {'}', {763, 88, 14, 40}},
  };
  for (const auto& c : cases) expectCell(font, c.c, c.cell);
}

// Every printable character sits in exactly one of the sheet's three rows,
// and each glyph starts where the one before it in its row ends, except at
// the two places where the sheet's cells overlap by one pixel.
TEST(GameFonts, EveryPrintableCharacterHasItsCellInTheRowSequence) {
  TrendoraFont font;
  struct {
    int top;
    int first_left;
    std::string glyphs;
  } const rows[] = {
      {8, 1, "0123456789"},
      {48, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ<>\"`'~"},
      {88, 0, "abcdefghijklmnopqrstuvwxyz!?,.-/#$%&*_@^()+=|\\:;[]{}"},
  };
  const std::string overlapping = "5#";
  std::string seen;
  for (const auto& row : rows) {
    // Restarts for each row, since the digits begin at column 1 and the letter rows at column 0.
    int expected_left = row.first_left;
    for (char c : row.glyphs) {
      const Cell cell = cellOf(font, c);
      // '4' covers columns 57 to 70, so the next free column is 71, yet '5' starts at 70. Likewise
      // '/' ends before 455 and '#' starts at 454.
      if (overlapping.find(c) != std::string::npos) --expected_left;
      EXPECT_EQ(cell.left, expected_left) << "'" << c << "'";
      EXPECT_EQ(cell.top, row.top) << "'" << c << "'";
      EXPECT_EQ(cell.height, 40) << "'" << c << "'";
      EXPECT_GT(cell.width, 0) << "'" << c << "'";
      // Continues from the cell the font returned, not from the expected one, so a single
      // misplaced glyph does not make the whole rest of the row fail.
      expected_left = cell.left + cell.width;
      seen += c;
    }
  }
  for (int code = 33; code < 127; ++code)
    EXPECT_EQ(std::count(seen.begin(), seen.end(), static_cast<char>(code)), 1) << code;
  // Codes 33 to 126 are 94 characters. With each of them seen once, this total also rules out
  // extra characters in the rows: 10 + 32 + 52 = 94.
  EXPECT_EQ(seen.size(), 94u);
}

TEST(GameFonts, TheSmallFontShowsTheLowerRowsOfTheDigits) {
  GameFont font;
  for (int digit = 0; digit < 10; ++digit) {
    const char c = static_cast<char>('0' + digit);
    Cell large = cellOf(TrendoraFont(), c);
    // The small cell takes rows 18 to 37 out of the large digit's rows 8 to 47, with the same left
    // edge and width.
    expectCell(font, c, {large.left, 18, 14, 20});
  }
}

// Everything the sheet has no glyph for shares the blank cell: space,
// control codes, 127 and every byte above it, and in the small font
// everything that is not a digit.
TEST(GameFonts, CharactersWithoutAGlyphDrawTheBlankCell) {
  TrendoraFont large;
  GameFont small;
  for (int code = 0; code < 256; ++code) {
    const char c = static_cast<char>(code);
    const bool large_glyph = (code > 32 && code < 127) || code >= 0xC0;
    const bool small_glyph = code >= '0' && code <= '9';
    if (!large_glyph) expectCell(large, c, {747, 48, 13, 40});
    if (!small_glyph) expectCell(small, c, {747, 78, 13, 20});
    EXPECT_NE(large.getCharacterImage(c), nullptr) << code;
    EXPECT_NE(small.getCharacterImage(c), nullptr) << code;
  }
  // The large font's blank is narrower than its cell: a space, not a gap.
  EXPECT_EQ(large.getCharacterWidth(static_cast<char>(0xA7)), 9);
  EXPECT_EQ(large.getCharacterWidth(' '), 9);
  EXPECT_EQ(small.getCharacterWidth('A'), 13);
}

TEST(GameFonts, ACharacterImageIsCutFromTheTopOfTheSheetOnceAndCached) {
  TrendoraFont font;
  GphAnimatedTexture* image = font.getCharacterImage('M');
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(font.getCharacterImage('M'), image);
  GphTexture* frame = image->getCurrentFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(frame->getImage(), nullptr);
  // Textures count rows from the bottom: the 40 rows below row 48 of a
  // 128-row sheet start at row 40 from the bottom.
  // The image is the glyph's advance, 23 of the cell's 29 columns, centred.
  EXPECT_EQ(frame->getX(), 303);
  EXPECT_EQ(frame->getY(), ui_test::FONT_SHEET_ROWS - 48 - 40);
  EXPECT_EQ(image->getLength(), 23);
  EXPECT_EQ(image->getWidth(), 40);

  GameFont small;
  GphTexture* digit = small.getCharacterImage('7')->getCurrentFrame();
  EXPECT_EQ(digit->getX(), 98);
  EXPECT_EQ(digit->getY(), ui_test::FONT_SHEET_ROWS - 18 - 20);
}

// A font whose sheet lacks some characters.
class DigitsOnlyFont : public UiFont {
 public:
  DigitsOnlyFont() : UiFont("Digits", "text.pcx", false) {}
  int getCharacterCoordinate(char c, int& left, int& top, int& width, int& height) const override {
    // Refuses the character without writing to the outputs, so callers must look at the return
    // value before using them.
    if (c < '0' || c > '9') return -1;
    left = 10 * (c - '0');
    top = 0;
    width = 10;
    height = 10;
    return 0;
  }
};

TEST(GameFonts, ACharacterTheFontLacksHasNoImageAndNoWidth) {
  DigitsOnlyFont font;
  EXPECT_EQ(font.getCharacterImage('x'), nullptr);
  EXPECT_EQ(font.getCharacterWidth('x'), 0);
  // The refused 'x' adds nothing to the sum: 10 + 0 + 10.
  EXPECT_EQ(font.computeStringWidth("1x2"), 20);
}

TEST(GameFonts, WidthsStillComeFromTheTablesWhenTheSheetIsMissing) {
  const std::string previous = SysSystem::instance()->getResourcePath();
  SysSystem::instance()->setResourcePath(test_env::makeTempDirectory("no-sheet") + "/");
  {
    TrendoraFont font;
    EXPECT_EQ(font.computeStringWidth("Mm"), 40);
  }
  SysSystem::instance()->setResourcePath(previous);
}

}  // namespace
