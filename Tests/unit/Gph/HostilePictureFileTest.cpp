#include <FreeImage.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "GphImage.h"
#include "GphRecordSupport.h"
#include "TestEnv.h"

// Picture files come from outside the program and may be cut short or
// damaged on purpose. Loading one must always come back, with either an
// empty picture or a fully decoded one of a sane size, and never crash,
// hang or read past what the decoder handed over.
namespace {

const int LENGTH = 16;
const int WIDTH = 12;

using Bytes = std::string;

void putWord(Bytes& out, unsigned value) {
  out.push_back(char(value & 0xff));
  out.push_back(char((value >> 8) & 0xff));
}

// Some pure black so the transparency pass has work to do.
void pixelAt(int column, int row, unsigned char& r, unsigned char& g, unsigned char& b) {
  const bool black = (column + row) % 5 == 0;
  r = black ? 0 : static_cast<unsigned char>(column * 16);
  g = black ? 0 : static_cast<unsigned char>(row * 20);
  b = black ? 0 : static_cast<unsigned char>(200 - column * 4);
}

// A picture saved by FreeImage at the given depth (8 = palette) with the flags.
Bytes savedPicture(FREE_IMAGE_FORMAT format, int bitsPerPixel, int flags) {
  FIBITMAP* rgb = FreeImage_Allocate(LENGTH, WIDTH, 24);
  for (int row = 0; row < WIDTH; ++row) {
    BYTE* line = FreeImage_GetScanLine(rgb, row);
    for (int column = 0; column < LENGTH; ++column, line += 3) {
      pixelAt(column, row, line[FI_RGBA_RED], line[FI_RGBA_GREEN], line[FI_RGBA_BLUE]);
    }
  }
  FIBITMAP* dib = rgb;
  if (bitsPerPixel == 8) dib = FreeImage_ColorQuantize(rgb, FIQ_WUQUANT);
  if (bitsPerPixel == 32) dib = FreeImage_ConvertTo32Bits(rgb);
  FIMEMORY* memory = FreeImage_OpenMemory();
  Bytes bytes;
  if (dib && FreeImage_SaveToMemory(format, dib, memory, flags)) {
    BYTE* data = nullptr;
    DWORD size = 0;
    FreeImage_AcquireMemory(memory, &data, &size);
    bytes.assign(reinterpret_cast<const char*>(data), size);
  }
  FreeImage_CloseMemory(memory);
  if (dib != rgb) FreeImage_Unload(dib);
  FreeImage_Unload(rgb);
  return bytes;
}

// One case of a table of damaged files: written to path, the picture loads
// with that many columns, or (length 0) is refused and holds no pixels.
void expectLoadedOrRefused(const std::string& path, const Bytes& bytes, unsigned int length, const char* what) {
  ASSERT_TRUE(test_env::writeFile(path, bytes));
  GphImage* image = GphImage::instance(path, false);
  ASSERT_NE(image, nullptr) << what;
  EXPECT_EQ(image->getLength(), length) << what;
  EXPECT_EQ(image->hasPixels(), length != 0) << what;
  GphImage::release(image);
}

// One scan-line plane, run-length coded as PCX files are.
void encodePcxRuns(Bytes& out, const std::vector<unsigned char>& plane) {
  size_t i = 0;
  while (i < plane.size()) {
    size_t run = 1;
    while (i + run < plane.size() && plane[i + run] == plane[i] && run < 63) ++run;
    if (run > 1 || plane[i] >= 0xc0) out.push_back(char(0xc0 | run));
    out.push_back(char(plane[i]));
    i += run;
  }
}

// A run-length coded PCX: three 8-bit planes, or one palette plane with the
// 256-colour palette behind the pixels.
Bytes pcxPicture(bool palette) {
  Bytes out(128, '\0');
  out[0] = 10;
  out[1] = 5;
  out[2] = 1;
  out[3] = 8;
  Bytes sizes;
  putWord(sizes, 0);
  putWord(sizes, 0);
  putWord(sizes, LENGTH - 1);
  putWord(sizes, WIDTH - 1);
  out.replace(4, 8, sizes);
  out[65] = palette ? 1 : 3;
  out[66] = LENGTH;
  out[68] = 1;
  for (int row = WIDTH - 1; row >= 0; --row) {
    std::vector<unsigned char> planes[3];
    for (int column = 0; column < LENGTH; ++column) {
      unsigned char rgb[3];
      pixelAt(column, row, rgb[0], rgb[1], rgb[2]);
      if (palette) {
        planes[0].push_back(static_cast<unsigned char>(column + row * LENGTH));
      } else {
        for (int p = 0; p < 3; ++p) planes[p].push_back(rgb[p]);
      }
    }
    for (int p = 0; p < (palette ? 1 : 3); ++p) encodePcxRuns(out, planes[p]);
  }
  if (palette) {
    out.push_back(12);
    for (int index = 0; index < 256; ++index) {
      unsigned char rgb[3];
      pixelAt(index % LENGTH, index / LENGTH % WIDTH, rgb[0], rgb[1], rgb[2]);
      out.append(reinterpret_cast<const char*>(rgb), 3);
    }
  }
  return out;
}

void putDword(Bytes& out, uint32_t value) {
  putWord(out, value & 0xffff);
  putWord(out, value >> 16);
}

// An 8-bit palette BMP with run-length coded rows (runs of two pixels, so
// every row has several runs), bottom row first.
Bytes rleBmpPicture() {
  Bytes data;
  for (int row = 0; row < WIDTH; ++row) {
    for (int column = 0; column < LENGTH; column += 2) {
      data.push_back(2);
      data.push_back(char(row * LENGTH + column));
    }
    // End of line, or of the bitmap after the last row.
    data.append(row + 1 < WIDTH ? Bytes("\0\0", 2) : Bytes("\0\1", 2));
  }
  const uint32_t offset = 14 + 40 + 256 * 4;
  Bytes out("BM");
  putDword(out, offset + uint32_t(data.size()));
  putDword(out, 0);
  putDword(out, offset);
  putDword(out, 40);
  putDword(out, LENGTH);
  putDword(out, WIDTH);
  putWord(out, 1);
  putWord(out, 8);
  putDword(out, 1);  // run-length coded, 8 bits
  putDword(out, uint32_t(data.size()));
  putDword(out, 2835);
  putDword(out, 2835);
  putDword(out, 256);
  putDword(out, 0);
  for (int index = 0; index < 256; ++index) {
    unsigned char rgb[3];
    pixelAt(index % LENGTH, index / LENGTH % WIDTH, rgb[0], rgb[1], rgb[2]);
    out.push_back(char(rgb[2]));
    out.push_back(char(rgb[1]));
    out.push_back(char(rgb[0]));
    out.push_back(0);
  }
  return out + data;
}

struct Seed {
  const char* label;
  const char* extension;
  Bytes bytes;
  // Offsets of the header fields that decide how the rest is read.
  std::vector<size_t> fields;
};

void PrintTo(const Seed& seed, std::ostream* out) {
  *out << seed.label << " (" << seed.bytes.size() << " bytes)";
}

std::vector<Seed> seeds() {
  return {
      {"Pcx24", "pcx", pcxPicture(false), {1, 2, 3, 4, 6, 8, 9, 10, 11, 65, 66, 67, 68}},
      {"Pcx8", "pcx", pcxPicture(true), {1, 2, 3, 8, 10, 65, 66, 68}},
      {"Bmp24", "bmp", savedPicture(FIF_BMP, 24, BMP_DEFAULT), {2, 10, 14, 18, 19, 22, 23, 26, 28, 30, 34}},
      {"Bmp8", "bmp", savedPicture(FIF_BMP, 8, BMP_DEFAULT), {10, 14, 18, 22, 28, 30, 46, 47}},
      {"Bmp8Rle", "bmp", rleBmpPicture(), {10, 14, 18, 22, 28, 30, 34, 46, 50, 1078, 1079, 1080}},
      {"Png24",
       "png",
       savedPicture(FIF_PNG, 24, PNG_DEFAULT),
       {8, 11, 16, 19, 20, 23, 24, 25, 26, 27, 28, 33}},
      {"Png32", "png", savedPicture(FIF_PNG, 32, PNG_DEFAULT), {8, 11, 16, 19, 20, 23, 24, 25, 28, 33}},
      {"Png8", "png", savedPicture(FIF_PNG, 8, PNG_DEFAULT), {8, 11, 19, 23, 24, 25, 33, 36, 37}},
      {"Jpg", "jpg", savedPicture(FIF_JPEG, 24, JPEG_QUALITYNORMAL), {2, 3, 4, 5, 20, 21, 22, 23}},
  };
}

// Cut short at every length through the headers, then at a few points beyond.
std::vector<Bytes> truncations(const Bytes& whole) {
  std::vector<Bytes> cases;
  for (size_t length = 0; length < whole.size() && length < 200; ++length)
    cases.push_back(whole.substr(0, length));
  for (size_t length = 200; length < whole.size(); length += whole.size() / 16 + 1) {
    cases.push_back(whole.substr(0, length));
  }
  cases.push_back(whole.substr(0, whole.size() - 1));
  return cases;
}

// Header fields set to the values decoders trip over, one field at a time.
std::vector<Bytes> fieldCorruptions(const Seed& seed) {
  static const unsigned char VALUES[] = {0x00, 0x01, 0x02, 0x7f, 0x80, 0xfe, 0xff};
  std::vector<Bytes> cases;
  for (size_t offset : seed.fields) {
    if (offset >= seed.bytes.size()) continue;
    for (unsigned char value : VALUES) {
      Bytes damaged = seed.bytes;
      damaged[offset] = char(value);
      cases.push_back(damaged);
    }
  }
  return cases;
}

// Reproducible random damage: a few bytes anywhere overwritten, or a block
// of the file repeated or dropped.
std::vector<Bytes> randomDamage(const Bytes& whole, uint32_t seed, int count) {
  std::vector<Bytes> cases;
  uint32_t state = seed;
  auto next = [&state]() {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  };
  for (int i = 0; i < count; ++i) {
    Bytes damaged = whole;
    const uint32_t kind = next() % 4;
    if (kind < 2) {
      const int changes = 1 + int(next() % 8);
      for (int c = 0; c < changes; ++c) damaged[next() % damaged.size()] = char(next() & 0xff);
    } else if (kind == 2) {
      const size_t from = next() % damaged.size();
      damaged.insert(from, damaged.substr(from, next() % 64));
    } else {
      const size_t from = next() % damaged.size();
      damaged.erase(from, next() % 64);
    }
    cases.push_back(damaged);
  }
  return cases;
}

class HostilePictureFile : public ::testing::TestWithParam<Seed> {
 protected:
  void SetUp() override {
    gph_record_test::logToFile();
    path = test_env::makeTempDirectory("hostile") + "/picture." + GetParam().extension;
  }

