#ifndef GAME_FONT_H
#define GAME_FONT_H

#include "FontSheetTable.h"
#include "UiFont.h"

// The play screen's small digits-only font, 20 pixels high: the lower 20 rows
// of the large font's digit cells in "text.pcx". Anything else is a blank.
class GameFont : public UiFont {
 public:
  static const int CHARACTER_HEIGHT = font_table::SMALL_CHARACTER_HEIGHT;
  static const int DIGIT_TOP = font_table::SMALL_DIGIT_TOP;
  static const int BLANK_TOP = font_table::SMALL_BLANK_TOP;

  GameFont();
  virtual ~GameFont();

  // Always 0: every character has a rectangle.
  int getCharacterCoordinate(char c, int& left, int& top, int& width, int& height) const override;
};

#endif
