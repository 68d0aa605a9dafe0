// The bitmap font sheet text.pcx: every printable character in its own cell,
// drawn opaque in LETTER on PAPER.
#include <algorithm>
#include <cmath>
#include <string>

#include "PictureSteps.h"
#include "Style.h"

namespace {

struct GlyphCell {
  char character;
  int left, top, width;
};

const int CELL_H = 40;
const int BASELINE = 29;  // below each cell's top

// Where the game's two fonts cut each character.
const GlyphCell CELLS[] = {
    {'0', 1, 8, 14},     {'1', 15, 8, 14},   {'2', 29, 8, 14},    {'3', 43, 8, 14},   {'4', 57, 8, 14},
    {'5', 70, 8, 14},    {'6', 84, 8, 14},   {'7', 98, 8, 14},    {'8', 112, 8, 14},  {'9', 126, 8, 14},
    {'A', 0, 48, 25},    {'B', 25, 48, 25},  {'C', 50, 48, 25},   {'D', 75, 48, 25},  {'E', 100, 48, 25},
    {'F', 125, 48, 25},  {'G', 150, 48, 25}, {'H', 175, 48, 25},  {'I', 200, 48, 25}, {'J', 225, 48, 25},
    {'K', 250, 48, 25},  {'L', 275, 48, 25}, {'M', 300, 48, 29},  {'N', 329, 48, 25}, {'O', 354, 48, 25},
    {'P', 379, 48, 25},  {'Q', 404, 48, 25}, {'R', 429, 48, 25},  {'S', 454, 48, 25}, {'T', 479, 48, 25},
    {'U', 504, 48, 25},  {'V', 529, 48, 25}, {'W', 554, 48, 25},  {'X', 579, 48, 25}, {'Y', 604, 48, 25},
    {'Z', 629, 48, 23},  {'<', 652, 48, 19}, {'>', 671, 48, 19},  {'"', 690, 48, 12}, {'`', 702, 48, 10},
    {'\'', 712, 48, 10}, {'~', 722, 48, 23}, {'a', 0, 88, 14},    {'b', 14, 88, 14},  {'c', 28, 88, 14},
    {'d', 42, 88, 14},   {'e', 56, 88, 14},  {'f', 70, 88, 14},   {'g', 84, 88, 14},  {'h', 98, 88, 14},
    {'i', 112, 88, 14},  {'j', 126, 88, 14}, {'k', 140, 88, 14},  {'l', 154, 88, 14}, {'m', 168, 88, 17},
    {'n', 185, 88, 14},  {'o', 199, 88, 14}, {'p', 213, 88, 16},  {'q', 229, 88, 14}, {'r', 243, 88, 14},
    {'s', 257, 88, 14},  {'t', 271, 88, 14}, {'u', 285, 88, 14},  {'v', 299, 88, 13}, {'w', 312, 88, 17},
    {'x', 329, 88, 14},  {'y', 343, 88, 14}, {'z', 357, 88, 14},  {'!', 371, 88, 14}, {'?', 385, 88, 14},
    {',', 399, 88, 14},  {'.', 413, 88, 14}, {'-', 427, 88, 14},  {'/', 441, 88, 14}, {'#', 454, 88, 16},
    {'$', 470, 88, 15},  {'%', 485, 88, 17}, {'&', 502, 88, 16},  {'*', 518, 88, 13}, {'_', 531, 88, 16},
    {'@', 547, 88, 30},  {'^', 577, 88, 15}, {'(', 592, 88, 12},  {')', 604, 88, 11}, {'+', 615, 88, 17},
    {'=', 632, 88, 18},  {'|', 650, 88, 12}, {'\\', 662, 88, 15}, {':', 677, 88, 14}, {';', 691, 88, 12},
    {'[', 703, 88, 23},  {']', 726, 88, 23}, {'{', 749, 88, 14},  {'}', 763, 88, 14},
};

// The blank cell (space and every other code) and the small font's blank,
// which reaches into the lower-case row: no ink may stand there.
const int BLANK_LEFT = 747, BLANK_RIGHT = 760, SMALL_BLANK_BOTTOM = 98;
// The small font shows only these rows of the digits.
const int SMALL_DIGIT_TOP = 18, SMALL_DIGIT_BOTTOM = 38;

const double FONT_PX = 28;

void drawGlyph(cairo_t* cr, const GlyphCell& cell) {
  // The box the ink must stay in: one clear column on each side, so that
  // neighbours never touch and shared edge columns stay background.
  double x0 = cell.left + 1, x1 = cell.left + cell.width - 1;
  double y0 = cell.top + 1, y1 = cell.top + CELL_H - 1;
  if (cell.top == 8) {
    y0 = SMALL_DIGIT_TOP;
    y1 = SMALL_DIGIT_BOTTOM;
  }
  if (cell.top == 88 && x1 > BLANK_LEFT && cell.left < BLANK_RIGHT) {
    if (cell.left >= BLANK_LEFT - 2)
      y0 = std::max(y0, double(SMALL_BLANK_BOTTOM));
    else
      x1 = std::min(x1, double(BLANK_LEFT));
  }
  const double baseline = cell.top + BASELINE;
  const std::string text(1, cell.character);
  const Font font{FACE_ROUND, FONT_PX, true};
  const TextMetrics m = measureText(cr, text, font);
  if (m.ink_width <= 0 || m.ink_height <= 0) return;
  // Narrow cells condense the glyph sideways; tall glyphs shrink about the
  // baseline, so all letters keep one baseline.
  const double margin = 0.6;  // room for anti-aliasing
  const double sx = std::min(1.0, (x1 - x0 - 2 * margin) / m.ink_width);
  double sy = 1.0;
  const double ink_top = baseline + m.ink_top, ink_bottom = ink_top + m.ink_height;
  if (ink_top < y0 + margin) sy = std::min(sy, (baseline - y0 - margin) / (baseline - ink_top));
  if (ink_bottom > y1 - margin) sy = std::min(sy, (y1 - margin - baseline) / (ink_bottom - baseline));
  const double s_x = std::min(sx, sy);
  cairo_save(cr);
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  cairo_clip(cr);
  const double centre = (x0 + x1) / 2;
  cairo_translate(cr, centre, baseline);
  cairo_scale(cr, s_x, sy);
  // Centre the ink in the cell.
  cairo_new_path(cr);
  textPath(cr, text, font, -(m.ink_left + m.ink_width / 2), 0, ALIGN_LEFT);
  setSource(cr, LETTER);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

bool makeFontSheet(const std::string& dir) {
  Canvas canvas(1024, 128);
  cairo_t* cr = canvas.cr();
  setSource(cr, PAPER);
  cairo_paint(cr);
  for (const GlyphCell& cell : CELLS) drawGlyph(cr, cell);
  return saveCanvas(canvas, dir + "text.pcx");
}
