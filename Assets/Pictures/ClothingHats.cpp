#include <cmath>

#include "ClothingArt.h"
#include "ClothingPaint.h"
#include "Palette.h"
#include "Style.h"

// Hats sit on a head centred at x 53 whose crown is near y 12; brims must
// stay above the eyes (y 28) across the face (x 40-66).

namespace {

// A contrasting colour for small marks (emblems, stitching) on a piece.
Colour accentFor(int color_index) {
  const Colour c = paletteColour(color_index);
  return contrastShade(c, 0.7, 0.45, 0.8);
}

// Five round petals of radius petal on a ring of radius ring round (cx, cy),
// the first at the top.
void petalRing(cairo_t* cr, int color_index, double cx, double cy, double ring, double petal) {
  for (int k = 0; k < 5; ++k) {
    const double a = k * 2 * M_PI / 5 - M_PI / 2;
    const double px = cx + std::cos(a) * ring, py = cy + std::sin(a) * ring;
    paintFabric(
        cr, [=](cairo_t* ct) { ellipsePath(ct, px, py, petal, petal); }, color_index, px - 2, py - 2, px + 2,
        py + 2);
  }
}

void baseballCap(cairo_t* cr, const ClothingCell& cell) {
  const int c = cell.colors[0];
  const Colour base = paletteColour(c);
  // Crown: six panels seen from the front.
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {37.2, 25,  38, 13.5, 44.5, 6.2, 53.5, 4,
                             62.5, 6.2, 69, 13.5, 69.8, 25,  53.5, 21.8};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      c, 37, 4, 70, 23,
      [&]() {
        fold(cr, base, 53.5, 4.5, 51.5, 12, 52, 21.5, 0.8, 0.4);
        fold(cr, base, 53.5, 4.5, 44, 10, 41.5, 22, 0.7, 0.3);
        fold(cr, base, 53.5, 4.5, 63, 10, 65.5, 22, 0.7, 0.3);
        sheen(cr, base, 42, 12, 45, 8, 50, 6.5, 1.4, 0.55);
      });
  // Front emblem: a little star.
  paintShape(
      cr, [](cairo_t* ct) { starPath(ct, 53.5, 14.2, 4.0, 1.8); }, accentFor(c), 49.5, 10, 57.5, 18);
  // Button on top.
  paintShape(
      cr, [](cairo_t* ct) { ellipsePath(ct, 53.5, 4.8, 2.0, 1.4); }, base, 51, 3.5, 56, 6.5);
  // Visor: a rounded bill over the forehead, wider in the middle.
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {37.5, 21.6, 45,   19.8, 53.5, 19.3, 62,   19.8, 69.5, 21.6,
                             68,   25.2, 61.5, 28,   53.5, 28.9, 45.5, 28,   39,   25.2};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      c, 37, 19, 70, 29,
      [&]() {
        fold(cr, base, 40, 22.6, 53.5, 20.8, 67, 22.6, 0.8, 0.45);
        stitches(cr, base, 42, 25.2, 65, 25.2);
        stitches(cr, base, 45, 27, 62, 27);
        sheen(cr, base, 44, 23.2, 49, 22.2, 54, 22.1, 1.0, 0.5);
      });
}