  // Loads the bytes as a transparent picture and checks what came back.
  void expectSafeLoad(const Bytes& bytes, const std::string& what) {
    ASSERT_TRUE(test_env::writeFile(path, bytes));
    GphImage* image = GphImage::instance(path, true);
    ASSERT_NE(image, nullptr) << what;
    // A fresh load each time: the previous one left the catalog.
    EXPECT_EQ(image->getReferenceCount(), 1) << what;
    if (image->getLength() == 0 || image->getWidth() == 0) {
      EXPECT_EQ(image->getLength(), 0u) << what;
      EXPECT_EQ(image->getWidth(), 0u) << what;
      EXPECT_FALSE(image->hasPixels()) << what;
    } else {
      EXPECT_LE(image->getLength(), GphImage::MAX_PICTURE_SIDE) << what;
      EXPECT_LE(image->getWidth(), GphImage::MAX_PICTURE_SIDE) << what;
      EXPECT_EQ(image->getColorDepth(), 32u) << what;
      const unsigned char* pixels = image->getPixels();
      ASSERT_NE(pixels, nullptr) << what;
      // Every byte the picture claims must be there to be read.
      unsigned long sum = 0;
      const size_t count = size_t(image->getLength()) * image->getWidth() * 4;
      for (size_t i = 0; i < count; ++i) sum += pixels[i];
      EXPECT_GE(sum, 0ul);
    }
    GphImage::release(image);
    EXPECT_EQ(image, nullptr);
  }

