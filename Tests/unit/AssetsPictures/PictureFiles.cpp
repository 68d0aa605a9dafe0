#include "PictureFiles.h"

#include "AssetSteps.h"
#include "TestEnv.h"

namespace picture_test {

const std::string& generatedResources() {
  static const std::string dir = [] {
    const std::string made = test_env::makeTempDirectory("pictures") + "/";
    generatePictures(made);
    return made;
  }();
  return dir;
}

bool loadPicture(const std::string& path, RgbaImage& image) {
  const std::string bytes = test_env::readFile(path);
  if (bytes.empty()) return false;
  if (path.size() > 4 && path.compare(path.size() - 4, 4, ".pcx") == 0) return decodePcx(bytes, image);
  PngInfo info;
  return decodePng(bytes, info, image) && !image.rgba.empty();
}

bool isPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

}  // namespace picture_test
