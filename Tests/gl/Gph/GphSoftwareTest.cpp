/*
 * Exercises pictures and rectangles in a window without OpenGL, where pictures are SDL surfaces
 * and drawing means blitting or filling. The kind of window is fixed when the test program starts,
 * so one case runs the program again with an environment variable set and a filter for the child
 * cases. In the ordinary run the child cases skip themselves; in the child run they write a
 * four-colour picture and compare surface or screen pixels with it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "GphAnimatedTexture.h"
#include "GphImage.h"
#include "GphRect.h"
#include "GphTestSupport.h"
#include "GphWindow.h"
#include "SysSystem.h"
#include "TestEnv.h"

using gph_test::Picture;
using gph_test::Pixel;

namespace {

// Colour of a surface pixel at column x, row y counted from the top.
Pixel surfacePixel(SDL_Surface* surface, int x, int y) {
  // SDL requires some surfaces to be locked while their pixels are read. The lock can go before
  // the colour is decoded, since that needs only the copied value and the format.
  SDL_LockSurface(surface);
  const Uint8 bytes = surface->format->BytesPerPixel;
  const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * bytes;
  Uint32 value = 0;
  // Puts the lowest address in the lowest bits, so bytes 0x14, 0x28 become 0x2814. This matches
  // pixels stored in little-endian order.
  for (int i = 0; i < bytes; ++i) value |= Uint32(p[i]) << (8 * i);
  SDL_UnlockSurface(surface);
  Pixel pixel{0, 0, 0, 255};
  SDL_GetRGB(value, surface->format, &pixel.r, &pixel.g, &pixel.b);
  return pixel;
}

// Alpha is left out because surfacePixel reports 255 for it whatever the surface holds. The margin
// of 2 absorbs rounding in the colour conversion.
void expectPixel(const Pixel& actual, const Pixel& expected, const std::string& where) {
  EXPECT_NEAR(actual.r, expected.r, 2) << where;
  EXPECT_NEAR(actual.g, expected.g, 2) << where;
  EXPECT_NEAR(actual.b, expected.b, 2) << where;
}

// Four quadrants of a 4 x 4 picture: red and green on top, blue and white below.
const Pixel RED{220, 20, 20, 255}, GREEN{20, 200, 30, 255}, BLUE{30, 40, 210, 255}, WHITE{250, 250, 250, 255};

Picture quadrants() {
  Picture pixels;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      // Each 2 x 2 cell is one solid colour, so a cell cut at the wrong offset shows up as a wrong
      // or mixed colour.
      pixels.push_back(row < 2 ? (column < 2 ? RED : GREEN) : (column < 2 ? BLUE : WHITE));
    }
  }
  return pixels;
}

// Releases its image at the end of the scope, also when a failed assertion leaves the test early.
// A copy would release the same image a second time, so it is only constructed in place. The image
// may be null.
struct Held {
  GphImage* image;
  explicit Held(GphImage* i) : image(i) {}
  ~Held() { GphImage::release(image); }
};

// These run in a second copy of this program whose window has no OpenGL.
class GphSoftwareChild : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp keeps the test body from running, so the child cases never meet an OpenGL
    // window.
    if (!gph_test::inSoftwareWindow())
      GTEST_SKIP() << "runs inside GphSoftwareMode.AllCasesPassInAWindowWithoutOpenGL";
    gph_test::writePcx(folder.texture("quad.pcx"), 4, 4, quadrants());
  }
  gph_test::ResourceFolder folder;
};

TEST(GphSoftwareMode, AllCasesPassInAWindowWithoutOpenGL) {
  // The filter below already leaves this case out of the child run; the check also stops it from
  // launching itself again when the variable was set by hand.
  if (gph_test::inSoftwareWindow()) GTEST_SKIP();
  const std::string log = test_env::makeTempDirectory("software") + "/run.txt";
  const std::string program = SysSystem::getExecutablePath();
  ASSERT_FALSE(program.empty());
  // The assignment in front of the program sets the variable for that one command, not for this
  // process. The quotes keep paths with spaces in one piece.
  const std::string command = std::string(gph_test::SOFTWARE_VARIABLE) + "=1 '" + program +
                              "' --gtest_filter='GphSoftwareChild.*' > '" + log + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << test_env::readFile(log);
  // A run in which the filter matches nothing also exits with 0, so the number of passed tests is
  // checked too. It has to change whenever a child case is added or removed.
  EXPECT_NE(test_env::readFile(log).find("[  PASSED  ] 4 tests"), std::string::npos)
      << test_env::readFile(log);
}

TEST_F(GphSoftwareChild, PicturesLoadAsSurfacesWithBlackAsTheColourKey) {
  ASSERT_FALSE(GphWindow::instance()->usingOpenGL());
  Held held(GphImage::instance("quad.pcx", true));
  ASSERT_NE(held.image, nullptr);
  ASSERT_NE(held.image->getSurface(), nullptr);
  EXPECT_EQ(held.image->getLength(), 4u);
  EXPECT_EQ(held.image->getWidth(), 4u);
  EXPECT_EQ(held.image->getPixels(), nullptr) << "no pixel array without OpenGL";
  EXPECT_TRUE(held.image->getSurface()->flags & SDL_SRCCOLORKEY);
  expectPixel(surfacePixel(held.image->getSurface(), 0, 0), RED, "top left");
}

TEST_F(GphSoftwareChild, ScalingMakesANewImageAndItsReleaseKeepsTheOriginalInTheCatalog) {
  Held original(GphImage::instance("quad.pcx", false));
  ASSERT_NE(original.image, nullptr);
  GphImage* scaled = original.image->scale(2.0);
  ASSERT_NE(scaled, nullptr);
  EXPECT_NE(scaled, original.image);
  EXPECT_EQ(scaled->getLength(), 8u);
  EXPECT_EQ(scaled->getFilename(), original.image->getFilename());
  // The scaled image keeps the file name but has an id of its own, which tells it apart from the
  // original.
  EXPECT_NE(scaled->getFilenameId(), scaled->getFilename());
  GphImage::release(scaled);

  Held again(GphImage::instance("quad.pcx", false));
  EXPECT_EQ(again.image, original.image);
  // The two references are the ones held by original and again; releasing the scaled image took
  // none of them away.
  EXPECT_EQ(original.image->getReferenceCount(), 2);
}

TEST_F(GphSoftwareChild, ScaledCellCountsRowsFromTheBottom) {
  Held original(GphImage::instance("quad.pcx", false));
  // Columns 2..3 and the two lowest rows are cut out, which is the white quadrant. Counting rows
  // from the top would give green.
  Held cell(original.image->scale(1.0, 2, 0, 2, 2));
  ASSERT_NE(cell.image, nullptr);
  ASSERT_NE(cell.image->getSurface(), nullptr);
  EXPECT_EQ(cell.image->getLength(), 2u);
  expectPixel(surfacePixel(cell.image->getSurface(), 0, 0), WHITE, "lower right quadrant");
  // The cell starts at 8, 8, beyond the 4 x 4 picture, so there is nothing to cut and the result
  // is null.
  Held outside(original.image->scale(1.0, 8, 8, 2, 2));
  EXPECT_EQ(outside.image, nullptr);
}

TEST_F(GphSoftwareChild, RectanglesBlitTheirCellOrFillTheirColour) {
  SDL_Surface* screen = SDL_GetVideoSurface();
  ASSERT_NE(screen, nullptr);
  SDL_FillRect(screen, nullptr, 0);
  // The upper-left quadrant, whose lower-left corner is at (0, 2) from the bottom.
  ShpCoord location(101, 499, 0);
  // Centred on 101, 499 with a size of 2, the cell spans x 100..102 and y 498..500 from the
  // bottom. In a window 600 high its top is row 600 - 500 = 100, so it covers pixels 100 and 101
  // both ways and column 102 stays black.
  GphRect cell(2, 2, &location, new GphAnimatedTexture("quad.pcx", false, 0, 2, 2, 2, false), true);
  EXPECT_TRUE(cell.isVisible());
  cell.render();
  expectPixel(surfacePixel(screen, 100, 100), RED, "cell's top left at window (100, 100)");
  expectPixel(surfacePixel(screen, 101, 101), RED, "cell's bottom right");
  expectPixel(surfacePixel(screen, 102, 100), Pixel{0, 0, 0, 255}, "nothing right of the cell");

  ShpCoord centre(400, 300, 0);
  GphRect plain(10, 10, &centre, nullptr, false);
  plain.setColor(0.5f, 1.0f, 0.0f);
  plain.render();
  expectPixel(surfacePixel(screen, 400, 300), Pixel{127, 255, 0, 255}, "filled");

  ShpCoord away(-20, 300, 0);
  // The right edge is at -20 + 5 = -15, left of the view.
  GphRect outside(10, 10, &away, nullptr, false);
  EXPECT_FALSE(outside.isVisible());
}

}  // namespace
