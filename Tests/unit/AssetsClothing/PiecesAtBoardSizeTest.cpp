// The clothing sheets the game ships, judged the way a player sees them: at
// full size on the board and on the dolls. Colours players mixed up must stay
// apart on every line, the smallest pieces included, and no hat may reach
// below the eyebrows of any doll.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "ClothingSheets.h"
#include "DollFigures.h"
#include "ImageFiles.h"
#include "Palette.h"
#include "PaletteMetrics.h"
#include "TestEnv.h"
#include "TrendoraTypes.h"

namespace {

class ShippedSheets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (const ClothingSheet& sheet : clothingSheets()) {
      PngInfo info;
      RgbaImage image;
      const std::string path = test_env::resourceDirectory() + "Textures/" + sheet.file;
      if (decodePng(test_env::readFile(path), info, image))
        _images.push_back(image);
      else
        _images.emplace_back();
    }
  }

  static const RgbaImage& imageOf(size_t sheet) { return _images[sheet]; }

  // Rows from the top of a bottom-left cell.
  static int cellTop(const ClothingSheet& sheet, const ClothingCell& cell) {
    return sheet.sheet_height - cell.y - sheet.cell_height;
  }

  static std::vector<RgbaImage> _images;
};

std::vector<RgbaImage> ShippedSheets::_images;

const ClothingCell* cellOfColour(const ClothingSheet& sheet, int colour) {
  for (const ClothingCell& cell : sheet.cells)
    if (cell.color_count == 1 && cell.colors[0] == colour) return &cell;
  return nullptr;
}

struct PieceLook {
  unsigned char mean[3];
  int opaque;
};

// The mean colour of a piece's opaque pixels: what is left of its colour
// once shading, outline and marks are averaged by a glance at board size.
PieceLook lookOf(const RgbaImage& image, const ClothingSheet& sheet, const ClothingCell& cell, int top) {
  double sum[3] = {0, 0, 0};
  int count = 0;
  for (int y = 0; y < sheet.cell_height; ++y)
    for (int x = 0; x < sheet.cell_width; ++x) {
      const uint8_t* px = image.at(cell.x + x, top + y);
      if (px[3] < 128) continue;
      for (int c = 0; c < 3; ++c) sum[c] += px[c];
      ++count;
    }
  PieceLook look{{0, 0, 0}, count};
  for (int c = 0; c < 3 && count > 0; ++c)
    look.mean[c] = static_cast<unsigned char>(std::lround(sum[c] / count));
  return look;
}

// Pairs players mistook for each other in play. At least 15 CIEDE2000
// units is the distance the palette keeps between any two of its colours
// as flat swatches; a piece as drawn must keep that much too, or the
// shading has eaten the difference the palette promises.
const struct ConfusedPair { int first, second; } CONFUSED_PAIRS[] = {{16, 5}, {17, 8}, {12, 4}, {11, 1}};
const double PIECE_DIFFERENCE = 15.0;

TEST_F(ShippedSheets, ConfusedColoursStayApartOnEveryLineAtBoardSize) {
  const std::vector<ClothingSheet>& sheets = clothingSheets();
  for (const ConfusedPair& pair : CONFUSED_PAIRS) {
    int lines = 0;
    for (size_t s = 0; s < sheets.size(); ++s) {
      const ClothingSheet& sheet = sheets[s];
      const RgbaImage& image = imageOf(s);
      ASSERT_EQ(image.width, sheet.sheet_width) << sheet.file << " missing or of the wrong size";
      const ClothingCell* a = cellOfColour(sheet, pair.first);
      const ClothingCell* b = cellOfColour(sheet, pair.second);
      if (!a || !b) continue;
      ++lines;
      const PieceLook first = lookOf(image, sheet, *a, cellTop(sheet, *a));
      const PieceLook second = lookOf(image, sheet, *b, cellTop(sheet, *b));
      ASSERT_GT(first.opaque, 0) << sheet.name;
      ASSERT_GT(second.opaque, 0) << sheet.name;
      const double difference = colorDifference(first.mean, second.mean);
      std::ostringstream figure;
      figure << paletteColor(pair.first).name << "/" << paletteColor(pair.second).name << " " << sheet.name;
      RecordProperty(figure.str(), std::to_string(difference));
      EXPECT_GE(difference, PIECE_DIFFERENCE)
          << paletteColor(pair.first).name << " and " << paletteColor(pair.second).name << " look alike on "
          << sheet.name << " (mean " << int(first.mean[0]) << "," << int(first.mean[1]) << ","
          << int(first.mean[2]) << " against " << int(second.mean[0]) << "," << int(second.mean[1]) << ","
          << int(second.mean[2]) << ")";
    }
    EXPECT_GE(lines, 10) << "too few lines carry both " << paletteColor(pair.first).name << " and "
                         << paletteColor(pair.second).name;
  }
}

