/*
 * Builds each lower garment from overlapping layers, painted back to front. A layer is an outline
 * path handed to paintFabric with a palette index, a bounding range and, for most, a callback
 * adding folds and sheen. Legs or skirt come first, then cuffs or hems where there are any, and
 * the waist goes over the top edge. drawBottom picks the garment; capris and pants share
 * trousers(), and all but the sweats share waistband(). Every piece uses just the first colour of
 * its cell.
 */
#include "ClothingArt.h"
#include "ClothingPaint.h"

// Bottoms start at the waist (y 103, x 40-67) and follow the legs: the left
// leg slants out to an ankle at x 29-37, the right one to x 61-68 (y 181).

namespace {

// x of a leg's outer or inner edge at height y, with the hips at y 108.
double legX(bool left, bool outer, double y) {
  // t is 0 at the hips and 1 at the ankle, and is not clamped. At y 181 the left leg spans 29.5 to
  // 36.5 and the right one 61 to 67.7; at y 150 t is about 0.58, putting the left outer edge near
  // 33.3.
  const double t = (y - 108) / (181 - 108);
  if (left) return outer ? 38.5 - 9 * t : 52.5 - 16 * t;
  return outer ? 66.5 + 1.2 * t : 54.5 + 6.5 * t;
}

void waistband(cairo_t* cr, int c, double y0, double y1, bool loops) {
  const Colour base = paletteColour(c);
  paintFabric(
      cr,
      [=](cairo_t* ct) {
        // The middle points sit 0.8 lower than the ends, so the band dips at the front as if
        // curving round the body.
        const double xy[] = {40.2, y0, 53.5, y0 + 0.8, 66.8, y0, 67, y1, 53.5, y1 + 0.8, 40, y1};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      c, 40, y0, 67, y1 + 1,
      [&]() {
        sheen(cr, base, 42, y0 + 1.2, 50, y0 + 1.8, 58, y0 + 1.6, 0.8, 0.4);
        if (!loops) return;
        // Belt loops, one at the centre line and one 9.5 to either side of it.
        for (double x : {44.0, 53.5, 63.0}) {
          cairo_save(cr);
          setSource(cr, shade(base, -0.3));
          cairo_set_line_width(cr, 0.9);
          cairo_move_to(cr, x, y0 + 0.3);
          cairo_line_to(cr, x, y1 + 0.5);
          cairo_stroke(cr);
          cairo_restore(cr);
        }
      });
}

// Fitted trousers down to hem (y); capris and long trousers differ by it.
void trousers(cairo_t* cr, int c, double hem, double ease) {
  const Colour base = paletteColour(c);
  // The points go round once: across the waist, down the right leg's outside, up its inside to the
  // crotch at y 119.5, then the same for the left leg. ease pushes the edges away from the leg,
  // less at y 125 than further down. Knee points are fixed at y 150, so hem must lie below that or
  // the outline doubles back on itself.
  const PathFn legs = [=](cairo_t* ct) {
    const double xy[] = {40,
                         104,
                         67,
                         104,
                         legX(false, true, 125) + ease * 0.6,
                         125,
                         legX(false, true, 150) + ease,
                         150,
                         legX(false, true, hem) + ease + 0.6,
                         hem,
                         legX(false, false, hem) - ease * 0.6,
                         hem + 0.8,
                         legX(false, false, 150) - ease * 0.5,
                         150,
                         55,
                         124,
                         53.5,
                         119.5,
                         52,
                         124,
                         legX(true, false, 150) + ease * 0.5,
                         150,
                         legX(true, false, hem) + ease * 0.6,
                         hem + 0.8,
                         legX(true, true, hem) - ease - 0.6,
                         hem,
                         legX(true, true, 150) - ease,
                         150,
                         legX(true, true, 125) - ease * 0.6,
                         125};
    smoothClosed(ct, xy, XY_COUNT(xy));
  };
  paintFabric(cr, legs, c, 30, 104, 70, hem, [&]() {
    // Fly, pockets, creases and a fold behind each knee.
    fold(cr, base, 53.5, 107, 54.2, 112, 53.5, 117, 0.8, 0.5);
    fold(cr, base, 41, 108, 45, 110, 47, 115, 0.8, 0.45);
    fold(cr, base, 66, 108, 62.5, 110, 60.5, 115, 0.8, 0.45);
    // These two long creases take their lower ends from hem, so they fit both lengths; the short
    // knee folds below stay at fixed heights.
    fold(cr, base, 44, 125, 41, 150, legX(true, true, hem) + 4.5, hem - 1, 0.7, 0.3);
    fold(cr, base, 61, 125, 63, 150, legX(false, true, hem) - 4, hem - 1, 0.7, 0.3);
    fold(cr, base, 38, 142, 40, 144.5, 43, 145, 0.8, 0.35);
    fold(cr, base, 58, 143, 61, 145, 64, 144, 0.8, 0.35);
    sheen(cr, base, 39.5, 115, 37, 132, 35, 148, 1.4, 0.45);
    sheen(cr, base, 57, 120, 58, 135, 59.5, 150, 1.0, 0.3);
  });
  // Painted after the legs because it overlaps them: the legs start at y 104, the band covers 103
  // to 107.5.
  waistband(cr, c, 103, 107.5, true);
}

void capris(cairo_t* cr, const ClothingCell& cell) {
  const int c = cell.colors[0];
  const Colour base = paletteColour(c);
  trousers(cr, c, 160, 1.0);
  // Turned-up cuffs.
  for (int side = 0; side < 2; ++side) {
    const bool left = side == 0;
    // x0 is the smaller x of the leg: the outer edge on the left leg but the inner one on the
    // right. The offsets follow the hem 160 and ease 1.0 passed to trousers() above, so a change
    // there has to be repeated here or the cuffs no longer line up.
    const double x0 = left ? legX(true, true, 160) - 1.6 : legX(false, false, 160) - 0.9;
    const double x1 = left ? legX(true, false, 160) + 0.9 : legX(false, true, 160) + 1.2;
    paintFabric(
        cr,
        [=](cairo_t* ct) {
          const double xy[] = {x0 - 0.4, 156.5, x1 + 0.4, 156.5, x1 + 0.2, 162.5, x0 - 0.2, 162.5};
          smoothClosed(ct, xy, XY_COUNT(xy));
        },
        c, x0, 156, x1, 163,
        [&]() { sheen(cr, base, x0 + 1, 158, (x0 + x1) / 2, 157.8, x1 - 1, 158, 0.8, 0.5); });
  }
}

// The larger ease gives a loose leg: at the hem the left one spans about 26.9 to 39.2, where the
// doll's leg spans 30.1 to 37.6.
void pants(cairo_t* cr, const ClothingCell& cell) { trousers(cr, cell.colors[0], 176, 2.6); }

void shorts(cairo_t* cr, const ClothingCell& cell) {
  const int c = cell.colors[0];
  const Colour base = paletteColour(c);
  // This outline is fixed and does not use legX, so reshaping the legs there leaves the shorts as
  // they are.
  const PathFn legs = [](cairo_t* ct) {
    const double xy[] = {40,  104,  67,    104,  67.2, 118,  66.8, 131.5, 56.5,  133,  55.2,
                         124, 53.5, 120.5, 51.8, 124,  47.5, 133,  35.6,  131.5, 37.4, 118};
    smoothClosed(ct, xy, XY_COUNT(xy));
  };
  paintFabric(cr, legs, c, 35, 104, 67, 133, [&]() {
    fold(cr, base, 53.5, 107, 54.2, 112, 53.5, 117.5, 0.8, 0.5);
    fold(cr, base, 41, 108, 45, 110, 47, 115, 0.8, 0.45);
    fold(cr, base, 66, 108, 62.5, 110, 60.5, 115, 0.8, 0.45);
    fold(cr, base, 44, 122, 45, 126, 44.5, 130, 0.8, 0.3);
    sheen(cr, base, 39, 114, 37.8, 122, 37.4, 128, 1.3, 0.45);
  });
  // Rolled hems.
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {35.2, 128.5, 47.9, 130, 47.4, 135, 34.8, 133.6};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      c, 35, 128, 48, 135);
  // Like the left hem, it reaches y 135, past the leg's lower edge at 133, and so covers that
  // edge.
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {56.2, 130, 67.1, 128.5, 67.4, 133.6, 56.5, 135};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      c, 56, 128, 67.5, 135);
  waistband(cr, c, 103, 107.5, true);
}

