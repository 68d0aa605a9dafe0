#ifndef CLOTHING_ART_H
#define CLOTHING_ART_H

#include <cairo.h>

#include "ClothingSheets.h"

// Draws one piece of a clothing line in doll coordinates (the 100 x 204 doll
// rectangle, x right, y down), where it sits when worn.
void drawClothingPiece(cairo_t* cr, ClothingStyle style, const ClothingCell& cell);

// The groups behind it.
void drawHat(cairo_t* cr, ClothingStyle style, const ClothingCell& cell);
void drawTop(cairo_t* cr, ClothingStyle style, const ClothingCell& cell);
void drawBottom(cairo_t* cr, ClothingStyle style, const ClothingCell& cell);
void drawShoes(cairo_t* cr, ClothingStyle style, const ClothingCell& cell);
void drawPurse(cairo_t* cr, ClothingStyle style, const ClothingCell& cell);

// The colour of a piece: its first colour, or its second (or third) when it
// has one, else the first again.
inline int pieceColor(const ClothingCell& cell, int which) {
  return which < cell.color_count ? cell.colors[which] : cell.colors[0];
}

#endif