void floppyHat(cairo_t* cr, const ClothingCell& cell) {
  const int c = cell.colors[0], band = pieceColor(cell, 1);
  const Colour base = paletteColour(c);
  // Brim: wide and soft, swept up over the face and drooping at the sides;
  // its back half rises behind the crown.
  const PathFn brim = [](cairo_t* ct) {
    const double xy[] = {12.5, 45,   11.5, 38,   14,   31,   18,   26,   24,   21.5, 31,   18,   39,   15.5,
                         47,   14.2, 55,   14,   63,   15,   70,   17.5, 76,   21.5, 80.5, 26.5, 83,   32,
                         82.5, 38,   80,   41.5, 76.5, 38.5, 72.5, 33,   67.5, 29.2, 61,   27.8, 53,   27.6,
                         45,   27.8, 39,   29,   33,   31.5, 27,   35.5, 22,   41,   18,   47,   14.5, 49.5};
    smoothClosed(ct, xy, XY_COUNT(xy));
  };
  paintFabric(cr, brim, c, 12, 14, 83, 50, [&]() {
    // Soft waves running out to the rim.
    fold(cr, base, 30, 27, 24, 31, 17, 36, 0.9, 0.4);
    fold(cr, base, 36, 23, 30, 24, 22, 27, 0.8, 0.3);
    fold(cr, base, 22, 40, 18, 42, 14, 42.5, 0.8, 0.3);
    fold(cr, base, 70, 24, 74, 27, 79, 30, 0.8, 0.35);
    fold(cr, base, 73, 33, 76.5, 35, 80.5, 37.5, 0.8, 0.3);
    sheen(cr, base, 15, 33, 19, 27, 27, 22, 1.4, 0.5);
    sheen(cr, base, 65, 17.5, 72, 19.5, 77, 23.5, 1.0, 0.35);
    // Stitched rings round the rim.
    cairo_save(cr);
    Colour seam = shade(base, -0.3);
    seam.a = 0.6;
    setSource(cr, seam);
    cairo_set_line_width(cr, 0.55);
    const double dash[2] = {1.2, 1.0};
    cairo_set_dash(cr, dash, 2, 0);
    const double rim[] = {14.5, 44, 14,   37, 16.5, 31, 21,   26, 27,   22.2, 34, 19.2, 42,
                          17,   53, 16.2, 63, 17,   71, 19.8, 77, 23.5, 80.8, 29, 81.2, 36};
    cairo_move_to(cr, rim[0], rim[1]);
    for (int i = 1; i < XY_COUNT(rim); ++i) cairo_line_to(cr, rim[2 * i], rim[2 * i + 1]);
    cairo_stroke(cr);
    cairo_restore(cr);
  });
  // Crown.
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {39, 22, 40, 15.5, 46, 11, 54, 10.2, 62, 11.3, 67, 15.8, 67.5, 22, 53, 23.2};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      c, 39, 9, 68, 25,
      [&]() {
        fold(cr, base, 54, 10, 53, 14, 55, 18, 0.7, 0.35);
        sheen(cr, base, 43, 15, 46, 11.5, 51, 10.5, 1.3, 0.5);
      });
  // Band and a flower, both in the second colour.
  const Colour bandColour = paletteColour(band);
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {39.2, 17.2, 53, 16.4, 67.3, 17.2, 67.5, 22.2, 53, 23.4, 39.1, 22.2};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      band, 39, 18, 68, 26, [&]() { sheen(cr, bandColour, 42, 18.3, 50, 17.6, 58, 17.7, 0.9, 0.45); });
  petalRing(cr, band, 63, 19.6, 3.1, 2.3);
  paintShape(
      cr, [](cairo_t* ct) { ellipsePath(ct, 63, 19.6, 1.6, 1.6); }, accentFor(band), 61.5, 18, 64.5, 21);
}

