#ifndef CLOTHING_PAINT_H
#define CLOTHING_PAINT_H

#include <cairo.h>

#include <functional>

#include "Canvas.h"
#include "Palette.h"

// The fabric look shared by clothes, dolls and power-ups: soft shading lit
// from the upper left, folds and highlights, the colour-blind marks, and one
// outline weight in a deep shade of the piece, leaning to the boutique's plum.

const double CLOTHING_OUTLINE = 1.1;

using PathFn = std::function<void(cairo_t*)>;

Colour paletteColour(int index);
Colour outlineOf(const Colour& base);
// Perceived lightness, 0 (black) to 1 (white).
double lightness(const Colour& c);
// A shade of base that stands out on it: darker for light colours, lighter for dark ones.
Colour contrastShade(const Colour& base, double threshold, double darker, double lighter);

// Fills the path with base, shaded across the box (x0, y0)-(x1, y1), then
// draws details (clipped to the path) and the outline.
void paintShape(cairo_t* cr, const PathFn& path, const Colour& base, double x0, double y0, double x1,
                double y1, const std::function<void()>& details = nullptr);

// The same with the shading clothes get, for a part of a piece in a colour
// derived from its palette colour (a sole, a ribbon).
void paintFabricShape(cairo_t* cr, const PathFn& path, const Colour& base, double x0, double y0, double x1,
                      double y1, const std::function<void()>& details = nullptr);

// The same for a piece of palette colour color_index, with its surface mark.
void paintFabric(cairo_t* cr, const PathFn& path, int color_index, double x0, double y0, double x1, double y1,
                 const std::function<void()>& details = nullptr);

// The surface mark of a colour over the current clip (nothing for plain colours).
void paintPattern(cairo_t* cr, int color_index, double x0, double y0, double x1, double y1);
// A mark drawn for a colour shown as base (for example as a colour-blind eye sees it).
void paintMark(cairo_t* cr, PalettePattern mark, const Colour& base, double x0, double y0, double x1,
               double y1);

// A soft fold: a darker curve from (x0, y0) through control (cx, cy) to (x1, y1).
void fold(cairo_t* cr, const Colour& base, double x0, double y0, double cx, double cy, double x1, double y1,
          double width = 0.9, double strength = 0.35);
// A lighter curve, the same way.
void sheen(cairo_t* cr, const Colour& base, double x0, double y0, double cx, double cy, double x1, double y1,
           double width = 1.0, double strength = 0.45);
// A dashed stitching line.
void stitches(cairo_t* cr, const Colour& base, double x0, double y0, double x1, double y1);

// Closed smooth outline through points (Catmull-Rom), appended to the path.
void smoothClosed(cairo_t* cr, const double* xy, int count);
// Closed outline of straight segments.
void straightClosed(cairo_t* cr, const double* xy, int count);
// A strap of the given width along the curve from (x0, y0) through control
// (cx, cy) to (x1, y1), as a closed outline (so it can be shaded and outlined).
void bandPath(cairo_t* cr, double x0, double y0, double cx, double cy, double x1, double y1, double width);
// Ellipse as a new sub-path.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);

// Point count of a static array of x, y pairs, for the two helpers above.
#define XY_COUNT(a) static_cast<int>(sizeof(a) / sizeof((a)[0]) / 2)

#endif