void mediumSkirt(cairo_t* cr, const ClothingCell& cell) {
  const int c = cell.colors[0];
  const Colour base = paletteColour(c);
  // A-line to the knee with soft pleats and a scalloped swing at the hem.
  const PathFn skirt = [](cairo_t* ct) {
    cairo_move_to(ct, 40.2, 105);
    cairo_line_to(ct, 66.8, 105);
    cairo_curve_to(ct, 67.2, 118, 67.8, 130, 67.6, 140.5);
    // Five scallops run right to left, each 6.9 wide: 67.6 - 5 * 6.9 = 33.1, where the left side
    // seam takes over. Changing the count or width moves that starting point.
    for (int k = 0; k < 5; ++k) {
      const double x = 67.6 - k * 6.9;
      cairo_curve_to(ct, x - 2, 142.2, x - 4.9, 142.2, x - 6.9, 140.4);
    }
    cairo_curve_to(ct, 33.4, 130, 36.8, 118, 40.2, 105);
    cairo_close_path(ct);
  };
  paintFabric(cr, skirt, c, 33, 105, 68, 142, [&]() {
    for (int k = 0; k < 4; ++k) {
      // Pleats fan out, 5.6 apart at the top and 6.9 at the hem. Their lower ends, 40.5, 47.4,
      // 54.3 and 61.2, fall half a unit right of the joints between scallops.
      const double top = 45 + k * 5.6, bottom = 40.5 + k * 6.9;
      fold(cr, base, top, 109, (top + bottom) / 2, 124, bottom, 140.8, 0.8, 0.4);
    }
    sheen(cr, base, 42, 110, 39, 124, 36.5, 138, 1.4, 0.45);
    sheen(cr, base, 56, 112, 57, 126, 58, 139, 1.0, 0.3);
  });
  waistband(cr, c, 103, 107, false);
}

