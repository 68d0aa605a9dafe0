#ifndef DECOR_H
#define DECOR_H

#include <cairo.h>

#include "Canvas.h"

// Little boutique illustrations shared by the screens, in the common style
// (plum outline, soft shading). Positions are centres or foot points.

// A dress form on its stand wearing a dress; (x, y) is the foot of the stand,
// the whole figure about 170 * scale high.
void drawDressForm(cairo_t* cr, double x, double y, double scale, const Colour& dress, const Colour& trim);
// A shopping bag with handles standing on (x, y), about 40 * scale high.
void drawBagIcon(cairo_t* cr, double x, double y, double scale, const Colour& colour);
// Small garment icons centred on (x, y), about 32 * scale across.
void drawHatIcon(cairo_t* cr, double x, double y, double scale, const Colour& colour);
void drawShoeIcon(cairo_t* cr, double x, double y, double scale, const Colour& colour);
void drawDressIcon(cairo_t* cr, double x, double y, double scale, const Colour& colour);
void drawTopIcon(cairo_t* cr, double x, double y, double scale, const Colour& colour);
void drawSkirtIcon(cairo_t* cr, double x, double y, double scale, const Colour& colour);
// A curved arrow from (x0, y0) to (x1, y1) bowing up by bow.
void drawArrow(cairo_t* cr, double x0, double y0, double x1, double y1, double bow, const Colour& colour);
// A trophy centred on (x, y), about 60 * scale high.
void drawTrophy(cairo_t* cr, double x, double y, double scale);
// Potted plant standing on (x, y), about 80 * scale high.
void drawPlant(cairo_t* cr, double x, double y, double scale);
// Two plum cords a sign hangs from: from x left and right at top, leaning
// inwards by inset down to bottom.
void drawHangingCords(cairo_t* cr, double left, double right, double top, double bottom, double inset,
                      double width);
// Fills and outlines the current path in the common way.
void fillAndOutline(cairo_t* cr, const Colour& fill, double width);

#endif
