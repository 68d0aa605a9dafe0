/*
 * Wraps a Cairo image surface so that shapes drawn in picture units come out as straight RGBA, PNG
 * or PCX. The pixel scale is shared by the whole program and read when a canvas is made, so it has
 * to be set before the canvases that should use it. Saving runs from the surface through pixels(),
 * for PCX also through pcxPixels(), to the encoder and the file.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

const Colour INK = {12 / 255.0, 12 / 255.0, 16 / 255.0, 1.0};

Colour rgb(int r, int g, int b, double a) { return Colour{r / 255.0, g / 255.0, b / 255.0, a}; }

Colour shade(const Colour& c, double amount) {
  return amount >= 0 ? mix(c, Colour{1, 1, 1, c.a}, amount)
                     : mix(c, Colour{INK.r, INK.g, INK.b, c.a}, -amount);
}

Colour mix(const Colour& first, const Colour& second, double t) {
  return Colour{first.r + (second.r - first.r) * t, first.g + (second.g - first.g) * t,
                first.b + (second.b - first.b) * t, first.a + (second.a - first.a) * t};
}

void setSource(cairo_t* cr, const Colour& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

namespace {
int pixel_scale = 1;
}  // namespace

// Zero and negative scales become 1. Existing canvases keep their size, having computed it when
// they were made.
void Canvas::setPixelScale(int scale) { pixel_scale = scale > 1 ? scale : 1; }

int Canvas::pixelScale() { return pixel_scale; }

// Members are initialised in the order the class declares them, so the pixel sizes must stay
// declared before _surface, which is created from them.
Canvas::Canvas(int width, int height)
    : _width(width),
      _height(height),
      _pixel_width(width * pixel_scale),
      _pixel_height(height * pixel_scale),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _pixel_width, _pixel_height)),
      _cr(nullptr) {
  // The device scale also applies where the canvas is a source: a backdrop
  // copied into another canvas lands in picture units, not in pixels.
  cairo_surface_set_device_scale(_surface, pixel_scale, pixel_scale);
  _cr = cairo_create(_surface);
  cairo_set_antialias(_cr, CAIRO_ANTIALIAS_GOOD);
}

Canvas::~Canvas() {
  cairo_destroy(_cr);
  cairo_surface_destroy(_surface);
}

RgbaImage Canvas::pixels() const {
  // Cairo may hold back drawing, so it must be flushed before the memory is read directly.
  cairo_surface_flush(_surface);
  RgbaImage image(_pixel_width, _pixel_height);
  const unsigned char* data = cairo_image_surface_get_data(_surface);
  const int stride = cairo_image_surface_get_stride(_surface);
  for (int y = 0; y < _pixel_height; ++y) {
    // The stride counts bytes and can exceed four times the width, so rows are found through it.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(stride) * y);
    for (int x = 0; x < _pixel_width; ++x) {
      // Native-endian ARGB words with the colour premultiplied by alpha.
      const uint32_t v = row[x];
      const unsigned a = v >> 24;
      uint8_t* px = image.at(x, y);
      px[3] = static_cast<uint8_t>(a);
      // Guards the division by alpha below.
      if (a == 0) continue;
      // Undoes the premultiplication with rounding: a stored 64 at alpha 128 gives (64 * 255 + 64)
      // / 128 = 128.
      const unsigned channels[3] = {(v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff};
      for (int c = 0; c < 3; ++c)
        px[c] = static_cast<uint8_t>(std::min(255u, (channels[c] * 255 + a / 2) / a));
    }
  }
  return image;
}

RgbaImage Canvas::pcxPixels(PcxBackground background) const {
  RgbaImage image = pixels();
  const uint8_t ink[3] = {12, 12, 16};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      uint8_t* px = image.at(x, y);
      if (background == PCX_KEYED) {
        // The game softens the outline ring itself, so edges are cut hard
        // instead of being darkened towards black.
        if (px[3] < 128) {
          px[0] = px[1] = px[2] = 0;
        }
      } else {
        // Blends over ink by alpha: 200 at alpha 128 gives about 100.4 + 6.0, stored as 106.
        const double a = px[3] / 255.0;
        for (int c = 0; c < 3; ++c) px[c] = static_cast<uint8_t>(std::lround(px[c] * a + ink[c] * (1 - a)));
      }
      // Keyed pixels that were cut must stay pure black, so only kept art is lifted to ink. This
      // reads alpha, so it has to come before alpha is overwritten.
      const bool art = background == PCX_OPAQUE || px[3] >= 128;
      if (art && px[0] == 0 && px[1] == 0 && px[2] == 0) std::copy(ink, ink + 3, px);
      px[3] = 255;
    }
  }
  return image;
}

void Canvas::fillEnclosedHoles(const Colour& colour) {
  cairo_surface_flush(_surface);
  const int width = _pixel_width, height = _pixel_height;
  unsigned char* data = cairo_image_surface_get_data(_surface);
  const int stride = cairo_image_surface_get_stride(_surface);
  auto word = [&](int x, int y) -> uint32_t& {
    return reinterpret_cast<uint32_t*>(data + static_cast<size_t>(stride) * y)[x];
  };
  auto clear = [&](int x, int y) { return (word(x, y) >> 24) < 128; };
  // Flood the see-through area from the border; what it cannot reach is enclosed.
  std::vector<char> outside(static_cast<size_t>(width) * height, 0);
  // Holds pixel indices, y * width + x. An explicit stack keeps a large flood from exhausting the
  // call stack.
  std::vector<int> stack;
  for (int x = 0; x < width; ++x) {
    stack.push_back(x);
    stack.push_back((height - 1) * width + x);
  }
  for (int y = 0; y < height; ++y) {
    stack.push_back(y * width);
    stack.push_back(y * width + width - 1);
  }
  while (!stack.empty()) {
    const int p = stack.back();
    stack.pop_back();
    const int x = p % width, y = p / width;
    // A pixel can be pushed several times, by the border loops or its neighbours; the repeats are
    // dropped here.
    if (outside[p] || !clear(x, y)) continue;
    outside[p] = 1;
    // Spreads in four directions only, so a diagonal gap in the art does not let the outside in.
    if (x > 0) stack.push_back(p - 1);
    if (x < width - 1) stack.push_back(p + 1);
    if (y > 0) stack.push_back(p - width);
    if (y < height - 1) stack.push_back(p + width);
  }
  // Alpha is forced to 255, so premultiplied and straight colour are the same; colour.a is
  // ignored. Components must lie in 0-1, or their bits spill into the next channel.
  const uint32_t fill = 0xff000000u | (uint32_t(std::lround(colour.r * 255)) << 16) |
                        (uint32_t(std::lround(colour.g * 255)) << 8) | uint32_t(std::lround(colour.b * 255));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (!outside[static_cast<size_t>(y) * width + x] && clear(x, y)) word(x, y) = fill;
  // Tells Cairo that the pixels were changed behind its back.
  cairo_surface_mark_dirty(_surface);
}

bool Canvas::savePng(const std::string& path) const { return writeBytes(path, encodePng(pixels())); }

bool Canvas::savePcx(const std::string& path, PcxBackground background) const {
  return writeBytes(path, encodePcx(pcxPixels(background)));
}

void roundedRectangle(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Keeps the corners from overlapping: a 10 x 4 box with radius 5 gets radius 2. A negative
  // radius gives square corners.
  const double r = std::max(0.0, std::min(radius, std::min(w, h) / 2));
  // Without this, a line would run from the current point to the first arc. Cairo itself joins the
  // later arcs with the straight sides.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}
