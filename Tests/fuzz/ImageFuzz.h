#ifndef IMAGE_FUZZ_H
#define IMAGE_FUZZ_H

// The body of the picture targets, one per accepted type: a picture that the
// loader accepts has a sane size and a pixel layout that matches its depth,
// and giving its pixels back and reading the file again (as a texture does
// when the window is rebuilt) gives the same pixels.
#include <FreeImage.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "GphImage.h"
#include "SysSystem.h"

namespace image_fuzz {

using fuzz_support::check;

// Small pictures of the build's own resources; the types the generator does
// not write are converted from them by FreeImage.
inline std::vector<std::string> seeds(FREE_IMAGE_FORMAT format, int flags) {
  const std::string textures = SysSystem::instance()->getResourcePath() + "Textures/";
  std::vector<std::string> out;
  for (const char* name : {"checkmark.pcx", "left_arrow.pcx", "scissors.png", "creditcard.png"}) {
    const std::string source = textures + name;
    const FREE_IMAGE_FORMAT type = FreeImage_GetFileType(source.c_str(), 0);
    if (type == format) {
      out.push_back(fuzz_support::readFile(source));
      continue;
    }
    FIBITMAP* picture = FreeImage_Load(type, source.c_str(), 0);
    if (picture == nullptr) continue;
    FIBITMAP* rgb = FreeImage_ConvertTo24Bits(picture);
    FIMEMORY* memory = FreeImage_OpenMemory();
    BYTE* bytes = nullptr;
    DWORD size = 0;
    if (rgb && FreeImage_SaveToMemory(format, rgb, memory, flags) &&
        FreeImage_AcquireMemory(memory, &bytes, &size))
      out.push_back(std::string(reinterpret_cast<const char*>(bytes), size));
    FreeImage_CloseMemory(memory);
    if (rgb) FreeImage_Unload(rgb);
    FreeImage_Unload(picture);
  }
  check(!out.empty(), "there are seed pictures");
  return out;
}

inline void initialize(FREE_IMAGE_FORMAT format, int flags) {
  fuzz_support::initialize(false);
  fuzz_support::writeSeedsIfAsked([format, flags] { return seeds(format, flags); });
}

inline int testOneInput(const uint8_t* data, size_t size, const char* extension) {
  const std::string path = fuzz_support::scratchFile(std::string("picture.") + extension);
  fuzz_support::writeFile(path, fuzz_support::bytesOf(data, size));
  // Pictures of the game are loaded both ways.
  const bool transparent = size % 2 == 1;
  GphImage* image = GphImage::instance(path, transparent);
  if (image == nullptr) return 0;
  if (!image->hasPixels()) {
    GphImage::release(image);
    return 0;
  }
  const unsigned int length = image->getLength(), width = image->getWidth();
  check(length >= 1 && length <= GphImage::MAX_PICTURE_SIDE && width >= 1 &&
            width <= GphImage::MAX_PICTURE_SIDE,
        "a picture has a sane size", std::to_string(length) + " x " + std::to_string(width));
  const GLenum layout = image->getPixelFormat();
  check(layout == GL_RGB || layout == GL_RGBA, "pixels are RGB or RGBA");
  check(!transparent || layout == GL_RGBA, "a transparent picture has alpha");
  const size_t bytes = static_cast<size_t>(length) * width * (layout == GL_RGBA ? 4 : 3);
  const std::vector<unsigned char> first(image->getPixels(), image->getPixels() + bytes);
  image->releasePixels();
  check(!image->hasPixels(), "pixels are given back");
  unsigned char* again = image->getPixels();
  check(again != nullptr, "a picture given back is read again");
  check(image->getLength() == length && image->getWidth() == width && image->getPixelFormat() == layout,
        "a picture read again keeps its size and layout");
  check(std::memcmp(again, first.data(), bytes) == 0, "a picture read again has the same pixels");
  GphImage::release(image);
  return 0;
}

}  // namespace image_fuzz

#endif
