// Bonus tags and the bleach droplets.
#include <cmath>
#include <string>

#include "PictureSteps.h"
#include "Style.h"

namespace {

// Ten tags of 46 pixels take 460 pixels of the sheet's width. Each is 30 high and stands on the
// bottom edge, leaving the top two rows empty.
const int TAG_W = 46, TAG_H = 30, TAG_SHEET_H = 32;

void paintBonusTags(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  for (int i = 0; i < 10; ++i) {
    const bool penalty = i == 9;
    // The index gives the label: 0 becomes ×2, 8 becomes ×10, and 9 is the penalty.
    const std::string text = penalty ? "-100" : "\u00d7" + std::to_string(i + 2);
    const double left = i * TAG_W, top = TAG_SHEET_H - TAG_H;
    // The clip keeps a wide outline out of the neighbouring tag. Clips can only shrink, so without
    // the restore at the end the next tag would have nothing to draw in.
    cairo_save(cr);
    cairo_rectangle(cr, left, top, TAG_W, TAG_H);
    cairo_clip(cr);
    // Bold letters, bright gradient, near-black outline: never pure black,
    // which would be a hole.
    Font font = fitText(cr, text, Font{FACE_ROUND, 28, true}, TAG_W - 7);
    const TextMetrics m = measureText(cr, text, font);
    // Centres the ink itself, not the font's line height. With ink_top -20 and ink_height 20 the
    // baseline is 2 + 15 + 20 - 10 = 27, so the ink spans 7 to 27 around the tag's middle at 17.
    const double baseline = top + TAG_H / 2.0 - m.ink_top - m.ink_height / 2;
    cairo_new_path(cr);
    textPath(cr, text, font, left + TAG_W / 2.0, baseline, ALIGN_CENTRE);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 5);
    setSource(cr, INK);
    // The stroke keeps the path for the fill, which then covers its inner half, so 2.5 of the 5
    // pixels show around the letters.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, baseline + m.ink_top, 0, baseline);
    const Colour top_colour = penalty ? rgb(255, 190, 190) : rgb(255, 250, 200);
    // The bigger the streak, the hotter the colour.
    const Colour low_colour = penalty ? rgb(236, 48, 64) : mix(GOLD_DEEP, PINK, i / 8.0);
    cairo_pattern_add_color_stop_rgb(fill, 0, top_colour.r, top_colour.g, top_colour.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, low_colour.r, low_colour.g, low_colour.b);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    cairo_restore(cr);
  }
}

// The droplet filling the square (x, y, size).
void drawDroplet(cairo_t* cr, double x, double y, double size) {
  cairo_save(cr);
  if (size <= 3) {
    // Too small for shape: a pale-blue dot that still shows.
    cairo_rectangle(cr, x, y, size, size);
    cairo_set_source_rgba(cr, 0.86, 0.94, 1, 0.95);
    cairo_fill(cr);
    cairo_restore(cr);
    return;
  }
  const double cx = x + size / 2, cy = y + size / 2, r = size / 2 - 0.3;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_pattern_t* body = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(body, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(body, 0.6, 0.86, 0.94, 1, 0.95);
  cairo_pattern_add_color_stop_rgba(body, 1, 0.58, 0.78, 0.96, 0.95);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  cairo_arc(cr, cx - r * 0.35, cy - r * 0.38, r * 0.28, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
  cairo_fill(cr);
  cairo_restore(cr);
}

void paintDroplet(Canvas& canvas) { drawDroplet(canvas.cr(), 0, 0, 16); }

void paintPrescaledDroplets(Canvas& canvas) {
  // Bottom-left corners (x, y up from the bottom row) of frames 1 to 15.
  struct Frame {
    int x, y;
  };
  // Sizes fall from 15 to 1. The 5-pixel frame ends at x 126, too close to the edge for the next,
  // so the last four sit in the free space at the top: size 4 at y 12 gives a canvas top of 16 -
  // 12 - 4 = 0.
  const Frame frames[15] = {{16, 0},  {31, 0},  {45, 0},  {58, 0},   {70, 0},   {81, 0},   {91, 0},  {100, 0},
                            {108, 0}, {115, 0}, {121, 0}, {118, 12}, {122, 13}, {125, 14}, {127, 15}};
  drawDroplet(canvas.cr(), 0, 0, 16);
  for (int i = 0; i < 15; ++i) {
    const int size = 15 - i;
    drawDroplet(canvas.cr(), frames[i].x, canvas.height() - frames[i].y - size, size);
  }
}

}  // namespace

bool makeEffectPictures(const std::string& dir) {
  bool ok = true;
  {
    Canvas canvas(512, TAG_SHEET_H);
    paintBonusTags(canvas);
    canvas.fillEnclosedHoles(INK);
    // The save stands before "&& ok", so a failed picture doesn't stop the later ones from being
    // written.
    ok = saveCanvas(canvas, dir + "bonus_tags.pcx", PCX_KEYED) && ok;
  }
  {
    Canvas canvas(16, 16);
    paintDroplet(canvas);
    ok = saveCanvas(canvas, dir + "droplet.png") && ok;
  }
  {
    Canvas canvas(128, 16);
    paintPrescaledDroplets(canvas);
    ok = saveCanvas(canvas, dir + "droplet_prescaled.png") && ok;
  }
  return ok;
}
