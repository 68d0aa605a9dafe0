/*
 * Ties JPEG files to the shared image base: the overrides only name the format, while decoding,
 * catalog and ownership stay in GphImage.
 */
#ifndef GPH_IMAGE_JPG_H
#define GPH_IMAGE_JPG_H

#include "GphImage.h"

// JPEG pictures; read as 24-bit RGB.
class GphImageJpg : public GphImage {
 public:
  GphImageJpg() = default;
  GphImageJpg(const std::string& filename, bool transparent) : GphImage(filename, transparent) {}
  GphImageJpg(SDL_Surface* surface, const std::string& filename, bool transparent)
      : GphImage(surface, filename, transparent) {}

  int readFile() override;
  int writeFile() override;
};

#endif
