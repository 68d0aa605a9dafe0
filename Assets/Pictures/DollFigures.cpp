/*
 * Draws the dolls from fixed outline tables and a small set of colours for each doll.
 * drawDollFigure moves the origin to the figure's corner, paints the floor shadow, looks up the
 * doll's DollLook and hands it to paintBody, which stacks the layers from back hair to front hair.
 * The outlines are shared, so dolls differ only in colours, hair style and freckles. fillDollPart
 * fills single areas in the same coordinates and reuses the underwear paths, so those areas match
 * the painted figure.
 */
#include "DollFigures.h"

#include <cmath>

#include "ClothingPaint.h"
#include "Style.h"

// The figure stands in a 100 x 204 box, turned a little to her right: the
// near arm hangs at her side with the hand at (32, 117), ready for a handbag,
// the far arm is hidden behind the body. Head x 39-67 from y 12, shoulders
// at y 55-61, waist at y 97-103, knees near y 144, ankles at y 181, feet
// turned out on the bottom edge.

namespace {

// Selects a case in both paintBackHair and paintFrontHair, so a new style has to be considered in
// each of them.
enum HairStyle {
  HAIR_LONG_WAVES,
  HAIR_PONYTAIL,
  HAIR_PUFFS,
  HAIR_BOB,
  HAIR_STRAIGHT_BANGS,
  HAIR_BUN,
  HAIR_BRAIDS,
  HAIR_PIXIE,
  HAIR_CURLS,
  HAIR_AFRO
};

// What sets one doll apart from another. The painters derive shading, outlines, brows and lips
// from these few colours, so changing one changes everything drawn from it.
struct DollLook {
  Colour skin;
  Colour hair;
  Colour underwear;
  Colour eyes;
  HairStyle style;
  bool freckles;
};

// Copies one table row into a DollLook, turning its 0-255 channels into Colours with rgb. The
// order of the rows is the order of the doll indexes.
DollLook look(int index) {
  static const struct {
    int skin[3], hair[3], underwear[3], eyes[3];
    HairStyle style;
    bool freckles;
  } LOOKS[DOLL_FIGURE_COUNT] = {
      {{255, 224, 206}, {240, 196, 96}, {252, 190, 210}, {70, 120, 170}, HAIR_LONG_WAVES, false},
      {{244, 206, 176}, {104, 64, 40}, {196, 186, 246}, {96, 70, 44}, HAIR_PONYTAIL, false},
      {{132, 84, 56}, {40, 30, 34}, {250, 216, 120}, {62, 40, 30}, HAIR_PUFFS, false},
      {{252, 216, 192}, {206, 92, 44}, {170, 230, 206}, {70, 130, 90}, HAIR_BOB, true},
      {{238, 200, 160}, {34, 30, 40}, {255, 196, 170}, {58, 40, 32}, HAIR_STRAIGHT_BANGS, false},
      {{200, 146, 104}, {140, 58, 40}, {176, 220, 250}, {82, 56, 36}, HAIR_BUN, false},
      {{104, 64, 44}, {44, 32, 36}, {246, 170, 200}, {56, 36, 28}, HAIR_BRAIDS, false},
      {{222, 176, 134}, {236, 232, 220}, {214, 186, 244}, {60, 110, 110}, HAIR_PIXIE, false},
      {{170, 112, 76}, {92, 50, 34}, {255, 226, 150}, {66, 44, 30}, HAIR_CURLS, false},
      {{84, 54, 40}, {36, 28, 32}, {160, 226, 236}, {48, 32, 26}, HAIR_AFRO, false},
  };
  // The remainder is taken twice because % keeps the sign of a negative index. With ten figures,
  // 12 gives 2, and -1 gives (-1 + 10) % 10 = 9, so no int reaches outside the table.
  const auto& l = LOOKS[((index % DOLL_FIGURE_COUNT) + DOLL_FIGURE_COUNT) % DOLL_FIGURE_COUNT];
  return DollLook{rgb(l.skin[0], l.skin[1], l.skin[2]),
                  rgb(l.hair[0], l.hair[1], l.hair[2]),
                  rgb(l.underwear[0], l.underwear[1], l.underwear[2]),
                  rgb(l.eyes[0], l.eyes[1], l.eyes[2]),
                  l.style,
                  l.freckles};
}

// ---- body outlines -------------------------------------------------------

const double LEFT_LEG[] = {38,   108,   36.5, 126, 35.5, 144, 32.8, 161, 31.4, 189,
                           35.6, 189.5, 38.6, 161, 44.5, 144, 50,   124, 53.5, 116};
// Its first point, (53.5, 116), is also the last point of LEFT_LEG, so the legs meet without a
// gap. The torso, painted later, reaches y 118 there and covers the joint.
const double RIGHT_LEG[] = {53.5, 116, 55.5, 124, 57,   144, 59.3, 162, 61.6, 189.5,
                            65.8, 189, 67,   161, 65.5, 144, 66.5, 126, 66.5, 108};
// Starts at y 186, above the leg's end at y 189.5, so that the foot overlaps the ankle when
// painted over it.
const double LEFT_FOOT[] = {31.2,  186, 35.6, 186.5, 36.8,  193,  37.6,  198.5, 36.8,  201.8, 28,
                            202.2, 21,  202,  18.8,  200.4, 20.6, 198.2, 26,    196.6, 30.4,  194};
// The right foot is the left one mirrored about x 48.6; shoes rely on it.
const double RIGHT_FOOT[] = {66,    186,  61.6, 186.5, 60.4,  193,  59.6,  198.5, 60.4,  201.8, 69.2,
                             202.2, 76.2, 202,  78.4,  200.4, 76.6, 198.2, 71.2,  196.6, 66.8,  194};
// Runs clockwise or back in plain x, y pairs from the neck at y 52 down her near side to y 118 and
// up the other. The waist is the narrow place at y 96, from x 44 to 65.5.
const double TORSO[] = {48,   52,  43, 55,  40.5, 60,  41.5, 70,  42.5, 84,  44,   96,
                        39.5, 105, 38, 113, 53.5, 118, 66.5, 113, 66.5, 105, 65.5, 96,
                        66,   84,  67, 70,  66.5, 60,  63.5, 55,  58,   52};
// Ends at y 113.5, below the top of HAND at y 111.5, so the hand painted afterwards hides the open
// wrist.
const double ARM[] = {40,  58, 36.5,  63,   35.5, 76, 34.5, 88,   31.5, 101,  30,
                      112, 35, 113.5, 37.5, 101,  40, 88,   41.5, 76,   42.5, 66};

// The handles of the handbag meet at (32.8, 119.6), inside this outline. If the hand moves, the
// handbag, THUMB and the DOLL_PART_HAND spot have to move with it.
const double HAND[] = {30.4,  111.5, 35.2,  112.2, 36.2, 116.5, 35.2,
                       120.8, 32.8,  122.4, 30.2,  121,  29.2,  116.5};
const double THUMB[] = {34.4, 113.4, 36.6, 114.6, 37, 117.4, 35.6, 118.4, 34.6, 116.4};

// count is the number of points, not of doubles, as XY_COUNT gives it; the pointer no longer knows
// its array's length. Any path left over is dropped first, or it would be painted along with this
// one.
void pathOf(cairo_t* cr, const double* xy, int count) {
  cairo_new_path(cr);
  smoothClosed(cr, xy, count);
}

// Keeps every bare part in the same skin colour. details adds folds and sheen; the thumb, ears and
// head leave it null.
void paintSkin(cairo_t* cr, const DollLook& l, const PathFn& path, double x0, double y0, double x1, double y1,
               const std::function<void()>& details = nullptr) {
  paintShape(cr, path, l.skin, x0, y0, x1, y1, details);
}

// ---- hair ----------------------------------------------------------------

// Hair behind the head and body.
void paintBackHair(cairo_t* cr, const DollLook& l) {
  const Colour& h = l.hair;
  switch (l.style) {
    case HAIR_LONG_WAVES: {
      // Two locks fall to y 80 and part at (53, 60). The torso starts at y 52 and is painted
      // later, so the parting stays hidden and only the outer waves show.
      const double xy[] = {38, 22, 35, 40, 36.5, 56, 33.5, 70, 40, 80, 47, 72, 53, 60,
                           59, 72, 66, 80, 72.5, 70, 69.5, 56, 71, 40, 68, 22, 53, 10};
      paintShape(
          cr, [&](cairo_t* c) { smoothClosed(c, xy, XY_COUNT(xy)); }, h, 34, 10, 72, 80,
          [&]() {
            fold(cr, h, 38, 45, 36, 60, 40, 75);
            fold(cr, h, 68, 45, 70, 60, 66, 76);
            sheen(cr, h, 37, 38, 35, 52, 37, 64);
          });
      break;
    }
    case HAIR_STRAIGHT_BANGS: {
      // The lower edge is nearly level at y 72-73, and the notch at (53, 64) disappears behind the
      // torso.
      const double xy[] = {38.5, 20, 37, 45, 37.5, 72, 46, 73, 53, 64,
                           60,   73, 69, 72, 69.5, 45, 68, 20, 53, 10.5};
      paintShape(
          cr, [&](cairo_t* c) { smoothClosed(c, xy, XY_COUNT(xy)); }, h, 36, 10, 70, 74,
          [&]() {
            sheen(cr, h, 40, 30, 39, 50, 40, 68);
            sheen(cr, h, 66, 30, 67, 50, 66, 68, 0.8, 0.3);
          });
      break;
    }
    case HAIR_BRAIDS: {
      for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? 39 : 67.5;
        // Nine links per side, centred from y 34 to 74. They are 6 high but only 5 apart, so each
        // covers the edge of the one before, and the shift of 0.7 to alternate sides gives the
        // plaited look.
        for (int k = 0; k < 9; ++k) {
          const double y = 34 + k * 5;
          paintShape(
              cr, [&](cairo_t* c) { ellipsePath(c, x + (k % 2 ? 0.7 : -0.7), y, 3.4, 3.0); }, h, x - 3, y - 3,
              x + 3, y + 3);
        }
        paintShape(
            cr, [&](cairo_t* c) { ellipsePath(c, x, 80, 2.2, 1.6); }, paletteColour(side == 0 ? 15 : 9),
            x - 2, 78, x + 2, 82);
      }
      break;
    }
    case HAIR_PONYTAIL: {
      // Tail swinging out behind her right shoulder.
      const double xy[] = {64, 14, 73, 18, 76.5, 30, 75, 46, 77, 58, 73, 66, 70.5, 52, 70, 36, 66, 24};
      paintShape(
          cr, [&](cairo_t* c) { smoothClosed(c, xy, XY_COUNT(xy)); }, h, 64, 14, 77, 66,
          [&]() {
            fold(cr, h, 71, 22, 75, 38, 73, 60);
            sheen(cr, h, 69, 26, 72, 38, 71, 50);
          });
      break;
    }
    case HAIR_CURLS: {
      // Each row is centre x, centre y and radius, from which the box is worked out: {37, 32, 5}
      // spans 32 to 42 across and 27 to 37 down.
      static const double CURLS[][3] = {{37, 32, 5}, {36, 41, 5}, {38, 49, 5}, {69, 32, 5},
                                        {70, 41, 5}, {68, 49, 5}, {43, 52, 4}, {63, 52, 4}};
      for (const auto& c : CURLS)
        paintShape(
            cr, [&](cairo_t* ct) { ellipsePath(ct, c[0], c[1], c[2], c[2]); }, h, c[0] - c[2], c[1] - c[2],
            c[0] + c[2], c[1] + c[2],
            [&]() { sheen(cr, h, c[0] - 2, c[1] - 1, c[0] - 1, c[1] - 3, c[0] + 1, c[1] - 3, 0.8, 0.35); });
      break;
    }
    case HAIR_AFRO: {
      // A round cloud of curls with a softly bumpy edge.
      const PathFn cloud = [](cairo_t* c) {
        // Twenty-four points, 15 degrees apart round (53, 27). Even ones lie at radius 20.4 and
        // odd ones at 19, which makes twelve soft bumps; k = 0 gives (73.4, 27).
        double xy[48];
        for (int k = 0; k < 24; ++k) {
          const double a = k * M_PI / 12, r = k % 2 ? 19.0 : 20.4;
          xy[2 * k] = 53 + std::cos(a) * r;
          xy[2 * k + 1] = 27 + std::sin(a) * r;
        }
        smoothClosed(c, xy, 24);
      };
      paintShape(cr, cloud, h, 33, 7, 73, 47, [&]() {
        for (int k = 0; k < 14; ++k) {
          // Fourteen highlights spread over one turn: the last is at 0.2 + 13 * 0.45 = 6.05, and
          // one more would land at 6.5, almost on top of the first (0.2 + 6.28).
          const double a = k * 0.45 + 0.2;
          const double x = 53 + std::cos(a) * 15, y = 27 + std::sin(a) * 15;
          sheen(cr, h, x - 1.5, y, x, y - 1.8, x + 1.5, y, 0.8, 0.28);
        }
      });
      break;
    }
    // Puffs, bob, bun and pixie have nothing behind the head; paintFrontHair draws all of their
    // hair.
    default:
      break;
  }
}

