#ifndef CANVAS_H
#define CANVAS_H

#include <cairo.h>

#include <string>

#include "ImageFiles.h"

// A colour with components 0-1.
struct Colour {
  double r = 0, g = 0, b = 0, a = 1;
};

// From 8-bit components.
Colour rgb(int r, int g, int b, double a = 1.0);
// Lighter (amount > 0, towards white) or darker (amount < 0, towards near-black).
Colour shade(const Colour& c, double amount);
// Linear mix: 0 gives first, 1 gives second.
Colour mix(const Colour& first, const Colour& second, double t);
void setSource(cairo_t* cr, const Colour& c);

// Dark art never uses pure black: in pictures loaded with transparency
// (0, 0, 0) is a hole.
extern const Colour INK;  // (12, 12, 16)

// How a picture becomes a PCX.
enum PcxBackground {
  PCX_OPAQUE,  // composited over near-black; meant for fully painted pictures
  PCX_KEYED    // pure black where the art is mostly see-through, full colour elsewhere
};

// An ARGB32 Cairo surface with its context; starts fully transparent.
// Cairo's origin is the top-left corner with y down, as in every image file.
// Drawing code works in picture units; the surface holds pixelScale() pixels
// per unit in each direction, so the same shapes give the double set.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // In picture units.
  int width() const { return _width; }
  int height() const { return _height; }
  // Pixels per picture unit of canvases made from now on (1 or 2).
  static void setPixelScale(int scale);
  static int pixelScale();
  cairo_t* cr() const { return _cr; }
  cairo_surface_t* surface() const { return _surface; }

  // Straight RGBA, as drawn (Cairo keeps premultiplied BGRA), at the
  // surface's own pixels.
  RgbaImage pixels() const;
  // What a PCX stores: flattened, and never pure black inside the art.
  RgbaImage pcxPixels(PcxBackground background) const;

  // Paints the see-through spots the art encloses completely (the counters
  // of letters, say) in colour, so that no pinholes show through a sticker.
  void fillEnclosedHoles(const Colour& colour);

  // Write the picture; false after printing why on stderr.
  bool savePng(const std::string& path) const;
  bool savePcx(const std::string& path, PcxBackground background) const;

 private:
  int _width;
  int _height;
  int _pixel_width;
  int _pixel_height;
  cairo_surface_t* _surface;
  cairo_t* _cr;
};

// Path helpers shared by every drawing.
void roundedRectangle(cairo_t* cr, double x, double y, double w, double h, double radius);

#endif
