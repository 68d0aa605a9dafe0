/*
 * Lists the power-up sheets and draws the icon for each kind. powerUpPictures filters the clothing
 * sheet table down to its other entries and gives each one a kind, and drawPowerUp takes that kind
 * and hands over to one drawing function. Those functions paint with fixed coordinates from the
 * cell's top-left corner, so placing or scaling an icon is done through cr's transform beforehand.
 * Each icon is built back to front, and reordering its shapes changes what covers what.
 */
#include "PowerUpPictures.h"

#include <cmath>
#include <vector>

#include "ClothingPaint.h"
#include "ClothingSheetTable.h"
#include "Style.h"

// Builds the list on the first call and keeps it in a static vector that is not changed
// afterwards, so the returned pointer stays valid between calls and must not be freed. Entries
// keep the order of the sheet table.
const PowerUpPicture* powerUpPictures(int& count) {
  static const std::vector<PowerUpPicture> pictures = [] {
    std::vector<PowerUpPicture> found;
    for (const clothing_table::sheet_type& sheet : clothing_table::SHEETS) {
      if (sheet.item == clothing_table::SHEET_CLOTHING) continue;
      // The kind is the item's distance from SHEET_BLEACH, so bleach gives 0 and the next item
      // gives 1, POWER_UP_SCISSORS. The table's item constants must therefore run in the same
      // order as PowerUpKind, without gaps; the cast does not check this.
      const PowerUpKind kind = static_cast<PowerUpKind>(sheet.item - clothing_table::SHEET_BLEACH);
      found.push_back({kind, sheet.file, sheet.sheet_width, sheet.sheet_height, sheet.width, sheet.height});
    }
    return found;
  }();
  count = static_cast<int>(pictures.size());
  return pictures.data();
}