// Hair over the top of the head, the fringe and anything in front.
void paintFrontHair(cairo_t* cr, const DollLook& l) {
  const Colour& h = l.hair;
  // All ten styles have a case and there is no default, so a style added without one would leave
  // the doll with no front hair.
  switch (l.style) {
    case HAIR_LONG_WAVES: {
      // The outline goes over the crown from one temple to the other and comes back along the
      // fringe. The return points decide how much forehead shows; as hair is painted over the
      // face, going much below y 25 would cover the brows.
      const double xy[] = {37.5, 30, 38,   19,   45, 11.5, 56, 10.5, 65, 14, 68.5, 22,
                           68.5, 32, 65.5, 23.5, 57, 20,   49, 23,   42, 27, 40.5, 36};
      paintShape(
          cr, [&](cairo_t* c) { smoothClosed(c, xy, XY_COUNT(xy)); }, h, 37, 10, 69, 36,
          [&]() {
            sheen(cr, h, 43, 16, 50, 12, 58, 13, 1.2, 0.5);
            fold(cr, h, 57, 14, 55, 18, 50, 22);
          });
      break;
    }
    case HAIR_PONYTAIL: {
      const double xy[] = {38.5, 32, 39, 20, 46, 12.5, 56, 11.5, 64, 14.5,
                           67.5, 23, 68, 32, 64, 24,   53, 20.5, 43, 24};
      paintShape(
          cr, [&](cairo_t* c) { smoothClosed(c, xy, XY_COUNT(xy)); }, h, 38, 11, 68, 32,
          [&]() {
            sheen(cr, h, 44, 16, 52, 13, 60, 15, 1.2, 0.5);
            fold(cr, h, 53, 21, 58, 17, 66, 18);
          });
      // The hair band goes on after the front hair, so it covers the place where the tail from
      // paintBackHair joins the head.
      paintShape(
          cr, [&](cairo_t* c) { ellipsePath(c, 67.5, 17.5, 2.6, 2.6); }, paletteColour(15), 65, 15, 70, 20);
      break;
    }
    case HAIR_PUFFS: {
      for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? 40.5 : 65.5;
        paintShape(
            cr, [&](cairo_t* c) { ellipsePath(c, x, 14.5, 7, 6.5); }, h, x - 7, 8, x + 7, 21,
            [&]() { sheen(cr, h, x - 3, 12, x - 1, 10, x + 2, 11, 0.9, 0.35); });
      }
      // Painted after the puffs, so that the cap of hair hides where they are attached.
      const double xy[] = {39, 30, 40, 20, 47, 14, 59, 14, 66, 20, 67, 30, 63, 23, 53, 20.5, 43, 23};
      paintShape(
          cr, [&](cairo_t* c) { smoothClosed(c, xy, XY_COUNT(xy)); }, h, 39, 14, 67, 30,
          [&]() { sheen(cr, h, 46, 18, 53, 15.5, 60, 18, 1.0, 0.35); });
      break;
    }
    case HAIR_BOB: {
      // The side locks come down to y 43 over the ears and frame the cheeks, which gives the bob
      // its length without a back layer.
      const double xy[] = {37, 40, 37.5, 22, 44, 12.5, 55, 11, 64.5, 14.5, 69, 24, 69.5, 41,
                           64, 43, 65,   30, 60, 22,   52, 25, 45,   23.5, 41, 29, 42,   43};
      paintShape(
          cr, [&](cairo_t* c) { smoothClosed(c, xy, XY_COUNT(xy)); }, h, 37, 11, 70, 43,
          [&]() {
            sheen(cr, h, 42, 17, 49, 13, 57, 13.5, 1.2, 0.5);
            fold(cr, h, 52, 25, 55, 20, 59, 18);
            fold(cr, h, 40, 32, 39, 37, 40.5, 41);
          });
      break;
    }
    case HAIR_STRAIGHT_BANGS: {
      // The return edge stays at y 25-26 between x 46 and 66, just at the brows, which makes the
      // fringe look cut straight.
      const double xy[] = {38.5, 32, 38.5, 20,   45, 12,   56, 11, 65, 14,   68,   22,
                           68,   32, 66,   25.5, 59, 25.5, 53, 25, 46, 25.5, 40.5, 26};
      paintShape(
          cr, [&](cairo_t* c) { smoothClosed(c, xy, XY_COUNT(xy)); }, h, 38, 11, 68, 32,
          [&]() {
            sheen(cr, h, 43, 16, 51, 12.5, 60, 14, 1.2, 0.45);
            fold(cr, h, 48, 20, 48, 23, 48, 25);
            fold(cr, h, 57, 20, 57, 23, 57, 25);
          });
      break;
    }
    case HAIR_BUN: {
      // The bun reaches down to about y 16, while the front hair starts at y 12.5 and is painted
      // next, hiding the bun's base.
      paintShape(
          cr, [&](cairo_t* c) { ellipsePath(c, 55, 10.5, 7.5, 5.8); }, h, 47, 5, 63, 16,
          [&]() { fold(cr, h, 50, 9, 55, 13, 61, 9); });
      const double xy[] = {38.5, 31, 39.5, 20, 46, 13.5, 56, 12.5, 64.5, 15, 67.5,
                           22,   68, 31,   64, 23, 57,   21, 50,   22.5, 44, 24};
      paintShape(
          cr, [&](cairo_t* c) { smoothClosed(c, xy, XY_COUNT(xy)); }, h, 38, 12, 68, 31,
          [&]() { sheen(cr, h, 45, 17, 52, 14, 59, 15.5, 1.1, 0.45); });
      // A loose wisp by her cheek.
      cairo_save(cr);
      // The wisp is an open line with no fill, so it takes the hair's outline shade. The save and
      // restore around it keep its line width from reaching later shapes.
      setSource(cr, outlineOf(h));
      cairo_set_line_width(cr, 1.0);
      cairo_move_to(cr, 40.5, 27);
      cairo_curve_to(cr, 38.5, 32, 41, 36, 39.5, 40);
      cairo_stroke(cr);
      cairo_restore(cr);
      break;
    }
    case HAIR_BRAIDS: {
      const double xy[] = {38, 36,   38.5, 20, 45, 12, 56,   11, 65,   14,   68.5,
                           21, 68.5, 36,   65, 25, 57, 19.5, 48, 20.5, 41.5, 25};
      paintShape(
          cr, [&](cairo_t* c) { smoothClosed(c, xy, XY_COUNT(xy)); }, h, 38, 11, 69, 36,
          [&]() {
            // Six partings fan out slightly, because the lower points step wider than the upper
            // ones. The first runs from (43, 13) to (41.5, 22), the last from (63, 13) to (64,
            // 22).
            for (int k = 0; k < 6; ++k)
              fold(cr, h, 43 + k * 4, 13, 42 + k * 4.2, 17, 41.5 + k * 4.5, 22, 0.7, 0.5);
            sheen(cr, h, 45, 15, 52, 12.5, 60, 14.5, 1.0, 0.35);
          });
      break;
    }
    case HAIR_PIXIE: {
      // The uneven return edge, between y 21 and 25.5, makes the short tufts of the fringe.
      const double xy[] = {38.5, 29, 39, 19, 45, 12,   55, 10.5, 64, 13,   68, 20,
                           68,   28, 65, 24, 60, 24.5, 55, 21,   48, 25.5, 43, 24};
      paintShape(
          cr, [&](cairo_t* c) { smoothClosed(c, xy, XY_COUNT(xy)); }, h, 38, 10, 68, 29,
          [&]() {
            fold(cr, h, 46, 15, 50, 19, 53, 21);
            fold(cr, h, 58, 14, 60, 18, 61, 23);
            sheen(cr, h, 44, 15, 50, 11.5, 58, 12, 1.1, 0.6);
          });
      break;
    }
    case HAIR_CURLS: {
      // Centre and radius, as in CURLS above. Rows are painted in order, so a later curl lies over
      // its neighbours; reordering them changes which ones are in front.
      static const double TOP[][3] = {{43, 17, 6}, {51, 13, 6.5}, {60, 14, 6}, {66, 21, 5},
                                      {40, 25, 5}, {67, 28, 4.5}, {39, 33, 4}};
      for (const auto& c : TOP)
        paintShape(
            cr, [&](cairo_t* ct) { ellipsePath(ct, c[0], c[1], c[2], c[2]); }, h, c[0] - c[2], c[1] - c[2],
            c[0] + c[2], c[1] + c[2],
            [&]() {
              sheen(cr, h, c[0] - 2.5, c[1] - 1, c[0] - 1, c[1] - 3.5, c[0] + 1.5, c[1] - 3, 0.8, 0.4);
            });
      break;
    }
    case HAIR_AFRO: {
      // The hairline over the forehead, soft and rounded.
      const double xy[] = {39, 28, 41, 19, 48, 15, 58, 15, 65, 19, 67, 28, 62, 22.5, 53, 21, 44, 22.5};
      // The head hides the middle of the cloud from paintBackHair, so this piece brings the hair
      // back over the forehead and joins it to the rim.
      paintShape(
          cr, [&](cairo_t* c) { smoothClosed(c, xy, XY_COUNT(xy)); }, h, 39, 15, 67, 28);
      break;
    }
  }
}

