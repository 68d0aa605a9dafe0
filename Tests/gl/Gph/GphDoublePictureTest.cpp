#include <GL/gl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "GphAnimatedTexture.h"
#include "GphImage.h"
#include "GphPictureSet.h"
#include "GphRect.h"
#include "GphTestSupport.h"
#include "GphTexture.h"
#include "GphWindow.h"
#include "SysSystem.h"
#include "TestEnv.h"

using gph_test::filled;
using gph_test::Pixel;
using gph_test::textureContents;

// A window shown large draws from the pictures with twice the pixels: the
// textures hold the double's pixels while every size and texture
// coordinate stays in the units of the picture at its own size, and the
// window changes set (re-uploading every texture) when its size crosses
// the threshold.
namespace {

const Pixel SINGLE = {200, 40, 40, 255};
const Pixel DOUBLE = {40, 40, 200, 255};
const int LENGTH = 16, WIDTH = 8;

int uploadedLength(unsigned int id) {
  GLint bound = 0, length = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glBindTexture(GL_TEXTURE_2D, id);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &length);
  glBindTexture(GL_TEXTURE_2D, GLuint(bound));
  return length;
}

// The colour of the texture's first texel.
Pixel firstTexel(unsigned int id, int length, int width) {
  const std::string rgba = textureContents(id, length, width);
  return Pixel{static_cast<unsigned char>(rgba[0]), static_cast<unsigned char>(rgba[1]),
               static_cast<unsigned char>(rgba[2]), static_cast<unsigned char>(rgba[3])};
}

