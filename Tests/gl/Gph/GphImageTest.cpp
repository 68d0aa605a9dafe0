/*
 * Covers how images are loaded, shared, made transparent, given back and re-read, and written to
 * and read from text records. The tests write tiny picture files into the fixture's resource
 * folder, load them through GphImage::instance and compare the decoded bytes found with pixelAt.
 * Equal paths share one reference-counted image, so the references handed out by instance and
 * scale have to be released, which Held does at the end of a scope. Two parameterized suites run
 * one body over several file formats and over a list of damaged files. Throughout, length means
 * columns and width means rows.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "GphImage.h"
#include "GphTestSupport.h"
#include "TestEnv.h"

using gph_test::Picture;
using gph_test::Pixel;

namespace {

const Pixel BLACK{0, 0, 0, 255};
const Pixel WHITE{255, 255, 255, 255};

// Holds one reference and gives it back, so a failed check leaks nothing.
struct Held {
  GphImage* image;
  explicit Held(GphImage* i) : image(i) {}
  // The pointer may be null, as with unsupported names, and is passed on all the same. A Held must
  // not be copied: both copies would release the one reference.
  ~Held() { GphImage::release(image); }
};

// RGBA bytes of the pixel at column x, row y counted from the bottom.
const unsigned char* pixelAt(GphImage* image, unsigned x, unsigned y) {
  const unsigned bytes = image->getColorDepth() / 8;
  // Rows follow each other without padding. In a 32-bit image 3 columns wide, pixel (1, 1) starts
  // at byte (1 * 3 + 1) * 4 = 16. With 24 bits there are only three bytes per pixel, so index 3
  // would already belong to the next one.
  return image->getPixels() + (size_t(y) * image->getLength() + x) * bytes;
}

class GphImageTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so each one gets its own ResourceFolder
  // object.
  gph_test::ResourceFolder folder;
};

TEST_F(GphImageTest, SameNameTwiceSharesOneImageUntilTheLastRelease) {
  gph_test::writePcx(folder.texture("sheet.pcx"), 4, 4, gph_test::filled(4, 4, WHITE));
  GphImage* first = GphImage::instance("sheet.pcx", false);
  GphImage* second = GphImage::instance("sheet.pcx", true);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->getReferenceCount(), 2);
  EXPECT_FALSE(first->isTransparent()) << "a catalog hit ignores the new flag";

  // Release takes the pointer by reference and clears it. The image itself lives on because the
  // first reference still holds it.
  GphImage::release(second);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(first->getReferenceCount(), 1);
  GphImage* again = GphImage::instance("sheet.pcx", false);
  EXPECT_EQ(again, first);
  GphImage::release(again);
  GphImage::release(first);

  // Gone from the catalog: the next load is a fresh image with one reference.
  Held fresh(GphImage::instance("sheet.pcx", true));
  ASSERT_NE(fresh.image, nullptr);
  EXPECT_EQ(fresh.image->getReferenceCount(), 1);
  // The flag counts this time, because the image is loaded anew and not found in the catalog.
  EXPECT_TRUE(fresh.image->isTransparent());
}

TEST_F(GphImageTest, FullPathAndResourceNameFindTheSameImage) {
  gph_test::writePcx(folder.texture("pic.pcx"), 2, 2, gph_test::filled(2, 2, WHITE));
  Held by_name(GphImage::instance("pic.pcx", false));
  Held by_path(GphImage::instance(folder.texture("pic.pcx"), false));
  ASSERT_NE(by_name.image, nullptr);
  EXPECT_EQ(by_name.image, by_path.image);
  // The resource name is expanded to the full path, which is why both spellings meet in one image.
  EXPECT_EQ(by_name.image->getFilename(), folder.texture("pic.pcx"));
  EXPECT_EQ(by_name.image->getReferenceCount(), 2);
}

TEST_F(GphImageTest, UpperAndLowerCaseExtensionsAreDifferentImages) {
  gph_test::writePcx(folder.texture("pic.pcx"), 2, 2, gph_test::filled(2, 2, WHITE));
  gph_test::writePcx(folder.texture("pic.PCX"), 2, 2, gph_test::filled(2, 2, WHITE));
  Held lower(GphImage::instance("pic.pcx", false));
  Held upper(GphImage::instance("pic.PCX", false));
  ASSERT_NE(lower.image, nullptr);
  ASSERT_NE(upper.image, nullptr);
  EXPECT_NE(lower.image, upper.image);
  EXPECT_EQ(upper.image->getLength(), 2u);
}

TEST_F(GphImageTest, NamesWithoutASupportedExtensionGiveNoImage) {
  // The file exists, so the null result comes from the mixed-case extension and not from a failed
  // read.
  gph_test::writePcx(folder.texture("pic.Pcx"), 2, 2, gph_test::filled(2, 2, WHITE));
  for (const char* name : {"", "pic.Pcx", "pic.gif", "picture", "pic."}) {
    Held held(GphImage::instance(name, false));
    EXPECT_EQ(held.image, nullptr) << name;
  }
  EXPECT_NE(gph_test::logText().find("ERROR! Unsupported image file type!"), std::string::npos);
}

// Each format is decoded to RGB(A), bottom row first, whatever the file's byte order.
struct FormatCase {
  const char* name;
  // A plain function pointer, so the lambdas passed in below must not capture anything.
  void (*write)(const std::string&, const Picture&);
  unsigned depth;
};

// Readable (and stable) case names in test listings.
void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name << ", depth " << c.depth; }

class GphImageFormat : public GphImageTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(GphImageFormat, DecodesRowsBottomFirstInRgbOrder) {
  // Top row red, green; bottom row blue, white-ish (half transparent, or a
  // PNG writer may drop the alpha channel).
  const Picture pixels{{200, 10, 20, 255}, {30, 180, 40, 255}, {50, 60, 170, 255}, {250, 240, 230, 128}};
  const std::string path = folder.texture(GetParam().name);
  GetParam().write(path, pixels);
  Held held(GphImage::instance(path, false));
  ASSERT_NE(held.image, nullptr);
  ASSERT_EQ(held.image->getLength(), 2u);
  ASSERT_EQ(held.image->getWidth(), 2u);
  EXPECT_EQ(held.image->getColorDepth(), GetParam().depth);
  EXPECT_EQ(held.image->getPixelFormat(), GetParam().depth == 32 ? GLenum(GL_RGBA) : GLenum(GL_RGB));
  // The picture lists its top row first, while y counts from the bottom: pixels[0] is expected at
  // (0, 1) and pixels[2] at (0, 0).
  const struct {
    unsigned x, y;
    Pixel expected;
  } checks[] = {{0, 1, pixels[0]}, {1, 1, pixels[1]}, {0, 0, pixels[2]}, {1, 0, pixels[3]}};
  for (const auto& check : checks) {
    const unsigned char* p = pixelAt(held.image, check.x, check.y);
    // Alpha is left out of the comparison because the 24-bit formats have no fourth byte.
    EXPECT_EQ(p[0], check.expected.r) << check.x << "," << check.y;
    EXPECT_EQ(p[1], check.expected.g) << check.x << "," << check.y;
    EXPECT_EQ(p[2], check.expected.b) << check.x << "," << check.y;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, GphImageFormat,
    ::testing::Values(
        FormatCase{"rgb.pcx",
                   [](const std::string& p, const Picture& px) { gph_test::writePcx(p, 2, 2, px); }, 24},
        FormatCase{"rgb.bmp",
                   [](const std::string& p, const Picture& px) { gph_test::writeBmp(p, 2, 2, px); }, 24},
        FormatCase{"rgb.png",
                   [](const std::string& p, const Picture& px) { gph_test::writePng(p, 2, 2, px, false); },
                   24},
        FormatCase{"rgba.png",
                   [](const std::string& p, const Picture& px) { gph_test::writePng(p, 2, 2, px, true); },
                   32}),
    [](const ::testing::TestParamInfo<FormatCase>& info) {
      std::string name = info.param.name;
      // GoogleTest accepts only letters, digits and underscores in these names, so "rgb.pcx"
      // becomes "rgb_pcx". Each case name therefore needs exactly one dot; without one, find would
      // give an index outside the string.
      name[name.find('.')] = '_';
      return name;
    });

TEST_F(GphImageTest, BlackSquareWithWhiteCentreBecomesTransparentAroundASoftCentre) {
  Picture pixels = gph_test::filled(3, 3, BLACK);
  // Index 4 is row 1, column 1 of the 3 by 3 picture, its centre.
  pixels[4] = WHITE;
  gph_test::writePcx(folder.texture("square.pcx"), 3, 3, pixels);
  Held held(GphImage::instance("square.pcx", true));
  ASSERT_NE(held.image, nullptr);
  EXPECT_EQ(held.image->getColorDepth(), 32u);
  EXPECT_EQ(held.image->getPixelFormat(), GLenum(GL_RGBA));
  for (unsigned y = 0; y < 3; ++y) {
    for (unsigned x = 0; x < 3; ++x) {
      // Black pixels get alpha 0. The white centre has four black direct neighbours and drops to
      // half: 255 / 2 = 127, rounded down.
      const unsigned expected = (x == 1 && y == 1) ? 127 : 0;
      EXPECT_EQ(pixelAt(held.image, x, y)[3], expected) << x << "," << y;
    }
  }
  EXPECT_EQ(pixelAt(held.image, 1, 1)[0], 255);
}

TEST_F(GphImageTest, PixelsNextToOneBlackPixelGetThreeQuartersAlphaAndDiagonalsDoNotCount) {
  // Black only in the top-left corner.
  Picture pixels = gph_test::filled(3, 3, WHITE);
  pixels[0] = BLACK;
  gph_test::writePcx(folder.texture("corner.pcx"), 3, 3, pixels);
  Held held(GphImage::instance("corner.pcx", true));
  ASSERT_NE(held.image, nullptr);
  // Rows counted from the bottom: the black pixel is at (0, 2).
  const struct {
    // Three quarters of 255 is 191.25, stored as 191. The centre (1, 1) touches the black corner
    // only diagonally and keeps 255.
    unsigned x, y, alpha;
  } expected[] = {{0, 2, 0}, {1, 2, 191}, {0, 1, 191}, {1, 1, 255}, {2, 2, 255}, {2, 0, 255}, {0, 0, 255}};
  for (const auto& e : expected) EXPECT_EQ(pixelAt(held.image, e.x, e.y)[3], e.alpha) << e.x << "," << e.y;
}

TEST_F(GphImageTest, OpaqueLoadKeepsBlackAndTwentyFourBits) {
  gph_test::writePcx(folder.texture("black.pcx"), 2, 2, gph_test::filled(2, 2, BLACK));
  Held held(GphImage::instance("black.pcx", false));
  ASSERT_NE(held.image, nullptr);
  EXPECT_EQ(held.image->getColorDepth(), 24u);
  EXPECT_EQ(held.image->getPixelFormat(), GLenum(GL_RGB));
}

TEST_F(GphImageTest, PngAlphaIsForcedOpaqueWithoutTransparencyAndKeptWithIt) {
  Picture pixels = gph_test::filled(2, 2, Pixel{0, 0, 0, 40});
  // Index 1 is the right pixel of the top row, so it is read back at (1, 1); the others keep alpha
  // 40.
  pixels[1] = Pixel{10, 20, 30, 0};
  gph_test::writePng(folder.texture("opaque.png"), 2, 2, pixels, true);
  gph_test::writePng(folder.texture("alpha.png"), 2, 2, pixels, true);
  Held opaque(GphImage::instance("opaque.png", false));
  Held alpha(GphImage::instance("alpha.png", true));
  ASSERT_NE(opaque.image, nullptr);
  ASSERT_NE(alpha.image, nullptr);
  EXPECT_FALSE(alpha.image->getSubstituteBlackPixels());
  EXPECT_FALSE(alpha.image->getAntiAliasing());
  for (unsigned y = 0; y < 2; ++y) {
    for (unsigned x = 0; x < 2; ++x) EXPECT_EQ(pixelAt(opaque.image, x, y)[3], 255) << x << "," << y;
  }
  // The alpha channel is overwritten with 255, not dropped, so the image stays at 32 bits.
  EXPECT_EQ(opaque.image->getColorDepth(), 32u);
  // Black is an ordinary colour in PNG files: the file's alpha stays.
  EXPECT_EQ(pixelAt(alpha.image, 0, 0)[3], 40);
  EXPECT_EQ(pixelAt(alpha.image, 1, 1)[3], 0);
}

TEST_F(GphImageTest, PixelsGivenBackAreReReadAsTheSameRgbaData) {
  Picture pixels = gph_test::filled(4, 2, WHITE);
  pixels[1] = BLACK;
  // Index 6 is row 1, column 2, so both rows carry a pixel that differs from white and a swapped
  // or flipped re-read would show.
  pixels[6] = Pixel{90, 80, 70, 255};
  gph_test::writePcx(folder.texture("reread.pcx"), 4, 2, pixels);
  Held held(GphImage::instance("reread.pcx", true));
  ASSERT_NE(held.image, nullptr);
  const size_t size = 4 * 2 * 4;
  // The bytes are copied because the buffer must not be used once the pixels are given back. They
  // include the computed alpha, so the re-read has to repeat the transparency step to match.
  const std::string before(reinterpret_cast<const char*>(held.image->getPixels()), size);
  held.image->releasePixels();
  EXPECT_FALSE(held.image->hasPixels());
  const unsigned char* again = held.image->getPixels();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(held.image->getColorDepth(), 32u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(again), size), before);
}

TEST_F(GphImageTest, ReReadOfAVanishedFileGivesNullAndALogLine) {
  gph_test::writePcx(folder.texture("gone.pcx"), 2, 2, gph_test::filled(2, 2, WHITE));
  Held held(GphImage::instance("gone.pcx", false));
  ASSERT_NE(held.image, nullptr);
  held.image->releasePixels();
  // The pixels are given back before the file goes, so getPixels has to turn to the file again.
  // The image object stays valid and only its pixels are null.
  std::remove(folder.texture("gone.pcx").c_str());
  EXPECT_EQ(held.image->getPixels(), nullptr);
  EXPECT_NE(gph_test::logText().find("Failed to re-read image file!"), std::string::npos);
}

// Damaged or mislabelled files load as empty pictures instead of being decoded.
struct BadFileCase {
  // Becomes the test's name, so it is limited to letters, digits and underscores.
  const char* label;
  const char* name;
  // A std::string, since the headers contain zero bytes that would cut a C string short.
  std::string bytes;
};

void PrintTo(const BadFileCase& c, std::ostream* out) { *out << c.label << " (" << c.name << ")"; }

class GphImageBadFile : public GphImageTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(GphImageBadFile, IsRefusedAsAnEmptyPicture) {
  const BadFileCase& c = GetParam();
  ASSERT_TRUE(test_env::writeFile(folder.texture(c.name), c.bytes));
  Held held(GphImage::instance(c.name, true));
  // Unlike an unsupported extension, bad content still gives an image object. Callers can tell it
  // by its zero size and null pixels, not by a null image.
  ASSERT_NE(held.image, nullptr);
  EXPECT_EQ(held.image->getLength(), 0u);
  EXPECT_EQ(held.image->getWidth(), 0u);
  EXPECT_EQ(held.image->getPixels(), nullptr);
}

// Takes the last column and row, not the size: pcxHeader(15, 15) announces 16 by 16 pixels. No
// pixel data follows the 128 bytes.
std::string pcxHeader(unsigned xMax, unsigned yMax) {
  std::string header(128, '\0');
  header[0] = 10;
  header[1] = 5;
  header[2] = 1;
  header[3] = 8;
  // Each value is stored low byte first in two bytes: 40000 is 0x9C40, written as 40 9C. Larger
  // values than 65535 do not fit.
  header[8] = char(xMax & 0xff);
  header[9] = char(xMax >> 8);
  header[10] = char(yMax & 0xff);
  header[11] = char(yMax >> 8);
  header[65] = 3;
  return header;
}

std::string pngHeader(unsigned length, unsigned width) {
  // The explicit count of 16 is needed because the literal contains zero bytes; without it the
  // string would end after the first 8.
  std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (unsigned value : {length, width}) {
    // PNG numbers are stored high byte first: 100000 becomes 00 01 86 A0. Columns come before
    // rows, so pngHeader(16, 100000) is narrow and very high.
    for (int shift = 24; shift >= 0; shift -= 8) header.push_back(char((value >> shift) & 0xff));
  }
  header.append("\x08\x06\0\0\0", 5);
  return header;
}

INSTANTIATE_TEST_SUITE_P(
    Files, GphImageBadFile,
    ::testing::Values(BadFileCase{"PngBytesNamedPcx", "png.pcx", pngHeader(2, 2)},
                      BadFileCase{"PcxBytesNamedPng", "pcx.png", pcxHeader(1, 1)},
                      BadFileCase{"TextNamedBmp", "text.bmp", "hello, world"},
                      BadFileCase{"TextNamedJpg", "text.jpg", "hello, world"},
                      BadFileCase{"EmptyFile", "empty.pcx", ""},
                      BadFileCase{"PcxWithoutPixelData", "header.pcx", pcxHeader(15, 15)},
                      BadFileCase{"PcxTooWide", "wide.pcx", pcxHeader(40000, 1)},
                      BadFileCase{"PngTooHigh", "high.png", pngHeader(16, 100000)},
                      BadFileCase{"MissingFile", "missing.png", ""}),
    [](const ::testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.label); });

TEST_F(GphImageTest, RecordNamesTheFileAndFlagAndLoadsTheSameImageBack) {
  gph_test::writePcx(folder.texture("record.pcx"), 2, 2, gph_test::filled(2, 2, WHITE));
  Held held(GphImage::instance("record.pcx", true));
  ASSERT_NE(held.image, nullptr);
  const std::string path = test_env::makeTempDirectory("record") + "/image.txt";
  {
    // The inner scope closes the stream, so the record is on disk before it is read back.
    std::ofstream out(path);
    EXPECT_EQ(held.image->write(out), 0);
  }
  EXPECT_EQ(test_env::readFile(path), "<IMAGE>\n<FILENAME>\n" + folder.texture("record.pcx") +
                                          "\n</FILENAME>\n<TRANSPARENCY>\n1\n</TRANSPARENCY>\n</IMAGE>\n");
  std::ifstream in(path);
  // The opening tag is taken off the stream first, because instance expects to start right after
  // it.
  std::string opening;
  in >> opening;
  Held read(GphImage::instance(in));
  EXPECT_EQ(read.image, held.image);
  // Reading the record finds the loaded image in the catalog and adds a reference instead of
  // making a second copy.
  EXPECT_EQ(held.image->getReferenceCount(), 2);
}

TEST_F(GphImageTest, RecordOfAPathWithASpaceIsRefusedBecauseItCouldNotBeReadBack) {
  // The picture file is never written; the empty image that results is enough, as the record is
  // refused because of its path.
  Held held(GphImage::instance(folder.texture("two words.pcx"), false));
  ASSERT_NE(held.image, nullptr);
  const std::string path = test_env::makeTempDirectory("record") + "/image.txt";
  {
    std::ofstream out(path);
    // A refused record leaves no partial text behind, as the empty file below shows.
    EXPECT_EQ(held.image->write(out), -1);
  }
  EXPECT_EQ(test_env::readFile(path), "");
}

TEST_F(GphImageTest, IncompleteRecordGivesNoImage) {
  const std::string path = test_env::makeTempDirectory("record") + "/image.txt";
  // The text begins after the opening tag, as instance expects, and breaks off before the flag's
  // value.
  test_env::writeFile(path, "<FILENAME>\n" + folder.texture("x.pcx") + "\n</FILENAME>\n<TRANSPARENCY>\n");
  std::ifstream in(path);
  EXPECT_EQ(GphImage::instance(in), nullptr);
}

TEST_F(GphImageTest, ScalingWithOpenGLSharesTheImage) {
  gph_test::writePcx(folder.texture("scale.pcx"), 2, 2, gph_test::filled(2, 2, WHITE));
  Held held(GphImage::instance("scale.pcx", false));
  // Scaling, in whole or in part, hands back the same object with one more reference, so each
  // result needs its own release: 1 + 1 + 1 = 3.
  Held scaled(held.image->scale(0.5));
  Held part(held.image->scale(2.0, 0, 0, 1, 1));
  EXPECT_EQ(scaled.image, held.image);
  EXPECT_EQ(part.image, held.image);
  EXPECT_EQ(held.image->getReferenceCount(), 3);
}

}  // namespace