// ---- face ----------------------------------------------------------------

void paintFace(cairo_t* cr, const DollLook& l) {
  // The skin's own outline shade draws the nose and is mixed into the brows, so both suit light
  // and dark skins alike.
  const Colour line = outlineOf(l.skin);
  // Blush.
  for (int side = 0; side < 2; ++side) {
    const double x = side == 0 ? 45 : 61;
    // The gradient fades to nothing at radius 3.6, the same radius as the arc filled below, so the
    // blush has no visible rim. Change both together.
    cairo_pattern_t* blush = cairo_pattern_create_radial(x, 35.5, 0, x, 35.5, 3.6);
    const Colour b = mix(l.skin, rgb(250, 110, 130), 0.55);
    cairo_pattern_add_color_stop_rgba(blush, 0, b.r, b.g, b.b, 0.7);
    cairo_pattern_add_color_stop_rgba(blush, 1, b.r, b.g, b.b, 0);
    cairo_set_source(cr, blush);
    cairo_arc(cr, x, 35.5, 3.6, 0, 2 * M_PI);
    cairo_fill(cr);
    // cairo counts references and the context holds its own while the pattern is its source, so
    // ours can be given up here. Without this every doll drawn would leak two patterns.
    cairo_pattern_destroy(blush);
  }
  if (l.freckles) {
    setSource(cr, mix(l.skin, rgb(170, 90, 50), 0.5));
    static const double DOTS[][2] = {{44, 33.5}, {46, 34.5}, {45, 35.8}, {60, 34.5}, {62, 33.5}, {61, 35.8}};
    for (const auto& d : DOTS) {
      // Starts each dot as a separate subpath; otherwise cairo_arc would draw a line from the
      // previous dot to this one, and the single fill below would paint slivers between them.
      cairo_new_sub_path(cr);
      cairo_arc(cr, d[0], d[1], 0.45, 0, 2 * M_PI);
    }
    cairo_fill(cr);
  }
  // Eyes: white, iris, sparkle, lashes.
  for (int side = 0; side < 2; ++side) {
    const double x = side == 0 ? 47.5 : 58.5;
    // The eye is built up from back to front. Each cairo_fill clears the path, so the next ellipse
    // starts afresh and need not reset it.
    ellipsePath(cr, x, 30.5, 2.6, 2.2);
    setSource(cr, rgb(255, 255, 255));
    cairo_fill(cr);
    // Iris and pupil are moved 0.2 to the right in both eyes, and the highlight 0.5 to the left.
    // They are not mirrored, so that both eyes look the same way and catch the same light.
    ellipsePath(cr, x + 0.2, 30.7, 1.75, 2.0);
    setSource(cr, l.eyes);
    cairo_fill(cr);
    ellipsePath(cr, x + 0.2, 30.9, 0.95, 1.1);
    setSource(cr, rgb(30, 22, 34));
    cairo_fill(cr);
    ellipsePath(cr, x - 0.5, 29.9, 0.55, 0.55);
    setSource(cr, rgb(255, 255, 255));
    cairo_fill(cr);
    setSource(cr, rgb(40, 28, 40));
    cairo_set_line_width(cr, 0.9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x - 2.9, 30.4);
    cairo_curve_to(cr, x - 1.8, 27.9, x + 1.8, 27.9, x + 2.9, 30.0);
    cairo_stroke(cr);
    const double out = side == 0 ? -1 : 1;  // lash flick at the outer corner
    // Only the flick is mirrored. It ends at x 43.8 on one eye (47.5 - 3.7) and x 62.2 on the
    // other (58.5 + 3.7), the outermost points of the face that dollFaceBox relies on.
    cairo_move_to(cr, x + 2.7 * out, 30.1);
    cairo_line_to(cr, x + 3.7 * out, 28.9);
    cairo_stroke(cr);
    // Brow.
    setSource(cr, mix(outlineOf(l.hair), line, 0.3));
    cairo_set_line_width(cr, 0.8);
    cairo_move_to(cr, x - 2.3, 26.4);
    cairo_curve_to(cr, x - 1, 25.4, x + 1, 25.3, x + 2.4, 26.0);
    cairo_stroke(cr);
  }
  // Nose and smile.
  setSource(cr, line);
  cairo_set_line_width(cr, 0.7);
  cairo_move_to(cr, 53.3, 33.2);
  cairo_curve_to(cr, 54.2, 34.3, 53.8, 35.0, 52.8, 35.0);
  cairo_stroke(cr);
  const Colour lips = mix(rgb(220, 70, 100), l.skin, 0.25);
  cairo_move_to(cr, 50.2, 37.6);
  // The first curve sags towards y 40.4 and the second returns by way of y 38.5, so the two
  // enclose a thin crescent for the lips.
  cairo_curve_to(cr, 51.5, 40.4, 55, 40.4, 56.2, 37.6);
  cairo_curve_to(cr, 54.5, 38.5, 52, 38.5, 50.2, 37.6);
  setSource(cr, lips);
  // Keeps the path, since the stroke below outlines the same crescent.
  cairo_fill_preserve(cr);
  setSource(cr, outlineOf(lips));
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
}

