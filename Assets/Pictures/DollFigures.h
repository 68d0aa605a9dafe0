#ifndef DOLL_FIGURES_H
#define DOLL_FIGURES_H

#include <cairo.h>

const int DOLL_FIGURE_COUNT = 10;
const int DOLL_FIGURE_WIDTH = 100;
const int DOLL_FIGURE_HEIGHT = 204;

// Draws doll figure doll_index (0-9) in her underwear inside the 100 x 204
// rectangle whose top-left corner is (left, top) in cr's user space, feet on
// its bottom edge. All ten share one pose, so every clothing line fits each.
void drawDollFigure(cairo_t* cr, int doll_index, double left, double top);

// Single parts of the figure, filled in one flat colour (the current source),
// for checking that clothes cover what they should.
enum DollPart {
  DOLL_PART_BRA,     // the cups and band: every top hides it
  DOLL_PART_BRIEFS,  // every bottom hides it
  DOLL_PART_FEET,    // every pair of shoes hides the soles
  DOLL_PART_CROWN,   // top of the head, where every hat sits
  DOLL_PART_HAND     // the hand that holds a handbag
};
void fillDollPart(cairo_t* cr, DollPart part, double left, double top);

// The face from the eyebrows down to the chin, in pixel rows and columns of
// the doll rectangle (x0 and brow_y included, x1 and chin_y not): eyes,
// brows, nose and mouth all lie inside, and no hat may reach into it.
struct DollFaceBox {
  int x0, brow_y, x1, chin_y;
};
DollFaceBox dollFaceBox(int doll_index);

#endif