void headband(cairo_t* cr, const ClothingCell& cell) {
  const int c = cell.colors[0];
  const Colour base = paletteColour(c);
  // A padded band arching over the head from ear to ear.
  const PathFn band = [](cairo_t* ct) {
    cairo_move_to(ct, 39, 34.5);
    cairo_curve_to(ct, 38.5, 19, 45, 12, 53, 11.8);
    cairo_curve_to(ct, 61, 12, 67.5, 19, 67, 34.5);
    cairo_line_to(ct, 64.2, 34.5);
    cairo_curve_to(ct, 64.3, 21, 60, 16.3, 53, 16.2);
    cairo_curve_to(ct, 46, 16.3, 41.7, 21, 41.8, 34.5);
    cairo_close_path(ct);
  };
  paintFabric(cr, band, c, 39, 11, 67, 35, [&]() {
    sheen(cr, base, 42, 23, 45, 15.5, 53, 13.2, 1.0, 0.6);
    stitches(cr, base, 40.8, 30, 41.2, 22);
  });
  const Colour accent = accentFor(c);
  switch (cell.index % 3) {
    case 0: {  // a bow
      const PathFn loops = [](cairo_t* ct) {
        const double left[] = {60, 15, 55.5, 11.5, 54.5, 16.5, 56, 19.5};
        const double right[] = {60, 15, 65.5, 11.2, 67.5, 16.5, 64, 19.2};
        smoothClosed(ct, left, XY_COUNT(left));
        smoothClosed(ct, right, XY_COUNT(right));
      };
      paintFabric(cr, loops, c, 54, 11, 68, 20, [&]() {
        fold(cr, base, 57, 15, 58, 15.4, 59.2, 15.2, 0.6, 0.5);
        fold(cr, base, 61, 15.2, 62.5, 15.4, 64, 15, 0.6, 0.5);
      });
      paintFabric(
          cr, [](cairo_t* ct) { ellipsePath(ct, 60, 15.2, 1.6, 1.9); }, c, 58, 13, 62, 17);
      break;
    }
    case 1: {  // a flower of five petals
      petalRing(cr, c, 60, 15.5, 2.8, 2.2);
      paintShape(
          cr, [](cairo_t* ct) { ellipsePath(ct, 60, 15.5, 1.5, 1.5); }, accent, 58.5, 14, 61.5, 17);
      break;
    }
    default: {  // a twisted knot on top
      paintFabric(
          cr,
          [](cairo_t* ct) {
            const double xy[] = {49, 13, 53, 10.5, 57, 13, 56.5, 17.5, 53, 18.5, 49.5, 17.5};
            smoothClosed(ct, xy, XY_COUNT(xy));
          },
          c, 49, 10, 57, 19,
          [&]() {
            fold(cr, base, 50, 12.5, 53, 15, 56, 17.5, 0.8, 0.5);
            fold(cr, base, 56, 12.5, 53, 15, 50, 17.5, 0.8, 0.5);
          });
      break;
    }
  }
}

void sunHat(cairo_t* cr, const ClothingCell& cell) {
  const int c = cell.colors[0];
  const Colour base = paletteColour(c);
  // A flat, very wide brim seen from the front, dipping a little at the tips.
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {12,   36,   20, 28, 35, 23.5, 53, 22, 71, 23.5, 86, 28,
                             88.5, 35.5, 82, 36, 70, 29.5, 53, 28, 36, 29.5, 20, 35.5};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      c, 12, 22, 89, 37,
      [&]() {
        stitches(cr, base, 20, 31, 36, 26.7);
        stitches(cr, base, 70, 26.7, 84, 31);
        sheen(cr, base, 24, 27.5, 34, 24.8, 46, 23.8, 1.1, 0.5);
        fold(cr, base, 15, 35, 26, 31, 38, 28.7, 0.8, 0.35);
      });
  // Tall rounded crown with a ribbon.
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {38.5, 25.5, 38.5, 14, 43, 8, 53, 6.5, 63, 8, 67.5, 14, 67.5, 25.5, 53, 27};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      c, 38, 6, 68, 27,
      [&]() {
        fold(cr, base, 53, 7, 52, 9.5, 53.5, 12, 0.9, 0.45);
        sheen(cr, base, 42, 17, 43, 11, 48, 8.5, 1.4, 0.55);
        fold(cr, base, 64.5, 12, 66, 16, 65.5, 20, 0.8, 0.35);
      });
  const Colour ribbon = contrastShade(base, 0.66, 0.3, 0.35);
  paintShape(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {38.6, 19.5, 53, 20.8, 67.4, 19.5, 67.5, 24.5, 53, 26, 38.5, 24.5};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      ribbon, 38, 19, 68, 26, [&]() { sheen(cr, ribbon, 41, 21.3, 48, 22.2, 55, 22.2, 0.8, 0.4); });
  // Little tabs of the ribbon at the side.
  paintShape(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {62, 22.5, 60.5, 30, 63, 29, 64.5, 31, 64.5, 23};
        straightClosed(ct, xy, XY_COUNT(xy));
      },
      ribbon, 60, 22, 65, 31);
}

