#ifndef GPH_IMAGE_PNG_H
#define GPH_IMAGE_PNG_H

#include "GphImage.h"

// PNG pictures; keep their alpha channel when they have one.
class GphImagePng : public GphImage {
 public:
  GphImagePng() = default;
  GphImagePng(const std::string& filename, bool transparent) : GphImage(filename, transparent) {}
  GphImagePng(SDL_Surface* surface, const std::string& filename, bool transparent)
      : GphImage(surface, filename, transparent) {}

  int readFile() override;
  int writeFile() override;
};

#endif