bool same(const Pixel& a, const Pixel& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

class GphDoublePicture : public ::testing::Test {
 protected:
  void SetUp() override {
    window = GphWindow::instance();
    ASSERT_NE(nullptr, window);
    if (!window->usingOpenGL()) GTEST_SKIP() << "software drawing has one set only";
    GphPictureSet::setDoubleSetFolder("2x/");
    doubles = SysSystem::instance()->getResourcePath() + "2x/Textures/";
    mkdir((SysSystem::instance()->getResourcePath() + "2x").c_str(), 0755);
    mkdir(doubles.c_str(), 0755);
  }
  void TearDown() override {
    if (window != nullptr && window->usingOpenGL()) window->resize(800, 600);
    GphPictureSet::setDoubleSetFolder("");
  }

  // The picture in the single set and, when asked, a double of that size.
  void writePicture(const std::string& name, int double_length, int double_width) {
    gph_test::writePcx(folder.texture(name), LENGTH, WIDTH, filled(LENGTH, WIDTH, SINGLE));
    if (double_length > 0)
      gph_test::writePcx(doubles + name, double_length, double_width,
                         filled(double_length, double_width, DOUBLE));
  }

  gph_test::ResourceFolder folder;
  GphWindow* window = nullptr;
  std::string doubles;
};

TEST_F(GphDoublePicture, ALargeWindowUploadsTheDoubleWithTheSameCoordinates) {
  writePicture("sheet.pcx", 2 * LENGTH, 2 * WIDTH);
  // A cell of the sheet: its coordinates must not depend on the set.
  GphTexture cell("sheet.pcx", false, 4, 2, 8, 4, false);
  ASSERT_NE(0u, cell.getTextureId());
  ASSERT_EQ(GphPictureSet::PICTURE_SET_SINGLE, GphPictureSet::getCurrent());
  EXPECT_EQ(LENGTH, uploadedLength(cell.getTextureId()));
  EXPECT_TRUE(same(SINGLE, firstTexel(cell.getTextureId(), LENGTH, WIDTH)));
  // At the picture's own size the rectangle is taken whole.
  EXPECT_FLOAT_EQ(4.0f / LENGTH, cell.getLeft());
  EXPECT_FLOAT_EQ(12.0f / LENGTH, cell.getRight());
  EXPECT_FLOAT_EQ(2.0f / WIDTH, cell.getBottom());
  EXPECT_FLOAT_EQ(6.0f / WIDTH, cell.getTop());

  ASSERT_EQ(0, window->resize(1200, 900));
  EXPECT_EQ(GphPictureSet::PICTURE_SET_DOUBLE, GphPictureSet::getCurrent()) << "shown at 1.5 times";
  EXPECT_EQ(2 * LENGTH, uploadedLength(cell.getTextureId()));
  EXPECT_TRUE(same(DOUBLE, firstTexel(cell.getTextureId(), 2 * LENGTH, 2 * WIDTH)));
  ASSERT_NE(nullptr, cell.getImage());
  EXPECT_EQ(unsigned(LENGTH), cell.getImage()->getLength()) << "the size stays in picture units";
  EXPECT_EQ(unsigned(WIDTH), cell.getImage()->getWidth());
  // Drawn larger, the same rectangle in picture units, half a texel of the
  // double (a quarter of a picture pixel) inside.
  EXPECT_FLOAT_EQ(4.25f / LENGTH, cell.getLeft());
  EXPECT_FLOAT_EQ(11.75f / LENGTH, cell.getRight());
  EXPECT_FLOAT_EQ(2.25f / WIDTH, cell.getBottom());
  EXPECT_FLOAT_EQ(5.75f / WIDTH, cell.getTop());

  // A texture made while the double set is current starts from the double.
  const GphTexture later("sheet.pcx", false, false);
  EXPECT_EQ(LENGTH, later.getLength());
  EXPECT_EQ(2 * LENGTH, uploadedLength(later.getTextureId()));

  ASSERT_EQ(0, window->resize(800, 600));
  EXPECT_EQ(GphPictureSet::PICTURE_SET_SINGLE, GphPictureSet::getCurrent());
  EXPECT_EQ(LENGTH, uploadedLength(cell.getTextureId()));
  EXPECT_TRUE(same(SINGLE, firstTexel(cell.getTextureId(), LENGTH, WIDTH)));
  EXPECT_FLOAT_EQ(4.0f / LENGTH, cell.getLeft());
}

TEST_F(GphDoublePicture, AWindowAtTheThresholdKeepsTheSingleSet) {
  writePicture("sheet.pcx", 2 * LENGTH, 2 * WIDTH);
  const GphTexture texture("sheet.pcx", false, false);
  ASSERT_EQ(0, window->resize(1000, 750));
  EXPECT_EQ(GphPictureSet::PICTURE_SET_SINGLE, GphPictureSet::getCurrent()) << "1.25 times is not above it";
  EXPECT_EQ(LENGTH, uploadedLength(texture.getTextureId()));
}

// A double that cannot serve leaves the picture at its own pixels, never a
// wrong size.
TEST_F(GphDoublePicture, APictureWithoutAUsableDoubleIsDrawnFromItself) {
  struct FallbackCase {
    const char* label;
    const char* file;
    int double_length, double_width;
  };
  const FallbackCase cases[] = {
      {"no double", "lonely.pcx", 0, 0},
      {"a double of odd size", "odd.pcx", 2 * LENGTH + 1, 2 * WIDTH},
      {"a double that is not a picture", "broken.pcx", -1, -1},
  };
  for (const FallbackCase& c : cases) {
    writePicture(c.file, c.double_length, c.double_width);
    if (c.double_length < 0) {
      ASSERT_TRUE(test_env::writeFile(doubles + c.file, "not a picture"));
    }
  }
  ASSERT_EQ(0, window->resize(1200, 900));
  ASSERT_EQ(GphPictureSet::PICTURE_SET_DOUBLE, GphPictureSet::getCurrent());
  for (const FallbackCase& c : cases) {
    const GphTexture texture(c.file, false, false);
    ASSERT_NE(0u, texture.getTextureId()) << c.label;
    EXPECT_EQ(LENGTH, texture.getLength()) << c.label;
    EXPECT_EQ(LENGTH, uploadedLength(texture.getTextureId())) << c.label;
    EXPECT_TRUE(same(SINGLE, firstTexel(texture.getTextureId(), LENGTH, WIDTH))) << c.label;
  }
}

// Cells of a sheet touch each other. Drawn larger than its pixels, a cell
// shows nothing of its neighbour along its edges, from either set.
TEST_F(GphDoublePicture, AScaledCellShowsNothingOfTheCellBesideIt) {
  // Green cells left and right of a black one, in both sets.
  const auto sheet = [](int scale) {
    gph_test::Picture pixels;
    for (int row = 0; row < 4 * scale; ++row)
      for (int column = 0; column < 12 * scale; ++column) {
        const bool middle = column >= 4 * scale && column < 8 * scale;
        pixels.push_back(middle ? Pixel{0, 0, 0, 255} : Pixel{0, 255, 0, 255});
      }
    return pixels;
  };
  gph_test::writePcx(folder.texture("cells.pcx"), 12, 4, sheet(1));
  gph_test::writePcx(doubles + "cells.pcx", 24, 8, sheet(2));
  struct ScaleCase {
    const char* label;
    int width, height;
  };
  const ScaleCase cases[] = {{"1.2 times, the picture's own pixels", 960, 720},
                             {"1.5 times, the double's pixels", 1200, 900}};
  for (const ScaleCase& c : cases) {
    ASSERT_EQ(0, window->resize(c.width, c.height)) << c.label;
    // The cell over the whole picture.
    ShpCoord centre(400, 300, -10);
    GphRect cell(800, 600, &centre, new GphAnimatedTexture("cells.pcx", false, 4, 0, 4, 4, false), true);
    window->setVertexColoringOn(false);
    window->setCurrentAlpha(1.0f);
    window->clearScreen();
    ASSERT_EQ(0, cell.render()) << c.label;
    int green = 0;
    unsigned char rgba[4] = {};
    for (int y = 0; y < c.height; y += 7) {
      for (int x : {0, 1, c.width - 2, c.width - 1}) {
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        green = std::max(green, int(rgba[1]));
      }
    }
    EXPECT_LT(green, 8) << c.label << ": the green beside the cell bleeds in";
  }
}

}  // namespace