void longSkirt(cairo_t* cr, const ClothingCell& cell) {
  const int c = cell.colors[0];
  const Colour base = paletteColour(c);
  // Three gathered tiers, each a little wider, down to the ankles; the hem
  // centres between the feet, a little left of the waist.
  const double tiers[4] = {105, 127, 151, 175.5};
  const double halfWidth[4] = {13.4, 16.2, 19.6, 22.6};
  // Slides from 53.5 at the waist to 48.5 at the hem; at y 151 it is about 50.2.
  auto centre = [&](double y) { return 53.5 - 5.0 * (y - tiers[0]) / (tiers[3] - tiers[0]); };
  // Bottom tier first, so the ruffle of each upper tier falls over the top edge of the one below.
  for (int t = 2; t >= 0; --t) {
    const double y0 = tiers[t], y1 = tiers[t + 1];
    const double l0 = centre(y0) - halfWidth[t], r0 = centre(y0) + halfWidth[t];
    // A tier's lower width is the next tier's upper width, which is why three tiers need four
    // entries. The first tier ends at y 127, from about 35.7 to 68.1.
    const double l1 = centre(y1) - halfWidth[t + 1], r1 = centre(y1) + halfWidth[t + 1];
    // One more ruffle per tier keeps them all near 6.5 wide as the skirt spreads: 32.4 / 5, 39.2 /
    // 6 and 45.2 / 7.
    const int ruffles = 5 + t;
    paintFabric(
        cr,
        [=](cairo_t* ct) {
          cairo_move_to(ct, l0, y0);
          cairo_line_to(ct, r0, y0);
          cairo_curve_to(ct, r0 + 1.2, (y0 + y1) / 2, r1, y1 - 4, r1, y1 - 1);
          const double step = (r1 - l1) / ruffles;
          for (int k = 0; k < ruffles; ++k) {
            const double x = r1 - k * step;
            cairo_curve_to(ct, x - step * 0.3, y1 + 1.2, x - step * 0.7, y1 + 1.2, x - step, y1 - 1);
          }
          cairo_curve_to(ct, l1, y1 - 4, l0 - 1.2, (y0 + y1) / 2, l0, y0);
          cairo_close_path(ct);
        },
        c, l1, y0, r1, y1,
        [&]() {
          // Gathers join equal fractions of the upper and lower edge, so each ends at a joint
          // between two ruffles. Starting at 1 and stopping before ruffles leaves the side edges
          // free.
          for (int k = 1; k < ruffles; ++k) {
            const double xt = l0 + (r0 - l0) * k / ruffles, xb = l1 + (r1 - l1) * k / ruffles;
            fold(cr, base, xt, y0 + 1.5, (xt + xb) / 2, (y0 + y1) / 2, xb, y1 - 0.5, 0.7, 0.35);
          }
          sheen(cr, base, l0 + 2.5, y0 + 2, (l0 + l1) / 2 + 2, (y0 + y1) / 2, l1 + 3, y1 - 2, 1.2, 0.4);
        });
  }
  waistband(cr, c, 103, 107, false);
}

