/*
 * Looks each character up in a 256-entry table, built once from the font sheet's glyph list, to
 * give its rectangle and advance. Codes without a glyph fall back to the blank cell.
 */
#include "TrendoraFont.h"

#include <array>

namespace {

struct glyph_cell_type {
  int left;
  int top;
  int width;
  int advance;
  int offset;  // of the advance in the cell
};

// One cell per Latin-1 code; width 0 marks a character drawn as the blank.
std::array<glyph_cell_type, 256> buildCells() {
  // The empty braces zero each cell, so codes absent from GLYPHS keep width 0.
  std::array<glyph_cell_type, 256> cells{};
  for (const font_table::glyph_type& glyph : font_table::GLYPHS)
    cells[glyph.character] = {glyph.left, glyph.top, glyph.width, glyph.advance,
                              font_table::advanceLeft(glyph) - glyph.left};
  return cells;
}

const std::array<glyph_cell_type, 256>& cells() {
  // Built at the first call, so use does not depend on the order in which globals are initialized.
  static const std::array<glyph_cell_type, 256> table = buildCells();
  return table;
}

const glyph_cell_type* cellOf(char c) {
  // Where char is signed, Latin-1 codes above 127 are negative; the cast keeps the index within 0
  // to 255.
  const glyph_cell_type& cell = cells()[static_cast<unsigned char>(c)];
  return cell.width > 0 ? &cell : nullptr;
}

}  // namespace

TrendoraFont::TrendoraFont() : UiFont("TrendoraFont", font_table::SHEET_FILE, false) {}

TrendoraFont::~TrendoraFont() {}

int TrendoraFont::getCharacterCoordinate(char c, int& left, int& top, int& width, int& height) const {
  if (const glyph_cell_type* cell = cellOf(c)) {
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

void TrendoraFont::getCharacterAdvance(char c, int width, int& offset, int& advance) const {
  if (const glyph_cell_type* cell = cellOf(c)) {
    advance = cell->advance;
    offset = cell->offset;
  } else {
    // The blank never advances further than the width the caller passes in.
    advance = width < BLANK_ADVANCE ? width : BLANK_ADVANCE;
    offset = 0;
  }
}

bool TrendoraFont::hasGlyph(char c) { return cellOf(c) != nullptr; }

bool TrendoraFont::drawsCharacter(char c) const {
  const unsigned char code = static_cast<unsigned char>(c);
  return hasGlyph(c) || code == ' ' || code == 0xA0;
}

int TrendoraFont::getDigitLeft(int digit) {
  return digit >= 0 && digit <= 9 ? cells()['0' + digit].left : BLANK_LEFT;
}