  std::string path;
};

TEST_P(HostilePictureFile, UndamagedSeedDecodesAtItsSize) {
  ASSERT_FALSE(GetParam().bytes.empty());
  ASSERT_TRUE(test_env::writeFile(path, GetParam().bytes));
  GphImage* image = GphImage::instance(path, true);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getLength(), unsigned(LENGTH));
  EXPECT_EQ(image->getWidth(), unsigned(WIDTH));
  GphImage::release(image);
}

TEST_P(HostilePictureFile, EveryTruncationLoadsSafely) {
  const std::vector<Bytes> cases = truncations(GetParam().bytes);
  for (const Bytes& bytes : cases) expectSafeLoad(bytes, "cut to " + std::to_string(bytes.size()) + " bytes");
}

TEST_P(HostilePictureFile, EveryCorruptedHeaderFieldLoadsSafely) {
  const std::vector<Bytes> cases = fieldCorruptions(GetParam());
  for (size_t i = 0; i < cases.size(); ++i) expectSafeLoad(cases[i], "field case " + std::to_string(i));
}

TEST_P(HostilePictureFile, RandomDamageLoadsSafely) {
  const std::vector<Bytes> cases = randomDamage(GetParam().bytes, 20261218u, 300);
  for (size_t i = 0; i < cases.size(); ++i) expectSafeLoad(cases[i], "random case " + std::to_string(i));
}

