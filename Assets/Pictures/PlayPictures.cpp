// The play screen: the boutique background, the shopping bag, the banners,
// the hint pointer and the colour-name strip.
#include <cmath>
#include <string>

#include "Decor.h"
#include "DollFigures.h"
#include "Palette.h"
#include "PictureSteps.h"
#include "PlayScreenTable.h"
#include "ScreenLayout.h"
#include "Style.h"

namespace {

// Where the game puts things on the play screen (window pixels).
using play_table::DOLL_LEFTS;
using play_table::LEVEL_BOX;
using play_table::SCORE_BOX;
using play_table::SHELF;
using play_table::SHELF_LEFTS;
const auto& DOLL_TOPS = play_table::DOLL_ROW_TOPS;
static_assert(play_table::DOLL_WIDTH == DOLL_FIGURE_WIDTH && play_table::DOLL_HEIGHT == DOLL_FIGURE_HEIGHT,
              "the dolls fill their rectangles");
// The item slot's frame around the pieces' start positions.
const ScreenBox SLOT = {191, 16, 81, 81};
// Six-digit scores start at x 48, left of the score box.
const int SCORE_PANEL_LEFT = 44;

// The wooden shelf unit: six compartments whose boards' top surface is at y 97.
void drawShelves(cairo_t* cr) {
  const double left = SHELF_LEFTS[0] - 6, right = SHELF_LEFTS[5] + SHELF.w + 6;
  const double top = SHELF.y - 10, board = SHELF.y + SHELF.h;
  drawSoftShadow(cr, left, top, right - left, board + 10 - top, 6);
  cairo_rectangle(cr, left, top, right - left, board + 10 - top);
  fillAndOutline(cr, WOOD_DEEP, OUTLINE);
  for (int i = 0; i < 6; ++i) {
    const double x = SHELF_LEFTS[i];
    cairo_rectangle(cr, x, SHELF.y, SHELF.w, SHELF.h);
    cairo_pattern_t* back = cairo_pattern_create_radial(x + 40, SHELF.y + 30, 5, x + 40, SHELF.y + 40, 70);
    cairo_pattern_add_color_stop_rgb(back, 0, 1, 0.97, 0.95);
    cairo_pattern_add_color_stop_rgb(back, 1, 0.96, 0.84, 0.86);
    cairo_set_source(cr, back);
    cairo_fill(cr);
    // Inner shadow under the top of the compartment.
    fillGradientRect(cr, x, SHELF.y, SHELF.w, 8, rgb(200, 150, 150), rgb(250, 228, 230));
    cairo_rectangle(cr, x + 0.5, SHELF.y + 0.5, SHELF.w - 1, SHELF.h - 1);
    cairo_set_source_rgba(cr, PLUM.r, PLUM.g, PLUM.b, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // The board the items stand on, its top surface exactly at y 97.
  cairo_rectangle(cr, left - 2, board, right - left + 4, 9);
  fillGradientAndOutline(cr, board, board + 9, Colour{0.98, 0.78, 0.58, 1}, WOOD, 2);
  // The crown moulding with a little heart per compartment.
  cairo_rectangle(cr, left - 2, top - 4, right - left + 4, 10);
  fillAndOutline(cr, PINK, 2);
  for (int i = 0; i < 6; ++i) {
    heartPath(cr, SHELF_LEFTS[i] + 40, top + 1, 3.5);
    setSource(cr, Colour{1, 1, 1, 0.9});
    cairo_fill(cr);
  }
}

// The display box for the offered item.
void drawItemSlot(cairo_t* cr) {
  const double x = SLOT.x, y = SLOT.y, w = SLOT.w, h = SLOT.h;
  drawSoftShadow(cr, x - 6, y - 6, w + 12, h + 12, 12);
  roundedRectangle(cr, x - 6, y - 6, w + 12, h + 12, 12);
  fillGradientAndOutline(cr, y - 6, y + h + 6, Colour{1, 0.9, 0.5, 1}, GOLD_DEEP, OUTLINE);
  roundedRectangle(cr, x, y, w, h, 7);
  cairo_pattern_t* glow = cairo_pattern_create_radial(x + w / 2, y + h / 2, 4, x + w / 2, y + h / 2, w * 0.7);
  cairo_pattern_add_color_stop_rgb(glow, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(glow, 1, 0.93, 0.96, 1.0);
  fillPatternAndOutline(cr, glow, 1.5);
  // "New!" tag hanging on the frame.
  cairo_save(cr);
  cairo_translate(cr, x - 2, y + 8);
  cairo_rotate(cr, -0.35);
  roundedRectangle(cr, -14, -8, 30, 16, 5);
  fillAndOutline(cr, PINK, 2);
  drawText(cr, "New!", Font{FACE_ROUND, 10.5, true}, 1, 4, ALIGN_CENTRE, Colour{1, 1, 1, 1});
  cairo_restore(cr);
}

// A pink drape on the right margin, tied back with a gold rope.
void drawCurtain(cairo_t* cr) {
  const double left = 757, right = 812, tie = 300;
  cairo_move_to(cr, left + 10, -4);
  cairo_line_to(cr, right, -4);
  cairo_line_to(cr, right, 610);
  cairo_curve_to(cr, 790, 612, 770, 606, 758, 604);
  cairo_curve_to(cr, 772, 480, 790, 360, 784, tie);
  cairo_curve_to(cr, 772, 220, 750, 100, left + 10, -4);
  cairo_close_path(cr);
  cairo_pattern_t* cloth = cairo_pattern_create_linear(left, 0, right, 0);
  for (int i = 0; i <= 6; ++i) {
    const Colour c = i % 2 ? PINK : shade(PINK, 0.3);
    cairo_pattern_add_color_stop_rgb(cloth, i / 6.0, c.r, c.g, c.b);
  }
  fillPatternAndOutline(cr, cloth, OUTLINE);
  cairo_save(cr);
  cairo_translate(cr, 788, tie);
  cairo_rotate(cr, -0.2);
  roundedRectangle(cr, -16, -5, 32, 10, 5);
  cairo_restore(cr);
  fillAndOutline(cr, GOLD, 2);
}

void drawShopSign(cairo_t* cr) {
  // Hanging from two chains in the top-left corner.
  drawHangingCords(cr, 40, 140, 0, 22, 4, 2.5);
  drawPanel(cr, 10, 20, 166, 112, 22, rgb(255, 250, 252), PINK_LIGHT);
  drawHeading(cr, "Trendora", 93, 72, 40, rgb(255, 236, 244));
  roundedRectangle(cr, 32, 84, 122, 24, 12);
  fillAndOutline(cr, PINK, 2.5);
  drawText(cr, "BOUTIQUE", Font{FACE_ROUND, 14, true}, 93, 101, ALIGN_CENTRE, Colour{1, 1, 1, 1}, PLUM, 1.5);
  drawSparkle(cr, 160, 40, 7, GOLD);
  drawSparkle(cr, 24, 112, 5, Colour{1, 1, 1, 1});
}

}  // namespace

void paintPlayBackground(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  setSource(cr, rgb(255, 228, 236));
  cairo_paint(cr);
  cairo_save(cr);
  cairo_translate(cr, SCREEN_LEFT, SCREEN_TOP);
  drawWallpaper(cr, -SCREEN_LEFT, -SCREEN_TOP, SCREEN_SHEET, SCREEN_TOP + 563);
  // Floor under the lower dolls.
  fillGradientRect(cr, -SCREEN_LEFT, 563, SCREEN_SHEET, 400, rgb(222, 160, 118), rgb(240, 190, 146));
  cairo_set_line_width(cr, 1.2);
  for (double fx = -SCREEN_LEFT + 30; fx < 900; fx += 74) {
    cairo_move_to(cr, fx, 564);
    cairo_line_to(cr, fx - 14, 640);
  }
  cairo_move_to(cr, -SCREEN_LEFT, 584);
  cairo_line_to(cr, 900, 584);
  cairo_set_source_rgba(cr, WOOD_DEEP.r, WOOD_DEEP.g, WOOD_DEEP.b, 0.35);
  cairo_stroke(cr);
  cairo_rectangle(cr, -SCREEN_LEFT, 556, SCREEN_SHEET, 8);
  fillAndOutline(cr, CREAM, 2);
  // The side counter: a tall cream panel behind the score, bag and buttons.
  drawPanel(cr, 6, 150, 172, 470, 20, rgb(255, 250, 246), rgb(252, 226, 234));
  drawShopSign(cr);
  // A soft spotlight behind every doll.
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 5; ++column) {
      const double cx = DOLL_LEFTS[column] + 52, cy = DOLL_TOPS[row] + 96;
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_scale(cr, 1, 1.55);
      cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 6, 0, 0, 64);
      cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.85);
      cairo_pattern_add_color_stop_rgba(glow, 0.7, 1, 1, 1, 0.35);
      cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
      cairo_set_source(cr, glow);
      cairo_arc(cr, 0, 0, 64, 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_pattern_destroy(glow);
      cairo_restore(cr);
    }
  drawCurtain(cr);
  // A step between the doll rows and a platform under each row.
  for (int row = 0; row < 2; ++row) {
    const double feet = DOLL_TOPS[row] + DOLL_FIGURE_HEIGHT;
    roundedRectangle(cr, 184, feet - 6, 582, 16, 6);
    fillGradientAndOutline(cr, feet - 6, feet + 10, Colour{1, 0.92, 0.95, 1}, PINK_LIGHT, 2);
  }
  drawShelves(cr);
  drawItemSlot(cr);
  // Score and level.
  drawLabel(cr, "Level", LEVEL_BOX.x - 8, LEVEL_BOX.y + 17, 17, ALIGN_RIGHT, PLUM);
  drawTextPanel(cr, LEVEL_BOX.x, LEVEL_BOX.y, LEVEL_BOX.w, LEVEL_BOX.h);
  drawLabel(cr, "Score", (SCORE_PANEL_LEFT + SCORE_BOX.x + SCORE_BOX.w) / 2.0, SCORE_BOX.y - 9, 17,
            ALIGN_CENTRE, PLUM);
  drawTextPanel(cr, SCORE_PANEL_LEFT, SCORE_BOX.y, SCORE_BOX.x + SCORE_BOX.w - SCORE_PANEL_LEFT, SCORE_BOX.h);
  // A little table the bag stands on.
  cairo_save(cr);
  cairo_translate(cr, 90, 422);
  cairo_scale(cr, 66, 8);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, PLUM.r, PLUM.g, PLUM.b, 0.18);
  cairo_fill(cr);
  // A few shopping bags on the floor, between the feet of the lower dolls.
  drawBagIcon(cr, 298, 597, 0.55, MINT);
  drawBagIcon(cr, 530, 598, 0.6, GOLD);
  drawBagIcon(cr, 543, 599, 0.45, LILAC);
  // The dolls.
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 5; ++column)
      drawDollFigure(cr, row * 5 + column, DOLL_LEFTS[column], DOLL_TOPS[row]);
  cairo_restore(cr);
}