// Straw weave: a lattice of light and dark strokes over the current clip.
void strawWeave(cairo_t* cr, const Colour& straw, double x0, double y0, double x1, double y1) {
  cairo_save(cr);
  Colour dark = shade(straw, -0.3);
  dark.a = 0.45;
  setSource(cr, dark);
  cairo_set_line_width(cr, 0.6);
  for (double x = x0 - (y1 - y0); x < x1; x += 2.6) {
    cairo_move_to(cr, x, y1);
    cairo_line_to(cr, x + (y1 - y0) * 0.6, y0);
  }
  cairo_stroke(cr);
  Colour light = shade(straw, 0.45);
  light.a = 0.35;
  setSource(cr, light);
  for (double x = x0; x < x1 + (y1 - y0); x += 2.6) {
    cairo_move_to(cr, x, y1);
    cairo_line_to(cr, x - (y1 - y0) * 0.6, y0);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

void summerHat(cairo_t* cr, const ClothingCell& cell) {
  // All but the white hat are straw (colour 0) with a band of the piece's colour.
  const bool white = cell.color_count == 1;
  const int straw = white ? cell.colors[0] : pieceColor(cell, 1);
  const int band = cell.colors[0];
  const Colour strawColour = paletteColour(straw);
  const Colour bandColour = paletteColour(band);
  // Ribbon tails fluttering behind, on her right.
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double a[] = {58, 27, 64, 35, 66, 45, 71, 55.5, 67, 54, 62.5, 44, 56, 30};
        const double b[] = {61, 27, 70, 32, 75.5, 41, 82, 49, 77.5, 49.5, 71, 41.5, 60, 30};
        smoothClosed(ct, a, XY_COUNT(a));
        smoothClosed(ct, b, XY_COUNT(b));
      },
      band, 56, 27, 82, 56, [&]() { sheen(cr, bandColour, 61, 33, 64, 39, 66, 46, 0.9, 0.4); });
  // Wide brim tilted to her left, rising on the right.
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {6,    40, 12,   31, 24, 24.5, 40, 21, 56, 20.5, 70,   21.5, 80.5, 25, 82.5,
                             29.5, 75, 31.5, 66, 28, 54,   27, 42, 28, 30,   31.5, 18,   38,   11, 45};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      straw, 6, 20, 83, 45,
      [&]() {
        strawWeave(cr, strawColour, 5, 19, 84, 46);
        stitches(cr, strawColour, 14, 35, 30, 27);
        fold(cr, strawColour, 11, 41, 20, 34, 32, 30, 1.0, 0.4);
        sheen(cr, strawColour, 20, 27, 32, 23, 46, 21.6, 1.2, 0.5);
      });
  // Crown.
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {39, 25, 39.5, 16, 44, 10.5, 53, 9.2, 62, 10.5, 66.5, 16, 67, 25, 53, 26.5};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      straw, 39, 9, 67, 27,
      [&]() {
        strawWeave(cr, strawColour, 38, 8, 68, 28);
        sheen(cr, strawColour, 42.5, 17, 44, 12.5, 49, 10.5, 1.3, 0.5);
      });
  // The band, wide enough to read at a glance, with a bow.
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {39.2, 18, 53, 17.2, 66.8, 18, 67, 25, 53, 26.6, 39, 25};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      band, 39, 17, 67, 27, [&]() { sheen(cr, bandColour, 42, 19.5, 50, 18.6, 58, 18.8, 1.0, 0.5); });
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double l[] = {61, 21.5, 56.5, 17.5, 56, 25.5};
        const double r[] = {61, 21.5, 65.5, 17.5, 66, 25.5};
        smoothClosed(ct, l, XY_COUNT(l));
        smoothClosed(ct, r, XY_COUNT(r));
      },
      band, 56, 17, 66, 26);
  paintFabric(
      cr, [](cairo_t* ct) { ellipsePath(ct, 61, 21.5, 1.6, 1.9); }, band, 59, 19.5, 63, 23.5);
}

}  // namespace

void drawHat(cairo_t* cr, ClothingStyle style, const ClothingCell& cell) {
  switch (style) {
    case STYLE_BASEBALL_CAP:
      baseballCap(cr, cell);
      break;
    case STYLE_FLOPPY_HAT:
      floppyHat(cr, cell);
      break;
    case STYLE_HEADBAND:
      headband(cr, cell);
      break;
    case STYLE_SUN_HAT:
      sunHat(cr, cell);
      break;
    case STYLE_SUMMER_HAT:
      summerHat(cr, cell);
      break;
    default:
      break;
  }
}