INSTANTIATE_TEST_SUITE_P(Seeds, HostilePictureFile, ::testing::ValuesIn(seeds()),
                         [](const ::testing::TestParamInfo<Seed>& info) {
                           return std::string(info.param.label);
                         });

// PCX layouts: the header must describe one the decoder knows, with scan
// lines long enough for the width, or the decoder reads past its buffers.
struct PcxLayout {
  const char* what;
  int bits_per_pixel;
  int planes;
  unsigned bytes_per_line;
  unsigned length;
  bool decodes;
};

const PcxLayout PCX_LAYOUTS[] = {
    {"three planes of eight bits", 8, 3, 16, 16, true},
    {"one palette plane", 8, 1, 16, 16, true},
    {"one plane of four bits", 4, 1, 8, 16, false},
    {"four planes of one bit", 1, 4, 2, 16, true},
    {"one plane of one bit, odd width", 1, 1, 2, 9, true},
    {"lines longer than the width", 8, 3, 40, 16, true},
    {"lines one byte short", 8, 3, 15, 16, false},
    {"lines far shorter than the width", 8, 3, 16, 4000, false},
    {"one-bit lines too short", 1, 1, 1, 9, false},
    {"two planes", 8, 2, 16, 16, false},
    {"four planes of eight bits", 8, 4, 16, 16, false},
    {"two bits per pixel", 2, 1, 4, 16, false},
    {"no planes", 8, 0, 16, 16, false},
};

Bytes pcxWithLayout(const PcxLayout& layout, unsigned rows) {
  Bytes out(128, '\0');
  out[0] = 10;
  out[1] = 5;
  out[2] = 0;  // no run-length coding: every data byte is a pixel byte
  out[3] = char(layout.bits_per_pixel);
  Bytes sizes;
  putWord(sizes, 0);
  putWord(sizes, 0);
  putWord(sizes, layout.length - 1);
  putWord(sizes, rows - 1);
  out.replace(4, 8, sizes);
  out[65] = char(layout.planes);
  out[66] = char(layout.bytes_per_line & 0xff);
  out[67] = char(layout.bytes_per_line >> 8);
  for (unsigned i = 0; i < layout.bytes_per_line * unsigned(std::max(layout.planes, 1)) * rows; ++i) {
    out.push_back(char(0x41 + i % 37));
  }
  if (layout.bits_per_pixel == 8 && layout.planes == 1) out += '\x0c' + Bytes(768, '\x40');
  return out;
}

