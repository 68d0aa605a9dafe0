#include <cmath>

#include "ClothingArt.h"
#include "ClothingPaint.h"
#include "Palette.h"
#include "Style.h"

// Hats sit on a head centred at x 53 whose top is near y 12.5. Across the
// face (x 43-63) every brim, band and ribbon stays above the eyebrows (y 25),
// so the dolls' eyes and smiles always show; only beside the face may a
// brim droop or a ribbon hang lower.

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
        const double xy[] = {37.2, 22.5, 38, 13.5, 44.5, 6.2,  53.5, 4,
                             62.5, 6.2,  69, 13.5, 69.8, 22.5, 53.5, 20};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      c, 37, 4, 70, 21,
      [&]() {
        fold(cr, base, 53.5, 4.5, 51.5, 12, 52, 20, 0.8, 0.4);
        fold(cr, base, 53.5, 4.5, 44, 10, 41.5, 21, 0.7, 0.3);
        fold(cr, base, 53.5, 4.5, 63, 10, 65.5, 21, 0.7, 0.3);
        sheen(cr, base, 42, 12, 45, 8, 50, 6.5, 1.4, 0.55);
      });
  // Front emblem: a little star.
  paintShape(
      cr, [](cairo_t* ct) { starPath(ct, 53.5, 12.8, 3.6, 1.6); }, accentFor(c), 49.5, 9, 57.5, 16.5);
  // Button on top.
  paintShape(
      cr, [](cairo_t* ct) { ellipsePath(ct, 53.5, 4.8, 2.0, 1.4); }, base, 51, 3.5, 56, 6.5);
  // Visor: a rounded bill over the forehead, wider in the middle.
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {36.5, 20.2, 45,   18.6, 53.5, 18.1, 62,   18.6, 70.5, 20.2,
                             69,   22.6, 61.5, 23.7, 53.5, 24.0, 45.5, 23.7, 38,   22.6};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      c, 36, 18, 71, 24,
      [&]() {
        fold(cr, base, 40, 20.4, 53.5, 19.2, 67, 20.4, 0.8, 0.45);
        stitches(cr, base, 42, 22, 65, 22);
        sheen(cr, base, 44, 21.3, 49, 20.6, 54, 20.5, 1.0, 0.5);
      });
}

