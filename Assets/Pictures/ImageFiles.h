#ifndef IMAGE_FILES_H
#define IMAGE_FILES_H

#include <cstdint>
#include <string>
#include <vector>

// A picture in plain, straight (not premultiplied) 8-bit RGBA, rows top to
// bottom: what the PNG and PCX writers take and the readers give back.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes

  RgbaImage() = default;
  RgbaImage(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
  uint8_t* at(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// PNG, 8 bits per channel, colour type 6 (RGBA), not interlaced.
std::string encodePng(const RgbaImage& image);

// What a PNG header says, for checks; the pixels only for 8-bit RGBA or RGB
// files (the only kinds we write or want). False for anything unreadable.
struct PngInfo {
  int width = 0;
  int height = 0;
  int bit_depth = 0;
  int color_type = 0;
  int interlace = 0;
};
bool decodePng(const std::string& bytes, PngInfo& info, RgbaImage& image);

// PCX version 5, three 8-bit planes, run-length encoded. Alpha is ignored:
// flatten the picture first (see Canvas::pcxPixels).
std::string encodePcx(const RgbaImage& image);

// Reads a 24-bit run-length PCX (alpha comes back 255). False, leaving the
// image empty, for anything else or anything damaged.
bool decodePcx(const std::string& bytes, RgbaImage& image);

// Creates the folder and its parents; true when it exists afterwards.
bool makeDirectories(const std::string& path);

// Writes the bytes whole; false after printing why on stderr.
bool writeBytes(const std::string& path, const std::string& bytes);

#endif