namespace {

// Bag geometry in the 128 x 128 sheets (the cell starts at row 11).
const double BAG_LEFT = 5, BAG_RIGHT = 90, BAG_BOTTOM = 114;
const double BAG_BACK_TOP = 38, BAG_RIM = 48;  // the rim is bag row 37, above row 40
const ScreenBox BAG_TENS = {44, 71, 18, 22};
const ScreenBox BAG_UNITS = {63, 67, 18, 22};

void paintBagBack(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  // Handles behind, then the back wall with its dark inside.
  // Two rope handles, the far one a little higher and darker.
  for (int side = 0; side < 2; ++side) {
    const double lift = side ? 0 : 4, shift = side ? 3 : -3;
    cairo_move_to(cr, 27 + shift, BAG_BACK_TOP + 3);
    cairo_curve_to(cr, 27 + shift, 10 - lift, 68 + shift, 10 - lift, 68 + shift, BAG_BACK_TOP + 3);
    setSource(cr, PLUM);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setSource(cr, side ? GOLD : shade(GOLD, -0.2));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, BAG_LEFT + 4, BAG_BACK_TOP);
  cairo_line_to(cr, BAG_RIGHT - 4, BAG_BACK_TOP);
  cairo_line_to(cr, BAG_RIGHT, BAG_RIM + 6);
  cairo_line_to(cr, BAG_LEFT, BAG_RIM + 6);
  cairo_close_path(cr);
  fillGradientAndOutline(cr, BAG_BACK_TOP, BAG_RIM + 6, PINK_DEEP, Colour{0.45, 0.1, 0.3, 1}, OUTLINE, true);
  // Tissue paper peeking out.
  for (int i = 0; i < 3; ++i) {
    const double tx = 20 + i * 26;
    cairo_move_to(cr, tx - 12, BAG_BACK_TOP + 4);
    cairo_line_to(cr, tx, BAG_BACK_TOP - 8 + (i % 2) * 4);
    cairo_line_to(cr, tx + 12, BAG_BACK_TOP + 4);
    cairo_close_path(cr);
    fillAndOutline(cr, i % 2 ? rgb(200, 246, 236) : rgb(255, 250, 220), 1.5);
  }
}

void paintBagFront(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  cairo_move_to(cr, BAG_LEFT, BAG_RIM);
  cairo_line_to(cr, BAG_RIGHT, BAG_RIM);
  cairo_line_to(cr, BAG_RIGHT + 2, BAG_BOTTOM);
  cairo_line_to(cr, BAG_LEFT - 2, BAG_BOTTOM);
  cairo_close_path(cr);
  cairo_pattern_t* face = cairo_pattern_create_linear(BAG_LEFT, 0, BAG_RIGHT, 0);
  cairo_pattern_add_color_stop_rgb(face, 0, 1, 0.55, 0.72);
  cairo_pattern_add_color_stop_rgb(face, 0.6, PINK.r, PINK.g, PINK.b);
  cairo_pattern_add_color_stop_rgb(face, 1, PINK_DEEP.r, PINK_DEEP.g, PINK_DEEP.b);
  fillPatternAndOutline(cr, face, OUTLINE, true);
  // Folded rim.
  cairo_rectangle(cr, BAG_LEFT, BAG_RIM, BAG_RIGHT - BAG_LEFT, 5);
  fillAndOutline(cr, shade(PINK, 0.3), 2);
  // Label and the two digit panels of the outfits counter.
  drawText(cr, "Outfits", Font{FACE_ROUND, 11, true}, 62.5, 61.5, ALIGN_CENTRE, Colour{1, 1, 1, 1}, PLUM,
           1.5);
  roundedRectangle(cr, BAG_TENS.x - 3.5, BAG_UNITS.y - 3.5, BAG_UNITS.x + BAG_UNITS.w - BAG_TENS.x + 7,
                   BAG_TENS.y + BAG_TENS.h - BAG_UNITS.y + 7, 5);
  fillAndOutline(cr, GOLD, 2);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  setSource(cr, PAPER);
  cairo_rectangle(cr, BAG_TENS.x, BAG_TENS.y, BAG_TENS.w, BAG_TENS.h);
  cairo_fill(cr);
  cairo_rectangle(cr, BAG_UNITS.x, BAG_UNITS.y, BAG_UNITS.w, BAG_UNITS.h);
  cairo_fill(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
  drawText(cr, "to go", Font{FACE_ROUND, 11, true}, 62.5, 107, ALIGN_CENTRE, Colour{1, 1, 1, 1}, PLUM, 1.5);
  // The boutique's heart on the left of the bag.
  heartPath(cr, 22, 82, 9);
  fillAndOutline(cr, Colour{1, 1, 1, 1}, 2);
  drawSparkle(cr, 14, 60, 5, Colour{1, 1, 1, 0.9});
}

// A banner card: opaque over the board.
void paintLevelUp(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  setSource(cr, PLUM);
  cairo_paint(cr);
  const double w = 256, h = 175;
  cairo_rectangle(cr, 3, 3, w - 6, h - 6);
  cairo_pattern_t* card = cairo_pattern_create_radial(w / 2, h / 2, 10, w / 2, h / 2, 160);
  cairo_pattern_add_color_stop_rgb(card, 0, 1, 0.98, 0.9);
  cairo_pattern_add_color_stop_rgb(card, 1, 1, 0.78, 0.86);
  cairo_set_source(cr, card);
  cairo_fill(cr);
  // Sunburst rays.
  cairo_save(cr);
  cairo_rectangle(cr, 3, 3, w - 6, h - 6);
  cairo_clip(cr);
  for (int i = 0; i < 16; ++i) {
    const double a0 = i * M_PI / 8, a1 = a0 + M_PI / 16;
    cairo_move_to(cr, w / 2, h / 2);
    cairo_line_to(cr, w / 2 + 300 * std::cos(a0), h / 2 + 300 * std::sin(a0));
    cairo_line_to(cr, w / 2 + 300 * std::cos(a1), h / 2 + 300 * std::sin(a1));
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
  }
  // Confetti.
  const Colour confetti[] = {PINK, MINT, GOLD, LILAC, SKY};
  for (int i = 0; i < 26; ++i) {
    const double cx = 12 + std::fmod(i * 97.3, 232), cy = 10 + std::fmod(i * 53.7, 155);
    if (cx > 30 && cx < 226 && cy > 40 && cy < 140) continue;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, i * 0.7);
    cairo_rectangle(cr, -4, -2, 8, 4);
    setSource(cr, confetti[i % 5]);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  cairo_rectangle(cr, 8, 8, w - 16, h - 16);
  setSource(cr, PINK);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    starPath(cr, w / 2 + (i - 1) * 40, 40 - (i == 1 ? 8 : 0), i == 1 ? 18 : 13, i == 1 ? 8 : 6);
    fillAndOutline(cr, GOLD, 2.5);
  }
  drawHeading(cr, "Level Up!", w / 2, 112, 54, rgb(255, 236, 244));
  roundedRectangle(cr, 58, 128, 140, 28, 14);
  fillAndOutline(cr, MINT, 2.5);
  drawText(cr, "Great style!", Font{FACE_ROUND, 16, true}, w / 2, 148, ALIGN_CENTRE, Colour{1, 1, 1, 1}, PLUM,
           1.8);
}

void paintGameOver(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  // A ribbon banner with folded tails on pure black (see-through).
  const double cx = 128, top = 50, h = 76;
  for (int side = -1; side <= 1; side += 2) {
    const double ex = cx + side * 112;
    cairo_move_to(cr, ex - side * 30, top + 22);
    cairo_line_to(cr, ex + side * 14, top + 22);
    cairo_line_to(cr, ex - side * 2, top + 22 + h / 2);
    cairo_line_to(cr, ex + side * 14, top + 22 + h);
    cairo_line_to(cr, ex - side * 30, top + 22 + h);
    cairo_close_path(cr);
    fillAndOutline(cr, rgb(120, 70, 150), OUTLINE);
  }
  roundedRectangle(cr, cx - 100, top, 200, h, 10);
  fillGradientAndOutline(cr, top, top + h, Colour{0.78, 0.62, 0.95, 1}, Colour{0.5, 0.32, 0.7, 1}, OUTLINE);
  drawHeading(cr, "Game Over", cx, top + 54, 44, rgb(255, 236, 244));
  // A little tag below: the boutique is closing.
  cairo_move_to(cr, cx - 20, top + h);
  cairo_line_to(cr, cx - 26, top + h + 14);
  cairo_move_to(cr, cx + 20, top + h);
  cairo_line_to(cr, cx + 26, top + h + 14);
  setSource(cr, PLUM);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  roundedRectangle(cr, cx - 46, top + h + 12, 92, 26, 8);
  fillAndOutline(cr, CREAM, 2.5);
  drawText(cr, "Closed", Font{FACE_ROUND, 16, true}, cx, top + h + 31, ALIGN_CENTRE, PINK_DEEP);
  drawSparkle(cr, cx - 96, top - 6, 8, Colour{1, 1, 1, 1});
  drawSparkle(cr, cx + 100, top + h + 4, 6, GOLD);
}

void paintHint(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  // The cell is the bottom 34 rows of the 64 x 64 sheet, 48 wide; a broad
  // arrow pointing up at the item above, with a white halo so that it stands
  // out on any part of the background.
  const double top = 33, bottom = 63, mid = 24;
  const auto arrow = [&] {
    cairo_move_to(cr, mid, top + 1.5);
    cairo_line_to(cr, 45, top + 17);
    cairo_line_to(cr, 33, top + 17);
    cairo_line_to(cr, 33, bottom - 3);
    cairo_line_to(cr, 15, bottom - 3);
    cairo_line_to(cr, 15, top + 17);
    cairo_line_to(cr, 3, top + 17);
    cairo_close_path(cr);
  };
  arrow();
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 5);
  setSource(cr, rgb(255, 255, 255, 0.9));
  cairo_stroke(cr);
  arrow();
  fillGradientAndOutline(cr, top, bottom, Colour{1, 0.9, 0.2, 1}, rgb(235, 90, 40), OUTLINE_SMALL, true);
}