namespace {

// The cap ends at y 9 and the jug starts at 8.5, so the jug, painted second, overlaps the cap's
// lower edge and leaves no gap at the neck.
void bleachBottle(cairo_t* cr) {
  const Colour bottle = rgb(246, 248, 252);
  const Colour cap = rgb(40, 110, 220);
  // Cap.
  paintShape(
      cr, [](cairo_t* c) { roundedRectangle(c, 10.5, 1.5, 11, 7.5, 1.8); }, cap, 10, 1, 22, 9,
      [&]() {
        for (int k = 0; k < 4; ++k)
          fold(cr, cap, 12.5 + k * 2.3, 2.5, 12.5 + k * 2.3, 5, 12.5 + k * 2.3, 8, 0.6, 0.5);
        sheen(cr, cap, 12, 3, 12, 5, 12, 7.5, 0.9, 0.6);
      });
  // Jug with a hollow handle on its right.
  paintShape(
      cr,
      [](cairo_t* c) {
        const double body[] = {12, 8.5,  20, 8.5,  21.5, 13, 27.5, 16, 30, 22, 30,   46,
                               27, 49.5, 5,  49.5, 2,    46, 2,    24, 5,  17, 10.5, 13};
        smoothClosed(c, body, XY_COUNT(body));
        // The hole is a second outline in the same path as the body. Under the even-odd rule a
        // point inside both outlines counts as outside, so the handle stays see-through whichever
        // way the points run.
        const double hole[] = {22, 19, 26.5, 21, 27, 29, 23.5, 29.5, 22.5, 24};
        smoothClosed(c, hole, XY_COUNT(hole));
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
      },
      bottle, 2, 8, 30, 50,
      [&]() {
        sheen(cr, bottle, 5.5, 26, 5, 36, 6, 45, 1.6, 0.9);
        fold(cr, bottle, 27, 32, 28, 40, 27, 47, 1.2, 0.3);
      });
  // Label with a drop and a sparkle.
  paintShape(
      cr, [](cairo_t* c) { roundedRectangle(c, 5, 30, 19.5, 14, 2.5); }, rgb(120, 190, 250), 5, 30, 24, 44);
  paintShape(
      cr,
      [](cairo_t* c) {
        // The drop is mirrored about x 14.5, with its sides at 10.5 and 18.5, so a change to one
        // side needs the same change on the other.
        cairo_move_to(c, 14.5, 32.2);
        cairo_curve_to(c, 17, 36, 18.5, 37.5, 18.5, 39.2);
        cairo_curve_to(c, 18.5, 41.5, 16.5, 42.6, 14.5, 42.6);
        cairo_curve_to(c, 12.5, 42.6, 10.5, 41.5, 10.5, 39.2);
        cairo_curve_to(c, 10.5, 37.5, 12, 36, 14.5, 32.2);
        cairo_close_path(c);
      },
      rgb(255, 255, 255), 10, 32, 19, 43);
  drawSparkle(cr, 22, 33.5, 2.6, rgb(255, 255, 255));
}

void scissors(cairo_t* cr) {
  const Colour steel = rgb(206, 214, 228);
  const Colour grip = rgb(238, 82, 140);
  // Two blades opening to the right from the pivot at (21, 16).
  paintShape(
      cr,
      [](cairo_t* c) {
        const double xy[] = {18, 17.5, 22, 13.5, 47.5, 2.5, 46.5, 5, 24, 18.5};
        smoothClosed(c, xy, XY_COUNT(xy));
      },
      steel, 18, 2, 48, 19, [&]() { sheen(cr, steel, 24, 14.5, 34, 9.5, 45, 4, 0.9, 0.9); });
  paintShape(
      cr,
      [](cairo_t* c) {
        const double xy[] = {18, 14.5, 24, 13.5, 46.5, 27, 47.5, 29.5, 22, 18.5};
        smoothClosed(c, xy, XY_COUNT(xy));
      },
      shade(steel, -0.08), 18, 13, 48, 30, [&]() { sheen(cr, steel, 24, 16.5, 34, 22, 44, 27.5, 0.8, 0.7); });
  // Finger loops.
  const PathFn loop = [](cairo_t* c) {
    const double upper[] = {19, 13.5, 13, 5, 6, 2.5, 1.5, 6.5, 3, 12, 10, 14};
    const double lower[] = {19, 18.5, 13, 27, 6, 29.5, 1.5, 25.5, 3, 20, 10, 18};
    smoothClosed(c, upper, XY_COUNT(upper));
    smoothClosed(c, lower, XY_COUNT(lower));
    // These two ellipses lie inside the loops and become the finger holes through the even-odd
    // rule set below.
    ellipsePath(c, 7, 7.8, 3.2, 2.6);
    ellipsePath(c, 7, 24.2, 3.2, 2.6);
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
  };
  paintShape(cr, loop, grip, 1, 2, 20, 30, [&]() {
    sheen(cr, grip, 4, 4.5, 8, 3.5, 12, 5, 1.0, 0.6);
    sheen(cr, grip, 4, 21.5, 8, 20, 12, 21, 1.0, 0.5);
  });
  // The pivot goes on last because it has to cover the place where both blades and the loops meet.
  paintShape(
      cr, [](cairo_t* c) { ellipsePath(c, 21, 16, 2.2, 2.2); }, rgb(250, 210, 90), 19, 14, 23, 18);
}

// A slanted white band across the card, from top_x at the top edge to
// bottom_x at the bottom edge.
void shineBand(cairo_t* cr, double top_x, double bottom_x, double width, double alpha) {
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  cairo_move_to(cr, top_x, 1);
  cairo_line_to(cr, top_x + width, 1);
  cairo_line_to(cr, bottom_x + width, 27);
  cairo_line_to(cr, bottom_x, 27);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void creditCard(cairo_t* cr) {
  const Colour platinum = rgb(214, 220, 232);
  cairo_save(cr);
  paintShape(
      cr, [](cairo_t* c) { roundedRectangle(c, 1, 1, 43, 26, 3.5); }, platinum, 1, 1, 44, 27,
      [&]() {
        // Diagonal shine bands.
        cairo_save(cr);
        // Both bands move 12 units left from top to bottom (18 to 6, 29 to 17), which keeps them
        // parallel.
        shineBand(cr, 18, 6, 8, 0.55);
        shineBand(cr, 29, 17, 3, 0.35);
        cairo_restore(cr);
        fold(cr, platinum, 2, 21, 22, 21, 43, 21, 3.0, 0.25);
      });
  // Gold chip with its contacts.
  const Colour gold = rgb(246, 196, 80);
  paintShape(
      cr, [](cairo_t* c) { roundedRectangle(c, 6, 8, 8.5, 6.5, 1.4); }, gold, 6, 8, 14.5, 14.5,
      [&]() {
        fold(cr, gold, 6, 11.2, 10, 11.2, 14.5, 11.2, 0.6, 0.6);
        fold(cr, gold, 10.2, 8, 10.2, 11, 10.2, 14.5, 0.6, 0.6);
      });
  // Card number as raised dots, then the owner's line.
  cairo_set_source_rgba(cr, PLUM.r, PLUM.g, PLUM.b, 0.65);
  for (int group = 0; group < 4; ++group)
    for (int k = 0; k < 4; ++k) {
      // Without a new sub-path, cairo would join each arc to the end of the previous one with a
      // straight line. All sixteen dots collect in one path and are filled together.
      cairo_new_sub_path(cr);
      // Groups start 9 apart and dots 1.9 apart, so the last dot is centred at 6.5 + 27 + 5.7 =
      // 39.2, inside the card's right edge at 44.
      cairo_arc(cr, 6.5 + group * 9 + k * 1.9, 18.2, 0.65, 0, 2 * M_PI);
    }
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.0);
  cairo_move_to(cr, 6.5, 22.5);
  cairo_line_to(cr, 20, 22.5);
  cairo_stroke(cr);
  // Two overlapping rings, the network's mark, in pink and gold.
  cairo_set_source_rgba(cr, 238 / 255.0, 82 / 255.0, 140 / 255.0, 0.85);
  cairo_arc(cr, 35, 21.5, 3.3, 0, 2 * M_PI);
  cairo_fill(cr);
  // The discs have radius 3.3 and centres 4 apart, so they overlap between x 35.7 and 38.3, where
  // the alpha of 0.85 lets some pink show through the gold.
  cairo_set_source_rgba(cr, 250 / 255.0, 190 / 255.0, 60 / 255.0, 0.85);
  cairo_arc(cr, 39, 21.5, 3.3, 0, 2 * M_PI);
  cairo_fill(cr);
  drawSparkle(cr, 38, 6.5, 3.2, rgb(255, 255, 255));
  cairo_restore(cr);
}

void giftBox(cairo_t* cr) {
  const Colour paper = rgb(96, 208, 188);
  const Colour ribbon = rgb(238, 82, 140);
  // Box and lid.
  paintShape(
      cr, [](cairo_t* c) { roundedRectangle(c, 4, 18, 33, 19, 1.5); }, paper, 4, 18, 37, 37,
      [&]() {
        cairo_save(cr);
        Colour dot = shade(paper, 0.55);
        setSource(cr, dot);
        for (int row = 0; row < 4; ++row)
          for (int k = 0; k < 7; ++k) {
            cairo_new_sub_path(cr);
            // Odd rows shift by 2.5, half the spacing of 5, to stagger the dots. The first row at
            // y 21 just clears the lid, which is painted later and reaches down to y 20.
            cairo_arc(cr, 6 + k * 5 + (row % 2) * 2.5, 21 + row * 4.5, 0.9, 0, 2 * M_PI);
          }
        cairo_fill(cr);
        cairo_restore(cr);
      });
  paintShape(
      cr, [](cairo_t* c) { roundedRectangle(c, 2, 12, 37, 8, 1.5); }, shade(paper, 0.1), 2, 12, 39, 20,
      [&]() { sheen(cr, paper, 4, 14, 15, 13.8, 26, 14, 1.0, 0.5); });
  // Ribbon across lid and box.
  paintShape(
      cr, [](cairo_t* c) { cairo_rectangle(c, 17.5, 12, 6, 25); }, ribbon, 17.5, 12, 23.5, 37,
      [&]() { sheen(cr, ribbon, 19, 13, 19, 25, 19, 36, 0.9, 0.5); });
  // Bow: two loops and two tails.
  paintShape(
      cr,
      [](cairo_t* c) {
        // The loops mirror each other about x 20.5, the middle of the ribbon (17.5 + 6 / 2), and
        // both start at (20.5, 12), where the knot painted afterwards hides the join.
        const double l[] = {20.5, 12, 12, 3.5, 8.5, 7, 10.5, 12};
        const double r[] = {20.5, 12, 29, 3.5, 32.5, 7, 30.5, 12};
        smoothClosed(c, l, XY_COUNT(l));
        smoothClosed(c, r, XY_COUNT(r));
      },
      ribbon, 8, 3, 33, 13,
      [&]() {
        fold(cr, ribbon, 12, 8, 15, 9, 19, 11.5, 0.8, 0.5);
        fold(cr, ribbon, 29, 8, 26, 9, 22, 11.5, 0.8, 0.5);
      });
  paintShape(
      cr, [](cairo_t* c) { ellipsePath(c, 20.5, 11.5, 2.8, 2.4); }, ribbon, 18, 9, 23, 14);
  drawSparkle(cr, 34.5, 24, 2.6, rgb(255, 255, 255));
}

}  // namespace

// The save and restore keep the colours, line widths and fill rule set by the icons from leaking
// into the caller's drawing. A value outside the four kinds draws nothing.
void drawPowerUp(cairo_t* cr, PowerUpKind kind) {
  cairo_save(cr);
  switch (kind) {
    case POWER_UP_BLEACH:
      bleachBottle(cr);
      break;
    case POWER_UP_SCISSORS:
      scissors(cr);
      break;
    case POWER_UP_CREDIT_CARD:
      creditCard(cr);
      break;
    case POWER_UP_GIFT_BOX:
      giftBox(cr);
      break;
  }
  cairo_restore(cr);
}
