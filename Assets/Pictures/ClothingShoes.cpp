#include "ClothingArt.h"
#include "ClothingPaint.h"
#include "Style.h"

// Each shoe is drawn for the left foot (ankle x 29-37 at y 181, toes out to
// x 18, sole on y 203); the right one is its mirror image about x 48.6,
// which is how the doll's feet stand.

namespace {

const double MIRROR_AXIS = 48.6;

// A white sole; on a white shoe its outline alone sets it apart, since a
// grey one would make the shoe read as grey.
Colour soleFor(const Colour& base) { return lightness(base) > 0.8 ? rgb(244, 240, 244) : rgb(248, 244, 240); }

// A sole a shade darker than the shoe; under a white shoe only a touch,
// or the pair reads as grey.
Colour soleShade(const Colour& base, double darker) {
  return lightness(base) > 0.85 ? shade(base, -0.06) : shade(base, -darker);
}

// pattern_of: the palette colour whose surface mark the sole carries (the
// straps of a sandal are too thin to show it), or -1.
void sole(cairo_t* cr, const Colour& colour, double top, double heel_lift, int pattern_of = -1) {
  paintFabricShape(
      cr,
      [=](cairo_t* ct) {
        const double xy[] = {17.6, 200.6, 19.4, top,   29,   top + 0.2, 39.6, top - heel_lift,
                             40.3, 200.8, 39.4, 202.9, 19.4, 202.9};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      colour, 17, top, 41, 203,
      [&]() {
        if (pattern_of >= 0) paintPattern(cr, pattern_of, 13, top - 4, 45, 207);
      });
}

void sneaker(cairo_t* cr, int c) {
  const Colour base = paletteColour(c);
  const Colour light = contrastShade(base, 0.8, 0.05, 0.35);
  // Padded tongue behind the laces.
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {28.6, 179.2, 33.6, 178.4, 34, 185, 29, 186.5};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      c, 28, 178, 34.5, 187);
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {27.8, 183.6, 33,   184.8, 38.6, 183.4, 40.2, 190,   40.2, 199.5,
                             29,   199.6, 17.2, 199.4, 17.8, 195.2, 22.5, 191.6, 26.4, 189};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      c, 17, 183, 41, 200,
      [&]() {
        // Toe cap, heel tab and a side stripe in a light shade.
        cairo_save(cr);
        setSource(cr, light);
        ellipsePath(cr, 19.8, 198.5, 5.2, 4);
        cairo_fill(cr);
        bandPath(cr, 26, 197.5, 32, 193.5, 39.5, 195.5, 2.0);
        cairo_fill(cr);
        cairo_restore(cr);
        // Laces.
        cairo_save(cr);
        setSource(cr, rgb(252, 250, 248));
        cairo_set_line_width(cr, 0.9);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int k = 0; k < 3; ++k) {
          const double x = 27.6 - k * 2.2, y = 186.5 + k * 1.8;
          cairo_move_to(cr, x - 1.2, y - 0.6);
          cairo_line_to(cr, x + 2.4, y + 1.4);
          cairo_move_to(cr, x - 1.2, y + 1.4);
          cairo_line_to(cr, x + 2.4, y - 0.6);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
        sheen(cr, base, 30, 187, 34, 186.2, 37.5, 186.4, 1.0, 0.5);
        fold(cr, base, 28.4, 184.4, 33, 186.4, 38.4, 184.2, 1.0, 0.55);
      });
  sole(cr, soleFor(base), 198.4, 0);
  stitches(cr, soleFor(base), 19.5, 200.9, 39, 200.9);
}

void boot(cairo_t* cr, int c) {
  const Colour base = paletteColour(c);
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {28.6, 164,   40.8, 164,   41,   176,   40.6, 186, 40.6, 196,   40.2, 200.5,
                             29,   200.6, 18.6, 200.4, 18.8, 196.2, 23.6, 192, 28.6, 187.6, 28.4, 176};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      c, 18, 164, 41, 201,
      [&]() {
        fold(cr, base, 30.5, 180, 33, 184, 29.5, 188, 0.8, 0.45);
        fold(cr, base, 31, 172, 34, 175, 31.5, 178, 0.7, 0.3);
        sheen(cr, base, 30, 167, 30.5, 176, 30, 185, 1.3, 0.5);
        sheen(cr, base, 21, 195.5, 24, 193.5, 27, 192.5, 1.0, 0.5);
        stitches(cr, base, 39.2, 167, 39.4, 196);
      });
  // Folded cuff at the top.
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {28.2, 162.8, 34.6, 162.2, 41.2, 162.8, 41.4, 168, 34.7, 168.8, 28, 168};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      c, 28, 162, 41.5, 169, [&]() { sheen(cr, base, 29.5, 164.2, 34, 163.6, 39.5, 164.2, 1.0, 0.6); });
  // Ankle strap with a small buckle.
  paintFabric(
      cr, [](cairo_t* ct) { bandPath(ct, 28.6, 185.4, 34.6, 187.4, 40.7, 185.6, 2.2); }, c, 28, 184, 41,
      188.5);
  paintShape(
      cr, [](cairo_t* ct) { roundedRectangle(ct, 37, 184.6, 2.8, 2.6, 0.6); }, rgb(250, 204, 90), 37, 184.5,
      40, 187.3);
  // Sole and block heel.
  const Colour heel = mix(shade(base, -0.45), PLUM, 0.2);
  // Goes over the bottom edge of the boot. The block heel comes next in the same colour, with
  // straight sides so that its corners stay sharp where the smooth sole has none.
  sole(cr, heel, 199.8, 0);
  paintShape(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {34.4, 199.6, 40.6, 199.6, 40.3, 203, 35, 203};
        straightClosed(ct, xy, XY_COUNT(xy));
      },
      heel, 34, 199.5, 41, 203);
}

