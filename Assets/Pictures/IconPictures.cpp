// The desktop icon: the boutique's shopping bag on a pink tile.
#include <cmath>
#include <cstdio>
#include <string>

#include "Decor.h"
#include "PictureSteps.h"
#include "Style.h"

namespace {

// Drawn on a 256-unit square, scaled to each size.
void paintIcon(cairo_t* cr, int size) {
  // Everything below is in 256-unit coordinates, line widths too: at size 48 the 8-unit outline is
  // 1.5 pixels. The scale is not undone, so each call needs a fresh context.
  cairo_scale(cr, size / 256.0, size / 256.0);
  roundedRectangle(cr, 10, 10, 236, 236, 52);
  fillGradientAndOutline(cr, 10, 246, Colour{1, 0.62, 0.78, 1}, PINK_DEEP, 8);
  // The bag: handle, body, fold and heart.
  cairo_arc(cr, 128, 96, 34, M_PI, 2 * M_PI);
  setSource(cr, PLUM);
  cairo_set_line_width(cr, 18);
  cairo_stroke(cr);
  // Stroking clears the path, so the arc is laid again. Gold 9 wide over plum 18 wide leaves a
  // plum rim of 4.5 on each side.
  cairo_arc(cr, 128, 96, 34, M_PI, 2 * M_PI);
  setSource(cr, GOLD);
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  // The body comes after the handle so that its outline covers the handle's ends at y 96.
  cairo_move_to(cr, 62, 96);
  cairo_line_to(cr, 194, 96);
  cairo_line_to(cr, 206, 218);
  cairo_line_to(cr, 50, 218);
  cairo_close_path(cr);
  cairo_pattern_t* bag = cairo_pattern_create_linear(50, 0, 206, 0);
  cairo_pattern_add_color_stop_rgb(bag, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(bag, 1, 1, 0.9, 0.94);
  fillPatternAndOutline(cr, bag, 8, true);
  heartPath(cr, 128, 156, 30);
  fillAndOutline(cr, PINK, 7);
  drawSparkle(cr, 196, 56, 22, Colour{1, 1, 1, 1});
  drawSparkle(cr, 62, 200, 12, GOLD);
}

}  // namespace

bool makeIcons(const std::string& resource_dir) {
  bool ok = true;
  for (int size : {48, 64, 128, 256}) {
    const std::string folder =
        resource_dir + "Icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/";
    // A folder that can't be made costs only its own size; the others are still drawn, and the
    // result is false.
    if (!makeDirectories(folder)) {
      std::fprintf(stderr, "cannot create %s\n", folder.c_str());
      ok = false;
      continue;
    }
    Canvas canvas(size, size);
    paintIcon(canvas.cr(), size);
    ok = saveCanvas(canvas, folder + "net.trendora.Boutique.png") && ok;
  }
  return ok;
}