// ---- underwear -----------------------------------------------------------

const double BRIEFS[] = {40.5, 104,   53.5, 105, 66.5, 104,   66.5, 110,
                         60,   114.5, 54,   119, 47,   114.5, 39.5, 110};

// Used by paintUnderwear and by fillDollPart, so the filled area cannot drift from the painted
// one. It clears the current path first, so nothing can be combined with it beforehand.
void braPath(cairo_t* cr) {
  cairo_new_path(cr);
  const double xy[] = {42.5, 69, 47,   66, 52, 67.4, 54, 69.2, 56,   67.4,
                       61,   66, 65.8, 69, 66, 76.5, 54, 77.5, 42.5, 76.5};
  smoothClosed(cr, xy, XY_COUNT(xy));
}

// Shared in the same way as braPath. The lowest point, (54, 119), lies 1 below the torso's, so the
// cloth covers the torso's bottom edge.
void briefsPath(cairo_t* cr) {
  cairo_new_path(cr);
  smoothClosed(cr, BRIEFS, XY_COUNT(BRIEFS));
}

void paintUnderwear(cairo_t* cr, const DollLook& l) {
  const Colour u = l.underwear;
  // Straps first, so the cups cover their ends.
  cairo_save(cr);
  setSource(cr, shade(u, -0.15));
  cairo_set_line_width(cr, 1.3);
  cairo_move_to(cr, 46, 62.5);
  cairo_line_to(cr, 46.6, 67);
  // A second move_to starts the other strap as its own line, and one stroke paints both. They end
  // at y 67, just inside the top edge of the cups.
  cairo_move_to(cr, 62, 62.5);
  cairo_line_to(cr, 61.4, 67);
  cairo_stroke(cr);
  cairo_restore(cr);
  paintShape(cr, braPath, u, 42, 66, 66, 78, [&]() {
    fold(cr, u, 54, 69.5, 54, 73, 54, 77.5, 0.8, 0.4);
    sheen(cr, u, 45, 69, 47, 67.5, 50, 68.2, 0.9, 0.6);
    sheen(cr, u, 57, 68.5, 59, 67.5, 62, 68.2, 0.9, 0.5);
    stitches(cr, u, 43, 75, 65.5, 75);
  });
  // A little bow at the centre.
  paintShape(
      cr, [](cairo_t* c) { ellipsePath(c, 54, 69.6, 1.3, 1.0); }, shade(u, 0.3), 53, 68.5, 55, 71);
  paintShape(cr, briefsPath, u, 40, 104, 66, 119, [&]() {
    stitches(cr, u, 41, 106, 66, 106);
    sheen(cr, u, 43, 108, 46, 112, 50, 115, 0.9, 0.45);
  });
}

