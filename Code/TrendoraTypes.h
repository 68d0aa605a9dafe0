#ifndef TRENDORA_TYPES_H
#define TRENDORA_TYPES_H

// Kinds of clothing; a doll has one slot per kind, 5 to 11 are accessories.
enum tr_clothing_type {
  TR_HAT = 0,
  TR_TOP = 1,
  TR_BOTTOM = 2,
  TR_SHOES = 3,
  TR_DRESS = 4,
  TR_ACCESSORY = 5,
  TR_PURSE = 6,
  TR_PURSE_2 = 7,
  TR_JEWELRY = 8,
  TR_JACKET = 9,
  TR_SCARF = 10,
  TR_PET = 11
};

const int TR_CLOTHING_TYPE_COUNT = 12;

// The eighteen clothing colours, 0 to 17; white is what bleach produces.
enum tr_color_type {
  TR_COLOR_0 = 0,
  TR_COLOR_1,
  TR_COLOR_2,
  TR_COLOR_3,
  TR_COLOR_4,
  TR_COLOR_5,
  TR_COLOR_6,
  TR_COLOR_7,
  TR_COLOR_8,
  TR_COLOR_9,
  TR_COLOR_10,
  TR_COLOR_11,
  TR_COLOR_12,
  TR_COLOR_13,
  TR_COLOR_14,
  TR_COLOR_15,
  TR_COLOR_WHITE = 16,
  TR_COLOR_17 = 17
};

const int TR_COLOR_COUNT = 18;

// White, 5 and 1 go with any colour when a piece is put on a doll.
inline bool isNeutralColor(int color) { return color == TR_COLOR_WHITE || color == 5 || color == 1; }

enum tr_skill_level_type { TR_SKILL_EASY = 0, TR_SKILL_MEDIUM = 1, TR_SKILL_HARD = 2 };

#endif
