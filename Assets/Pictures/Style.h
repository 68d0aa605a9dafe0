#ifndef STYLE_H
#define STYLE_H

#include <cairo.h>

#include <string>

#include "Canvas.h"
#include "Lettering.h"

// The boutique's look: one set of colours, one outline weight and the same
// lettering on every screen, dialog and widget.

// The bitmap font is drawn opaque: its background is the colour of every
// panel the game writes text on, so it must match to the last bit.
const int PAPER_R = 255, PAPER_G = 248, PAPER_B = 238;
extern const Colour PAPER;   // text panels and the font's background
extern const Colour LETTER;  // the font's glyphs

extern const Colour PLUM;        // the one outline colour
extern const Colour PINK;        // the boutique's signature colour
extern const Colour PINK_LIGHT;  // blush
extern const Colour PINK_DEEP;
extern const Colour MINT;
extern const Colour MINT_DEEP;
extern const Colour GOLD;
extern const Colour GOLD_DEEP;
extern const Colour CREAM;
extern const Colour LILAC;
extern const Colour SKY;
extern const Colour WOOD;
extern const Colour WOOD_DEEP;
extern const Colour DIALOG_BODY;  // flat body of every dialog: button frames sit on it

const double OUTLINE = 3.0;        // outline weight of every shape
const double OUTLINE_SMALL = 2.0;  // for widgets of 32 px and less

// Heading in the script face: white letters, plum outline, a pink drop.
void drawHeading(cairo_t* cr, const std::string& text, double centre_x, double baseline, double size_px,
                 const Colour& fill = Colour{1, 1, 1, 1});
// Label in the rounded face, plum, optionally with a light halo.
void drawLabel(cairo_t* cr, const std::string& text, double x, double baseline, double size_px,
               TextAlign align, const Colour& colour = PLUM, bool halo = false);

// Rounded panel with a vertical gradient, soft shadow and the plum outline.
void drawPanel(cairo_t* cr, double x, double y, double w, double h, double radius, const Colour& top,
               const Colour& bottom, bool shadow = true);

// Fills the current path with pattern, then strokes it in plum at the given
// width (round_joins for paths with sharp corners); the pattern is released.
void fillPatternAndOutline(cairo_t* cr, cairo_pattern_t* pattern, double width, bool round_joins = false);
// Fills the rectangle with a top-to-bottom gradient, no outline.
void fillGradientRect(cairo_t* cr, double x, double y, double w, double h, const Colour& top,
                      const Colour& bottom);
// Fills the current path with a gradient running from top at y0 down to bottom
// at y1, then outlines it as fillPatternAndOutline does.
void fillGradientAndOutline(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom,
                            double width, bool round_joins = false);

// An exact PAPER rectangle (where the game writes text) with a rounded frame
// drawn just outside it, so the inside stays plain.
void drawTextPanel(cairo_t* cr, int x, int y, int w, int h);

// Soft shadow under a rounded box: a few widening translucent rings.
void drawSoftShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double strength = 1);

// Four-pointed sparkle.
void drawSparkle(cairo_t* cr, double x, double y, double radius, const Colour& colour);

// Heart centred at (x, y), width about 2 * size.
void heartPath(cairo_t* cr, double x, double y, double size);
// Five-pointed star.
void starPath(cairo_t* cr, double x, double y, double outer, double inner);

// Candy-striped wallpaper with little dots over the whole rectangle.
void drawWallpaper(cairo_t* cr, double x, double y, double w, double h);
// Scalloped awning across (x, y, w) hanging h down.
void drawAwning(cairo_t* cr, double x, double y, double w, double h, int stripes);

// Look of the opaque button frames and the shaped buttons.
enum ButtonColour { BUTTON_PINK, BUTTON_MINT, BUTTON_GOLD, BUTTON_LILAC };

// A pill button filling (x, y, w, h) minus a margin. lit: brighter, with a
// gold glow ring and sparkles, so the highlight shows at a glance.
void drawButton(cairo_t* cr, double x, double y, double w, double h, const std::string& label, bool lit,
                ButtonColour colour, double font_px = 0);

// Paints the rectangle of backdrop (sx, sy, w, h) at (x, y): opaque button
// frames carry the piece of screen they cover.
void copyBackdrop(cairo_t* cr, const Canvas& backdrop, int sx, int sy, int x, int y, int w, int h);

#endif