void floppyHat(cairo_t* cr, const ClothingCell& cell) {
  const int c = cell.colors[0], band = pieceColor(cell, 1);
  const Colour base = paletteColour(c);
  // Brim: wide and soft, swept up over the face and drooping at the sides;
  // its back half rises behind the crown.
  const PathFn brim = [](cairo_t* ct) {
    const double xy[] = {12.5, 42,   13,   34,   17,   26.5, 24,   21,   32, 17.5, 42,   15.2,
                         53,   14.5, 64,   15.2, 74,   17.5, 81,   21,   83, 27,   82.5, 35,
                         81,   42,   78,   38.5, 73.5, 31,   67.5, 25.8, 61, 23.9, 53,   23.5,
                         45,   23.9, 38.5, 25.8, 32.5, 31,   27,   38.5, 20, 45.5, 15,   47.5};
    smoothClosed(ct, xy, XY_COUNT(xy));
  };
  paintFabric(cr, brim, c, 12, 14, 83, 48, [&]() {
    // Soft waves running out to the rim.
    fold(cr, base, 36, 26, 28, 30, 22, 37, 0.9, 0.4);
    fold(cr, base, 22, 40, 18, 42, 15, 44, 0.8, 0.3);
    fold(cr, base, 70, 26, 75, 30, 79, 36, 0.8, 0.35);
    sheen(cr, base, 15, 34, 19, 26, 27, 20.5, 1.4, 0.5);
    sheen(cr, base, 65, 16.5, 72, 18.5, 78, 22.5, 1.0, 0.35);
    // A stitched ring round the rim.
    cairo_save(cr);
    Colour seam = shade(base, -0.3);
    seam.a = 0.6;
    setSource(cr, seam);
    cairo_set_line_width(cr, 0.55);
    const double dash[2] = {1.2, 1.0};
    cairo_set_dash(cr, dash, 2, 0);
    const double rim[] = {15, 41,   15.5, 34,   19, 27.5, 25.5, 22.6, 33, 19.3, 42,   17.2,
                          53, 16.6, 64,   17.2, 73, 19.3, 79.5, 22.6, 81, 28,   80.5, 35};
    cairo_move_to(cr, rim[0], rim[1]);
    for (int i = 1; i < XY_COUNT(rim); ++i) cairo_line_to(cr, rim[2 * i], rim[2 * i + 1]);
    cairo_stroke(cr);
    cairo_restore(cr);
  });
  // A soft, rounded crown standing up from the brim.
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {40, 21.5, 40.5, 14.5, 45.5, 11,   53, 10.2,
                             61, 11,   66,   14.5, 66.5, 21.5, 53, 22.6};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      c, 40, 10, 67, 23,
      [&]() {
        fold(cr, base, 53, 10.6, 52.5, 13, 53.5, 16, 0.7, 0.35);
        sheen(cr, base, 43.5, 15, 46, 12, 51, 11, 1.3, 0.5);
      });
  // Band and a flower, both in the second colour.
  const Colour bandColour = paletteColour(band);
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {40.3, 17, 53, 16.3, 66.2, 17, 66.5, 21.6, 53, 22.7, 40, 21.6};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      band, 40, 16, 67, 23, [&]() { sheen(cr, bandColour, 43, 18, 50, 17.4, 58, 17.5, 0.9, 0.45); });
  petalRing(cr, band, 63, 18.8, 2.9, 2.2);
  paintShape(
      cr, [](cairo_t* ct) { ellipsePath(ct, 63, 18.8, 1.5, 1.5); }, accentFor(band), 61.5, 17.3, 64.5, 20.3);
}
void headband(cairo_t* cr, const ClothingCell& cell) {
  const int c = cell.colors[0];
  const Colour base = paletteColour(c);
  // A padded band arching over the head from ear to ear.
  const PathFn band = [](cairo_t* ct) {
    cairo_move_to(ct, 39, 33.5);
    cairo_curve_to(ct, 38.5, 19, 45, 12, 53, 11.8);
    cairo_curve_to(ct, 61, 12, 67.5, 19, 67, 33.5);
    cairo_line_to(ct, 64.3, 33.5);
    cairo_line_to(ct, 64.3, 23.5);
    cairo_curve_to(ct, 63.8, 18.6, 59.5, 16.2, 53, 16.2);
    cairo_curve_to(ct, 46.5, 16.2, 42.2, 18.6, 41.7, 23.5);
    cairo_line_to(ct, 41.7, 33.5);
    cairo_close_path(ct);
  };
  paintFabric(cr, band, c, 39, 11, 67, 35, [&]() {
    sheen(cr, base, 42, 23, 45, 15.5, 53, 13.2, 1.0, 0.6);
    stitches(cr, base, 40.4, 30, 40.8, 22);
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
        const double xy[] = {12.5, 30.5, 20, 23.5, 35, 19.5, 53, 18.4, 71, 19.5, 86, 23.5, 88.3, 30.5,
                             82,   31,   70, 25.2, 61, 23.8, 53, 23.6, 45, 23.8, 36, 25.2, 20,   31};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      c, 12, 18, 89, 32,
      [&]() {
        stitches(cr, base, 20, 26.5, 36, 22.4);
        stitches(cr, base, 70, 22.4, 84, 26.5);
        sheen(cr, base, 24, 23, 34, 20.6, 46, 19.8, 1.1, 0.5);
        fold(cr, base, 15, 30, 26, 27, 38, 24.4, 0.8, 0.35);
      });
  // Tall rounded crown with a ribbon.
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {38.5, 21, 38.5, 12.5, 43, 8, 53, 7, 63, 8, 67.5, 12.5, 67.5, 21, 53, 22.2};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      c, 38, 7, 68, 22,
      [&]() {
        fold(cr, base, 53, 7.5, 52, 9.5, 53.5, 11.5, 0.9, 0.45);
        sheen(cr, base, 42, 15, 43, 10.5, 48, 8.5, 1.4, 0.55);
        fold(cr, base, 64.5, 11, 66, 14, 65.5, 16, 0.8, 0.35);
      });
  const Colour ribbon = contrastShade(base, 0.66, 0.3, 0.35);
  paintShape(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {38.6, 16.2, 53, 17.2, 67.4, 16.2, 67.5, 20.8, 53, 22.3, 38.5, 20.8};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      ribbon, 38, 16, 68, 22, [&]() { sheen(cr, ribbon, 41, 17.8, 48, 18.6, 55, 18.6, 0.8, 0.4); });
  // Little tabs of the ribbon at the side.
  paintShape(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {66, 19.5, 66.6, 27.5, 68.6, 26.2, 70.6, 28, 69.6, 19.5};
        straightClosed(ct, xy, XY_COUNT(xy));
      },
      ribbon, 66, 19, 71, 28);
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
        const double a[] = {64, 20, 69, 27, 71.5, 37, 75, 48, 71.5, 47.5, 68, 38, 65.2, 27.5};
        const double b[] = {66, 20, 73, 26, 78, 35, 82, 44, 78, 45, 74, 37.5, 68.5, 27};
        smoothClosed(ct, a, XY_COUNT(a));
        smoothClosed(ct, b, XY_COUNT(b));
      },
      band, 64, 20, 82, 48, [&]() { sheen(cr, bandColour, 67, 27, 69.5, 33, 71, 41, 0.9, 0.4); });
  // Wide brim tilted to her left, rising on the right.
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {6.5, 39, 12, 30,   24, 22.5, 40, 18.5, 56, 18,   70, 18.5, 80.5, 21, 82.3, 25.5,
                             75,  27, 66, 24.3, 56, 23.7, 48, 23.7, 42, 24.2, 30, 28,   18,   34, 11,   42};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      straw, 6, 18, 83, 43,
      [&]() {
        strawWeave(cr, strawColour, 5, 17, 84, 44);
        stitches(cr, strawColour, 14, 33, 30, 25);
        fold(cr, strawColour, 11, 40, 20, 32, 32, 27, 1.0, 0.4);
        sheen(cr, strawColour, 20, 25, 32, 20.8, 46, 19.4, 1.2, 0.5);
      });
  // Crown.
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {39, 21, 39.5, 14.5, 44, 11, 53, 10, 62, 11, 66.5, 14.5, 67, 21, 53, 22.3};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      straw, 39, 10, 67, 22.5,
      [&]() {
        strawWeave(cr, strawColour, 38, 8, 68, 28);
        sheen(cr, strawColour, 42.5, 15.5, 44, 12.5, 49, 11, 1.3, 0.5);
      });
  // The band, wide enough to read at a glance, with a bow.
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {39.3, 16, 53, 15.3, 66.8, 16, 67, 21.2, 53, 22.5, 39, 21.2};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      band, 39, 15, 67, 23, [&]() { sheen(cr, bandColour, 42, 17.3, 50, 16.6, 58, 16.8, 1.0, 0.5); });
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double l[] = {61, 18.5, 56.5, 14.8, 56, 22};
        const double r[] = {61, 18.5, 65.5, 14.8, 66, 22};
        smoothClosed(ct, l, XY_COUNT(l));
        smoothClosed(ct, r, XY_COUNT(r));
      },
      band, 56, 14, 66, 22.5);
  paintFabric(
      cr, [](cairo_t* ct) { ellipsePath(ct, 61, 18.5, 1.6, 1.9); }, band, 59, 16.5, 63, 20.5);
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