TEST_F(ShippedSheets, WhitePiecesReadAsWhite) {
  // Shading and outline may darken a white piece, but on average it must
  // stay far lighter than grey (L 58): at L 70 a white strap still reads as
  // white beside a grey one; thin white sandals and headbands used to sink
  // to L 55-64, which players took for grey.
  const double lightest_grey = 70.0;
  const std::vector<ClothingSheet>& sheets = clothingSheets();
  for (size_t s = 0; s < sheets.size(); ++s) {
    const ClothingSheet& sheet = sheets[s];
    const ClothingCell* white = cellOfColour(sheet, PALETTE_WHITE);
    if (!white) continue;
    const PieceLook look = lookOf(imageOf(s), sheet, *white, cellTop(sheet, *white));
    const LabColor lab = srgbToLab(look.mean[0], look.mean[1], look.mean[2]);
    EXPECT_GT(lab.l, lightest_grey) << sheet.name << ": white piece averages lightness " << lab.l;
  }
}

TEST_F(ShippedSheets, LimePiecesShowTheirDotsOnEveryLine) {
  // Lime carries polka dots so colour-blind players tell it from yellow and
  // straw; a piece too small to show a dot loses that.
  const std::vector<ClothingSheet>& sheets = clothingSheets();
  const PaletteColor& lime = paletteColor(8);
  for (size_t s = 0; s < sheets.size(); ++s) {
    const ClothingSheet& sheet = sheets[s];
    const RgbaImage& image = imageOf(s);
    for (const ClothingCell& cell : sheet.cells) {
      if (cell.colors[0] != 8) continue;
      const LabColor body = srgbToLab(lime.r, lime.g, lime.b);
      int dots = 0;
      const int top = cellTop(sheet, cell);
      for (int y = 0; y < sheet.cell_height; ++y)
        for (int x = 0; x < sheet.cell_width; ++x) {
          const uint8_t* px = image.at(cell.x + x, top + y);
          if (px[3] < 200) continue;
          const LabColor lab = srgbToLab(px[0], px[1], px[2]);
          // A dot pixel: clearly lighter than the lime body, still lime-hued.
          if (lab.l > body.l + 6 && lab.b > 10 && lab.a < 0) ++dots;
        }
      EXPECT_GE(dots, 2) << sheet.name << " piece " << cell.index << " shows no lime dots";
    }
  }
}

// ---- hats and faces -----------------------------------------------------------

TEST_F(ShippedSheets, EveryHatLeavesEveryDollsFaceClear) {
  const std::vector<ClothingSheet>& sheets = clothingSheets();
  int hats = 0;
  for (size_t s = 0; s < sheets.size(); ++s) {
    const ClothingSheet& sheet = sheets[s];
    if (sheet.kind != TR_HAT) continue;
    const RgbaImage& image = imageOf(s);
    ASSERT_EQ(image.width, sheet.sheet_width) << sheet.file;
    for (const ClothingCell& cell : sheet.cells) {
      ++hats;
      for (int doll = 0; doll < DOLL_FIGURE_COUNT; ++doll) {
        const DollFaceBox face = dollFaceBox(doll);
        int covering = 0, lowest = -1;
        const int top = cellTop(sheet, cell);
        for (int y = 0; y < sheet.cell_height; ++y)
          for (int x = 0; x < sheet.cell_width; ++x) {
            const int dx = sheet.offset_x + x, dy = sheet.offset_y + y;
            if (dx < face.x0 || dx >= face.x1 || dy < face.brow_y || dy >= face.chin_y) continue;
            if (image.at(cell.x + x, top + y)[3] < 16) continue;
            ++covering;
            lowest = std::max(lowest, dy);
          }
        EXPECT_EQ(covering, 0) << sheet.name << " hat " << cell.index << " covers " << covering
                               << " pixels of doll " << doll << "'s face, down to row " << lowest;
      }
    }
  }
  EXPECT_GT(hats, 0);
}

}  // namespace
