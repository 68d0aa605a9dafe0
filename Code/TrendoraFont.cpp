#include "TrendoraFont.h"

#include <array>

namespace {

struct glyph_cell_type {
  int left;
  int top;
  int width;
};

const int DIGIT_LEFTS[10] = {1, 15, 29, 43, 57, 70, 84, 98, 112, 126};
const int DIGIT_ROW = 8;
const int CAPITAL_ROW = 48;
const int SMALL_ROW = 88;

// Cells of the rows after the letters, in sheet order; each starts where the
// one before it ends unless the sheet says otherwise (4 and 5, / and #).
struct listed_glyph_type {
  char character;
  int left;
  int width;
};

const listed_glyph_type CAPITAL_ROW_EXTRAS[] = {{'<', 652, 19}, {'>', 671, 19},  {'"', 690, 12},
                                                {'`', 702, 10}, {'\'', 712, 10}, {'~', 722, 23}};

const listed_glyph_type SMALL_ROW_EXTRAS[] = {
    {'!', 371, 14}, {'?', 385, 14},  {',', 399, 14}, {'.', 413, 14}, {'-', 427, 14}, {'/', 441, 14},
    {'#', 454, 16}, {'$', 470, 15},  {'%', 485, 17}, {'&', 502, 16}, {'*', 518, 13}, {'_', 531, 16},
    {'@', 547, 30}, {'^', 577, 15},  {'(', 592, 12}, {')', 604, 11}, {'+', 615, 17}, {'=', 632, 18},
    {'|', 650, 12}, {'\\', 662, 15}, {':', 677, 14}, {';', 691, 12}, {'[', 703, 23}, {']', 726, 23},
    {'{', 749, 14}, {'}', 763, 14}};

// Lower-case widths differ from 14 for a few letters; their lefts follow.
int smallLetterWidth(char c) {
  switch (c) {
    case 'm':
    case 'w':
      return 17;
    case 'p':
      return 16;
    case 'v':
      return 13;
    default:
      return 14;
  }
}

// One cell per 7-bit code; width 0 marks a character drawn as the blank.
std::array<glyph_cell_type, 128> buildCells() {
  std::array<glyph_cell_type, 128> cells{};
  for (int digit = 0; digit < 10; ++digit) {
    cells['0' + digit] = {DIGIT_LEFTS[digit], DIGIT_ROW, TrendoraFont::DIGIT_WIDTH};
  }
  int left = 0;
  for (char c = 'A'; c <= 'Z'; ++c) {
    const int width = c == 'M' ? 29 : (c == 'Z' ? 23 : 25);
    cells[static_cast<int>(c)] = {left, CAPITAL_ROW, width};
    left += width;
  }
  for (const listed_glyph_type& glyph : CAPITAL_ROW_EXTRAS) {
    cells[static_cast<int>(glyph.character)] = {glyph.left, CAPITAL_ROW, glyph.width};
  }
  left = 0;
  for (char c = 'a'; c <= 'z'; ++c) {
    const int width = smallLetterWidth(c);
    cells[static_cast<int>(c)] = {left, SMALL_ROW, width};
    left += width;
  }
  for (const listed_glyph_type& glyph : SMALL_ROW_EXTRAS) {
    cells[static_cast<int>(glyph.character)] = {glyph.left, SMALL_ROW, glyph.width};
  }
  return cells;
}

const std::array<glyph_cell_type, 128>& cells() {
  static const std::array<glyph_cell_type, 128> table = buildCells();
  return table;
}

}  // namespace

TrendoraFont::TrendoraFont() : UiFont("TrendoraFont", "text.pcx", false) {}

TrendoraFont::~TrendoraFont() {}

int TrendoraFont::getCharacterCoordinate(char c, int& left, int& top, int& width, int& height) const {
  // Signed: bytes above 127 are negative and share the blank with every
  // character the sheet lacks.
  const int code = static_cast<signed char>(c);
  const glyph_cell_type* cell = code >= 0 ? &cells()[code] : nullptr;
  if (cell != nullptr && cell->width > 0) {
    left = cell->left;
    top = cell->top;
    width = cell->width;
  } else {
    left = BLANK_LEFT;
    top = BLANK_TOP;
    width = BLANK_WIDTH;
  }
  height = CHARACTER_HEIGHT;
  return 0;
}

int TrendoraFont::getDigitLeft(int digit) {
  return digit >= 0 && digit <= 9 ? DIGIT_LEFTS[digit] : BLANK_LEFT;
}
