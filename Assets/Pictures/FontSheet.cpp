// The bitmap font sheet text.pcx: every printable character in its own cell,
// drawn opaque in LETTER on PAPER.
#include "FontSheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "FontSheetTable.h"
#include "PictureSteps.h"
#include "Style.h"

namespace {

using GlyphCell = font_table::glyph_type;
using font_table::CHARACTER_HEIGHT;

const int BASELINE = 29;  // below each cell's top

// The blank cell (space and every other code) and the small font's blank,
// which reaches into the lower-case row: no ink may stand there.
const int BLANK_LEFT = font_table::BLANK_LEFT, BLANK_RIGHT = font_table::BLANK_LEFT + font_table::BLANK_WIDTH;
const int SMALL_BLANK_BOTTOM = font_table::SMALL_BLANK_TOP + font_table::SMALL_CHARACTER_HEIGHT;
// The small font shows only these rows of the digits.
const int SMALL_DIGIT_TOP = font_table::SMALL_DIGIT_TOP;
const int SMALL_DIGIT_BOTTOM = font_table::SMALL_DIGIT_TOP + font_table::SMALL_CHARACTER_HEIGHT;

const double FONT_PX = 28;
const double MARGIN = 0.6;  // room for anti-aliasing

bool isDigit(unsigned char code) { return code >= '0' && code <= '9'; }

std::string utf8Of(unsigned char code) {
  if (code < 0x80) return std::string(1, static_cast<char>(code));
  return std::string{static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
}

Font glyphFont() { return Font{FACE_ROUND, FONT_PX, true}; }

// The glyph's ink box inside a cell at (left, top) of the given width.
struct InkBox {
  double x0, x1, y0, y1;
};

InkBox inkBox(unsigned char code, int left, int top, int width) {
  InkBox box{left + 1.0, left + width - 1.0, top + 1.0, top + CHARACTER_HEIGHT - 1.0};
  if (isDigit(code)) {
    box.y0 = SMALL_DIGIT_TOP;
    box.y1 = SMALL_DIGIT_BOTTOM;
  }
  if (top == font_table::SMALL_ROW && box.x1 > BLANK_LEFT && left < BLANK_RIGHT) {
    if (left >= BLANK_LEFT - 2)
      box.y0 = std::max(box.y0, double(SMALL_BLANK_BOTTOM));
    else
      box.x1 = std::min(box.x1, double(BLANK_LEFT));
  }
  return box;
}

// Narrow cells condense the glyph sideways; tall glyphs shrink about the
// baseline, so all letters keep one baseline.
struct GlyphScale {
  double x, y;
};

GlyphScale glyphScale(const TextMetrics& m, const InkBox& box, double baseline) {
  const double sx = std::min(1.0, (box.x1 - box.x0 - 2 * MARGIN) / m.ink_width);
  double sy = 1.0;
  const double ink_top = baseline + m.ink_top, ink_bottom = ink_top + m.ink_height;
  if (ink_top < box.y0 + MARGIN) sy = std::min(sy, (baseline - box.y0 - MARGIN) / (baseline - ink_top));
  if (ink_bottom > box.y1 - MARGIN) sy = std::min(sy, (box.y1 - MARGIN - baseline) / (ink_bottom - baseline));
  return {std::min(sx, sy), sy};
}

int advanceFor(cairo_t* cr, unsigned char code, int cellLeft, int cellTop, int cellWidth) {
  if (isDigit(code)) return cellWidth;
  const TextMetrics m = measureText(cr, utf8Of(code), glyphFont());
  if (m.ink_width <= 0 || m.ink_height <= 0) return cellWidth;
  const InkBox box = inkBox(code, cellLeft, cellTop, cellWidth);
  const GlyphScale s = glyphScale(m, box, cellTop + BASELINE);
  const int natural = static_cast<int>(std::lround(m.width * s.x));
  const int least = static_cast<int>(std::ceil(m.ink_width * s.x + 2 * MARGIN)) + 2;
  return std::min(cellWidth, std::max(natural, least));
}

void drawGlyph(cairo_t* cr, const GlyphCell& cell) {
  // The ink stays inside the glyph's advance, one clear column on each side,
  // so neighbours never touch and shared edge columns stay background.
  const int left = font_table::advanceLeft(cell);
  const InkBox box = inkBox(cell.character, left, cell.top, cell.advance);
  const double baseline = cell.top + BASELINE;
  const std::string text = utf8Of(cell.character);
  const Font font = glyphFont();
  const TextMetrics m = measureText(cr, text, font);
  if (m.ink_width <= 0 || m.ink_height <= 0) return;
  const GlyphScale s = glyphScale(m, box, baseline);
  cairo_save(cr);
  cairo_rectangle(cr, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
  cairo_clip(cr);
  const double centre = (box.x0 + box.x1) / 2;
  cairo_translate(cr, centre, baseline);
  cairo_scale(cr, s.x, s.y);
  // Centre the ink in the advance.
  cairo_new_path(cr);
  textPath(cr, text, font, -(m.ink_left + m.ink_width / 2), 0, ALIGN_LEFT);
  setSource(cr, LETTER);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

int measureGlyphAdvance(unsigned char code, int cellLeft, int cellTop, int cellWidth) {
  if (!initLettering()) return cellWidth;
  Canvas canvas(64, 64);
  return advanceFor(canvas.cr(), code, cellLeft, cellTop, cellWidth);
}

bool makeFontSheet(const std::string& dir) {
  Canvas canvas(font_table::SHEET_WIDTH, font_table::SHEET_HEIGHT);
  cairo_t* cr = canvas.cr();
  setSource(cr, PAPER);
  cairo_paint(cr);
  for (const GlyphCell& cell : font_table::GLYPHS) drawGlyph(cr, cell);
  return saveCanvas(canvas, dir + font_table::SHEET_FILE);
}