// Later shapes cover the ends of earlier ones, so the order of the calls is part of the drawing.
// Back hair has to be first, or it would lie over the shoulders.
void paintBody(cairo_t* cr, const DollLook& l) {
  paintBackHair(cr, l);
  const Colour& s = l.skin;
  // Legs and feet.
  paintSkin(
      cr, l, [](cairo_t* c) { pathOf(c, LEFT_LEG, XY_COUNT(LEFT_LEG)); }, 29, 110, 54, 182,
      [&]() {
        fold(cr, s, 40, 140, 41, 144, 43, 147, 0.7, 0.3);
        sheen(cr, s, 37.5, 120, 36.5, 140, 34, 165, 1.1, 0.35);
      });
  paintSkin(
      cr, l, [](cairo_t* c) { pathOf(c, RIGHT_LEG, XY_COUNT(RIGHT_LEG)); }, 53, 110, 68, 182,
      [&]() { fold(cr, s, 59, 141, 61, 144, 63, 146, 0.7, 0.3); });
  // The feet follow the legs so that their upper edge hides the cut-off ankles.
  paintSkin(
      cr, l, [](cairo_t* c) { pathOf(c, LEFT_FOOT, XY_COUNT(LEFT_FOOT)); }, 18, 180, 38, 202,
      [&]() { sheen(cr, s, 24, 196, 27, 194, 31, 193, 0.9, 0.4); });
  paintSkin(
      cr, l, [](cairo_t* c) { pathOf(c, RIGHT_FOOT, XY_COUNT(RIGHT_FOOT)); }, 60, 180, 85, 202,
      [&]() { sheen(cr, s, 68, 193, 73, 195, 78, 197, 0.9, 0.4); });
  // Neck, arm, torso.
  paintSkin(
      cr, l,
      [](cairo_t* c) {
        // A plain four-cornered shape is enough here: its top at y 38 ends up under the chin and
        // its bottom at y 54 under the torso, so the corners do not show.
        cairo_new_path(c);
        cairo_move_to(c, 49, 38);
        cairo_line_to(c, 57.5, 38);
        cairo_line_to(c, 58, 54);
        cairo_line_to(c, 48.5, 54);
        cairo_close_path(c);
      },
      48, 38, 58, 54, [&]() { fold(cr, s, 49, 44, 53, 47.5, 57.5, 44, 1.6, 0.35); });
  // Painted before the torso, which then overlaps the inner side of the upper arm, so the arm
  // seems to hang from the shoulder.
  paintSkin(
      cr, l, [](cairo_t* c) { pathOf(c, ARM, XY_COUNT(ARM)); }, 30, 58, 43, 114,
      [&]() { sheen(cr, s, 37.5, 64, 36.5, 80, 35, 95, 1.0, 0.35); });
  // The hand, relaxed, thumb forward, fingers curled a little.
  paintSkin(
      cr, l, [](cairo_t* c) { pathOf(c, HAND, XY_COUNT(HAND)); }, 29, 111, 37, 123,
      [&]() {
        fold(cr, s, 30.6, 118.5, 31.6, 120.5, 33.4, 121.2, 0.6, 0.35);
        fold(cr, s, 31.2, 116.2, 32.2, 118, 34, 118.6, 0.5, 0.3);
      });
  // Comes after the hand so that the thumb lies across it.
  paintSkin(
      cr, l, [](cairo_t* c) { pathOf(c, THUMB, XY_COUNT(THUMB)); }, 34, 113, 37.5, 119);
  // Covers the lower end of the neck, the inner edge of the arm and the tops of the legs, which
  // start at y 108.
  paintSkin(
      cr, l, [](cairo_t* c) { pathOf(c, TORSO, XY_COUNT(TORSO)); }, 40, 52, 67, 118,
      [&]() {
        fold(cr, s, 46, 57.5, 50, 59, 52, 58.5, 0.7, 0.3);
        fold(cr, s, 56, 58.5, 58, 59, 62, 57.5, 0.7, 0.3);
        fold(cr, s, 53.5, 92, 53.7, 94, 53.5, 96, 0.8, 0.45);
        sheen(cr, s, 43, 62, 42.5, 80, 45, 96, 1.2, 0.3);
      });
  // Has to follow the torso, which would otherwise paint over it.
  paintUnderwear(cr, l);
  // Head with ears.
  for (int side = 0; side < 2; ++side) {
    // The ears are centred almost on the edge of the head, which is painted next and covers their
    // inner halves.
    const double x = side == 0 ? 39.8 : 66.2;
    paintSkin(
        cr, l,
        [=](cairo_t* c) {
          cairo_new_path(c);
          ellipsePath(c, x, 31, 2.4, 3.4);
        },
        x - 2, 28, x + 2, 34);
  }
  paintSkin(
      cr, l,
      [](cairo_t* c) {
        cairo_new_path(c);
        const double xy[] = {53, 12.5, 63, 15.5, 66.6, 25, 65.5, 35, 60, 42,
                             53, 44.5, 46, 42,   40.5, 35, 39.4, 25, 43, 15.5};
        smoothClosed(c, xy, XY_COUNT(xy));
      },
      40, 12, 67, 44);
  // The face comes before the front hair so that fringe and side locks can fall over it.
  paintFace(cr, l);
  paintFrontHair(cr, l);
}

}  // namespace

