#ifndef TRENDORA_FONT_H
#define TRENDORA_FONT_H

#include "FontSheetTable.h"
#include "UiFont.h"

// The game's full font from "text.pcx": digits, both cases of letters (the
// Latin-1 ones too) and punctuation, 40 pixels high, each glyph as wide as
// its own advance. Anything else draws as a narrow blank.
class TrendoraFont : public UiFont {
 public:
  static const int CHARACTER_HEIGHT = font_table::CHARACTER_HEIGHT;
  // The blank cell in the capitals' row; its lower half is the small font's.
  static const int BLANK_LEFT = font_table::BLANK_LEFT;
  static const int BLANK_TOP = font_table::BLANK_TOP;
  static const int BLANK_WIDTH = font_table::BLANK_WIDTH;
  static const int DIGIT_WIDTH = font_table::DIGIT_WIDTH;
  static const int BLANK_ADVANCE = font_table::BLANK_ADVANCE;

  TrendoraFont();
  virtual ~TrendoraFont();

  // Always 0: every character has a rectangle.
  int getCharacterCoordinate(char c, int& left, int& top, int& width, int& height) const override;
  // The table's advance, centred in the cell; the blank's is narrower than its cell.
  void getCharacterAdvance(char c, int width, int& offset, int& advance) const override;
  // Whether the sheet has a glyph of its own for c (space has none).
  static bool hasGlyph(char c);
  // Its glyphs and the two spaces; every other character would be a blank.
  bool drawsCharacter(char c) const override;

  // Left edge of a digit's cell (digit 0 to 9) in the sheet, shared by both fonts.
  static int getDigitLeft(int digit);
};

#endif
