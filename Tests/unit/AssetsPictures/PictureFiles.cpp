#include "PictureFiles.h"

#include "AssetSteps.h"
#include "TestEnv.h"

namespace picture_test {

const std::string& generatedResources() {
  // The build draws the pictures before it builds the tests; draw them here
  // only when it was told not to.
  static const std::string dir = [] {
    const std::string built = test_env::resourceDirectory();
    if (!test_env::readFile(built + "Textures/text.pcx").empty()) return built;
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