TEST(HostilePcxLayout, OnlyKnownLayoutsWithLongEnoughLinesAreDecoded) {
  gph_record_test::logToFile();
  const std::string folder = test_env::makeTempDirectory("layout");
  for (const PcxLayout& layout : PCX_LAYOUTS) {
    const std::string path = folder + "/layout.pcx";
    ASSERT_TRUE(test_env::writeFile(path, pcxWithLayout(layout, 3)));
    GphImage* image = GphImage::instance(path, false);
    ASSERT_NE(image, nullptr) << layout.what;
    EXPECT_EQ(image->getLength(), layout.decodes ? layout.length : 0u) << layout.what;
    EXPECT_EQ(image->getWidth(), layout.decodes ? 3u : 0u) << layout.what;
    EXPECT_EQ(image->hasPixels(), layout.decodes) << layout.what;
    GphImage::release(image);
  }
}

// A PCX whose pixel data stops early would be filled up with whatever the
// decoder's buffers held: it is refused, whatever the point it was cut at.
TEST(HostilePcxData, PictureCutShortInItsPixelDataIsRefused) {
  gph_record_test::logToFile();
  const std::string path = test_env::makeTempDirectory("cut") + "/cut.pcx";
  const Bytes whole = pcxPicture(false);
  for (size_t length = 128; length <= whole.size(); ++length) {
    ASSERT_TRUE(test_env::writeFile(path, whole.substr(0, length)));
    GphImage* image = GphImage::instance(path, false);
    ASSERT_NE(image, nullptr);
    const bool complete = length == whole.size();
    EXPECT_EQ(image->getLength(), complete ? unsigned(LENGTH) : 0u) << length << " bytes";
    EXPECT_EQ(image->hasPixels(), complete) << length << " bytes";
    GphImage::release(image);
  }
}

// A BMP whose header declares more pixels than the file holds would be
// decoded from whatever the decoder's buffers held (and a few hundred bytes
// may declare 8192 x 8192, which takes seconds): it is refused like a file
// cut short.
void setDword(Bytes& bytes, size_t offset, uint32_t value) {
  Bytes field;
  putDword(field, value);
  bytes.replace(offset, 4, field);
}

// A 2 x 2 four-bit picture with the old OS/2 header: 16 colours of three
// bytes, then two rows of one byte each, padded to four.
Bytes os2Picture() {
  Bytes out("BM");
  putDword(out, 14 + 12 + 48 + 8);
  putDword(out, 0);
  putDword(out, 14 + 12 + 48);
  putDword(out, 12);
  putWord(out, 2);
  putWord(out, 2);
  putWord(out, 1);
  putWord(out, 4);
  for (int index = 0; index < 16; ++index) out += Bytes(3, char(index * 16));
  return out + Bytes("\x12\0\0\0\x34\0\0\0", 8);
}

TEST(HostileBmpData, PixelsTheFileCannotHoldAreRefused) {
  gph_record_test::logToFile();
  const std::string path = test_env::makeTempDirectory("bmpdata") + "/declared.bmp";
  const Bytes plain = savedPicture(FIF_BMP, 24, BMP_DEFAULT);
  const Bytes coded = rleBmpPicture();
  ASSERT_FALSE(plain.empty());
  const int32_t top_down = -WIDTH;
  struct bmp_case_type {
    const char* what;
    Bytes bytes;
    unsigned int length;  // 0: refused
  };
  const bmp_case_type cases[] = {
      {"whole plain rows", plain, LENGTH},
      {"plain rows, top-down",
       [&] {
         Bytes b = plain;
         setDword(b, 22, uint32_t(top_down));
         return b;
       }(),
       LENGTH},
      {"plain rows with bytes behind them", plain + Bytes(64, '\x11'), LENGTH},
      {"last row one byte short", plain.substr(0, plain.size() - 1), 0},
      {"only the header", plain.substr(0, 54), 0},
      {"8192 x 3104 declared in the file's size",
       [&] {
         Bytes b = plain;
         setDword(b, 18, 8192);
         setDword(b, 22, 3104);
         return b;
       }(),
       0},
      {"pixel data said to start behind the end",
       [&] {
         Bytes b = plain;
         setDword(b, 10, uint32_t(plain.size()));
         return b;
       }(),
       0},
      {"an old-style header whose colour table lies past the end",
       Bytes("BM6\x0c\0\0\0\x0c\0\0\0\0\0\0\x0c\0\0\0\x02\0\x02\0\0\x01\x04\0", 26), 0},
      {"an old-style header with its whole colour table", os2Picture(), 2},
      {"whole run-length coded rows", coded, LENGTH},
      {"run-length coded, 8192 x 8192 declared",
       [&] {
         Bytes b = coded;
         setDword(b, 18, 8192);
         setDword(b, 22, 8192);
         return b;
       }(),
       0},
  };
  for (const bmp_case_type& c : cases) expectLoadedOrRefused(path, c.bytes, c.length, c.what);
}

