/*
 * Paints small shop illustrations with cairo, most of them from offsets around an anchor point
 * multiplied by a scale. Each part is laid down as a path and usually finished by fillShaded or
 * fillAndOutline, which fill it, stroke it in plum and use the path up. Parts are painted back to
 * front, so the order of the blocks decides what hides what. The drawings do not clear the path on
 * entry, so a caller must not leave a half-built one behind. fillAndOutline and drawHangingCords
 * leave the colour and line settings changed; the other drawings restore them.
 */
#include "Decor.h"

#include <cmath>

#include "Style.h"

void fillAndOutline(cairo_t* cr, const Colour& fill, double width) {
  setSource(cr, fill);
  // Preserve keeps the path for the stroke; cairo_stroke then clears it, so the next part starts
  // empty. The stroke is centred on the path, so half of width falls outside the filled shape.
  cairo_fill_preserve(cr);
  setSource(cr, PLUM);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

namespace {

// Vertical shading of the current path: light on top, base in the middle, darker below.
void fillShaded(cairo_t* cr, const Colour& base, double top, double bottom, double width) {
  // top and bottom are y values in the coordinates in force at this call. Past them cairo goes on
  // with the end colours, so a part that sticks out a little stays evenly light or dark.
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
  const Colour light = shade(base, 0.35), dark = shade(base, -0.18);
  // The stops share base.a, so a see-through base is equally see-through from top to bottom.
  cairo_pattern_add_color_stop_rgba(gradient, 0, light.r, light.g, light.b, base.a);
  cairo_pattern_add_color_stop_rgba(gradient, 0.45, base.r, base.g, base.b, base.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, dark.r, dark.g, dark.b, base.a);
  cairo_set_source(cr, gradient);
  cairo_fill_preserve(cr);
  // The context keeps its own reference to the gradient while it is the source, so ours can be
  // dropped here.
  cairo_pattern_destroy(gradient);
  setSource(cr, PLUM);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Outline width for a scaled drawing. It shrinks with scales below 1, is capped at OUTLINE so that
// large drawings do not get heavy lines, and has a floor of 1.5 so that tiny icons keep a visible
// edge. Scale 0.5 gives half of OUTLINE or 1.5, whichever is larger.
double lineFor(double scale) { return std::max(1.5, std::min(OUTLINE, OUTLINE * scale)); }

}  // namespace

void drawDressForm(cairo_t* cr, double x, double y, double s, const Colour& dress, const Colour& trim) {
  cairo_save(cr);
  const double w = lineFor(s);
  // Stand: a tripod foot and a brass pole.
  cairo_move_to(cr, x - 26 * s, y);
  cairo_line_to(cr, x, y - 10 * s);
  cairo_line_to(cr, x + 26 * s, y);
  setSource(cr, PLUM);
  cairo_set_line_width(cr, 4 * s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // The top of the pole, at y - 60 * s, ends up behind the skirt, whose hem lies about 50 * s
  // above the foot and is painted later, so no gap shows between stand and dress.
  cairo_rectangle(cr, x - 3 * s, y - 60 * s, 6 * s, 52 * s);
  fillShaded(cr, GOLD, y - 60 * s, y, w);
  // Body: neck knob, shoulders and a dress with a flared skirt.
  const double top = y - 170 * s;
  // From here on heights are measured down from top. With y 200 and s 1, top is 30, the knob
  // covers 30 to 42 and the dress begins at 44.
  cairo_arc(cr, x, top + 6 * s, 6 * s, 0, 2 * M_PI);
  fillShaded(cr, WOOD, top, top + 12 * s, w);
  // Down the left side, across the hem and up the right side with the same offsets mirrored.
  // Change both sides together or the form becomes lopsided.
  cairo_move_to(cr, x - 10 * s, top + 14 * s);
  cairo_curve_to(cr, x - 26 * s, top + 16 * s, x - 30 * s, top + 22 * s, x - 28 * s, top + 36 * s);
  cairo_curve_to(cr, x - 22 * s, top + 56 * s, x - 16 * s, top + 62 * s, x - 16 * s, top + 70 * s);
  cairo_curve_to(cr, x - 30 * s, top + 90 * s, x - 40 * s, top + 106 * s, x - 44 * s, top + 118 * s);
  cairo_curve_to(cr, x - 20 * s, top + 124 * s, x + 20 * s, top + 124 * s, x + 44 * s, top + 118 * s);
  cairo_curve_to(cr, x + 40 * s, top + 106 * s, x + 30 * s, top + 90 * s, x + 16 * s, top + 70 * s);
  cairo_curve_to(cr, x + 16 * s, top + 62 * s, x + 22 * s, top + 56 * s, x + 28 * s, top + 36 * s);
  cairo_curve_to(cr, x + 30 * s, top + 22 * s, x + 26 * s, top + 16 * s, x + 10 * s, top + 14 * s);
  cairo_close_path(cr);
  fillShaded(cr, dress, top + 14 * s, top + 124 * s, w);
  // Waist sash and a bow.
  cairo_rectangle(cr, x - 17 * s, top + 64 * s, 34 * s, 7 * s);
  fillAndOutline(cr, trim, w * 0.8);
  // The two halves of the bow are triangles meeting in the middle of the sash; they share one
  // path, so one call paints both.
  cairo_move_to(cr, x, top + 67 * s);
  cairo_line_to(cr, x - 10 * s, top + 60 * s);
  cairo_line_to(cr, x - 10 * s, top + 75 * s);
  cairo_close_path(cr);
  cairo_move_to(cr, x, top + 67 * s);
  cairo_line_to(cr, x + 10 * s, top + 60 * s);
  cairo_line_to(cr, x + 10 * s, top + 75 * s);
  cairo_close_path(cr);
  fillAndOutline(cr, trim, w * 0.8);
  // Skirt folds.
  cairo_set_line_width(cr, w * 0.6);
  // i takes -1, 0 and 1: the middle fold falls straight, while the outer two spread from 8 * s off
  // centre at the waist to 22 * s at the hem. One stroke after the loop draws them together.
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, x + i * 8 * s, top + 74 * s);
    cairo_curve_to(cr, x + i * 12 * s, top + 90 * s, x + i * 18 * s, top + 104 * s, x + i * 22 * s,
                   top + 120 * s);
  }
  const Colour fold = shade(dress, -0.3);
  cairo_set_source_rgba(cr, fold.r, fold.g, fold.b, 0.6);
  cairo_stroke(cr);
  // Highlight on the bodice.
  cairo_move_to(cr, x - 18 * s, top + 26 * s);
  cairo_curve_to(cr, x - 20 * s, top + 36 * s, x - 16 * s, top + 48 * s, x - 12 * s, top + 56 * s);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
  cairo_set_line_width(cr, 3 * s);
  cairo_stroke(cr);
  // Skirt under the dress to the pole.
  cairo_restore(cr);
}

void drawBagIcon(cairo_t* cr, double x, double y, double s, const Colour& colour) {
  cairo_save(cr);
  const double w = lineFor(s);
  // With y pointing down, the angles from pi to 2 pi trace the upper half of the circle. The
  // handle comes before the bag, whose top edge then covers its ends.
  cairo_arc(cr, x, y - 30 * s, 9 * s, M_PI, 2 * M_PI);
  setSource(cr, PLUM);
  cairo_set_line_width(cr, 3 * s);
  cairo_stroke(cr);
  cairo_move_to(cr, x - 18 * s, y - 30 * s);
  cairo_line_to(cr, x + 18 * s, y - 30 * s);
  cairo_line_to(cr, x + 21 * s, y);
  cairo_line_to(cr, x - 21 * s, y);
  cairo_close_path(cr);
  fillShaded(cr, colour, y - 30 * s, y, w);
  heartPath(cr, x, y - 15 * s, 5 * s);
  setSource(cr, Colour{1, 1, 1, 0.9});
  cairo_fill(cr);
  cairo_restore(cr);
}

void drawHatIcon(cairo_t* cr, double x, double y, double s, const Colour& colour) {
  cairo_save(cr);
  const double w = lineFor(s);
  // The brim is a unit circle stretched to 34 * s by 10 * s. The finished path keeps that shape
  // after the restore, while the gradient and line width return to normal units; outlined under
  // the stretch, the line would be far thicker at the sides than at top and bottom.
  cairo_save(cr);
  cairo_translate(cr, x, y + 6 * s);
  cairo_scale(cr, 17 * s, 5 * s);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fillShaded(cr, colour, y, y + 12 * s, w);
  // The crown covers the middle of the brim, and the band goes across it last, pink whatever
  // colour the hat has.
  cairo_move_to(cr, x - 9 * s, y + 5 * s);
  cairo_curve_to(cr, x - 10 * s, y - 10 * s, x + 10 * s, y - 10 * s, x + 9 * s, y + 5 * s);
  cairo_close_path(cr);
  fillShaded(cr, colour, y - 10 * s, y + 5 * s, w);
  cairo_rectangle(cr, x - 9 * s, y, 18 * s, 3.5 * s);
  fillAndOutline(cr, PINK, w * 0.7);
  cairo_restore(cr);
}

void drawShoeIcon(cairo_t* cr, double x, double y, double s, const Colour& colour) {
  cairo_save(cr);
  const double w = lineFor(s);
  // A pump: heel at the left, toe at the right.
  cairo_move_to(cr, x - 14 * s, y - 8 * s);
  cairo_curve_to(cr, x - 6 * s, y - 2 * s, x + 2 * s, y - 8 * s, x + 6 * s, y - 6 * s);
  cairo_curve_to(cr, x + 14 * s, y - 4 * s, x + 16 * s, y + 2 * s, x + 15 * s, y + 6 * s);
  // The sole runs back to the arch, where the curve rises and then drops into the heel; its tip at
  // y + 10 * s is 4 * s lower than the sole.
  cairo_line_to(cr, x - 6 * s, y + 6 * s);
  cairo_curve_to(cr, x - 8 * s, y + 2 * s, x - 10 * s, y + 2 * s, x - 11 * s, y + 10 * s);
  cairo_line_to(cr, x - 14 * s, y + 10 * s);
  cairo_close_path(cr);
  fillShaded(cr, colour, y - 8 * s, y + 10 * s, w);
  cairo_restore(cr);
}

void drawDressIcon(cairo_t* cr, double x, double y, double s, const Colour& colour) {
  cairo_save(cr);
  const double w = lineFor(s);
  cairo_move_to(cr, x - 5 * s, y - 16 * s);
  cairo_line_to(cr, x - 8 * s, y - 4 * s);
  cairo_line_to(cr, x - 16 * s, y + 16 * s);
  // A curve stays short of its control points: with these at y + 19 * s the hem sags to about y +
  // 18.25 * s, close to where the gradient ends.
  cairo_curve_to(cr, x - 5 * s, y + 19 * s, x + 5 * s, y + 19 * s, x + 16 * s, y + 16 * s);
  cairo_line_to(cr, x + 8 * s, y - 4 * s);
  cairo_line_to(cr, x + 5 * s, y - 16 * s);
  cairo_curve_to(cr, x + 2 * s, y - 12 * s, x - 2 * s, y - 12 * s, x - 5 * s, y - 16 * s);
  cairo_close_path(cr);
  fillShaded(cr, colour, y - 16 * s, y + 18 * s, w);
  // The waist seam joins the two outline points at y - 4 * s, so it has to move with them.
  cairo_move_to(cr, x - 8 * s, y - 4 * s);
  cairo_line_to(cr, x + 8 * s, y - 4 * s);
  setSource(cr, PLUM);
  cairo_set_line_width(cr, w * 0.7);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void drawTopIcon(cairo_t* cr, double x, double y, double s, const Colour& colour) {
  cairo_save(cr);
  const double w = lineFor(s);
  cairo_move_to(cr, x - 6 * s, y - 12 * s);
  cairo_line_to(cr, x - 16 * s, y - 7 * s);
  cairo_line_to(cr, x - 12 * s, y + 1 * s);
  cairo_line_to(cr, x - 9 * s, y - 1 * s);
  cairo_line_to(cr, x - 9 * s, y + 12 * s);
  cairo_line_to(cr, x + 9 * s, y + 12 * s);
  cairo_line_to(cr, x + 9 * s, y - 1 * s);
  cairo_line_to(cr, x + 12 * s, y + 1 * s);
  cairo_line_to(cr, x + 16 * s, y - 7 * s);
  cairo_line_to(cr, x + 6 * s, y - 12 * s);
  // The neckline dips to y - 9 * s, three quarters of the way from its ends towards the control
  // points.
  cairo_curve_to(cr, x + 3 * s, y - 8 * s, x - 3 * s, y - 8 * s, x - 6 * s, y - 12 * s);
  cairo_close_path(cr);
  fillShaded(cr, colour, y - 12 * s, y + 12 * s, w);
  cairo_restore(cr);
}

void drawSkirtIcon(cairo_t* cr, double x, double y, double s, const Colour& colour) {
  cairo_save(cr);
  const double w = lineFor(s);
  cairo_move_to(cr, x - 8 * s, y - 10 * s);
  cairo_line_to(cr, x + 8 * s, y - 10 * s);
  cairo_line_to(cr, x + 15 * s, y + 11 * s);
  cairo_curve_to(cr, x + 5 * s, y + 14 * s, x - 5 * s, y + 14 * s, x - 15 * s, y + 11 * s);
  cairo_close_path(cr);
  fillShaded(cr, colour, y - 10 * s, y + 13 * s, w);
  // The waistband reaches 2 * s above and below the skirt's top edge and so hides it.
  cairo_rectangle(cr, x - 8 * s, y - 12 * s, 16 * s, 4 * s);
  fillAndOutline(cr, shade(colour, -0.2), w * 0.8);
  cairo_restore(cr);
}

void drawArrow(cairo_t* cr, double x0, double y0, double x1, double y1, double bow, const Colour& colour) {
  cairo_save(cr);
  // Both control points are the midpoint raised by bow, and the curve gets three quarters of the
  // way there. From (0, 0) to (100, 0) with bow 20 it peaks at y -15; a negative bow makes it sag
  // instead.
  const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2 - bow;
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, mx, my, mx, my, x1, y1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setSource(cr, PLUM);
  cairo_set_line_width(cr, 7);
  // The wide plum line is left showing as a rim of 1.75 on each side of the coloured one, which
  // runs along the same preserved path.
  cairo_stroke_preserve(cr);
  setSource(cr, colour);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  // The curve arrives along the line from its control point, so this angle lines the head up with
  // it. In the example above it is atan2(20, 50), about 0.38 radians, or 22 degrees downwards.
  const double angle = std::atan2(y1 - my, x1 - mx);
  // The tip lies 9 units beyond (x1, y1) and the other two corners sit 8 units away, behind it.
  // These sizes do not scale, so leave room past the end point.
  cairo_move_to(cr, x1 + 9 * std::cos(angle), y1 + 9 * std::sin(angle));
  cairo_line_to(cr, x1 + 8 * std::cos(angle + 2.3), y1 + 8 * std::sin(angle + 2.3));
  cairo_line_to(cr, x1 + 8 * std::cos(angle - 2.3), y1 + 8 * std::sin(angle - 2.3));
  cairo_close_path(cr);
  fillAndOutline(cr, colour, 2);
  cairo_restore(cr);
}

void drawTrophy(cairo_t* cr, double x, double y, double s) {
  cairo_save(cr);
  const double w = lineFor(s);
  // side takes -1 and 1. Each handle is a full ring, gold over a wider plum one, and the cup
  // painted next hides its inner part.
  for (int side = -1; side <= 1; side += 2) {
    cairo_arc(cr, x + side * 18 * s, y - 14 * s, 8 * s, 0, 2 * M_PI);
    setSource(cr, PLUM);
    cairo_set_line_width(cr, 7 * s);
    cairo_stroke_preserve(cr);
    setSource(cr, GOLD);
    cairo_set_line_width(cr, 3.5 * s);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, x - 20 * s, y - 28 * s);
  cairo_line_to(cr, x + 20 * s, y - 28 * s);
  cairo_curve_to(cr, x + 20 * s, y, x + 8 * s, y + 6 * s, x + 4 * s, y + 8 * s);
  cairo_line_to(cr, x + 4 * s, y + 16 * s);
  cairo_line_to(cr, x + 12 * s, y + 22 * s);
  cairo_line_to(cr, x - 12 * s, y + 22 * s);
  cairo_line_to(cr, x - 4 * s, y + 16 * s);
  cairo_line_to(cr, x - 4 * s, y + 8 * s);
  cairo_curve_to(cr, x - 8 * s, y + 6 * s, x - 20 * s, y, x - 20 * s, y - 28 * s);
  cairo_close_path(cr);
  fillShaded(cr, GOLD, y - 28 * s, y + 22 * s, w);
  starPath(cr, x, y - 12 * s, 8 * s, 3.5 * s);
  setSource(cr, Colour{1, 1, 1, 0.85});
  cairo_fill(cr);
  cairo_rectangle(cr, x - 16 * s, y + 22 * s, 32 * s, 8 * s);
  fillShaded(cr, PINK_DEEP, y + 22 * s, y + 30 * s, w);
  cairo_restore(cr);
}

void drawPlant(cairo_t* cr, double x, double y, double s) {
  cairo_save(cr);
  const double w = lineFor(s);
  // Angles in radians, negative because y points down: -1.57 is straight up, -2.4 leans left and
  // -0.75 leans right. The upright leaf ends at y - 78 * s.
  const double leaf_angles[] = {-2.4, -1.9, -1.57, -1.2, -0.75};
  for (double a : leaf_angles) {
    const double lx = x + std::cos(a) * 48 * s, ly = y - 30 * s + std::sin(a) * 48 * s;
    cairo_move_to(cr, x, y - 28 * s);
    // A leaf bulges 0.4 radians to one side on the way out and to the other on the way back. The
    // control points next to the tip lie on the tip itself, which makes it pointed.
    cairo_curve_to(cr, x + std::cos(a - 0.4) * 30 * s, y - 28 * s + std::sin(a - 0.4) * 30 * s, lx, ly, lx,
                   ly);
    cairo_curve_to(cr, lx, ly, x + std::cos(a + 0.4) * 30 * s, y - 28 * s + std::sin(a + 0.4) * 30 * s, x,
                   y - 28 * s);
    fillShaded(cr, rgb(96, 190, 120), y - 80 * s, y - 28 * s, w * 0.8);
  }
  // The rim at y - 30 * s is above the common base of the leaves at y - 28 * s, so painting the
  // pot last hides where they meet.
  cairo_move_to(cr, x - 16 * s, y - 30 * s);
  cairo_line_to(cr, x + 16 * s, y - 30 * s);
  cairo_line_to(cr, x + 12 * s, y);
  cairo_line_to(cr, x - 12 * s, y);
  cairo_close_path(cr);
  fillShaded(cr, rgb(236, 120, 150), y - 30 * s, y, w);
  cairo_restore(cr);
}

void drawHangingCords(cairo_t* cr, double left, double right, double top, double bottom, double inset,
                      double width) {
  // With left 100, right 300 and inset 10 the cords end at x 110 and 290.
  cairo_move_to(cr, left, top);
  cairo_line_to(cr, left + inset, bottom);
  cairo_move_to(cr, right, top);
  cairo_line_to(cr, right - inset, bottom);
  setSource(cr, PLUM);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}
