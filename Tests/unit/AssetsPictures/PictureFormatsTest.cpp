// Our own PCX and PNG writers, and the canvas that feeds them.
#include <gtest/gtest.h>

#include <string>

#include "Canvas.h"
#include "ImageFiles.h"
#include "Lettering.h"

namespace {

// A picture that exercises run-length coding: long runs (over the 63 a
// count byte holds), single bytes of 0xC0 and above (which need a count),
// and noise.
RgbaImage patterned(int w, int h) {
  RgbaImage image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Row y, column x; the three colour channels each stress the coder differently, while alpha
      // stays fixed.
      uint8_t* px = image.at(x, y);
      // The left half of a row is one run of 0xc3: at width 200 that is 100 equal bytes, so one
      // count cannot cover it. At width 1 the half is empty.
      px[0] = x < w / 2 ? 0xc3 : static_cast<uint8_t>(x * 7 + y);
      // Steps every 70 columns, again longer than one count: 0, then 0xf0, then 0x1e0 cut to 0xe0
      // from column 140.
      px[1] = static_cast<uint8_t>((x / 70) * 0xf0);
      px[2] = static_cast<uint8_t>((x * 31 + y * 17) ^ 0xc0);
      // PCX stores three colour planes and no alpha, so the round trip can match all four channels
      // only with 255 here.
      px[3] = 255;
    }
  return image;
}

struct Size {
  int w, h;
};

// The suite instantiated from this fixture runs as Sizes/PictureCodecs, so the plain TESTs below
// can share its name without mixing fixtures.
class PictureCodecs : public ::testing::TestWithParam<Size> {};

TEST_P(PictureCodecs, PcxRoundTripKeepsEveryPixel) {
  const RgbaImage image = patterned(GetParam().w, GetParam().h);
  RgbaImage back;
  ASSERT_TRUE(decodePcx(encodePcx(image), back));
  ASSERT_EQ(back.width, image.width);
  ASSERT_EQ(back.height, image.height);
  EXPECT_EQ(back.rgba, image.rgba);
}

TEST_P(PictureCodecs, PngRoundTripKeepsEveryPixelAndAlpha) {
  RgbaImage image = patterned(GetParam().w, GetParam().h);
  // Index i runs 3, 7, 11 and so on, giving 39, 91, 143. Both factors are odd, so the value is
  // never 0 and no pixel becomes fully clear.
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = static_cast<uint8_t>(i * 13);
  PngInfo info;
  RgbaImage back;
  ASSERT_TRUE(decodePng(encodePng(image), info, back));
  // Colour type 6 is RGBA; the type has to carry alpha for the comparison below to hold.
  EXPECT_EQ(info.color_type, 6);
  EXPECT_EQ(info.bit_depth, 8);
  EXPECT_EQ(back.rgba, image.rgba);
}

// Odd widths need a padding byte per PCX line. At 64 the second channel is a run of 64 zeros, one
// more than a count holds, and 257 no longer fits in one byte.
INSTANTIATE_TEST_SUITE_P(Sizes, PictureCodecs,
                         ::testing::Values(Size{1, 1}, Size{3, 2}, Size{64, 4}, Size{200, 3}, Size{257, 9}));

TEST(PictureCodecs, PcxHeaderSaysVersionFiveRunLengthThreePlanes) {
  const std::string pcx = encodePcx(patterned(5, 3));
  ASSERT_GE(pcx.size(), 128u);
  EXPECT_EQ(pcx[0], 0x0a);
  EXPECT_EQ(pcx[1], 5);
  EXPECT_EQ(pcx[2], 1);
  EXPECT_EQ(pcx[3], 8);
  EXPECT_EQ(pcx[65], 3);
  // A width of 5 is padded to 6. The casts keep a byte of 0x80 or more from turning negative
  // before the two halves are joined, low byte first.
  EXPECT_EQ(static_cast<uint8_t>(pcx[66]) | (static_cast<uint8_t>(pcx[67]) << 8), 6) << "even bytes per line";
}

TEST(PictureCodecs, PcxDecoderRefusesDamagedFiles) {
  const std::string good = encodePcx(patterned(40, 6));
  struct Damage {
    const char* what;
    std::string bytes;
  };
  std::string wrong_maker = good, two_planes = good, reversed = good;
  wrong_maker[0] = 0x0b;
  two_planes[65] = 2;
  reversed[8] = 0;  // right edge left of the left edge
  reversed[9] = 0;
  // Bytes 4-5 hold the left edge and 8-9 the right one, so the width comes out as 0 - 5 + 1 = -4.
  reversed[4] = 5;
  // The lone 0xc5 announces a run of five, but the byte to repeat is gone; a decoder must check
  // for the end again after reading a count.
  const Damage damages[] = {
      {"empty", ""},
      {"header only", good.substr(0, 128)},
      {"cut in the pixels", good.substr(0, good.size() - 5)},
      {"cut after a count byte", good.substr(0, 128) + "\xc5"},
      {"not a PCX", wrong_maker},
      {"not 24-bit", two_planes},
      {"negative width", reversed},
  };
  for (const Damage& d : damages) {
    RgbaImage image;
    EXPECT_FALSE(decodePcx(d.bytes, image)) << d.what;
    // A refused file must not leave half-decoded pixels behind, even when the damage shows up
    // late.
    EXPECT_TRUE(image.rgba.empty()) << d.what;
  }
}

