#include <gtest/gtest.h>

#include <cstdlib>

#include "GphImage.h"
#include "GphTestSupport.h"

using gph_test::Picture;
using gph_test::Pixel;

namespace {

// The alpha a transparent picture's pixel gets, worked out independently:
// black goes, pixels beside black (not diagonally) soften.
unsigned expectedAlpha(const Picture& p, int length, int width, int x, int top_row) {
  auto black = [&](int cx, int cy) {
    if (cx < 0 || cy < 0 || cx >= length || cy >= width) return false;
    const Pixel& q = p[size_t(cy) * length + cx];
    return q.r == 0 && q.g == 0 && q.b == 0;
  };
  if (black(x, top_row)) return 0;
  const int n = black(x - 1, top_row) + black(x + 1, top_row) + black(x, top_row - 1) + black(x, top_row + 1);
  return n == 0 ? 255 : (n == 1 ? 191 : 127);
}

// Pictures loaded as transparent, opaque, or after their pixels were given
// back, in every size shape that has edges to get wrong: each texel is the
// file's colour, bottom row first, with the alpha the rule gives.
TEST(GphImageAlpha, EveryTexelMatchesTheFileAndTheTransparencyRule) {
  gph_test::ResourceFolder folder;
  const struct {
    int length, width;
    bool transparent;
    bool reread;
  } cases[] = {{7, 5, true, false},  {2, 6, true, false}, {6, 2, true, true},
               {9, 4, false, false}, {8, 8, true, true},  {3, 3, false, true}};
  std::srand(1218);
  int index = 0;
  for (const auto& c : cases) {
    Picture pixels(size_t(c.length) * c.width);
    for (Pixel& p : pixels) {
      // About a third black, the rest varied colours (some with a zero channel).
      if (std::rand() % 3 == 0) {
        p = Pixel{0, 0, 0, 255};
      } else {
        p = Pixel{(unsigned char)(std::rand() % 256), (unsigned char)(std::rand() % 2 ? 0 : 77),
                  (unsigned char)(std::rand() % 256), 255};
      }
    }
    const std::string name = "alpha" + std::to_string(index++) + ".pcx";
    gph_test::writePcx(folder.texture(name), c.length, c.width, pixels);
    GphImage* image = GphImage::instance(name, c.transparent);
    ASSERT_NE(image, nullptr) << name;
    if (c.reread) image->releasePixels();
    const unsigned char* texels = image->getPixels();
    ASSERT_NE(texels, nullptr) << name;
    const unsigned bytes = c.transparent ? 4 : 3;
    EXPECT_EQ(image->getColorDepth(), bytes * 8) << name;
    for (int y = 0; y < c.width; ++y) {
      const int top_row = c.width - 1 - y;
      for (int x = 0; x < c.length; ++x) {
        const Pixel& want = pixels[size_t(top_row) * c.length + x];
        const unsigned char* got = texels + (size_t(y) * c.length + x) * bytes;
        EXPECT_EQ(got[0], want.r) << name << " " << x << "," << y;
        EXPECT_EQ(got[1], want.g) << name << " " << x << "," << y;
        EXPECT_EQ(got[2], want.b) << name << " " << x << "," << y;
        if (c.transparent) {
          EXPECT_EQ(got[3], expectedAlpha(pixels, c.length, c.width, x, top_row))
              << name << " " << x << "," << y;
        }
      }
    }
    GphImage::release(image);
  }
}

}  // namespace
