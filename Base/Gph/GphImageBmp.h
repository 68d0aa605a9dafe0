/*
 * Ties bitmap files to the shared image base: the overrides only name the format, while decoding,
 * catalog and ownership stay in GphImage.
 */
#ifndef GPH_IMAGE_BMP_H
#define GPH_IMAGE_BMP_H

#include "GphImage.h"

// Windows bitmaps; read as 24-bit RGB.
class GphImageBmp : public GphImage {
 public:
  GphImageBmp() = default;
  GphImageBmp(const std::string& filename, bool transparent) : GphImage(filename, transparent) {}
  GphImageBmp(SDL_Surface* surface, const std::string& filename, bool transparent)
      : GphImage(surface, filename, transparent) {}

  int readFile() override;
  int writeFile() override;
};

#endif
