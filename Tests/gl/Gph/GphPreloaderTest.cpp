#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "GphImage.h"
#include "GphPreloader.h"
#include "GphTestSupport.h"

using gph_test::Picture;
using gph_test::Pixel;

namespace {

Picture varied(int length, int width, unsigned seed) {
  std::srand(seed);
  Picture pixels(size_t(length) * width);
  for (Pixel& p : pixels) {
    const bool black = std::rand() % 3 == 0;
    p = black ? Pixel{0, 0, 0, 255}
              : Pixel{(unsigned char)(std::rand() % 256), (unsigned char)(std::rand() % 256),
                      (unsigned char)(std::rand() % 256), (unsigned char)(std::rand() % 256)};
  }
  return pixels;
}

std::vector<unsigned char> texels(GphImage* image) {
  const unsigned bytes = image->getColorDepth() / 8;
  const unsigned char* data = image->getPixels();
  return std::vector<unsigned char>(data, data + size_t(image->getLength()) * image->getWidth() * bytes);
}

// A picture decoded by a worker becomes the very image the plain load makes:
// same texels, same depth, for run-length PCX (transparent or not) and PNG
// with and without alpha. A file the worker cannot decode goes the normal
// way and is reported as before.
TEST(GphPreloader, HandsOverTheSamePictureAsAPlainLoad) {
  if (gph_test::inSoftwareWindow()) GTEST_SKIP() << "pictures are decoded by SDL_image there";
  gph_test::ResourceFolder folder;
  const struct {
    const char* name;
    int length, width;
    bool transparent;
  } cases[] = {
      {"a.pcx", 13, 7, true}, {"b.pcx", 6, 9, false}, {"c.png", 11, 5, true}, {"d.png", 4, 4, false}};
  std::vector<std::vector<unsigned char>> plain;
  std::vector<unsigned> depths;
  unsigned seed = 18;
  for (const auto& c : cases) {
    const Picture pixels = varied(c.length, c.width, seed++);
    const std::string path = folder.texture(c.name);
    if (std::string(c.name).find(".png") != std::string::npos) {
      gph_test::writePng(path, c.length, c.width, pixels, c.transparent);
    } else {
      gph_test::writePcx(path, c.length, c.width, pixels);
    }
    GphImage* image = GphImage::instance(c.name, c.transparent);
    ASSERT_NE(image, nullptr) << c.name;
    plain.push_back(texels(image));
    depths.push_back(image->getColorDepth());
    GphImage::release(image);
  }
  // A truncated run-length file: the header promises rows that are not there.
  const std::string broken = folder.texture("broken.pcx");
  gph_test::writePcx(broken, 40, 40, varied(40, 40, 99));
  std::ifstream in(broken, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::ofstream(broken, std::ios::binary | std::ios::trunc) << bytes.substr(0, 140);

  std::vector<std::string> paths;
  for (const auto& c : cases) paths.push_back(folder.texture(c.name));
  paths.push_back(broken);
  GphPreloader::start(paths);
  for (size_t i = 0; i < paths.size() - 1; ++i) {
    GphImage* image = GphImage::instance(cases[i].name, cases[i].transparent);
    ASSERT_NE(image, nullptr) << cases[i].name;
    EXPECT_EQ(image->getColorDepth(), depths[i]) << cases[i].name;
    EXPECT_EQ(texels(image), plain[i]) << cases[i].name;
    GphImage::release(image);
  }
  GphImage* refused = GphImage::instance("broken.pcx", false);
  if (refused != nullptr) {
    EXPECT_EQ(refused->getPixels(), nullptr);
    GphImage::release(refused);
  }
  EXPECT_NE(gph_test::logText().find("ERROR! Not a picture of its file type: " + broken), std::string::npos);
  GphPreloader::finish();
  // Nothing is left over: a later load decodes the file again.
  GphImage* again = GphImage::instance(cases[0].name, cases[0].transparent);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(texels(again), plain[0]);
  GphImage::release(again);
}

}  // namespace
