#ifndef TRENDORA_FONT_H
#define TRENDORA_FONT_H

#include "UiFont.h"

// The game's full font from "text.pcx": digits, both cases of letters and
// punctuation, 40 pixels high. Anything else draws as a 13-wide blank.
class TrendoraFont : public UiFont {
 public:
  static const int CHARACTER_HEIGHT = 40;
  // The blank cell in the capitals' row; its lower half is the small font's.
  static const int BLANK_LEFT = 747;
  static const int BLANK_TOP = 48;
  static const int BLANK_WIDTH = 13;
  static const int DIGIT_WIDTH = 14;

  TrendoraFont();
  virtual ~TrendoraFont();

  // Always 0: every character has a rectangle.
  int getCharacterCoordinate(char c, int& left, int& top, int& width, int& height) const override;

  // Left edge of a digit's cell (digit 0 to 9) in the sheet, shared by both fonts.
  static int getDigitLeft(int digit);
};

#endif