// A JPEG cut short is finished by the decoder with made-up pixels, and a few
// hundred bytes may declare 8192 x 8192: a frame larger than the file's coded
// data can describe (at least one bit per block of 8 x 8) is refused.
TEST(HostileJpgData, FramesTheFileCannotDescribeAreRefused) {
  gph_record_test::logToFile();
  const std::string path = test_env::makeTempDirectory("jpgdata") + "/declared.jpg";
  const Bytes whole = savedPicture(FIF_JPEG, 24, JPEG_QUALITYNORMAL);
  const size_t frame = whole.find("\xff\xc0");
  ASSERT_NE(frame, Bytes::npos);
  const auto declaring = [&whole, frame](unsigned length, unsigned width) {
    Bytes b = whole;
    b[frame + 5] = char(width >> 8);
    b[frame + 6] = char(width & 0xff);
    b[frame + 7] = char(length >> 8);
    b[frame + 8] = char(length & 0xff);
    return b;
  };
  // The largest frame a file of this size can describe.
  unsigned side = 1;
  while (uint64_t(side + 1) * (side + 1) <= uint64_t(whole.size()) * 512) ++side;
  struct jpg_case_type {
    const char* what;
    Bytes bytes;
    unsigned int length;  // 0: refused
  };
  const jpg_case_type cases[] = {
      {"the whole picture", whole, LENGTH},
      {"the largest square the data can describe", declaring(side, side), side},
      {"twice as many rows", declaring(side, 2 * side), 0},
      {"8192 x 8192 in a few hundred bytes", declaring(8192, 8192), 0},
  };
  for (const jpg_case_type& c : cases) expectLoadedOrRefused(path, c.bytes, c.length, c.what);
}

// Names that are not plain files: a folder, or a pipe nobody writes to, which
// would block the loader forever if it were opened.
TEST(HostilePictureName, FoldersAndPipesAreRefusedWithoutOpeningThem) {
  gph_record_test::logToFile();
  const std::string folder = test_env::makeTempDirectory("special");
  const std::string directory = folder + "/folder.png";
  const std::string pipe = folder + "/pipe.pcx";
  ASSERT_EQ(0, mkdir(directory.c_str(), 0700));
  ASSERT_EQ(0, mkfifo(pipe.c_str(), 0600));
  // Should the loader open the pipe, a writer lets it go again, so the test
  // fails instead of hanging.
  std::atomic<bool> done{false};
  std::thread unblocker([&pipe, &done]() {
    while (!done) {
      const int fd = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) close(fd);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  for (const std::string& name : {directory, pipe}) {
    GphImage* image = GphImage::instance(name, true);
    ASSERT_NE(image, nullptr) << name;
    EXPECT_EQ(image->getLength(), 0u) << name;
    EXPECT_FALSE(image->hasPixels()) << name;
    GphImage::release(image);
    EXPECT_NE(gph_record_test::logText().find("ERROR! Not a regular file: " + name), std::string::npos)
        << name;
  }
  done = true;
  unblocker.join();
}

}  // namespace
