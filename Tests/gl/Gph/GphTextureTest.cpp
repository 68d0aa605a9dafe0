/*
 * Checks how GphTexture shares, counts, uploads and restores OpenGL texture objects, using PCX
 * pictures written for each test. The usual path is to generate pixels, write them to the
 * fixture's folder, construct textures by file name, then compare ids, reference counts,
 * coordinates or the bytes read back from OpenGL. The counts and the last bound name are shared by
 * the whole program, so tests compare against ids they hold themselves or a list size taken
 * beforehand.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "GphCamera.h"
#include "GphImage.h"
#include "GphTestSupport.h"
#include "GphTexture.h"
#include "GphWindow.h"
#include "TestEnv.h"

using gph_test::Picture;
using gph_test::Pixel;
using gph_test::textureContents;

namespace {

// What an opaque picture looks like as RGBA, bottom row first.
std::string expectedContents(const Picture& pixels, int length, int width) {
  // Walking the rows from last to first turns the top-first Picture into the order in which
  // glGetTexImage returns it.
  std::string rgba;
  for (int row = width - 1; row >= 0; --row) {
    for (int column = 0; column < length; ++column) {
      const Pixel& p = pixels[size_t(row * length + column)];
      rgba += {char(p.r), char(p.g), char(p.b), char(255)};
    }
  }
  return rgba;
}

// Colours change from pixel to pixel, so swapped rows or columns show up in a comparison. The seed
// shifts only red, and values wrap at 256: with seed 30, pixel 0 is (30, 100, 250) and pixel 15 is
// (135, 115, 235).
Picture stripes(int length, int width, unsigned char seed) {
  Picture pixels;
  for (int i = 0; i < length * width; ++i) {
    pixels.push_back(Pixel{static_cast<unsigned char>(seed + i * 7), static_cast<unsigned char>(100 + i),
                           static_cast<unsigned char>(250 - i), 255});
  }
  return pixels;
}

class GphTextureTest : public ::testing::Test {
 protected:
  std::string writeSheet(const std::string& name, int length, int width, unsigned char seed) {
    gph_test::writePcx(folder.texture(name), length, width, stripes(length, width, seed));
    return name;
  }

  // Built before each test body and destroyed after it, so the resource path stays valid while the
  // body's textures load or reload their files.
  gph_test::ResourceFolder folder;
};

// The two cells differ in position and size, so sharing has to follow the picture and not the
// cell. The id is kept by value because it is still queried after both textures are gone.
TEST_F(GphTextureTest, CellsOfOneSheetShareOneTextureObjectUntilTheLastIsDeleted) {
  writeSheet("sheet.pcx", 64, 16, 1);
  auto first = std::make_unique<GphTexture>("sheet.pcx", false, 0, 0, 16, 16, false);
  auto second = std::make_unique<GphTexture>("sheet.pcx", false, 16, 0, 15, 15, false);
  const unsigned int id = first->getTextureId();
  ASSERT_NE(id, 0u);
  EXPECT_EQ(second->getTextureId(), id);
  EXPECT_EQ(GphTexture::getReferenceCount(id), 2);
  EXPECT_EQ(GphTexture::getTextureIdForImage(first->getImage()), id);
  EXPECT_EQ(first->getImage()->getReferenceCount(), 2);
  EXPECT_FALSE(first->getImage()->hasPixels()) << "pixels are given back after the upload";

  first.reset();
  // One user remains, so the OpenGL object must outlive the texture that was created first.
  EXPECT_EQ(GphTexture::getReferenceCount(id), 1);
  EXPECT_TRUE(glIsTexture(id));
  EXPECT_EQ(second->getImage()->getReferenceCount(), 1);

  second.reset();
  // An id without users reports a count of 0, and the OpenGL object is gone too.
  EXPECT_EQ(GphTexture::getReferenceCount(id), 0);
  EXPECT_FALSE(glIsTexture(id));
}

// A cell in pixels, with y counted from the bottom of the sheet, followed by the texture
// coordinates expected for it.
struct CellCase {
  int x, y, length, width;
  float left, right, top, bottom;
};

// Readable (and stable) case names in test listings.
void PrintTo(const CellCase& c, std::ostream* out) {
  *out << "cell at " << c.x << ", " << c.y << " of " << c.length << " x " << c.width;
}

class GphTextureCell : public GphTextureTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(GphTextureCell, TextureCoordinatesAreTheCellEdgesOverTheSheetSize) {
  const CellCase& c = GetParam();
  writeSheet("cells.pcx", 64, 16, 2);
  GphTexture texture("cells.pcx", false, c.x, c.y, c.length, c.width, false);
  EXPECT_FLOAT_EQ(texture.getLeft(), c.left);
  EXPECT_FLOAT_EQ(texture.getRight(), c.right);
  EXPECT_FLOAT_EQ(texture.getTop(), c.top);
  EXPECT_FLOAT_EQ(texture.getBottom(), c.bottom);
}

// On the 64 x 16 sheet the first cell spans x 16 to 31 and y 0 to 15: left 16/64 = 0.25, right
// 31/64 = 0.484375, top 15/16 = 0.9375, bottom 0. Edges are not inset by half a pixel.
INSTANTIATE_TEST_SUITE_P(Cells, GphTextureCell,
                         ::testing::Values(CellCase{16, 0, 15, 15, 0.25f, 0.484375f, 0.9375f, 0.0f},
                                           CellCase{0, 0, 64, 16, 0.0f, 1.0f, 1.0f, 0.0f},
                                           CellCase{32, 8, 32, 8, 0.5f, 1.0f, 1.0f, 0.5f}));

TEST_F(GphTextureTest, ChangeSubimageMovesTheCoordinatesWithoutANewObject) {
  writeSheet("move.pcx", 64, 16, 3);
  GphTexture texture("move.pcx", false, 0, 0, 16, 16, false);
  const unsigned int id = texture.getTextureId();
  // New edges: 48/64 = 0.75, 64/64 = 1, (4 + 12)/16 = 1 and 4/16 = 0.25.
  texture.changeSubimage(48, 4, 16, 12);
  EXPECT_FLOAT_EQ(texture.getLeft(), 0.75f);
  EXPECT_FLOAT_EQ(texture.getRight(), 1.0f);
  EXPECT_FLOAT_EQ(texture.getTop(), 1.0f);
  EXPECT_FLOAT_EQ(texture.getBottom(), 0.25f);
  EXPECT_EQ(texture.getTextureId(), id);
}

// Three 24-bit pixels make a 9-byte row, while OpenGL's default unpack alignment of 4 expects rows
// to start 12 bytes apart. An upload that ignored this would skew the second and third rows. The
// PCX row is padded as well, from 3 to 4 bytes per plane.
TEST_F(GphTextureTest, UploadHoldsThePicturesPixelsEvenWithOddRowLengths) {
  const Picture pixels = stripes(3, 3, 9);
  gph_test::writePcx(folder.texture("odd.pcx"), 3, 3, pixels);
  GphTexture texture("odd.pcx", false, false);
  EXPECT_EQ(texture.getLength(), 3);
  EXPECT_EQ(texture.getWidth(), 3);
  EXPECT_EQ(texture.getTexturingMode(), GL_DECAL);
  EXPECT_EQ(textureContents(texture.getTextureId(), 3, 3), expectedContents(pixels, 3, 3));
}

TEST_F(GphTextureTest, TransparentOrModulatedTexturesModulate) {
  writeSheet("mode.pcx", 4, 4, 4);
  writeSheet("mode2.pcx", 4, 4, 4);
  // Either flag alone selects GL_MODULATE; GL_DECAL needs both to be false.
  EXPECT_EQ(GphTexture("mode.pcx", true, false).getTexturingMode(), GL_MODULATE);
  EXPECT_EQ(GphTexture("mode2.pcx", false, true).getTexturingMode(), GL_MODULATE);
  EXPECT_EQ(GphTexture("mode2.pcx", false, false).getTexturingMode(), GL_DECAL);
}

// Neither file exists, so the different outcomes come from the extension alone. The .png yields an
// image of length 0 and an entry in the texture list; the .gif yields no image, id 0 and no entry.
TEST_F(GphTextureTest, MissingPictureIsEmptyAndUnsupportedOneGivesNoTexture) {
  const size_t listed = GphTexture::getTextureList().size();
  GphTexture texture("absent.png", true, false);
  ASSERT_NE(texture.getImage(), nullptr) << "a missing file is an empty picture";
  EXPECT_EQ(texture.getImage()->getLength(), 0u);
  EXPECT_EQ(texture.getLength(), 0);
  GphTexture unsupported("absent.gif", true, false);
  EXPECT_EQ(unsupported.getImage(), nullptr);
  EXPECT_EQ(unsupported.getTextureId(), 0u);
  EXPECT_EQ(GphTexture::getTextureList().size(), listed + 1);
}

// OpenGL may hand a deleted name out again, and deleting a bound texture resets the binding to 0.
// If the remembered last name survived the deletion, binding the new texture could be skipped and
// its pixels would go to the wrong object.
TEST_F(GphTextureTest, ANewTextureGivenADeletedBoundNameStillGetsItsPixels) {
  writeSheet("old.pcx", 4, 4, 10);
  const Picture fresh_pixels = stripes(4, 4, 77);
  gph_test::writePcx(folder.texture("new.pcx"), 4, 4, fresh_pixels);
  auto old_texture = std::make_unique<GphTexture>("old.pcx", false, false);
  // Binding the old texture makes its name the remembered one, which sets up the case.
  old_texture->prepareForRendering();
  old_texture.reset();
  GphTexture fresh("new.pcx", false, false);
  EXPECT_EQ(textureContents(fresh.getTextureId(), 4, 4), expectedContents(fresh_pixels, 4, 4));
}

TEST_F(GphTextureTest, CopiesShareTheObjectAndAssignmentSwitchesToTheSourcePicture) {
  writeSheet("a.pcx", 4, 4, 20);
  writeSheet("b.pcx", 4, 4, 40);
  GphTexture a("a.pcx", false, 0, 0, 2, 2, false);
  GphTexture b("b.pcx", false, 2, 2, 2, 2, true);
  const unsigned int a_id = a.getTextureId();
  const unsigned int b_id = b.getTextureId();
  {
    // The inner scope ends the copy's life, so the count can be seen to go from 2 back to 1.
    GphTexture copy(a);
    EXPECT_EQ(copy.getTextureId(), a_id);
    EXPECT_EQ(GphTexture::getReferenceCount(a_id), 2);
    EXPECT_EQ(copy.getImage(), a.getImage());
    EXPECT_EQ(a.getImage()->getReferenceCount(), 2);
  }
  EXPECT_EQ(GphTexture::getReferenceCount(a_id), 1);

  // Assignment has to release a's own object as well as add a user to b's. It also takes over b's
  // cell and mode: left becomes 2/4 = 0.5, and b's last constructor argument gives GL_MODULATE.
  a = b;
  EXPECT_EQ(a.getTextureId(), b_id);
  EXPECT_EQ(a.getImage(), b.getImage());
  EXPECT_EQ(GphTexture::getReferenceCount(b_id), 2);
  EXPECT_EQ(GphTexture::getReferenceCount(a_id), 0) << "a's old picture had no other user";
  EXPECT_EQ(a.getTexturingMode(), GL_MODULATE);
  EXPECT_FLOAT_EQ(a.getLeft(), 0.5f);
}

TEST_F(GphTextureTest, ReleaseAndRestoreKeepSharingCountsAndPixels) {
  const Picture a_pixels = stripes(4, 4, 30);
  const Picture b_pixels = stripes(4, 4, 130);
  gph_test::writePcx(folder.texture("ra.pcx"), 4, 4, a_pixels);
  gph_test::writePcx(folder.texture("rb.pcx"), 4, 4, b_pixels);
  writeSheet("rx.pcx", 4, 4, 5);
  // b is made after a name was freed, so the old names are out of order.
  auto x = std::make_unique<GphTexture>("rx.pcx", false, false);
  GphTexture a1("ra.pcx", false, 0, 0, 2, 2, false);
  GphTexture a2("ra.pcx", false, 2, 0, 2, 2, false);
  x.reset();
  GphTexture b("rb.pcx", true, false);
  // Makes the remembered name nonzero, so the check for 0 after the release proves a reset.
  a1.prepareForRendering();

  GphTexture::releaseTextures();
  // A new context may hand out the cached name again; it must still be bound.
  EXPECT_EQ(GphTexture::getLastTextureUsed(), 0u);
  // Pixels were dropped after the first upload, so the picture files must still be in the folder
  // for this to fill the new objects.
  GphTexture::restoreTextures();

  ASSERT_NE(a1.getTextureId(), 0u);
  EXPECT_EQ(a2.getTextureId(), a1.getTextureId());
  EXPECT_NE(b.getTextureId(), a1.getTextureId());
  EXPECT_EQ(GphTexture::getReferenceCount(a1.getTextureId()), 2);
  EXPECT_EQ(GphTexture::getReferenceCount(b.getTextureId()), 1);
  EXPECT_EQ(GphTexture::getTextureIdForImage(a1.getImage()), a1.getTextureId());
  EXPECT_EQ(textureContents(a1.getTextureId(), 4, 4), expectedContents(a_pixels, 4, 4));
  // b is built as transparent, while expectedContents() assumes an alpha of 255, so only the
  // colour of the first pixel is compared. That is the bottom left one, pixel 12: (214, 112, 238).
  std::string b_expected = expectedContents(b_pixels, 4, 4);
  const std::string b_contents = textureContents(b.getTextureId(), 4, 4);
  EXPECT_EQ(b_contents.substr(0, 3), b_expected.substr(0, 3)) << "re-read and re-uploaded";
  EXPECT_FLOAT_EQ(a2.getLeft(), 0.5f);
}

TEST_F(GphTextureTest, FullScreenSwitchReuploadsEveryPictureIntoTheNewContext) {
  const Picture a_pixels = stripes(4, 4, 60);
  const Picture b_pixels = stripes(4, 4, 160);
  gph_test::writePcx(folder.texture("fa.pcx"), 4, 4, a_pixels);
  gph_test::writePcx(folder.texture("fb.pcx"), 4, 4, b_pixels);
  GphTexture a1("fa.pcx", false, 0, 0, 2, 2, false);
  GphTexture b("fb.pcx", false, false);
  // Created after b, so the two users of fa.pcx are not neighbours in creation order.
  GphTexture a2("fa.pcx", false, 2, 0, 2, 2, false);
  b.prepareForRendering();
  GphWindow* window = GphWindow::instance();
  ASSERT_EQ(window->toggleFullScreen(), 0);
  // The result is kept and asserted only after the camera is back at the environment's starting
  // position, so a failed switch back does not leave the camera elsewhere for later tests.
  const bool back = window->toggleFullScreen() == 0;
  window->getCamera()->setLocation(ShpCoord(400, 300, 0));
  ASSERT_TRUE(back);

  EXPECT_EQ(a2.getTextureId(), a1.getTextureId());
  EXPECT_EQ(GphTexture::getReferenceCount(a1.getTextureId()), 2);
  EXPECT_EQ(GphTexture::getReferenceCount(b.getTextureId()), 1);
  EXPECT_EQ(textureContents(a1.getTextureId(), 4, 4), expectedContents(a_pixels, 4, 4));
  EXPECT_EQ(textureContents(b.getTextureId(), 4, 4), expectedContents(b_pixels, 4, 4));
}

TEST_F(GphTextureTest, RecordRoundTripSharesTheObjectAndKeepsTheSettings) {
  writeSheet("rec.pcx", 4, 4, 50);
  GphTexture source("rec.pcx", true, false);
  source.setMinFilter(GL_NEAREST);
  source.setHorizontalWrap(GL_CLAMP);
  // Replaces the GL_MODULATE that the transparent flag selected, so the copy can only get GL_BLEND
  // from the record.
  source.setTexturingMode(GL_BLEND);
  const float blend[4] = {0.25f, 0.5f, 0.75f, 1.0f};
  source.setBlendColor(blend);
  const std::string path = test_env::makeTempDirectory("texture") + "/texture.txt";
  {
    // The inner scope closes the file, which flushes the record before it is read.
    std::ofstream out(path);
    ASSERT_EQ(source.write(out), 0);
  }
  std::ifstream in(path);
  std::string opening;
  in >> opening;
  // read() starts after the opening tag, so the test has to consume the tag first.
  ASSERT_EQ(opening, "<TEXTURE>");
  GphTexture copy;
  ASSERT_EQ(copy.read(in), 0);
  EXPECT_EQ(copy.getTextureId(), source.getTextureId());
  EXPECT_EQ(GphTexture::getReferenceCount(source.getTextureId()), 2);
  EXPECT_EQ(copy.getImage(), source.getImage());
  EXPECT_EQ(copy.getMinFilter(), GL_NEAREST);
  EXPECT_EQ(copy.getMagFilter(), GL_LINEAR);
  EXPECT_EQ(copy.getHorizontalWrap(), GL_CLAMP);
  EXPECT_EQ(copy.getTexturingMode(), GL_BLEND);
  ASSERT_NE(copy.getBlendColor(), nullptr);
  EXPECT_FLOAT_EQ(copy.getBlendColor()[2], 0.75f);
  EXPECT_EQ(copy.getLength(), 4);
}

}  // namespace
