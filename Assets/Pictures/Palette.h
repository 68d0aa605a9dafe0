#ifndef PALETTE_H
#define PALETTE_H

// The eighteen clothing colours of the game, by colour number (0 to 17).
// Clothing sheets, the dolls' underwear and the colour-name strip all take
// their colours from here, so a name always matches what the player sees.

const int PALETTE_COLOR_COUNT = 18;
const int PALETTE_WHITE = 16;

struct PaletteColor {
  const char* name;  // what the colour-name strip shows, e.g. "Red"
  unsigned char r, g, b;
};

// A garment surface mark that keeps colours apart for colour-blind players:
// colours that would look alike under red-green colour blindness carry
// different marks wherever they appear.
enum PalettePattern { PALETTE_PATTERN_PLAIN = 0, PALETTE_PATTERN_STRIPES, PALETTE_PATTERN_DOTS };

// Colour by number; numbers outside 0-17 give white.
const PaletteColor& paletteColor(int index);

// The surface mark garments of this colour carry (plain for most colours).
PalettePattern palettePattern(int index);

#endif
