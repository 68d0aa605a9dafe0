// Bonus tags, the bleach droplets and the bursts where bleach and gift boxes act.
#include <cmath>
#include <string>
#include <utility>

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

// The droplet filling the square (x, y, size): a saturated blue drop with a
// dark rim and a white gleam, so that it shows on white clothes and on the
// pale shop floor alike.
void drawDroplet(cairo_t* cr, double x, double y, double size) {
  cairo_save(cr);
  if (size <= 3) {
    // Too small for shape: a strong blue dot that still shows.
    cairo_rectangle(cr, x, y, size, size);
    cairo_set_source_rgba(cr, 0.1, 0.45, 0.95, 1);
    cairo_fill(cr);
    cairo_restore(cr);
    return;
  }
  const double cx = x + size / 2, cy = y + size / 2, r = size / 2 - 0.3;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_pattern_t* body = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(body, 0, 0.75, 0.95, 1, 1);
  cairo_pattern_add_color_stop_rgba(body, 0.55, 0.2, 0.65, 1, 1);
  cairo_pattern_add_color_stop_rgba(body, 1, 0.05, 0.3, 0.8, 1);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  cairo_set_line_width(cr, size >= 8 ? 1.2 : 0.8);
  cairo_set_source_rgba(cr, 0.02, 0.15, 0.45, 1);
  cairo_stroke(cr);
  cairo_arc(cr, cx - r * 0.35, cy - r * 0.38, r * 0.28, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A burst filling the 128 x 128 canvas: rays around a ring, in two colours.
void drawBurst(cairo_t* cr, const Colour& ray, const Colour& rim, int rays, double inner, double outer) {
  const double c = 64;
  cairo_save(cr);
  cairo_new_path(cr);
  for (int i = 0; i < rays * 2; ++i) {
    const double angle = M_PI * i / rays - M_PI / 2;
    const double radius = i % 2 == 0 ? outer : inner;
    const double px = c + radius * std::cos(angle), py = c + radius * std::sin(angle);
    if (i == 0) {
      cairo_move_to(cr, px, py);
    } else {
      cairo_line_to(cr, px, py);
    }
  }
  cairo_close_path(cr);
  cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 4, c, c, outer);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(glow, 0.45, ray.r, ray.g, ray.b, 1);
  cairo_pattern_add_color_stop_rgba(glow, 1, ray.r, ray.g, ray.b, 0.85);
  cairo_set_source(cr, glow);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(glow);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 2.5);
  setSource(cr, rim);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Bleach: a white and blue splash with droplets flung around it.
void paintBleachBurst(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  drawBurst(cr, rgb(90, 180, 255), rgb(20, 70, 170), 9, 26, 50);
  const double spots[][3] = {{14, 30, 6}, {112, 24, 5}, {118, 92, 7}, {20, 104, 5}, {64, 8, 4}, {66, 120, 5}};
  for (const auto& spot : spots) drawDroplet(cr, spot[0] - spot[2], spot[1] - spot[2], spot[2] * 2);
}

// Gift box: a gold star burst with pink ribbon curls, like wrapping torn open.
void paintGiftBurst(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  drawBurst(cr, rgb(255, 200, 40), rgb(200, 80, 20), 12, 30, 62);
  cairo_set_line_width(cr, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setSource(cr, PINK_DEEP);
  for (int i = 0; i < 4; ++i) {
    const double angle = M_PI / 4 + i * M_PI / 2;
    const double px = 64 + 40 * std::cos(angle), py = 64 + 40 * std::sin(angle);
    cairo_new_sub_path(cr);
    cairo_arc(cr, px, py, 8, angle, angle + 1.6 * M_PI);
  }
  cairo_stroke(cr);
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
  for (const auto& burst : {std::make_pair("bleachburst.png", &paintBleachBurst),
                            std::make_pair("giftburst.png", &paintGiftBurst)}) {
    Canvas canvas(128, 128);
    burst.second(canvas);
    ok = saveCanvas(canvas, dir + burst.first) && ok;
  }
  return ok;
}
