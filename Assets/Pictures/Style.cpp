/*
 * Holds the shared colours and the cairo helpers from which pictures are put together: lettering,
 * shadows, panels, buttons, wallpaper and small ornaments. The larger helpers are built from the
 * smaller ones; a panel, for example, is a soft shadow, a gradient fill with a plum outline and a
 * light inner line. They draw in the caller's user space, and those that set clips or several
 * drawing properties save and restore the context. The heart and star functions only add a closed
 * shape to the current path, which the caller then paints. The fill-and-outline helpers do the
 * reverse: they use up the current path and leave their source and line settings behind.
 */
#include "Style.h"

#include <algorithm>
#include <cmath>

// Made from the integer channels PAPER_R, PAPER_G and PAPER_B, so the cairo colour and those
// numbers cannot drift apart.
const Colour PAPER = {PAPER_R / 255.0, PAPER_G / 255.0, PAPER_B / 255.0, 1.0};
const Colour LETTER = {84 / 255.0, 32 / 255.0, 74 / 255.0, 1.0};
const Colour PLUM = {78 / 255.0, 30 / 255.0, 70 / 255.0, 1.0};
const Colour PINK = {238 / 255.0, 82 / 255.0, 140 / 255.0, 1.0};
const Colour PINK_LIGHT = {252 / 255.0, 206 / 255.0, 222 / 255.0, 1.0};
const Colour PINK_DEEP = {196 / 255.0, 44 / 255.0, 106 / 255.0, 1.0};
const Colour MINT = {96 / 255.0, 208 / 255.0, 188 / 255.0, 1.0};
const Colour MINT_DEEP = {34 / 255.0, 150 / 255.0, 140 / 255.0, 1.0};
const Colour GOLD = {255 / 255.0, 204 / 255.0, 84 / 255.0, 1.0};
const Colour GOLD_DEEP = {222 / 255.0, 150 / 255.0, 30 / 255.0, 1.0};
const Colour CREAM = {255 / 255.0, 240 / 255.0, 226 / 255.0, 1.0};
const Colour LILAC = {184 / 255.0, 150 / 255.0, 232 / 255.0, 1.0};
const Colour SKY = {150 / 255.0, 214 / 255.0, 246 / 255.0, 1.0};
const Colour WOOD = {226 / 255.0, 170 / 255.0, 122 / 255.0, 1.0};
const Colour WOOD_DEEP = {168 / 255.0, 108 / 255.0, 72 / 255.0, 1.0};
const Colour DIALOG_BODY = {253 / 255.0, 228 / 255.0, 238 / 255.0, 1.0};

void drawHeading(cairo_t* cr, const std::string& text, double centre_x, double baseline, double size_px,
                 const Colour& fill) {
  const Font font{FACE_SCRIPT, size_px, true};
  // The stroke is twice this wide because its inner half is covered by the letters, leaving this
  // much visible outside. For a 101 px heading size_px / 14 is about 7.2, so the stroke is 14.4 px
  // wide.
  const double outline = std::max(OUTLINE, size_px / 14);
  cairo_save(cr);
  // A deep-pink drop first, then the plum outline, then the letters.
  cairo_new_path(cr);
  // The drop is shifted right by a 24th and down by a 14th of the size: 2.3 and 4 px at 56 px. It
  // is both stroked and filled, which makes it a solid silhouette as wide as the outlined letters.
  textPath(cr, text, font, centre_x + size_px / 24, baseline + size_px / 14, ALIGN_CENTRE);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, outline * 2);
  setSource(cr, PINK_DEEP);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_new_path(cr);
  textPath(cr, text, font, centre_x, baseline, ALIGN_CENTRE);
  setSource(cr, PLUM);
  cairo_stroke_preserve(cr);
  // White at the top passes into the fill colour at 55% and a darker tone at the foot. For 50 px
  // letters on baseline 54 the gradient runs from y = 14 to 59, so it follows the letters and not
  // the sheet.
  cairo_pattern_t* gradient =
      cairo_pattern_create_linear(0, baseline - size_px * 0.8, 0, baseline + size_px * 0.1);
  cairo_pattern_add_color_stop_rgb(gradient, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(gradient, 0.55, fill.r, fill.g, fill.b);
  const Colour low = shade(fill, -0.12);
  cairo_pattern_add_color_stop_rgb(gradient, 1, low.r, low.g, low.b);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
  cairo_restore(cr);
}