// One drop target frame in the box (x, y, w, h): a tinted glow inside a
// thick rounded band, and a badge in the top-right corner (a tick when the
// drop will be taken, a cross when it will be refused) so the two looks
// differ by shape as well as by colour.
void paintTargetFrame(cairo_t* cr, double x, double y, double w, double h, bool accepted) {
  const Colour band = accepted ? rgb(46, 204, 96) : rgb(230, 38, 52);
  const Colour glow = accepted ? rgb(120, 255, 150, 0.16) : rgb(255, 70, 80, 0.26);
  roundedRectangle(cr, x + 3, y + 3, w - 6, h - 6, 9);
  setSource(cr, glow);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 5);
  setSource(cr, band);
  cairo_stroke(cr);
  roundedRectangle(cr, x + 6.5, y + 6.5, w - 13, h - 13, 6);
  cairo_set_line_width(cr, 1.5);
  setSource(cr, rgb(255, 255, 255, 0.85));
  cairo_stroke(cr);

  const double r = 10, cx = x + w - r - 2, cy = y + r + 2;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  setSource(cr, band);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  setSource(cr, PLUM);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setSource(cr, rgb(255, 255, 255));
  if (accepted) {
    cairo_move_to(cr, cx - 5, cy);
    cairo_line_to(cr, cx - 1.5, cy + 4);
    cairo_line_to(cr, cx + 5, cy - 4);
  } else {
    cairo_move_to(cr, cx - 4, cy - 4);
    cairo_line_to(cr, cx + 4, cy + 4);
    cairo_move_to(cr, cx + 4, cy - 4);
    cairo_line_to(cr, cx - 4, cy + 4);
  }
  cairo_stroke(cr);
}

