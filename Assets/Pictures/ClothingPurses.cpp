#include "ClothingArt.h"
#include "ClothingPaint.h"
#include "Style.h"

// The handbag hangs from the near hand (x 33, y 117); the shoulder bag's
// strap starts on the near shoulder (x 44, y 61) and the bag rests at the hip.

namespace {

const Colour GOLD_METAL = {250 / 255.0, 204 / 255.0, 90 / 255.0, 1.0};

void handbag(cairo_t* cr, int c) {
  const Colour base = paletteColour(c);
  // Two rolled handles meeting in the hand.
  paintFabric(
      cr,
      [](cairo_t* ct) {
        bandPath(ct, 22.5, 135, 24, 118, 32.8, 119.6, 2.0);
        bandPath(ct, 32.8, 119.6, 41.6, 118, 42.5, 135, 2.0);
      },
      c, 22, 118, 43, 135);
  const PathFn body = [](cairo_t* ct) {
    const double xy[] = {20.6, 133.4, 32.5, 132.6, 44.4, 133.4, 46.8, 150,
                         47.2, 160.6, 32.5, 162.4, 17.8, 160.6, 18.2, 150};
    smoothClosed(ct, xy, XY_COUNT(xy));
  };
  paintFabric(cr, body, c, 18, 132, 47, 162, [&]() {
    fold(cr, base, 25, 146, 24.5, 153, 24, 160.5, 0.8, 0.35);
    fold(cr, base, 40, 146, 40.5, 153, 41, 160.5, 0.8, 0.35);
    sheen(cr, base, 21, 140, 20.2, 148, 19.8, 157, 1.4, 0.5);
    stitches(cr, base, 19.5, 158.6, 45.6, 158.6);
  });
  // Flap with a clasp.
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {20.4, 133.4, 32.5, 132.6, 44.6, 133.4, 45.2, 139, 32.5, 145.6, 19.8, 139};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      c, 20, 132.5, 45, 146, [&]() { sheen(cr, base, 23, 135, 30, 134.2, 38, 134.4, 1.0, 0.55); });
  paintShape(
      cr, [](cairo_t* ct) { roundedRectangle(ct, 30.5, 142.6, 4, 3.6, 1.0); }, GOLD_METAL, 30.5, 142.5, 34.5,
      146.2);
}

void shoulderBag(cairo_t* cr, int c) {
  const Colour base = paletteColour(c);
  // Long strap from the shoulder down to the bag.
  paintFabric(
      cr, [](cairo_t* ct) { bandPath(ct, 44.6, 61.5, 45.8, 80, 45.4, 99, 1.7); }, c, 43.5, 61, 47, 99);
  const PathFn body = [](cairo_t* ct) {
    const double xy[] = {34.6, 98.8,  40.6, 97.8,  46.8, 98.8,  47.4, 107,
                         46.8, 114.8, 40.6, 115.8, 34.4, 114.8, 33.8, 107};
    smoothClosed(ct, xy, XY_COUNT(xy));
  };
  paintFabric(cr, body, c, 34, 98, 47.5, 116, [&]() {
    sheen(cr, base, 35.6, 104, 35.2, 108, 35.6, 112.5, 1.2, 0.5);
    stitches(cr, base, 35, 113, 46.4, 113);
  });
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {34.4, 99, 40.6, 97.8, 46.8, 99, 47, 104, 40.6, 107.2, 34.2, 104};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      c, 34, 98, 47, 107.5, [&]() { sheen(cr, base, 36, 100, 40, 99.3, 44.5, 99.8, 0.9, 0.55); });
  paintShape(
      cr, [](cairo_t* ct) { ellipsePath(ct, 40.6, 105.4, 1.5, 1.5); }, GOLD_METAL, 39, 104, 42, 107);
  // Metal ring where the strap meets the bag.
  cairo_save(cr);
  setSource(cr, shade(GOLD_METAL, -0.3));
  cairo_set_line_width(cr, 0.8);
  cairo_arc(cr, 45.5, 98.4, 1.1, 0, 6.2832);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

void drawPurse(cairo_t* cr, ClothingStyle style, const ClothingCell& cell) {
  if (style == STYLE_HANDBAG)
    handbag(cr, cell.colors[0]);
  else
    shoulderBag(cr, cell.colors[0]);
}
