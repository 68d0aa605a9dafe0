/*
 * Draws tops on the doll's torso, one painter per style, chosen in drawTop. A painter reads
 * palette numbers from the cell, builds closed outlines from x, y pairs and passes each to
 * paintFabric with a box and a callback that adds folds, sheen or stitching. Paint order does the
 * layering: a sleeve goes down first, the body laps over its inner edge, and trims such as a hem,
 * collar or bow come last. paintFabric and paintPattern take the palette number, while the shading
 * helpers take the resolved Colour, so the painters carry both.
 */
#include <cmath>

#include "ClothingArt.h"
#include "ClothingPaint.h"
#include "Style.h"

// Tops follow the torso (x 40-67, shoulders y 55-61, waist y 97) and cover
// the near arm's shoulder (x 30-42); the far arm is hidden behind the body.

namespace {

// The near sleeve: from the shoulder seam down the arm to `end` (y).
PathFn sleevePath(double end, double flare) {
  // The returned lambda outlives this call, so end and flare are captured by value; references to
  // them would dangle.
  return [=](cairo_t* cr) {
    // The arm slants outwards on its way down, so both edges move left as t grows. For end 72, t
    // is 0.24, outer is 34.9 and inner is 41.0; with flare 2.2 the hem then runs from x 32.7 to
    // 41.6.
    const double t = (end - 60) / 50.0;  // how far down the arm, 0 at the shoulder
    const double outer = 36.2 - 5.4 * t, inner = 42.2 - 5.0 * t;
    // The hem's inner corner sits 1.2 below end, so the caller's box has to reach past it: end 72
    // gives 73.2, within the 74 that cropTop passes.
    const double xy[] = {41.8,          59,  38.3,        59.3,      35.2, 63,
                         outer - flare, end, inner + 0.6, end + 1.2, 42.6, 66};
    smoothClosed(cr, xy, XY_COUNT(xy));
  };
}

// Works with two or three colours: the first for the body, the second for sleeve, upper stripe,
// hem and neckline, and the third, if the cell has one, for the lower stripe.
void cropTop(cairo_t* cr, const ClothingCell& cell) {
  const int main = cell.colors[0], second = pieceColor(cell, 1), third = pieceColor(cell, 2);
  const Colour base = paletteColour(main);
  // Short puff sleeve in the second colour.
  paintFabric(cr, sleevePath(72, 2.2), second, 30, 59, 43, 74, [&]() {
    fold(cr, paletteColour(second), 37, 62, 35, 67, 34, 72);
    fold(cr, paletteColour(second), 40, 63, 39, 68, 38.5, 72.5);
  });
  const PathFn body = [](cairo_t* c) {
    const double xy[] = {41.5, 61.5, 47.5, 63.2, 54, 65,   60.5, 63.2, 66.6, 61.5, 67.4, 69,
                         66.6, 79,   66.4, 88,   54, 89.2, 43.2, 88,   42.6, 79,   41.8, 69};
    smoothClosed(c, xy, XY_COUNT(xy));
  };
  paintFabric(cr, body, main, 41, 61, 68, 90, [&]() {
    // Wide stripes in the other colours, so every colour reads plainly.
    cairo_save(cr);
    // With two colours both stripes take the second one; third is looked at only when the cell
    // holds more than two.
    const bool three = cell.color_count > 2;
    const double stripes[][2] = {{70.5, 75}, {79, 83.5}};
    for (int k = 0; k < 2; ++k) {
      const int colour = three && k == 1 ? third : second;
      // The stripe spans x 40 to 70, wider than the body at 41.8 to 67.4, so it reaches both side
      // seams however they curve.
      cairo_rectangle(cr, 40, stripes[k][0], 30, stripes[k][1] - stripes[k][0]);
      setSource(cr, paletteColour(colour));
      cairo_fill(cr);
      // cairo_fill has cleared the path, so the rectangle is built again for the clip. The clip
      // holds the pattern inside the stripe although the pattern's box starts 4 units above and
      // ends 4 below, and the restore lifts it before the next stripe.
      cairo_save(cr);
      cairo_rectangle(cr, 40, stripes[k][0], 30, stripes[k][1] - stripes[k][0]);
      cairo_clip(cr);
      paintPattern(cr, colour, 40, stripes[k][0] - 4, 70, stripes[k][1] + 4);
      cairo_restore(cr);
      fold(cr, paletteColour(colour), 40, stripes[k][0], 54, stripes[k][0] + 0.6, 70, stripes[k][0], 0.6,
           0.4);
    }
    cairo_restore(cr);
    fold(cr, base, 45, 66, 47, 77, 46, 88);
    fold(cr, base, 62, 67, 63.5, 77, 63, 88, 0.8, 0.3);
    sheen(cr, base, 44, 64.5, 44.5, 67, 45, 69.5, 1.2, 0.5);
  });
  // Ruffled hem in the second colour.
  paintFabric(
      cr,
      [](cairo_t* c) {
        // The ruffle starts at y 87.2, above the body's lower edge at 88 to 89.2, so it hides that
        // edge.
        cairo_move_to(c, 43.2, 87.2);
        cairo_curve_to(c, 50, 88.5, 58, 88.5, 66.4, 87.2);
        // Six scallops run back from right to left, each 3.87 wide: 6 x 3.87 is 23.22, the
        // distance from 66.4 to 43.2. Another number of scallops needs another width, or the
        // ruffle misses the left side.
        for (int k = 0; k < 6; ++k) {
          const double x = 66.4 - k * 3.87;
          cairo_curve_to(c, x - 0.6, 93, x - 3.2, 93, x - 3.87, 89.6);
        }
        cairo_close_path(c);
      },
      second, 43, 87, 67, 93);
  // Neckline trim.
  cairo_save(cr);
  setSource(cr, shade(paletteColour(second), -0.1));
  cairo_set_line_width(cr, 1.3);
  cairo_move_to(cr, 42, 62);
  cairo_curve_to(cr, 47, 64, 51, 65.8, 54, 65.6);
  cairo_curve_to(cr, 57, 65.8, 61, 64, 66.2, 62);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void golfShirt(cairo_t* cr, const ClothingCell& cell) {
  const int c = cell.colors[0];
  const Colour base = paletteColour(c);
  paintFabric(cr, sleevePath(73, 1.2), c, 30, 57, 43, 75, [&]() {
    fold(cr, base, 38, 61, 36, 67, 35.5, 72);
    // Ribbed cuff.
    fold(cr, base, 31.5, 70.5, 35, 71.5, 38.5, 72, 1.0, 0.45);
  });
  const PathFn body = [](cairo_t* ct) {
    const double xy[] = {48.2, 55.6, 44,   56.4, 41.3,  58.6, 42,   68,   43,   84,   42.2,
                         97,   41.6, 105,  54,   106.4, 66.6, 105,  66,   96,   66.3, 84,
                         67.4, 70,   67.4, 61.5, 64.5,  56.6, 58.4, 55.6, 53.3, 58.2};
    smoothClosed(ct, xy, XY_COUNT(xy));
  };
  paintFabric(cr, body, c, 41, 55, 68, 107, [&]() {
    // Placket and buttons.
    cairo_save(cr);
    Colour line = shade(base, -0.35);
    setSource(cr, line);
    cairo_set_line_width(cr, 0.7);
    // The placket covers x 52.3 to 54.7 and y 58.5 to 71.5. The buttons at y 62, 66 and 70 have to
    // stay inside it, so a longer spacing needs a longer placket.
    cairo_rectangle(cr, 52.3, 58.5, 2.4, 13);
    cairo_stroke(cr);
    cairo_restore(cr);
    for (int k = 0; k < 3; ++k) {
      cairo_save(cr);
      setSource(cr, shade(base, 0.6));
      cairo_arc(cr, 53.5, 62 + k * 4, 0.75, 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_restore(cr);
    }
    fold(cr, base, 45, 75, 47, 90, 45, 104);
    fold(cr, base, 62, 78, 63, 92, 61, 104, 0.8, 0.3);
    sheen(cr, base, 44, 60, 43.5, 70, 44.5, 82, 1.3, 0.4);
    stitches(cr, base, 42.2, 102.5, 66, 102.5);
  });
  // A little embroidered heart on the chest.
  paintShape(
      cr, [](cairo_t* ct) { heartPath(ct, 61.2, 66.2, 1.7); },
      lightness(base) > 0.7 ? paletteColour(2) : rgb(255, 255, 255), 59, 64, 63.5, 68.5);
  // Collar: two flat points over the chest.
  for (int side = 0; side < 2; ++side) {
    // Side 0 is the left point and side 1 the right, mirrored about x 53.5 or close to it. Both
    // get the same box, which spans the whole collar, and both come after the body so that they
    // lie over its neck edge.
    paintFabric(
        cr,
        [=](cairo_t* ct) {
          if (side == 0) {
            const double xy[] = {48.2, 55.4, 53.4, 58.6, 50.5, 63.2, 45.6, 58.6};
            smoothClosed(ct, xy, XY_COUNT(xy));
          } else {
            const double xy[] = {58.4, 55.4, 53.6, 58.6, 56.5, 63.2, 61.4, 58.6};
            smoothClosed(ct, xy, XY_COUNT(xy));
          }
        },
        c, 45, 55, 62, 64,
        [&]() { sheen(cr, base, side ? 55 : 51.5, 58.8, 57, 58.5, side ? 59.5 : 47.5, 57.2, 0.8, 0.4); });
  }
}

void shirt(cairo_t* cr, const ClothingCell& cell) {
  const int c = cell.colors[0];
  const Colour base = paletteColour(c);
  // A peasant blouse: gathered neckline, full sleeve gathered at the wrist.
  paintFabric(
      cr,
      [](cairo_t* ct) {
        // This sleeve has its own outline because it runs on to y 104, well past the short
        // sleeves, and narrows there: about 7 units wide at y 82 but only 5 at the cuff, still
        // above the hand.
        const double xy[] = {41.6, 61.4,  37.6, 62,    34.2, 67, 33,   82, 32.2, 97,
                             32.4, 103.5, 37.2, 104.2, 37.8, 96, 40.2, 82, 42.4, 70};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      c, 32, 61, 43, 105,
      [&]() {
        fold(cr, base, 38, 65, 36, 80, 34.8, 96);
        fold(cr, base, 40.5, 70, 39, 84, 37, 97, 0.8, 0.3);
        sheen(cr, base, 35.5, 68, 34.5, 78, 34, 88, 1.1, 0.4);
        stitches(cr, base, 32.4, 100.8, 37.5, 101.3);
      });
  const PathFn body = [](cairo_t* ct) {
    const double xy[] = {41.2, 62, 47.5, 62.6, 54, 63,  60.5, 62.6, 66.4, 62, 67.4, 70, 66.3, 84,
                         66.4, 96, 67.4, 106,  54, 107, 40.6, 106,  42.2, 96, 42.8, 84, 42,   70};
    smoothClosed(ct, xy, XY_COUNT(xy));
  };
  paintFabric(cr, body, c, 41, 62, 68, 107, [&]() {
    // Gathers under the neckline and a soft blouson fold at the waist.
    for (int k = 0; k < 7; ++k)
      fold(cr, base, 43.5 + k * 3.5, 63.2, 43.8 + k * 3.5, 65.5, 44 + k * 3.5, 67.5, 0.6, 0.4);
    fold(cr, base, 42.5, 96, 54, 99, 66.2, 96, 0.8, 0.4);
    fold(cr, base, 48, 72, 47, 86, 48, 104, 0.8, 0.3);
    fold(cr, base, 60, 72, 61, 86, 60, 104, 0.8, 0.3);
    sheen(cr, base, 44, 70, 44.5, 82, 45, 94, 1.3, 0.4);
    // Embroidered band along the neckline.
    cairo_save(cr);
    setSource(cr, contrastShade(base, 0.73, 0.25, 0.45));
    for (int k = 0; k < 9; ++k) {
      // A new sub-path for each dot keeps cairo_arc from joining it to the previous one with a
      // line, so a single fill paints the whole band. The dots run from x 43 to 66.2, and every
      // second one sits 0.3 lower.
      cairo_new_sub_path(cr);
      cairo_arc(cr, 43 + k * 2.9, 64.2 + (k % 2) * 0.3, 0.55, 0, 2 * M_PI);
    }
    cairo_fill(cr);
    cairo_restore(cr);
  });
}

// There is no sleeve here: the body is the only large shape, and the doll's arm stays bare beside
// it.
void shellTop(cairo_t* cr, const ClothingCell& cell) {
  const int c = cell.colors[0];
  const Colour base = paletteColour(c);
  const PathFn body = [](cairo_t* ct) {
    const double xy[] = {44,   56,    48.6, 55.4, 53.3, 57.8, 58,   55.4, 63,   56,    66.8, 59.5,
                         66.2, 66,    66.6, 72,   66.3, 84,   66.6, 96,   67,   105.5, 54,   106.6,
                         41,   105.5, 42.2, 96,   42.7, 84,   42.3, 72,   42.6, 66,    41.2, 59.5};
    smoothClosed(ct, xy, XY_COUNT(xy));
  };
  paintFabric(cr, body, c, 41, 55, 68, 107, [&]() {
    // Darts and a soft centre pleat.
    fold(cr, base, 47.5, 76, 48, 84, 47.5, 95, 0.8, 0.4);
    fold(cr, base, 60, 76, 59.5, 84, 60, 95, 0.8, 0.4);
    fold(cr, base, 53.4, 63, 53.6, 82, 53.3, 105, 0.7, 0.25);
    sheen(cr, base, 44.5, 62, 44, 75, 45, 90, 1.4, 0.45);
    stitches(cr, base, 41.5, 103, 66.6, 103);
    // Bound neckline.
    cairo_save(cr);
    setSource(cr, shade(base, -0.2));
    cairo_set_line_width(cr, 1.4);
    cairo_move_to(cr, 44.2, 56.3);
    cairo_curve_to(cr, 47, 55.6, 50, 57.8, 53.3, 58.4);
    cairo_curve_to(cr, 56.6, 57.8, 59.6, 55.6, 62.8, 56.3);
    cairo_stroke(cr);
    cairo_restore(cr);
  });
  // A tiny bow at the neckline.
  paintFabric(
      cr,
      [](cairo_t* ct) {
        // Both loops start at (53.3, 60), so they meet there like a knot, and they share one path
        // so that they are painted as one shape.
        const double l[] = {53.3, 60, 50.6, 58.4, 50.6, 61.8};
        const double r[] = {53.3, 60, 56, 58.4, 56, 61.8};
        smoothClosed(ct, l, XY_COUNT(l));
        smoothClosed(ct, r, XY_COUNT(r));
      },
      c, 50, 58, 57, 62);
}

void tankTop(cairo_t* cr, const ClothingCell& cell) {
  const int c = cell.colors[0];
  const Colour base = paletteColour(c);
  const PathFn soft = [](cairo_t* ct) {
    // The straps, x 44.7 to 47.7 and 60.3 to 63.3 from y 62.2, lie over the doll's bra straps,
    // which start at x 46 and 62 at y 62.5. Moving or narrowing them can bare those.
    const double xy[] = {44.7, 62.2, 47.7, 62.2, 48.6, 64.8, 54,   66.6, 59.4, 64.8, 60.3,
                         62.2, 63.3, 62.2, 64.2, 66.4, 66.9, 71,   66.4, 84,   66.4, 95.6,
                         54,   96.6, 42.6, 95.6, 42.8, 84,   41.9, 71,   44.2, 66.4};
    smoothClosed(ct, xy, XY_COUNT(xy));
  };
  paintFabric(cr, soft, c, 42, 62, 67, 97, [&]() {
    // Ribbed knit.
    for (int k = 0; k < 9; ++k)
      fold(cr, base, 44.5 + k * 2.7, 68, 44.6 + k * 2.7, 82, 44.5 + k * 2.7, 96, 0.5, 0.25);
    sheen(cr, base, 45, 68, 44.5, 78, 45, 90, 1.3, 0.5);
    // Follows the scooped neck edge, 0.4 below it at the sides and 1.0 below it in the middle.
    fold(cr, base, 48.6, 65.2, 54, 67.6, 59.4, 65.2, 1.0, 0.45);
    stitches(cr, base, 42.8, 94, 66.2, 94);
  });
}

}  // namespace

// A style without a case draws nothing and reports nothing, so a new top needs both a painter and
// a case here.
void drawTop(cairo_t* cr, ClothingStyle style, const ClothingCell& cell) {
  switch (style) {
    case STYLE_CROP_TOP:
      cropTop(cr, cell);
      break;
    case STYLE_GOLF_SHIRT:
      golfShirt(cr, cell);
      break;
    case STYLE_SHIRT:
      shirt(cr, cell);
      break;
    case STYLE_SHELL_TOP:
      shellTop(cr, cell);
      break;
    case STYLE_TANK_TOP:
      tankTop(cr, cell);
      break;
    default:
      break;
  }
}
