// The pictures with twice the pixels: one for every picture the game loads,
// in its own folder under the same name and format, each exactly twice the
// size, and drawn from the same shapes so that halving it gives back the
// picture at its own size (no cell moved, nothing drawn at the wrong scale).
#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "PictureFiles.h"
#include "PictureSetTable.h"

using picture_test::generatedResources;
using picture_test::loadPicture;

namespace {

std::vector<std::string> picturesIn(const std::string& folder) {
  std::vector<std::string> files;
  if (DIR* listing = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(listing)) {
      const std::string name = entry->d_name;
      if (name.size() > 4 &&
          (name.compare(name.size() - 4, 4, ".pcx") == 0 || name.compare(name.size() - 4, 4, ".png") == 0))
        files.push_back(name);
    }
    closedir(listing);
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string singleFolder() { return generatedResources() + "Textures/"; }
std::string doubleFolder() {
  return generatedResources() + picture_set_table::DOUBLE_SET_FOLDER + "Textures/";
}

// A pixel's colour weighted by its coverage, and the coverage, 0-255.
void premultiplied(const uint8_t* px, double out[4]) {
  const double a = px[3] / 255.0;
  for (int c = 0; c < 3; ++c) out[c] = px[c] * a;
  out[3] = px[3];
}

// Mean absolute difference per channel between the picture and its double
// averaged over each 2 x 2 block, and the largest mean of any tile of 16 x 16
// picture pixels (a shape drawn out of place shows there even when the whole
// mean stays small).
struct Halving {
  double mean = 0;
  double worst_tile = 0;
};

Halving compareHalved(const RgbaImage& single, const RgbaImage& twice) {
  const int tile = 16;
  const int tiles_x = (single.width + tile - 1) / tile, tiles_y = (single.height + tile - 1) / tile;
  std::vector<double> tile_sum(static_cast<size_t>(tiles_x) * tiles_y, 0.0);
  double sum = 0;
  for (int y = 0; y < single.height; ++y)
    for (int x = 0; x < single.width; ++x) {
      double own[4], halved[4] = {0, 0, 0, 0};
      premultiplied(single.at(x, y), own);
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          double part[4];
          premultiplied(twice.at(2 * x + dx, 2 * y + dy), part);
          for (int c = 0; c < 4; ++c) halved[c] += part[c] / 4;
        }
      double difference = 0;
      for (int c = 0; c < 4; ++c) difference += std::fabs(own[c] - halved[c]) / 4;
      sum += difference;
      tile_sum[static_cast<size_t>(y / tile) * tiles_x + x / tile] += difference;
    }
  Halving result;
  result.mean = sum / (static_cast<double>(single.width) * single.height);
  for (double s : tile_sum) result.worst_tile = std::max(result.worst_tile, s / (tile * tile));
  return result;
}

class DoubleSet : public ::testing::TestWithParam<std::string> {};

TEST_P(DoubleSet, HasTwiceThePixelsOfTheSameDrawing) {
  const std::string& file = GetParam();
  RgbaImage single, twice;
  ASSERT_TRUE(loadPicture(singleFolder() + file, single)) << file;
  ASSERT_TRUE(loadPicture(doubleFolder() + file, twice)) << file << " has no double that decodes";
  ASSERT_EQ(2 * single.width, twice.width) << file;
  ASSERT_EQ(2 * single.height, twice.height) << file;

  const Halving halving = compareHalved(single, twice);
  // Edges differ by their antialiasing, lines of wrapped text by a pixel of
  // rounding at most; a shape out of place or at the wrong scale changes
  // whole tiles.
  EXPECT_LT(halving.mean, 1.5) << file;
  EXPECT_LT(halving.worst_tile, 25.0) << file;
}

std::vector<std::string> gamePictures() {
  std::vector<std::string> files = picturesIn(singleFolder());
  // The window icon goes to the desktop, never to the screen.
  files.erase(std::remove(files.begin(), files.end(), "windowicon.png"), files.end());
  return files;
}

INSTANTIATE_TEST_SUITE_P(EveryPicture, DoubleSet, ::testing::ValuesIn(gamePictures()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

TEST(DoubleSetFolder, HoldsNothingButDoublesOfThePictures) {
  const std::vector<std::string> singles = gamePictures();
  ASSERT_FALSE(singles.empty());
  EXPECT_EQ(singles, picturesIn(doubleFolder()));
}

}  // namespace