// Doll frames (100 x 204) at x 0 and 100, shelf frames (80 x 78) at x 200
// and 280, all from the top edge; accepted first.
void paintDropTargets(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  paintTargetFrame(cr, 0, 0, 100, 204, true);
  paintTargetFrame(cr, 100, 0, 100, 204, false);
  paintTargetFrame(cr, 200, 0, 80, 78, true);
  paintTargetFrame(cr, 280, 0, 80, 78, false);
}

const int TOOLTIP_ROW_H = 22;

void paintTooltips(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  setSource(cr, PAPER);
  cairo_paint(cr);
  for (int colour = 0; colour < PALETTE_COLOR_COUNT; ++colour) {
    const double top = 2 + colour * TOOLTIP_ROW_H;
    const PaletteColor& pc = paletteColor(colour);
    // Swatch with a fine outline, so white and pale colours show too.
    roundedRectangle(cr, 7.5, top + 4.5, 20, 13, 3.5);
    setSource(cr, rgb(pc.r, pc.g, pc.b));
    cairo_fill_preserve(cr);
    setSource(cr, PLUM);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    drawText(cr, pc.name, Font{FACE_ROUND, 14.5, true}, 34, top + 16, ALIGN_LEFT, PLUM);
  }
  // Side borders run the whole strip so stacked rows join into one frame.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  setSource(cr, PLUM);
  cairo_rectangle(cr, 0, 0, 2, 512);
  cairo_rectangle(cr, 126, 0, 2, 512);
  cairo_fill(cr);
  // The edge line above and below the list: plum with a pink core.
  cairo_rectangle(cr, 0, 510, 128, 2);
  cairo_fill(cr);
  cairo_rectangle(cr, 4, 510, 120, 1);
  setSource(cr, PINK_DEEP);
  cairo_fill(cr);
}

}  // namespace

bool makePlayPictures(const std::string& dir) {
  struct Picture {
    const char* file;
    int w, h;
    PcxBackground background;
    void (*paint)(Canvas&);
  };
  const Picture pictures[] = {
      {"background.pcx", SCREEN_SHEET, SCREEN_SHEET, PCX_OPAQUE, paintPlayBackground},
      {"shoppingbag.png", 128, 128, PCX_OPAQUE, paintBagBack},
      {"shoppingbag_front.png", 128, 128, PCX_OPAQUE, paintBagFront},
      {"levelup.pcx", 256, 256, PCX_OPAQUE, paintLevelUp},
      {"gameover.pcx", 256, 256, PCX_KEYED, paintGameOver},
      {"hint.png", 64, 64, PCX_OPAQUE, paintHint},
      {"tooltips.pcx", 128, 512, PCX_OPAQUE, paintTooltips},
      {"droptargets.png", 512, 256, PCX_OPAQUE, paintDropTargets},
  };
  bool ok = true;
  for (const Picture& picture : pictures) {
    Canvas canvas(picture.w, picture.h);
    picture.paint(canvas);
    ok = saveCanvas(canvas, dir + picture.file, picture.background) && ok;
  }
  return ok;
}