void sweats(cairo_t* cr, const ClothingCell& cell) {
  const int c = cell.colors[0];
  const Colour base = paletteColour(c);
  // Shared by the side stripes and the drawstring, so the two match.
  const Colour stripe = contrastShade(base, 0.73, 0.25, 0.55);
  // Roomy legs gathered into cuffs at the ankles.
  const PathFn legs = [](cairo_t* ct) {
    const double xy[] = {39.6, 106,   67.4, 106, 70,   125, 72.5, 150,   73.5, 166, 70.2, 174,
                         59.2, 174.5, 56.4, 150, 55.4, 127, 53.5, 121.5, 51.6, 127, 44,   150,
                         38.2, 174.5, 25.2, 174, 23.6, 166, 28,   150,   35,   125};
    smoothClosed(ct, xy, XY_COUNT(xy));
  };
  paintFabric(cr, legs, c, 24, 106, 74, 175, [&]() {
    // Side stripes along the outer seams.
    cairo_save(cr);
    setSource(cr, stripe);
    cairo_set_line_width(cr, 1.8);
    cairo_move_to(cr, 39.2, 108);
    cairo_curve_to(cr, 33, 130, 27.5, 150, 25.4, 172);
    // The second move starts a separate line, letting one stroke paint both stripes. They stop at
    // y 172, just above the cuffs.
    cairo_move_to(cr, 67.8, 108);
    cairo_curve_to(cr, 70.5, 130, 72, 150, 72.2, 172);
    cairo_stroke(cr);
    cairo_restore(cr);
    fold(cr, base, 45, 126, 40, 145, 34, 168, 0.8, 0.35);
    fold(cr, base, 62, 128, 64, 148, 65, 168, 0.8, 0.35);
    fold(cr, base, 28, 166, 32, 170, 37, 171.5, 0.8, 0.45);
    fold(cr, base, 61, 171.5, 66, 170, 71, 166, 0.8, 0.45);
    fold(cr, base, 41, 152, 38, 157, 40, 163, 0.7, 0.3);
    sheen(cr, base, 40, 115, 36, 132, 31, 150, 1.5, 0.4);
  });
  // Ribbed cuffs hugging the ankles.
  for (int side = 0; side < 2; ++side) {
    // The cuffs are much narrower than the legs, which reach x 23.6 and 73.5 at y 166, and this
    // makes the cloth look gathered. Starting at y 172.5, they also cover the legs' lower edge
    // near 174.
    const double x0 = side == 0 ? 27.8 : 59.2, x1 = side == 0 ? 38.6 : 70;
    paintFabric(
        cr,
        [=](cairo_t* ct) {
          const double xy[] = {x0, 172.5, x1, 172.5, x1 - 0.4, 178.6, x0 + 0.4, 178.6};
          smoothClosed(ct, xy, XY_COUNT(xy));
        },
        c, x0, 172, x1, 179,
        [&]() {
          // Ribs begin 1.5 inside the cuff, 1.6 apart; the left cuff gets six, from 29.3 to 37.3.
          for (double x = x0 + 1.5; x < x1; x += 1.6) fold(cr, base, x, 173, x, 175.5, x, 178.4, 0.5, 0.35);
        });
  }
  // Elastic waist with a drawstring bow.
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {39.6, 103, 53.5, 103.6, 67.4, 103, 67.6, 109, 53.5, 109.8, 39.4, 109};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      c, 39, 103, 68, 110,
      [&]() {
        // Twelve short gathers, from x 41.5 to 65.7, suggest the elastic.
        for (double x = 41.5; x < 67; x += 2.2) fold(cr, base, x, 103.8, x + 0.2, 106.3, x, 108.8, 0.5, 0.3);
      });
  // Drawn last, because the strings start on the waistband at y 107.5 and hang over the legs to
  // 116.
  cairo_save(cr);
  setSource(cr, stripe);
  cairo_set_line_width(cr, 0.9);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 52.3, 107.5);
  cairo_curve_to(cr, 51.5, 111, 50.5, 113, 50.8, 116);
  cairo_move_to(cr, 54.7, 107.5);
  cairo_curve_to(cr, 55.5, 111, 56.5, 113, 56.2, 116);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

void drawBottom(cairo_t* cr, ClothingStyle style, const ClothingCell& cell) {
  switch (style) {
    case STYLE_CAPRI_PANTS:
      capris(cr, cell);
      break;
    case STYLE_MEDIUM_SKIRT:
      mediumSkirt(cr, cell);
      break;
    case STYLE_LONG_SKIRT:
      longSkirt(cr, cell);
      break;
    case STYLE_PANTS:
      pants(cr, cell);
      break;
    case STYLE_SHORTS:
      shorts(cr, cell);
      break;
    case STYLE_SWEATS:
      sweats(cr, cell);
      break;
    // The enum also holds hats, tops, shoes and bags; such a style draws nothing here.
    default:
      break;
  }
}
