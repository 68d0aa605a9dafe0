#ifndef PICTURE_FILES_H
#define PICTURE_FILES_H

#include <string>

#include "ImageFiles.h"

// Shared by the picture tests: one generated resource folder per test
// process, and reading a picture by its extension.
namespace picture_test {

// The generated resource folder (the build's, or drawn once into a private
// folder when the build made none); its path with "/".
const std::string& generatedResources();

// Decodes a PCX or PNG file; false when missing or unreadable.
bool loadPicture(const std::string& path, RgbaImage& image);

// True when both sides are powers of two.
bool isPowerOfTwo(int n);

}  // namespace picture_test

#endif