void drawLabel(cairo_t* cr, const std::string& text, double x, double baseline, double size_px,
               TextAlign align, const Colour& colour, bool halo) {
  const Font font{FACE_ROUND, size_px, true};
  // The white rim is a tenth of the size but at least 1.5 px: 2.4 px for 24 px text, and 1.5 px
  // for anything up to 15 px.
  if (halo)
    drawText(cr, text, font, x, baseline, align, colour, Colour{1, 1, 1, 0.85}, std::max(1.5, size_px / 10));
  else
    drawText(cr, text, font, x, baseline, align, colour);
}

void drawSoftShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double strength) {
  cairo_save(cr);
  // Six faint shapes are stacked from the largest to the smallest. At strength 1 the outer rim
  // gets one layer of 4.5%, the middle six, about 24% together, which imitates a blur. The largest
  // reaches 6.2 px out at the sides, 3.2 px above and 11.2 px below, so the light seems to come
  // from above.
  for (int i = 6; i >= 1; --i) {
    const double grow = i * 1.2;
    roundedRectangle(cr, x - grow + 1, y - grow + 4, w + 2 * grow - 2, h + 2 * grow, radius + grow);
    cairo_set_source_rgba(cr, PLUM.r, PLUM.g, PLUM.b, 0.045 * strength);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

namespace {

// The caller owns the returned pattern. Alpha is ignored: both stops are opaque.
cairo_pattern_t* verticalGradient(double y0, double y1, const Colour& top, const Colour& bottom) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
  return gradient;
}

}  // namespace

// Takes over the pattern and releases it, so callers must not destroy it themselves. Needs a
// finished path, which the stroke uses up. The plum source, the width and, if asked for, the round
// joins stay set afterwards.
void fillPatternAndOutline(cairo_t* cr, cairo_pattern_t* pattern, double width, bool round_joins) {
  cairo_set_source(cr, pattern);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(pattern);
  setSource(cr, PLUM);
  cairo_set_line_width(cr, width);
  if (round_joins) cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The rectangle is added to the current path, so a path the caller had left unpainted would be
// filled along with it.
void fillGradientRect(cairo_t* cr, double x, double y, double w, double h, const Colour& top,
                      const Colour& bottom) {
  cairo_pattern_t* gradient = verticalGradient(y, y + h, top, bottom);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
}

void fillGradientAndOutline(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom,
                            double width, bool round_joins) {
  fillPatternAndOutline(cr, verticalGradient(y0, y1, top, bottom), width, round_joins);
}

void drawPanel(cairo_t* cr, double x, double y, double w, double h, double radius, const Colour& top,
               const Colour& bottom, bool shadow) {
  cairo_save(cr);
  // The shadow goes first, so the panel hides its darkest part and only the soft rim remains
  // visible.
  if (shadow) drawSoftShadow(cr, x, y, w, h, radius);
  roundedRectangle(cr, x, y, w, h, radius);
  fillGradientAndOutline(cr, y, y + h, top, bottom, OUTLINE);
  // A thin light line inside the outline gives the soft, rounded edge.
  roundedRectangle(cr, x + 3, y + 3, w - 6, h - 6, std::max(0.0, radius - 3));
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// x, y, w and h describe the paper alone; the frame is added outside. The plum plate sticks out
// 4.5 px and the gold one 2.5 px, which shows as a 2 px plum rim around 2.5 px of gold. Leave that
// much room around the box.
void drawTextPanel(cairo_t* cr, int x, int y, int w, int h) {
  cairo_save(cr);
  drawSoftShadow(cr, x - 3, y - 3, w + 6, h + 6, 8, 0.8);
  roundedRectangle(cr, x - 4.5, y - 4.5, w + 9, h + 9, 9);
  setSource(cr, PLUM);
  cairo_fill(cr);
  roundedRectangle(cr, x - 2.5, y - 2.5, w + 5, h + 5, 7);
  setSource(cr, GOLD);
  cairo_fill(cr);
  // Gives the paper hard edges and one flat colour over the whole box, as long as the context is
  // not scaled or shifted by a fraction of a pixel.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_rectangle(cr, x, y, w, h);
  setSource(cr, PAPER);
  cairo_fill(cr);
  cairo_restore(cr);
}

void drawSparkle(cairo_t* cr, double x, double y, double radius, const Colour& colour) {
  cairo_save(cr);
  cairo_move_to(cr, x, y - radius);
  // The curves between the four points are pulled in close to the centre; a larger waist would
  // make the sparkle plumper.
  const double waist = radius * 0.22;
  cairo_curve_to(cr, x + waist * 0.3, y - waist, x + waist, y - waist * 0.3, x + radius, y);
  cairo_curve_to(cr, x + waist, y + waist * 0.3, x + waist * 0.3, y + waist, x, y + radius);
  cairo_curve_to(cr, x - waist * 0.3, y + waist, x - waist, y + waist * 0.3, x - radius, y);
  cairo_curve_to(cr, x - waist, y - waist * 0.3, x - waist * 0.3, y - waist, x, y - radius);
  cairo_close_path(cr);
  setSource(cr, colour);
  cairo_fill(cr);
  cairo_restore(cr);
}

// (x, y) is near the middle, not the tip: the tip lies 0.95 * size below it and the notch 0.45 *
// size above. size is roughly half the heart's width. The last two curves mirror the first two.
void heartPath(cairo_t* cr, double x, double y, double size) {
  cairo_move_to(cr, x, y + size * 0.95);
  cairo_curve_to(cr, x - size * 0.6, y + size * 0.5, x - size * 1.05, y + size * 0.05, x - size * 0.95,
                 y - size * 0.4);
  cairo_curve_to(cr, x - size * 0.85, y - size * 0.95, x - size * 0.15, y - size * 1.0, x, y - size * 0.45);
  cairo_curve_to(cr, x + size * 0.15, y - size * 1.0, x + size * 0.85, y - size * 0.95, x + size * 0.95,
                 y - size * 0.4);
  cairo_curve_to(cr, x + size * 1.05, y + size * 0.05, x + size * 0.6, y + size * 0.5, x, y + size * 0.95);
  cairo_close_path(cr);
}

void starPath(cairo_t* cr, double x, double y, double outer, double inner) {
  for (int i = 0; i < 10; ++i) {
    // Starts straight up and turns 36 degrees per step; even steps use the outer radius and odd
    // ones the inner, giving five points. The closer the two radii are, the blunter the star.
    const double angle = -M_PI / 2 + i * M_PI / 5;
    const double r = i % 2 ? inner : outer;
    if (i == 0)
      cairo_move_to(cr, x + r * std::cos(angle), y + r * std::sin(angle));
    else
      cairo_line_to(cr, x + r * std::cos(angle), y + r * std::sin(angle));
  }
  cairo_close_path(cr);
}

void drawWallpaper(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  // Stripes and ornaments run past the rectangle on purpose-built round steps, and this clip trims
  // them. It also limits the cairo_paint below to the wallpaper's area.
  cairo_clip(cr);
  const Colour base = rgb(255, 228, 236);
  const Colour stripe = rgb(252, 210, 224);
  setSource(cr, base);
  cairo_paint(cr);
  const double band = 28;
  // One repeat is 56 px: a 28 px pink stripe, whose last 2 px are lightened, and 28 px of bare
  // base colour.
  for (double sx = x; sx < x + w; sx += band * 2) {
    cairo_rectangle(cr, sx, y, band, h);
    setSource(cr, stripe);
    cairo_fill(cr);
    cairo_rectangle(cr, sx + band - 2, y, 2, h);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_fill(cr);
  }
  // Tiny hearts and dots in the light bands, offset row by row.
  int row = 0;
  for (double dy = y + 20; dy < y + h; dy += 44, ++row) {
    // Even rows start at x - 14 and odd rows at x + 42, both the middle of a light band, and
    // hearts repeat every 112 px. The dots are 56 px further on and 22 px lower, so they fall on
    // light bands as well, halfway between two rows.
    for (double dx = x + band * 1.5 + (row % 2) * band * 2 - band * 2; dx < x + w + band; dx += band * 4) {
      heartPath(cr, dx, dy, 5);
      cairo_set_source_rgba(cr, PINK.r, PINK.g, PINK.b, 0.28);
      cairo_fill(cr);
      cairo_arc(cr, dx + band * 2, dy + 22, 2.2, 0, 2 * M_PI);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

void drawAwning(cairo_t* cr, double x, double y, double w, double h, int stripes) {
  cairo_save(cr);
  const double sw = w / stripes;
  const double scallop = sw / 2;
  for (int i = 0; i < stripes; ++i) {
    const double sx = x + i * sw;
    cairo_move_to(cr, sx, y);
    cairo_line_to(cr, sx + sw, y);
    cairo_line_to(cr, sx + sw, y + h - scallop);
    // With y pointing down, the arc from 0 to pi runs from right to left through the bottom. Its
    // radius equals scallop, so the lowest point is exactly y + h: a 728 px awning with 18 stripes
    // has scallops of about 20 px.
    cairo_arc(cr, sx + sw / 2, y + h - scallop, sw / 2, 0, M_PI);
    cairo_close_path(cr);
    // Made anew for each stripe because fillPatternAndOutline releases it. The darker tone at the
    // top fades out within the first 35% of the height.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y, 0, y + h);
    const Colour c = i % 2 ? rgb(255, 246, 236) : PINK;
    const Colour d = shade(c, -0.15);
    cairo_pattern_add_color_stop_rgb(gradient, 0, d.r, d.g, d.b);
    cairo_pattern_add_color_stop_rgb(gradient, 0.35, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, c.r, c.g, c.b);
    fillPatternAndOutline(cr, gradient, OUTLINE, true);
  }
  // The bar covers the stripes' upper edge. Its outline uses the line width and round joins left
  // behind by the last stripe.
  cairo_rectangle(cr, x - 4, y - 6, w + 8, 10);
  setSource(cr, PINK_DEEP);
  cairo_fill_preserve(cr);
  setSource(cr, PLUM);
  cairo_stroke(cr);
  cairo_restore(cr);
}

namespace {
struct ButtonTint {
  // Top, middle and bottom colour of the button's gradient.
  Colour light, base, deep;
};
ButtonTint buttonTint(ButtonColour colour) {
  switch (colour) {
    case BUTTON_MINT:
      return {rgb(200, 246, 236), MINT, MINT_DEEP};
    case BUTTON_GOLD:
      return {rgb(255, 240, 190), GOLD, GOLD_DEEP};
    case BUTTON_LILAC:
      return {rgb(232, 220, 252), LILAC, rgb(128, 92, 190)};
    // Any value not named above gets the pink tint.
    default:
      return {rgb(255, 196, 218), PINK, PINK_DEEP};
  }
}
}  // namespace

void drawButton(cairo_t* cr, double x, double y, double w, double h, const std::string& label, bool lit,
                ButtonColour colour, double font_px) {
  const ButtonTint tint = buttonTint(colour);
  // The space kept free around the button inside its w x h box: 2.5 px at h = 26, 5 px at h = 40,
  // and 8 px from h = 64 upwards. The glow of a lit button has to fit into it.
  const double margin = h < 40 ? 2.5 : std::min(8.0, h / 8);
  const double bx = x + margin, by = y + margin, bw = w - 2 * margin, bh = h - 2 * margin;
  const double radius = bh / 2;
  cairo_save(cr);
  if (lit) {
    // Gold glow ring around the highlighted button.
    const int rings = h < 40 ? 3 : 6;
    // The outermost ring ends 0.3 px inside the box, so the glow is not cut off at the edge. The
    // rings overlap, and six layers of 45% add up to about 97% next to the button.
    const double step = (margin - 0.3) / rings;
    for (int i = rings; i >= 1; --i) {
      roundedRectangle(cr, bx - i * step, by - i * step, bw + i * 2 * step, bh + i * 2 * step,
                       radius + i * step);
      cairo_set_source_rgba(cr, 1, 0.84, 0.25, 0.45);
      cairo_fill(cr);
    }
  }
  roundedRectangle(cr, bx, by, bw, bh, radius);
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, by, 0, by + bh);
  // A lit button moves each stop up a tone: the light colour is brightened further, and the base
  // colour takes the place of the deep one at the bottom.
  const Colour top = lit ? shade(tint.light, 0.4) : tint.light;
  const Colour mid = lit ? shade(tint.base, 0.25) : tint.base;
  const Colour low = lit ? tint.base : tint.deep;
  cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(gradient, 0.5, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(gradient, 1, low.r, low.g, low.b);
  cairo_set_source(cr, gradient);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gradient);
  setSource(cr, lit ? rgb(150, 60, 20) : PLUM);
  cairo_set_line_width(cr, h < 40 ? OUTLINE_SMALL : OUTLINE);
  cairo_stroke(cr);
  // Gloss on the upper half.
  roundedRectangle(cr, bx + radius * 0.6, by + bh * 0.1, bw - radius * 1.2, bh * 0.36, bh * 0.18);
  cairo_set_source_rgba(cr, 1, 1, 1, lit ? 0.6 : 0.42);
  cairo_fill(cr);
  if (lit) {
    cairo_set_line_width(cr, 2);
    roundedRectangle(cr, bx + 2.5, by + 2.5, bw - 5, bh - 5, radius - 2.5);
    cairo_set_source_rgba(cr, 1, 0.95, 0.6, 0.9);
    cairo_stroke(cr);
  }
  if (!label.empty()) {
    // Without a size from the caller the letters get 62% of the button's inner height, and fitText
    // then holds them to the width between the round ends. A 148 x 32 button starts from about
    // 16.7 px and allows about 128 px.
    Font font{FACE_ROUND, font_px > 0 ? font_px : bh * 0.62, true};
    font = fitText(cr, label, font, bw - radius * 1.1);
    const TextMetrics m = measureText(cr, label, font);
    // Centres the visible ink, so the baseline depends on the label: letters with descenders sit a
    // little higher.
    const double baseline = by + bh / 2 - (m.ink_top + m.ink_height / 2);
    drawText(cr, label, font, bx + bw / 2, baseline, ALIGN_CENTRE, Colour{1, 1, 1, 1}, PLUM,
             std::max(1.6, font.size_px / 9));
  }
  if (lit) {
    // Sparkles come last, to lie over the outline and the label, and their size is capped so that
    // they stay small on large buttons.
    drawSparkle(cr, bx + bw - radius * 0.5, by + 1, std::min(9.0, bh * 0.3), Colour{1, 1, 1, 0.95});
    drawSparkle(cr, bx + radius * 0.45, by + bh - 2, std::min(6.0, bh * 0.2), Colour{1, 0.95, 0.7, 0.95});
  }
  cairo_restore(cr);
}

// sx and sy count from the backdrop sheet's own corner, not from the window's; x and y are the
// target in cr's user space.
void copyBackdrop(cairo_t* cr, const Canvas& backdrop, int sx, int sy, int x, int y, int w, int h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  // Pending drawing must reach the backdrop's surface before it is read as a source.
  cairo_surface_flush(backdrop.surface());
  // The last two values say where the backdrop's corner goes, so its pixel (sx, sy) lands on (x,
  // y): copying from (100, 50) to (8, 4) puts the corner at (-92, -46).
  cairo_set_source_surface(cr, backdrop.surface(), x - sx, y - sy);
  // Replaces the target pixels, alpha included, instead of blending over them. The clip above is
  // what limits this to w x h; without it the paint would overwrite the whole surface.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_restore(cr);
}