void sandal(cairo_t* cr, int c) {
  const Colour base = paletteColour(c);
  sole(cr, soleShade(base, 0.15), 199.2, 0.6, c);
  // Toe strap, T-strap and ankle strap.
  paintFabric(
      cr,
      [](cairo_t* ct) {
        bandPath(ct, 19.8, 199, 23.5, 196.2, 28.6, 195.6, 2.6);
        bandPath(ct, 32.8, 186, 29.5, 191, 26.4, 196.6, 2.0);
        bandPath(ct, 28.6, 183.2, 33, 186, 37.6, 184, 2.4);
        bandPath(ct, 36.4, 185.6, 38.5, 192, 38.6, 199.4, 2.2);
      },
      c, 19, 183, 39, 199.5, [&]() { sheen(cr, base, 21, 198, 23.5, 196.3, 27, 195.8, 0.7, 0.6); });
  // Buckle.
  paintShape(
      cr, [](cairo_t* ct) { roundedRectangle(ct, 36, 183.1, 2.8, 2.6, 0.6); }, rgb(250, 204, 90), 36, 183, 39,
      186);
  // A little flower on the toe strap.
  paintFabric(
      cr, [](cairo_t* ct) { ellipsePath(ct, 24.4, 197, 2.2, 2.0); }, c, 22, 195, 26.6, 199);
  paintShape(
      cr, [](cairo_t* ct) { ellipsePath(ct, 24.4, 197, 0.9, 0.9); }, rgb(250, 204, 90), 23, 196, 25.4, 198);
}

void slide(cairo_t* cr, int c) {
  const Colour base = paletteColour(c);
  sole(cr, soleShade(base, 0.2), 198.2, 0);
  // One wide, padded band over the instep; heel and toes left bare.
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {21.4,  199.2, 21.6, 197,  25.5, 195,  30.2,
                             192.6, 34.8,  193,  36.2, 196,  36.2, 199.2};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      c, 21, 192, 36.5, 199.5,
      [&]() {
        fold(cr, base, 26, 195.5, 27, 197.5, 27.5, 199, 0.8, 0.45);
        fold(cr, base, 30.8, 193.6, 31.2, 196.5, 31.4, 199, 0.8, 0.45);
        sheen(cr, base, 23.5, 196.8, 26.5, 195, 30.5, 193.8, 1.2, 0.6);
      });
}

void slipper(cairo_t* cr, int c) {
  const Colour base = paletteColour(c);
  const Colour fluff = shade(base, 0.45);
  sole(cr, lightness(base) > 0.85 ? soleShade(base, 0) : mix(shade(base, -0.35), PLUM, 0.15), 199.6, 0);
  paintFabric(
      cr,
      [](cairo_t* ct) {
        const double xy[] = {18.4, 200.4, 18.8, 195.6, 23.8, 191.2, 29, 188.2,
                             35.4, 187.6, 39.8, 190.2, 40.2, 200.2, 29, 200.6};
        smoothClosed(ct, xy, XY_COUNT(xy));
      },
      c, 18, 187, 40.5, 201,
      [&]() {
        // Quilted squares.
        cairo_save(cr);
        Colour seam = shade(base, -0.25);
        seam.a = 0.6;
        setSource(cr, seam);
        cairo_set_line_width(cr, 0.6);
        for (double x = 14; x < 44; x += 3.6) {
          cairo_move_to(cr, x, 186);
          cairo_line_to(cr, x + 10, 201);
          cairo_move_to(cr, x + 10, 186);
          cairo_line_to(cr, x, 201);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
      });
  // Fluffy trim round the opening.
  for (int k = 0; k < 6; ++k) {
    const double x = 29 + k * 2.1, y = 188.4 - (k < 3 ? k * 0.3 : (5 - k) * 0.3);
    paintShape(
        cr, [=](cairo_t* ct) { ellipsePath(ct, x, y, 1.8, 1.6); }, fluff, x - 2, y - 2, x + 2, y + 2);
  }
  // Pom-pom on the toe.
  paintShape(
      cr, [](cairo_t* ct) { ellipsePath(ct, 22.6, 194.2, 3.0, 2.7); }, fluff, 19.6, 191.5, 25.6, 197,
      [&]() { sheen(cr, fluff, 21, 193.2, 22, 192.4, 23.5, 192.5, 0.9, 0.7); });
}

}  // namespace

void drawShoes(cairo_t* cr, ClothingStyle style, const ClothingCell& cell) {
  const int c = cell.colors[0];
  for (int side = 0; side < 2; ++side) {
    cairo_save(cr);
    if (side == 1) {
      // Together these map x to 97.2 - x, so a toe at 18 lands at 79.2. The shift has to come
      // before the flip, or it would be mirrored too and move the shoe the wrong way. Shading and
      // highlights are flipped along with the shape.
      cairo_translate(cr, 2 * MIRROR_AXIS, 0);
      cairo_scale(cr, -1, 1);
    }
    switch (style) {
      case STYLE_BOOTS:
        boot(cr, c);
        break;
      case STYLE_SANDALS:
        sandal(cr, c);
        break;
      case STYLE_SLIDES:
        slide(cr, c);
        break;
      case STYLE_SLIPPERS:
        slipper(cr, c);
        break;
      case STYLE_SNEAKERS:
        sneaker(cr, c);
        break;
      default:
        break;
    }
    // Undoes the mirroring, so the caller gets its own transform back.
    cairo_restore(cr);
  }
}