TEST(PictureCodecs, PngDecoderRefusesDamagedFiles) {
  const std::string good = encodePng(patterned(20, 4));
  std::string bad_crc_free_length = good;
  // The length is big-endian and follows the 8-byte signature, so this changes its top byte.
  bad_crc_free_length[8] = 0x7f;  // IHDR length far beyond the file
  for (const std::string& bytes :
       {std::string(), good.substr(0, 20), good.substr(0, good.size() - 12), bad_crc_free_length}) {
    PngInfo info;
    RgbaImage image;
    // Either a false result or an empty image counts as refusal, the same test loadPicture applies
    // to PNG files.
    EXPECT_FALSE(decodePng(bytes, info, image) && !image.rgba.empty());
  }
}

TEST(CanvasPixels, UnpremultipliesAndReordersCairosPixels) {
  Canvas canvas(4, 1);
  cairo_t* cr = canvas.cr();
  // Straight, not premultiplied, RGBA values; the last pixel is fully clear, where dividing by
  // alpha would fail.
  const int colours[4][4] = {{200, 100, 50, 128}, {10, 220, 30, 255}, {0, 0, 255, 64}, {0, 0, 0, 0}};
  for (int x = 0; x < 4; ++x) {
    cairo_rectangle(cr, x, 0, 1, 1);
    cairo_set_source_rgba(cr, colours[x][0] / 255.0, colours[x][1] / 255.0, colours[x][2] / 255.0,
                          colours[x][3] / 255.0);
    // SOURCE stores the colour and alpha as given instead of blending them with what the canvas
    // holds.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_fill(cr);
  }
  const RgbaImage image = canvas.pixels();
  // Premultiplied bytes lose precision: 200 at alpha 128 is stored as 100 and comes back as about
  // 199, hence the tolerance of 2.
  for (int x = 0; x < 4; ++x)
    for (int c = 0; c < 4; ++c)
      EXPECT_NEAR(image.at(x, 0)[c], colours[x][c], 2) << "pixel " << x << " channel " << c;
}

TEST(CanvasPixels, KeyedPcxKeepsPureBlackForTheBackgroundOnly) {
  Canvas canvas(8, 1);
  cairo_t* cr = canvas.cr();
  cairo_rectangle(cr, 0, 0, 4, 1);  // art drawn in pure black by mistake
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_fill(cr);
  cairo_rectangle(cr, 4, 0, 2, 1);  // faint edge: background
  cairo_set_source_rgba(cr, 1, 1, 1, 0.2);
  cairo_fill(cr);
  const RgbaImage keyed = canvas.pcxPixels(PCX_KEYED);
  for (int x = 0; x < 4; ++x) {
    const uint8_t* px = keyed.at(x, 0);
    EXPECT_FALSE(px[0] == 0 && px[1] == 0 && px[2] == 0) << "art pixel " << x << " would be a hole";
  }
  // Pixels 4 and 5 are the faint ones, 6 and 7 were never drawn; both kinds must come out as the
  // key colour.
  for (int x = 4; x < 8; ++x) {
    const uint8_t* px = keyed.at(x, 0);
    EXPECT_TRUE(px[0] == 0 && px[1] == 0 && px[2] == 0) << "background pixel " << x;
  }
  const RgbaImage opaque = canvas.pcxPixels(PCX_OPAQUE);
  for (int x = 0; x < 8; ++x) {
    const uint8_t* px = opaque.at(x, 0);
    EXPECT_FALSE(px[0] == 0 && px[1] == 0 && px[2] == 0) << "opaque pixel " << x;
    EXPECT_EQ(px[3], 255);
  }
}

TEST(CanvasPixels, EnclosedHolesAreFilledButTheOpenBackgroundStays) {
  Canvas canvas(12, 12);
  cairo_t* cr = canvas.cr();
  cairo_rectangle(cr, 2, 2, 8, 8);  // a ring with a hole in the middle
  // The negative width winds this rectangle the other way, so under cairo's default winding rule
  // the two cancel and columns and rows 4-7 stay empty.
  cairo_rectangle(cr, 8, 4, -4, 4);
  cairo_set_source_rgb(cr, 1, 0.5, 0.5);
  cairo_fill(cr);
  canvas.fillEnclosedHoles(INK);
  const RgbaImage image = canvas.pixels();
  EXPECT_EQ(image.at(6, 6)[3], 255) << "the hole";
  EXPECT_EQ(image.at(6, 6)[0], 12);
  EXPECT_EQ(image.at(0, 0)[3], 0) << "the open background";
  EXPECT_EQ(image.at(11, 6)[3], 0);
}

TEST(Lettering, PinnedFacesDrawTextOfTheExpectedSize) {
  ASSERT_TRUE(initLettering());
  Canvas canvas(200, 60);
  for (const char* face : {FACE_SCRIPT, FACE_ROUND, FACE_SANS}) {
    const TextMetrics m = measureText(canvas.cr(), "Hello", Font{face, 30, true});
    EXPECT_GT(m.width, 40) << face;
    EXPECT_LT(m.width, 130) << face;
    EXPECT_GT(m.ink_height, 15) << face;
    EXPECT_LT(m.ink_top, 0) << face << ": ink above the baseline";
  }
  const Font font{FACE_ROUND, 30, true};
  // The two checks belong together: the font must shrink, but only until the text fills the 100
  // pixels.
  EXPECT_LT(fitText(canvas.cr(), "A long label indeed", font, 100).size_px, 30);
  EXPECT_NEAR(
      measureText(canvas.cr(), "A long label indeed", fitText(canvas.cr(), "A long label indeed", font, 100))
          .width,
      100, 3);
}

}  // namespace
