#ifndef FONT_SHEET_TABLE_H
#define FONT_SHEET_TABLE_H

// The font sheet: where each character's cell lies (top-left corners, rows
// counted from the top). The game's fonts cut their characters from these
// cells and the picture generator draws each character into its cell.
namespace font_table {

inline constexpr const char* SHEET_FILE = "text.pcx";
inline constexpr int SHEET_WIDTH = 1024, SHEET_HEIGHT = 128;

// The large font: every cell is this high, in one of three rows.
inline constexpr int CHARACTER_HEIGHT = 40;
inline constexpr int DIGIT_ROW = 8, CAPITAL_ROW = 48, SMALL_ROW = 88;
inline constexpr int DIGIT_WIDTH = 14;
// The blank cell in the capitals' row (space and every code the sheet lacks).
inline constexpr int BLANK_LEFT = 747, BLANK_TOP = CAPITAL_ROW, BLANK_WIDTH = 13;

// The play screen's small digits-only font: the lower rows of the digit cells
// and of the blank, which reaches into the lower-case row.
inline constexpr int SMALL_CHARACTER_HEIGHT = 20;
inline constexpr int SMALL_DIGIT_TOP = 18, SMALL_BLANK_TOP = 78;

// A glyph's cell, and its advance: how far the pen moves after it. The
// advance is the part of the cell the fonts cut out and draw, centred in the
// cell; the picture generator keeps the ink inside it and measured it from
// the face (the sheet's unit tests say when it no longer matches).
struct glyph_type {
  unsigned char character;  // Latin-1
  int left, top, width;
  int advance;
};

inline constexpr int advanceLeft(const glyph_type& glyph) {
  return glyph.left + (glyph.width - glyph.advance) / 2;
}

// What the large font draws for a space and every character it lacks: the
// left part of the blank cell.
inline constexpr int BLANK_ADVANCE = 9;

inline constexpr glyph_type GLYPHS[] = {
    {'0', 1, 8, 14, 14},
    {'1', 15, 8, 14, 14},
    {'2', 29, 8, 14, 14},
    {'3', 43, 8, 14, 14},
    {'4', 57, 8, 14, 14},
    {'5', 70, 8, 14, 14},
    {'6', 84, 8, 14, 14},
    {'7', 98, 8, 14, 14},
    {'8', 112, 8, 14, 14},
    {'9', 126, 8, 14, 14},
    {'A', 0, 48, 25, 21},
    {'B', 25, 48, 25, 19},
    {'C', 50, 48, 25, 19},
    {'D', 75, 48, 25, 20},
    {'E', 100, 48, 25, 16},
    {'F', 125, 48, 25, 16},
    {'G', 150, 48, 25, 21},
    {'H', 175, 48, 25, 20},
    {'I', 200, 48, 25, 8},
    {'J', 225, 48, 25, 16},
    {'K', 250, 48, 25, 19},
    {'L', 275, 48, 25, 16},
    {'M', 300, 48, 29, 23},
    {'N', 329, 48, 25, 21},
    {'O', 354, 48, 25, 23},
    {'P', 379, 48, 25, 17},
    {'Q', 404, 48, 25, 24},
    {'R', 429, 48, 25, 20},
    {'S', 454, 48, 25, 18},
    {'T', 479, 48, 25, 20},
    {'U', 504, 48, 25, 20},
    {'V', 529, 48, 25, 21},
    {'W', 554, 48, 25, 25},
    {'X', 579, 48, 25, 20},
    {'Y', 604, 48, 25, 19},
    {'Z', 629, 48, 23, 20},
    {'<', 652, 48, 19, 16},
    {'>', 671, 48, 19, 16},
    {'"', 690, 48, 12, 12},
    {'`', 702, 48, 10, 9},
    {'\'', 712, 48, 10, 8},
    {'~', 722, 48, 23, 16},
    {'a', 0, 88, 14, 14},
    {'b', 14, 88, 14, 14},
    {'c', 28, 88, 14, 14},
    {'d', 42, 88, 14, 14},
    {'e', 56, 88, 14, 14},
    {'f', 70, 88, 14, 14},
    {'g', 84, 88, 14, 14},
    {'h', 98, 88, 14, 14},
    {'i', 112, 88, 14, 7},
    {'j', 126, 88, 14, 10},
    {'k', 140, 88, 14, 14},
    {'l', 154, 88, 14, 8},
    {'m', 168, 88, 17, 17},
    {'n', 185, 88, 14, 14},
    {'o', 199, 88, 14, 14},
    {'p', 213, 88, 16, 16},
    {'q', 229, 88, 14, 14},
    {'r', 243, 88, 14, 13},
    {'s', 257, 88, 14, 14},
    {'t', 271, 88, 14, 13},
    {'u', 285, 88, 14, 14},
    {'v', 299, 88, 13, 13},
    {'w', 312, 88, 17, 17},
    {'x', 329, 88, 14, 14},
    {'y', 343, 88, 14, 14},
    {'z', 357, 88, 14, 14},
    {'!', 371, 88, 14, 7},
    {'?', 385, 88, 14, 14},
    {',', 399, 88, 14, 9},
    {'.', 413, 88, 14, 7},
    {'-', 427, 88, 14, 12},
    {'/', 441, 88, 14, 14},
    {'#', 454, 88, 16, 16},
    {'$', 470, 88, 15, 15},
    {'%', 485, 88, 17, 17},
    {'&', 502, 88, 16, 16},
    {'*', 518, 88, 13, 12},
    {'_', 531, 88, 16, 16},
    {'@', 547, 88, 30, 28},
    {'^', 577, 88, 15, 15},
    {'(', 592, 88, 12, 12},
    {')', 604, 88, 11, 11},
    {'+', 615, 88, 17, 17},
    {'=', 632, 88, 18, 18},
    {'|', 650, 88, 12, 7},
    {'\\', 662, 88, 15, 15},
    {':', 677, 88, 14, 8},
    {';', 691, 88, 12, 9},
    {'[', 703, 88, 23, 12},
    {']', 726, 88, 23, 12},
    {'{', 749, 88, 14, 14},
    {'}', 763, 88, 14, 14},
    // Latin-1 letters and the two signs among them, in the room to the right
    // of the digits and at the ends of the other two rows: each cell is its advance.
    {0xC0, 140, 8, 21, 21},   // À
    {0xC1, 161, 8, 21, 21},   // Á
    {0xC2, 182, 8, 21, 21},   // Â
    {0xC3, 203, 8, 21, 21},   // Ã
    {0xC4, 224, 8, 21, 21},   // Ä
    {0xC5, 245, 8, 21, 21},   // Å
    {0xC6, 266, 8, 27, 27},   // Æ
    {0xC7, 293, 8, 19, 19},   // Ç
    {0xC8, 312, 8, 16, 16},   // È
    {0xC9, 328, 8, 16, 16},   // É
    {0xCA, 344, 8, 16, 16},   // Ê
    {0xCB, 360, 8, 16, 16},   // Ë
    {0xCC, 376, 8, 10, 10},   // Ì
    {0xCD, 386, 8, 10, 10},   // Í
    {0xCE, 396, 8, 12, 12},   // Î
    {0xCF, 408, 8, 13, 13},   // Ï
    {0xD0, 421, 8, 23, 23},   // Ð
    {0xD1, 444, 8, 21, 21},   // Ñ
    {0xD2, 465, 8, 23, 23},   // Ò
    {0xD3, 488, 8, 23, 23},   // Ó
    {0xD4, 511, 8, 23, 23},   // Ô
    {0xD5, 534, 8, 23, 23},   // Õ
    {0xD6, 557, 8, 23, 23},   // Ö
    {0xD7, 580, 8, 15, 15},   // ×
    {0xD8, 595, 8, 23, 23},   // Ø
    {0xD9, 618, 8, 20, 20},   // Ù
    {0xDA, 638, 8, 20, 20},   // Ú
    {0xDB, 658, 8, 20, 20},   // Û
    {0xDC, 678, 8, 20, 20},   // Ü
    {0xDD, 698, 8, 19, 19},   // Ý
    {0xDE, 717, 8, 17, 17},   // Þ
    {0xDF, 734, 8, 14, 14},   // ß
    {0xE0, 748, 8, 14, 14},   // à
    {0xE1, 762, 8, 14, 14},   // á
    {0xE2, 776, 8, 14, 14},   // â
    {0xE3, 790, 8, 14, 14},   // ã
    {0xE4, 804, 8, 14, 14},   // ä
    {0xE5, 818, 8, 14, 14},   // å
    {0xE6, 832, 8, 17, 17},   // æ
    {0xE7, 849, 8, 14, 14},   // ç
    {0xE8, 863, 8, 14, 14},   // è
    {0xE9, 877, 8, 14, 14},   // é
    {0xEA, 891, 8, 14, 14},   // ê
    {0xEB, 905, 8, 14, 14},   // ë
    {0xEC, 919, 8, 10, 10},   // ì
    {0xED, 929, 8, 9, 9},     // í
    {0xEE, 938, 8, 11, 11},   // î
    {0xEF, 949, 8, 13, 13},   // ï
    {0xF0, 962, 8, 14, 14},   // ð
    {0xF1, 976, 8, 14, 14},   // ñ
    {0xF2, 990, 8, 14, 14},   // ò
    {0xF3, 1004, 8, 14, 14},  // ó
    {0xF4, 760, 48, 14, 14},  // ô
    {0xF5, 774, 48, 14, 14},  // õ
    {0xF6, 788, 48, 14, 14},  // ö
    {0xF7, 802, 48, 18, 18},  // ÷
    {0xF8, 820, 48, 14, 14},  // ø
    {0xF9, 834, 48, 14, 14},  // ù
    {0xFA, 848, 48, 14, 14},  // ú
    {0xFB, 862, 48, 14, 14},  // û
    {0xFC, 876, 48, 14, 14},  // ü
    {0xFD, 890, 48, 14, 14},  // ý
    {0xFE, 904, 48, 14, 14},  // þ
    {0xFF, 918, 48, 14, 14},  // ÿ
};

}  // namespace font_table

#endif
