/*
 * Gives each digit its own cell in the font sheet and every other character, a minus sign
 * included, the blank cell.
 */
#include "GameFont.h"

#include "TrendoraFont.h"

GameFont::GameFont() : UiFont("GameFont", font_table::SHEET_FILE, false) {}

GameFont::~GameFont() {}

int GameFont::getCharacterCoordinate(char c, int& left, int& top, int& width, int& height) const {
  if (c >= '0' && c <= '9') {
    left = TrendoraFont::getDigitLeft(c - '0');
    top = DIGIT_TOP;
    width = TrendoraFont::DIGIT_WIDTH;
  } else {
    left = TrendoraFont::BLANK_LEFT;
    top = BLANK_TOP;
    width = TrendoraFont::BLANK_WIDTH;
  }
  height = CHARACTER_HEIGHT;
  return 0;
}
