/*
 * Ties PCX files to the shared image base: the overrides only name the format, while decoding,
 * catalog and ownership stay in GphImage.
 */
#ifndef GPH_IMAGE_PCX_H
#define GPH_IMAGE_PCX_H

#include "GphImage.h"

// PCX pictures; read as 24-bit RGB.
class GphImagePcx : public GphImage {
 public:
  GphImagePcx() = default;
  GphImagePcx(const std::string& filename, bool transparent) : GphImage(filename, transparent) {}
  GphImagePcx(SDL_Surface* surface, const std::string& filename, bool transparent)
      : GphImage(surface, filename, transparent) {}

  int readFile() override;
  int writeFile() override;
};

#endif
