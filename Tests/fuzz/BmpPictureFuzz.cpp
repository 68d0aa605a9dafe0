// BMP pictures through the game's picture loader.
#include "ImageFuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  image_fuzz::initialize(FIF_BMP, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return image_fuzz::testOneInput(data, size, "bmp");
}
