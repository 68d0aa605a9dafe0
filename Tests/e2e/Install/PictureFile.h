#ifndef PICTURE_FILE_H
#define PICTURE_FILE_H

#include <SDL_image.h>

#include <cmath>
#include <string>
#include <vector>

// A picture file read into plain RGB, and the few measures the install tests
// judge screens by.
struct PictureFile {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;

  bool valid() const { return width > 0 && height > 0; }

  static PictureFile load(const std::string& path) {
    PictureFile picture;
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (surface == nullptr) return picture;
    SDL_LockSurface(surface);
    const int bytes = surface->format->BytesPerPixel;
    picture.width = surface->w;
    picture.height = surface->h;
    for (int y = 0; y < surface->h; ++y) {
      for (int x = 0; x < surface->w; ++x) {
        const unsigned char* at =
            static_cast<const unsigned char*>(surface->pixels) + y * surface->pitch + x * bytes;
        Uint32 value = 0;
        for (int byte = 0; byte < bytes; ++byte) value |= Uint32(at[byte]) << (8 * byte);
        Uint8 r, g, b;
        SDL_GetRGB(value, surface->format, &r, &g, &b);
        picture.rgb.insert(picture.rgb.end(), {r, g, b});
      }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return picture;
  }

  // Share of the pixels within a tolerance (per channel) of a 0xRRGGBB colour.
  double shareNear(unsigned int colour, int tolerance) const {
    if (!valid()) return 0.0;
    const int want[3] = {int(colour >> 16 & 0xff), int(colour >> 8 & 0xff), int(colour & 0xff)};
    size_t near = 0;
    for (size_t at = 0; at < rgb.size(); at += 3) {
      bool close = true;
      for (int channel = 0; channel < 3; ++channel)
        close = close && std::abs(rgb[at + channel] - want[channel]) <= tolerance;
      near += close ? 1 : 0;
    }
    return double(near) / double(rgb.size() / 3);
  }

  // Spread of brightness: 0 for a flat picture.
  double detail() const {
    if (!valid()) return 0.0;
    double sum = 0.0, squares = 0.0;
    const double count = double(rgb.size() / 3);
    for (size_t at = 0; at < rgb.size(); at += 3) {
      const double light = (rgb[at] + rgb[at + 1] + rgb[at + 2]) / 3.0;
      sum += light;
      squares += light * light;
    }
    const double mean = sum / count;
    return std::sqrt(std::max(0.0, squares / count - mean * mean));
  }

  // Mean absolute difference per channel (0 to 255) against a picture of the same size.
  double difference(const PictureFile& other) const {
    if (!valid() || other.width != width || other.height != height) return 255.0;
    double total = 0.0;
    for (size_t at = 0; at < rgb.size(); ++at) total += std::abs(int(rgb[at]) - int(other.rgb[at]));
    return total / double(rgb.size());
  }
};

#endif
