#include "Palette.h"

namespace {

// Ordered by colour number. The first colours a player meets (red, blue,
// yellow, white and green on level 1) are the most different hues; black,
// grey and white read as neutrals, straw and denim as neutral-ish basics.
const PaletteColor COLORS[PALETTE_COLOR_COUNT] = {
    {"Straw", 200, 164, 104},     //  0
    {"Black", 40, 38, 43},        //  1
    {"Red", 232, 30, 62},         //  2
    {"Burgundy", 118, 12, 40},    //  3
    {"Brown", 114, 74, 28},       //  4
    {"Grey", 144, 138, 144},      //  5
    {"Denim", 66, 124, 166},      //  6
    {"Blue", 14, 70, 210},        //  7
    {"Lime", 160, 224, 70},       //  8
    {"Turquoise", 12, 204, 200},  //  9
    {"Purple", 136, 30, 150},     // 10
    {"Navy", 20, 32, 116},        // 11
    {"Orange", 250, 110, 12},     // 12
    {"Lavender", 172, 172, 248},  // 13
    {"Yellow", 252, 226, 24},     // 14
    {"Pink", 250, 132, 186},      // 15
    {"White", 250, 248, 250},     // 16
    {"Green", 24, 140, 74},       // 17
};

}  // namespace

const PaletteColor& paletteColor(int index) {
  return index >= 0 && index < PALETTE_COLOR_COUNT ? COLORS[index] : COLORS[PALETTE_WHITE];
}

PalettePattern palettePattern(int index) {
  // For red-green colour-blind eyes lime sits close to yellow and straw, and
  // burgundy close to black: lime garments carry polka dots and burgundy
  // ones pinstripes, so the pairs stay apart.
  if (index == 8) return PALETTE_PATTERN_DOTS;
  if (index == 3) return PALETTE_PATTERN_STRIPES;
  return PALETTE_PATTERN_PLAIN;
}
