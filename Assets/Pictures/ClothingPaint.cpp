/*
 * Paints shaded, outlined shapes and the small strokes and marks laid on them. The three shape
 * painters differ in how they choose colours, and all end in paintShaded, which fills a gradient,
 * runs the caller's details inside the clip and strokes the outline last. The path helpers only
 * append to the current path, so a path function can combine several of them. Strokes and marks
 * draw at once and rely on the caller's clip to stay inside the shape.
 */
#include "ClothingPaint.h"

#include <cmath>

#include "Palette.h"
#include "Style.h"

Colour paletteColour(int index) {
  const PaletteColor& c = paletteColor(index);
  return rgb(c.r, c.g, c.b);
}

Colour outlineOf(const Colour& base) { return mix(shade(base, -0.55), PLUM, 0.4); }

// The weights add up to 1, so the result stays in 0-1 for components in that range. Alpha plays no
// part.
double lightness(const Colour& c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b; }

Colour contrastShade(const Colour& base, double threshold, double darker, double lighter) {
  return lightness(base) > threshold ? shade(base, -darker) : shade(base, lighter);
}

namespace {

// The body gradient and the outline of one shape.
struct Shading {
  Colour light, deep, outline;
};

// Dark colours get a weaker highlight and no plum in their shadow.
Shading shapeShading(const Colour& base) {
  const bool dark = lightness(base) < 0.25;
  return Shading{shade(base, dark ? 0.22 : 0.3),
                 dark ? shade(base, -0.2) : mix(shade(base, -0.22), PLUM, 0.08), outlineOf(base)};
}

void paintShaded(cairo_t* cr, const PathFn& path, const Colour& base, const Shading& shading, double x0,
                 double y0, double x1, double y1, const std::function<void()>& details) {
  // The path function runs twice, once for the fill and once for the outline, so it must build the
  // same path each time. The box only sets the gradient's axis and does not limit the shape.
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  // Preserving the path leaves it for the fill below, while the clip stays on to hold the details
  // in.
  cairo_clip_preserve(cr);
  cairo_pattern_t* body = cairo_pattern_create_linear(x0, y0, x1, y1);
  const Colour& light = shading.light;
  const Colour& deep = shading.deep;
  // The base colour sits at 45% of the way from (x0, y0) to (x1, y1). Parts of the path beyond the
  // box take the nearest end colour.
  cairo_pattern_add_color_stop_rgb(body, 0.0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(body, 0.45, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(body, 1.0, deep.r, deep.g, deep.b);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  // The context keeps its own reference to the pattern, so ours can go already.
  cairo_pattern_destroy(body);
  if (details) details();
  // Lifts the clip before the outline is drawn; otherwise the outer half of the stroke would be
  // cut off.
  cairo_restore(cr);

  cairo_save(cr);
  // The current path is not part of what cairo_restore brings back, so anything the details left
  // there is cleared first.
  cairo_new_path(cr);
  path(cr);
  setSource(cr, shading.outline);
  cairo_set_line_width(cr, CLOTHING_OUTLINE);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

// Clothes are read at a glance on small pieces, where outline and shadow
// are half the pixels: white stays white (a faint shadow, a soft grey
// edge), dark colours keep their own hue in the outline instead of plum,
// and the others are outlined in a deep shade of themselves, so a thin
// orange strap does not turn brown.
void paintFabricShape(cairo_t* cr, const PathFn& path, const Colour& base, double x0, double y0, double x1,
                      double y1, const std::function<void()>& details) {
  // Both limits are exclusive: lightness of exactly 0.85 or 0.25 gets the ordinary shading.
  const double l = lightness(base);
  Shading shading;
  if (l > 0.85)
    shading = Shading{base, mix(shade(base, -0.08), PLUM, 0.03), mix(shade(base, -0.3), PLUM, 0.2)};
  else if (l < 0.25)
    shading = Shading{shade(base, 0.22), shade(base, -0.2), mix(shade(base, -0.5), PLUM, 0.1)};
  else
    shading =
        Shading{shade(base, 0.3), mix(shade(base, -0.2), PLUM, 0.06), mix(shade(base, -0.45), PLUM, 0.25)};
  paintShaded(cr, path, base, shading, x0, y0, x1, y1, details);
}

void paintShape(cairo_t* cr, const PathFn& path, const Colour& base, double x0, double y0, double x1,
                double y1, const std::function<void()>& details) {
  paintShaded(cr, path, base, shapeShading(base), x0, y0, x1, y1, details);
}

void paintPattern(cairo_t* cr, int color_index, double x0, double y0, double x1, double y1) {
  paintMark(cr, palettePattern(color_index), paletteColour(color_index), x0, y0, x1, y1);
}

void paintMark(cairo_t* cr, PalettePattern mark, const Colour& base, double x0, double y0, double x1,
               double y1) {
  if (mark == PALETTE_PATTERN_PLAIN) return;
  cairo_save(cr);
  if (mark == PALETTE_PATTERN_DOTS) {
    // Polka dots on a fixed grid, so pieces of one colour match each other,
    // close enough that a thin strap still catches some.
    setSource(cr, shade(base, 0.75));
    const double step = 3.6;
    int row = 0;
    for (double y = std::floor(y0 / step) * step; y <= y1 + step; y += step, ++row) {
      // Every second row moves right by half a step, 1.8.
      const double shift = (row % 2) * step / 2;
      // Starts on a multiple of the step and one column early, to cover the left edge of shifted
      // rows: x0 = 10 rounds down to 7.2 and starts at 3.6.
      for (double x = std::floor(x0 / step) * step - step; x <= x1 + step; x += step) {
        // Keeps the dots separate, with no line joining one to the next, so that a single fill
        // paints them all.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + shift, y, 0.95, 0, 2 * M_PI);
      }
    }
    cairo_fill(cr);
  } else {
    // Pinstripes, upright like a tailored fabric.
    setSource(cr, shade(base, 0.55));
    cairo_set_line_width(cr, 0.8);
    // Stripes fall on multiples of 3.2 whatever the box, so x0 = 10 starts at 9.6.
    for (double x = std::floor(x0 / 3.2) * 3.2; x <= x1; x += 3.2) {
      cairo_move_to(cr, x, y0);
      cairo_line_to(cr, x, y1);
    }
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void paintFabric(cairo_t* cr, const PathFn& path, int color_index, double x0, double y0, double x1, double y1,
                 const std::function<void()>& details) {
  paintFabricShape(cr, path, paletteColour(color_index), x0, y0, x1, y1, [&]() {
    // The mark goes down before the details, so folds and highlights lie over it. The margin of 4
    // covers parts of the path that run past the box; the clip trims the rest.
    paintPattern(cr, color_index, x0 - 4, y0 - 4, x1 + 4, y1 + 4);
    if (details) details();
  });
}

namespace {

// The path must be empty on entry, since the stroke would also draw whatever is already there.
void curve(cairo_t* cr, const Colour& colour, double x0, double y0, double cx, double cy, double x1,
           double y1, double width) {
  cairo_save(cr);
  setSource(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x0, y0);
  // Cairo has only cubic curves, so the single control point is turned into two that give the same
  // curve: x values 0, 3 (control) and 6 yield controls at 2 and 4.
  cairo_curve_to(cr, (x0 + 2 * cx) / 3, (y0 + 2 * cy) / 3, (x1 + 2 * cx) / 3, (y1 + 2 * cy) / 3, x1, y1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

void fold(cairo_t* cr, const Colour& base, double x0, double y0, double cx, double cy, double x1, double y1,
          double width, double strength) {
  Colour c = mix(shade(base, -0.45), PLUM, 0.15);
  // The default strength 0.35 gives alpha 0.56; from 0.625 upwards the fold is opaque.
  c.a = strength * 1.6 > 1 ? 1 : strength * 1.6;
  curve(cr, c, x0, y0, cx, cy, x1, y1, width);
}

void sheen(cairo_t* cr, const Colour& base, double x0, double y0, double cx, double cy, double x1, double y1,
           double width, double strength) {
  Colour c = shade(base, 0.65);
  c.a = strength;
  curve(cr, c, x0, y0, cx, cy, x1, y1, width);
}

void stitches(cairo_t* cr, const Colour& base, double x0, double y0, double x1, double y1) {
  // Saving the state keeps the dash pattern from carrying over to later strokes.
  cairo_save(cr);
  Colour c = shade(base, -0.35);
  c.a = 0.7;
  setSource(cr, c);
  cairo_set_line_width(cr, 0.6);
  const double dash[2] = {1.2, 1.0};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void smoothClosed(cairo_t* cr, const double* xy, int count) {
  // Indices wrap round the outline. Adding count first matters because the remainder of a negative
  // number is negative in C++: with 8 points, -1 becomes 7. The count must be above zero.
  auto px = [&](int i) { return xy[2 * ((i + count) % count)]; };
  auto py = [&](int i) { return xy[2 * ((i + count) % count) + 1]; };
  // Begins a sub-path of its own, so several outlines can go into one path, as the two loops of a
  // bow do.
  cairo_move_to(cr, px(0), py(0));
  for (int i = 0; i < count; ++i) {
    // Each control point follows the line between a point's two neighbours, a sixth of its length:
    // for x values 0, 6, 12 the control after the middle point is 6 + 12 / 6 = 8.
    const double c1x = px(i) + (px(i + 1) - px(i - 1)) / 6, c1y = py(i) + (py(i + 1) - py(i - 1)) / 6;
    const double c2x = px(i + 1) - (px(i + 2) - px(i)) / 6, c2y = py(i + 1) - (py(i + 2) - py(i)) / 6;
    cairo_curve_to(cr, c1x, c1y, c2x, c2y, px(i + 1), py(i + 1));
  }
  cairo_close_path(cr);
}

void straightClosed(cairo_t* cr, const double* xy, int count) {
  cairo_move_to(cr, xy[0], xy[1]);
  for (int i = 1; i < count; ++i) cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
  cairo_close_path(cr);
}

// A unit circle is stretched into the ellipse. The scale is undone before anyone strokes the path,
// so the pen keeps an even width. Neither radius may be zero, as Cairo rejects a scale that cannot
// be inverted.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void bandPath(cairo_t* cr, double x0, double y0, double cx, double cy, double x1, double y1, double width) {
  const int STEPS = 12;
  double left[2 * (STEPS + 1)], right[2 * (STEPS + 1)];
  for (int i = 0; i <= STEPS; ++i) {
    const double t = static_cast<double>(i) / STEPS, u = 1 - t;
    const double x = u * u * x0 + 2 * u * t * cx + t * t * x1, y = u * u * y0 + 2 * u * t * cy + t * t * y1;
    // The derivative of the curve gives the strap's direction at t.
    double dx = 2 * u * (cx - x0) + 2 * t * (x1 - cx), dy = 2 * u * (cy - y0) + 2 * t * (y1 - cy);
    const double length = std::hypot(dx, dy);
    // The direction vanishes where the control point coincides with an end; a horizontal one then
    // stands in, avoiding a division by zero.
    dx = length > 0 ? dx / length : 1;
    dy = length > 0 ? dy / length : 0;
    // Steps half the width to either side, at right angles to the direction: a strap of width 2
    // from (0, 0) to (10, 0) gets left points at y = 1 and right points at y = -1.
    left[2 * i] = x - dy * width / 2;
    left[2 * i + 1] = y + dx * width / 2;
    right[2 * i] = x + dy * width / 2;
    right[2 * i + 1] = y - dx * width / 2;
  }
  cairo_move_to(cr, left[0], left[1]);
  for (int i = 1; i <= STEPS; ++i) cairo_line_to(cr, left[2 * i], left[2 * i + 1]);
  // The second side is walked backwards, so the outline goes round the strap instead of crossing
  // over it.
  for (int i = STEPS; i >= 0; --i) cairo_line_to(cr, right[2 * i], right[2 * i + 1]);
  cairo_close_path(cr);
}
