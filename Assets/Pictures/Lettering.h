#ifndef LETTERING_H
#define LETTERING_H

#include <cairo.h>

#include <string>

#include "Canvas.h"

// Text in pictures, through Pango with a private font set: only the packaged
// faces below are known to it, so no installed font can change a picture.

// The script face of logos and headings, and the rounded face of labels.
extern const char* const FACE_SCRIPT;  // Lobster Two, bold italic
extern const char* const FACE_ROUND;   // Quicksand
extern const char* const FACE_SANS;    // DejaVu Sans: symbols the others lack

struct Font {
  const char* face;
  double size_px;  // em size in pixels
  bool bold;
};

enum TextAlign { ALIGN_LEFT, ALIGN_CENTRE, ALIGN_RIGHT };

// Loads the pinned fonts; false (after printing why on stderr) when one is
// missing. Safe to call again.
bool initLettering();

struct TextMetrics {
  double width;                                     // advance width of the whole line
  double ascent;                                    // baseline to the top of the line box
  double descent;                                   // baseline to its bottom
  double ink_left, ink_top, ink_width, ink_height;  // drawn pixels, relative to the origin at the baseline
};
TextMetrics measureText(cairo_t* cr, const std::string& text, const Font& font);

// Appends the text's outline to the current path: x is its left edge, centre
// or right edge as align says, baseline its baseline.
void textPath(cairo_t* cr, const std::string& text, const Font& font, double x, double baseline,
              TextAlign align);

// Filled text, optionally with an outline of outline_width behind the fill
// (round joins), as every label of the game is drawn.
void drawText(cairo_t* cr, const std::string& text, const Font& font, double x, double baseline,
              TextAlign align, const Colour& fill, const Colour& outline = Colour{0, 0, 0, 0},
              double outline_width = 0);

// A paragraph wrapped to width, top-left at (x, top); the text may use Pango
// markup (<b>, <span foreground=...>). Returns its height.
double drawParagraph(cairo_t* cr, const std::string& markup, const Font& font, double x, double top,
                     double width, const Colour& colour, double line_spacing = 1.0,
                     TextAlign align = ALIGN_LEFT);

// The largest size no larger than font.size_px at which the text fits width.
Font fitText(cairo_t* cr, const std::string& text, Font font, double width);

#endif
