// The desktop icon: the boutique's shopping bag on a pink tile.
#include <cairo-svg.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <string>

#include "Decor.h"
#include "PictureSteps.h"
#include "Style.h"

namespace {

const char* const ICON_NAME = "net.trendora.Boutique";
const int ICON_SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
// The picture the game's own window shows in task bars and switchers.
const int WINDOW_ICON_SIZE = 64;

// Drawn on a 256-unit square, scaled to each size. The tile keeps to the
// middle 208 units, the safe area desktops expect a square icon to stay in.
void paintIcon(cairo_t* cr, int size) {
  cairo_scale(cr, size / 256.0, size / 256.0);
  cairo_translate(cr, 128, 128);
  cairo_scale(cr, 208.0 / 236.0, 208.0 / 236.0);
  cairo_translate(cr, -128, -128);
  roundedRectangle(cr, 10, 10, 236, 236, 52);
  fillGradientAndOutline(cr, 10, 246, Colour{1, 0.62, 0.78, 1}, PINK_DEEP, 8);
  // The bag: handle, body, fold and heart.
  cairo_arc(cr, 128, 96, 34, M_PI, 2 * M_PI);
  setSource(cr, PLUM);
  cairo_set_line_width(cr, 18);
  cairo_stroke(cr);
  cairo_arc(cr, 128, 96, 34, M_PI, 2 * M_PI);
  setSource(cr, GOLD);
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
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

cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

bool saveIconSvg(const std::string& path) {
  std::string svg;
  cairo_surface_t* surface = cairo_svg_surface_create_for_stream(appendToString, &svg, 256, 256);
  cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
  cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
  cairo_t* cr = cairo_create(surface);
  paintIcon(cr, 256);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool drawn = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  // Cairo names the drawing after a counter of every surface the process
  // made; nothing refers to that name, and without it the file is the same
  // however many pictures came before.
  svg = std::regex_replace(svg, std::regex(" id=\"surface[0-9]+\""), "");
  std::FILE* file = drawn ? std::fopen(path.c_str(), "wb") : nullptr;
  bool ok = file != nullptr && std::fwrite(svg.data(), 1, svg.size(), file) == svg.size();
  if (file != nullptr) ok = std::fclose(file) == 0 && ok;
  if (!ok) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return ok;
}

}  // namespace

bool makeIcons(const std::string& resource_dir) {
  bool ok = true;
  auto folderFor = [&resource_dir, &ok](const std::string& size_name) {
    const std::string folder = resource_dir + "Icons/hicolor/" + size_name + "/apps/";
    if (makeDirectories(folder)) return folder;
    std::fprintf(stderr, "cannot create %s\n", folder.c_str());
    ok = false;
    return std::string();
  };
  for (int size : ICON_SIZES) {
    const std::string folder = folderFor(std::to_string(size) + "x" + std::to_string(size));
    if (folder.empty()) continue;
    Canvas canvas(size, size);
    paintIcon(canvas.cr(), size);
    ok = saveCanvas(canvas, folder + ICON_NAME + ".png") && ok;
  }
  const std::string scalable = folderFor("scalable");
  if (!scalable.empty()) ok = saveIconSvg(scalable + ICON_NAME + ".svg") && ok;
  Canvas window_icon(WINDOW_ICON_SIZE, WINDOW_ICON_SIZE);
  paintIcon(window_icon.cr(), WINDOW_ICON_SIZE);
  ok = saveCanvas(window_icon, resource_dir + "Textures/windowicon.png") && ok;
  return ok;
}