// (left, top) is the corner of the figure's box, and everything below is drawn relative to it. Any
// doll_index is accepted, since look wraps it. The outer save and restore give the caller back its
// own origin and drawing settings.
void drawDollFigure(cairo_t* cr, int doll_index, double left, double top) {
  cairo_save(cr);
  cairo_translate(cr, left, top);
  // A soft shadow on the floor under her feet.
  cairo_save(cr);
  cairo_translate(cr, 52, 201.5);
  // Flattens a unit circle and its gradient together into a shadow reaching from x 16 to 88 and
  // from y 198.9 to 204.1.
  cairo_scale(cr, 36, 2.6);
  cairo_pattern_t* floor = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(floor, 0, PLUM.r, PLUM.g, PLUM.b, 0.28);
  cairo_pattern_add_color_stop_rgba(floor, 1, PLUM.r, PLUM.g, PLUM.b, 0);
  cairo_set_source(cr, floor);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(floor);
  // Ends the shadow's scale before the body is painted; if it stayed, the figure would be
  // stretched 36 times across.
  cairo_restore(cr);
  paintBody(cr, look(doll_index));
  cairo_restore(cr);
}

// Sets no colour of its own: the area is filled with whatever source the caller has set on cr.
// With the same left and top as drawDollFigure it lands exactly on that figure.
void fillDollPart(cairo_t* cr, DollPart part, double left, double top) {
  cairo_save(cr);
  cairo_translate(cr, left, top);
  cairo_new_path(cr);
  switch (part) {
    case DOLL_PART_BRA:
      braPath(cr);
      break;
    case DOLL_PART_BRIEFS:
      briefsPath(cr);
      break;
    case DOLL_PART_FEET:
      // The soles and toes: the part of the feet every shoe must hide.
      cairo_rectangle(cr, 22, 199.5, 13, 2);
      // The first strip mirrored about x 48.6, like the feet: x 22 to 35 becomes 62.2 to 75.2.
      cairo_rectangle(cr, 62.2, 199.5, 13, 2);
      break;
    case DOLL_PART_CROWN:
      ellipsePath(cr, 53, 14, 4, 1.2);
      break;
    case DOLL_PART_HAND:
      // Spans x 30.3 to 35.3 and y 116.5 to 121.5, well within the HAND outline.
      ellipsePath(cr, 32.8, 119, 2.5, 2.5);
      break;
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

// The edges are rounded outwards to whole units, so lashes at 43.8 and 62.2 give 43 and 63. They
// are written by hand and have to follow when paintFace or the head outline changes. The box is in
// figure coordinates, without the left and top given to drawDollFigure.
DollFaceBox dollFaceBox(int /*doll_index*/) {
  // All ten share the pose and the face (paintFace): brows from y 25.2,
  // lashes from x 43.8 to 62.2, chin at y 44.5.
  return DollFaceBox{43, 25, 63, 45};
}
