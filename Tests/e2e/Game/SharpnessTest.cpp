#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "E2eSession.h"

// Full screen on a large display draws the title at the display's own
// pixels from the pictures with twice the pixels: its edges and letters
// are sharper than the picture at its own size scaled up to the same size,
// which is all a display scaling the 800 x 600 picture could show.

namespace {

using e2e::Box;
using e2e::GameSession;
using e2e::Shot;

const Box TITLE_CONTINUE = {272, 346, 256, 128};

// Brightness, rows from the top.
struct Grey {
  int width = 0, height = 0;
  std::vector<double> values;
  double at(int x, int y) const { return values[static_cast<size_t>(y) * width + x]; }
};

Grey pictureOf(const Shot& shot) {
  Grey grey;
  grey.values = shot.pictureBrightness(grey.width, grey.height);
  return grey;
}

// Smoothly scaled, pixel centres onto pixel centres, as a texture filter
// or a display's scaler does it.
Grey scaledUp(const Grey& source, int width, int height) {
  Grey scaled;
  scaled.width = width;
  scaled.height = height;
  scaled.values.resize(static_cast<size_t>(width) * height);
  const auto sample = [](double position, int size, int& low, double& weight) {
    const double clamped = std::min(std::max(position, 0.0), size - 1.0);
    low = std::min(static_cast<int>(clamped), size - 2);
    weight = clamped - low;
  };
  for (int y = 0; y < height; ++y) {
    int row = 0;
    double wy = 0;
    sample((y + 0.5) * source.height / height - 0.5, source.height, row, wy);
    for (int x = 0; x < width; ++x) {
      int column = 0;
      double wx = 0;
      sample((x + 0.5) * source.width / width - 0.5, source.width, column, wx);
      const double top = source.at(column, row) * (1 - wx) + source.at(column + 1, row) * wx;
      const double bottom = source.at(column, row + 1) * (1 - wx) + source.at(column + 1, row + 1) * wx;
      scaled.values[static_cast<size_t>(y) * width + x] = top * (1 - wy) + bottom * wy;
    }
  }
  return scaled;
}

// The share of the picture's detail (its energy about the mean) that a
// 3 x 3 blur takes away: what lies in sharp edges and fine lines. A picture
// scaled up smoothly keeps little of it.
double highFrequencyShare(const Grey& grey) {
  if (grey.width < 3 || grey.height < 3) return 0.0;
  double mean = 0;
  for (double v : grey.values) mean += v;
  mean /= static_cast<double>(grey.values.size());
  double total = 0, high = 0;
  for (int y = 1; y + 1 < grey.height; ++y) {
    for (int x = 1; x + 1 < grey.width; ++x) {
      double blurred = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) blurred += grey.at(x + dx, y + dy) / 9;
      const double v = grey.at(x, y);
      high += (v - blurred) * (v - blurred);
      total += (v - mean) * (v - mean);
    }
  }
  return total > 0 ? high / total : 0.0;
}

double meanDifference(const Grey& a, const Grey& b) {
  if (a.values.size() != b.values.size() || a.values.empty()) return 255.0;
  double sum = 0;
  for (size_t i = 0; i < a.values.size(); ++i) sum += std::fabs(a.values[i] - b.values[i]);
  return sum / static_cast<double>(a.values.size());
}

// The title as the game shows it on a display of that size.
Shot titleOn(GameSession& game, int width, int height, const char* mode) {
  std::string why;
  if (!game.openDisplay(why, width, height)) return Shot();
  if (!game.launch(why, {mode})) {
    ADD_FAILURE() << why;
    return Shot();
  }
  return game.waitForShot([](const Shot& s) { return s.detail(TITLE_CONTINUE) > 8.0; }, 15000);
}

struct DisplayCase {
  const char* label;
  int width, height;
};

void PrintTo(const DisplayCase& c, std::ostream* out) { *out << c.label; }

const DisplayCase DISPLAY_CASES[] = {
    {"1920x1080", 1920, 1080},
    {"3840x2160", 3840, 2160},
};

class Sharpness : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(Sharpness, FullScreenTitleIsSharperThanThePictureScaledUp) {
  GameSession small_screen;
  const Shot own_size = titleOn(small_screen, 800, 600, "--windowed");
  if (!own_size.valid()) GTEST_SKIP() << "no virtual display";
  const Grey single = pictureOf(own_size);
  ASSERT_EQ(800, single.width) << small_screen.keep(own_size, "title-800x600");
  ASSERT_EQ(600, single.height);

  GameSession large_screen;
  const Shot full = titleOn(large_screen, GetParam().width, GetParam().height, "--fullscreen");
  ASSERT_TRUE(full.valid());
  const Grey drawn = pictureOf(full);
  // Kept only for a failure (the stream after a check runs only then).
  const auto kept = [&] { return large_screen.keep(full, std::string("title-") + GetParam().label); };
  ASSERT_EQ(GetParam().height, drawn.height) << "the picture fills the display's height: " << kept();
  ASSERT_EQ(GetParam().height * 4 / 3, drawn.width) << kept();

  const Grey scaled = scaledUp(single, drawn.width, drawn.height);
  // The same picture in the same place, not something else that is busier.
  EXPECT_LT(meanDifference(drawn, scaled), 8.0) << kept();
  const double gained = highFrequencyShare(drawn);
  const double upscaled = highFrequencyShare(scaled);
  std::printf("high-frequency share on %s: %.4f full screen, %.4f the picture scaled up (%.2fx)\n",
              GetParam().label, gained, upscaled, upscaled > 0 ? gained / upscaled : 0.0);
  EXPECT_GT(gained, 1.5 * upscaled) << kept();
}

INSTANTIATE_TEST_SUITE_P(LargeDisplays, Sharpness, ::testing::ValuesIn(DISPLAY_CASES));

}  // namespace
