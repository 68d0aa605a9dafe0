// The colour science behind the palette, and the palette's own promises:
// every pair of colours far apart, the first colours a player meets the
// furthest apart, and colours that red-green colour-blind players would
// confuse told apart by a surface mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "Palette.h"
#include "PaletteMetrics.h"

namespace {

// Two Lab colours and the CIEDE2000 difference expected between them.
struct LabPair {
  LabColor first, second;
  double expected;
};

// Pairs from the published CIEDE2000 test data (Sharma, Wu and Dalal 2005),
// chosen to exercise the hue wrap-around, the mean-hue rule at 180 degrees,
// the blue rotation term and near-black colours.
const LabPair REFERENCE_PAIRS[] = {
    {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
    {{50.0, 3.1571, -77.2803}, {50.0, 0.0, -82.7485}, 2.8615},
    {{50.0, -1.3802, -84.2814}, {50.0, 0.0, -82.7485}, 1.0000},
    {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
    {{50.0, 2.4900, -0.0010}, {50.0, -2.4900, 0.0009}, 7.1792},
    {{50.0, 2.4900, -0.0010}, {50.0, -2.4900, 0.0011}, 7.2195},
    {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
    {{50.0, 2.5, 0.0}, {56.0, -27.0, -3.0}, 31.9030},
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
};

TEST(ColorDifference, MatchesPublishedCiede2000Pairs) {
  for (const LabPair& pair : REFERENCE_PAIRS) {
    // The expected values carry four decimals, so the tolerance is one unit of the last place.
    EXPECT_NEAR(ciede2000(pair.first, pair.second), pair.expected, 1e-4)
        << "L " << pair.first.l << " a " << pair.first.a << " b " << pair.first.b;
    EXPECT_NEAR(ciede2000(pair.second, pair.first), pair.expected, 1e-4)
        << "the difference must be symmetric";
  }
}

TEST(ColorDifference, ConvertsSrgbToLabUnderD65) {
  const struct {
    unsigned char r, g, b;
    // The third Lab value is called bb because b is already the blue byte.
    double l, a, bb;
  } CASES[] = {
      {255, 255, 255, 100.0, 0.0, 0.0},   {0, 0, 0, 0.0, 0.0, 0.0},         {255, 0, 0, 53.24, 80.09, 67.20},
      {0, 0, 255, 32.30, 79.19, -107.86}, {119, 119, 119, 50.03, 0.0, 0.0},
  };
  for (const auto& c : CASES) {
    const LabColor lab = srgbToLab(c.r, c.g, c.b);
    // The casts to int make the message print numbers; an unsigned char would be streamed as a
    // character.
    EXPECT_NEAR(lab.l, c.l, 0.05) << int(c.r) << "," << int(c.g) << "," << int(c.b);
    EXPECT_NEAR(lab.a, c.a, 0.05) << int(c.r) << "," << int(c.g) << "," << int(c.b);
    EXPECT_NEAR(lab.b, c.bb, 0.05) << int(c.r) << "," << int(c.g) << "," << int(c.b);
  }
}

// Checks both directions of the simulation: greys may hardly move, while a red and a green that
// are over 40 apart must end up less than 12 apart.
TEST(ColorVisionSimulation, KeepsGreysAndMergesRedWithGreen) {
  for (ColorVisionDeficiency deficiency : {CVD_PROTANOPIA, CVD_DEUTERANOPIA}) {
    for (int v : {0, 60, 128, 200, 255}) {
      const unsigned char grey[3] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v),
                                     static_cast<unsigned char>(v)};
      unsigned char seen[3];
      simulateColorVision(deficiency, grey, seen);
      EXPECT_LT(colorDifference(grey, seen), 1.0)
          << "grey " << v << " changed under deficiency " << deficiency;
    }
    // A brick red and an olive green, far apart for normal vision, look
    // nearly alike without working red or green cones.
    const unsigned char red[3] = {200, 60, 40}, green[3] = {90, 120, 40};
    unsigned char red_seen[3], green_seen[3];
    simulateColorVision(deficiency, red, red_seen);
    simulateColorVision(deficiency, green, green_seen);
    EXPECT_GT(colorDifference(red, green), 40.0);
    EXPECT_LT(colorDifference(red_seen, green_seen), 12.0) << "deficiency " << deficiency;
  }
}

// Fills the caller's array and returns it, so the call can stand directly as an argument. The
// result is valid only as long as that array.
const unsigned char* rgbOf(int index, unsigned char out[3]) {
  const PaletteColor& c = paletteColor(index);
  out[0] = c.r;
  out[1] = c.g;
  out[2] = c.b;
  return out;
}

double paletteDifference(int first, int second) {
  // Two arrays are needed because both are filled before the comparison runs; a shared one would
  // compare a colour with itself.
  unsigned char a[3], b[3];
  return colorDifference(rgbOf(first, a), rgbOf(second, b));
}

TEST(Palette, NamesEveryColourOnceAndKeepsWhiteAtSixteen) {
  std::set<std::string> names;
  for (int i = 0; i < PALETTE_COLOR_COUNT; ++i) {
    ASSERT_NE(paletteColor(i).name, nullptr);
    EXPECT_FALSE(std::string(paletteColor(i).name).empty());
    // insert() reports false in second when the name is already in the set, which exposes a
    // duplicate.
    EXPECT_TRUE(names.insert(paletteColor(i).name).second) << "name used twice: " << paletteColor(i).name;
  }
  EXPECT_STREQ(paletteColor(PALETTE_WHITE).name, "White");
  // Uses the literal 16 on purpose beside the constant above, so the number itself is tied to a
  // very light colour.
  EXPECT_GT(srgbToLab(paletteColor(16).r, paletteColor(16).g, paletteColor(16).b).l, 95.0);
  // Numbers the game never sends still give a colour: white.
  for (int outside : {-1, 18, 1000}) EXPECT_EQ(&paletteColor(outside), &paletteColor(PALETTE_WHITE));
}

TEST(Palette, NeutralColoursCarryAlmostNoHue) {
  // Black, grey and white go with everything; they must read as neutrals.
  for (int index : {1, 5, 16}) {
    const PaletteColor& c = paletteColor(index);
    const LabColor lab = srgbToLab(c.r, c.g, c.b);
    // The distance from the grey axis in Lab: a = 3 and b = 4 give 5, which still passes as
    // neutral.
    EXPECT_LT(std::hypot(lab.a, lab.b), 6.0) << c.name;
  }
}

TEST(Palette, EveryPairOfColoursIsClearlyDistinct) {
  // Starts above any real difference so that the first pair replaces it.
  double smallest = 1e9;
  for (int i = 0; i < PALETTE_COLOR_COUNT; ++i)
    for (int j = i + 1; j < PALETTE_COLOR_COUNT; ++j) {
      const double d = paletteDifference(i, j);
      smallest = std::min(smallest, d);
      EXPECT_GE(d, 15.0) << paletteColor(i).name << " / " << paletteColor(j).name;
    }
  // Goes into the test report for information and has no effect on the result.
  RecordProperty("smallest_difference", std::to_string(smallest));
}

TEST(Palette, FirstLevelColoursAreTheEasiestToTellApart) {
  // These five numbers form ten pairs, each held to 30, twice the limit for the palette as a
  // whole.
  const int FIRST_LEVEL[] = {2, 7, 14, 16, 17};
  for (int i : FIRST_LEVEL) {
    for (int j : FIRST_LEVEL) {
      // Compares the colour numbers themselves, which skips a colour paired with itself and takes
      // each pair once.
      if (i < j) {
        EXPECT_GE(paletteDifference(i, j), 30.0) << paletteColor(i).name << " / " << paletteColor(j).name;
      }
    }
  }
}

// Simulates both colours of each pair and demands a second cue, a different mark or a clear step
// in lightness, only where the simulated colours come within 8 of each other.
TEST(Palette, ColoursConfusedByColourBlindPlayersDifferByMarkOrLightness) {
  for (ColorVisionDeficiency deficiency : {CVD_PROTANOPIA, CVD_DEUTERANOPIA})
    for (int i = 0; i < PALETTE_COLOR_COUNT; ++i)
      for (int j = i + 1; j < PALETTE_COLOR_COUNT; ++j) {
        unsigned char a[3], b[3], seen_a[3], seen_b[3];
        simulateColorVision(deficiency, rgbOf(i, a), seen_a);
        simulateColorVision(deficiency, rgbOf(j, b), seen_b);
        if (colorDifference(seen_a, seen_b) >= 8.0) continue;
        // Lightness is taken from the original colours, not the simulated ones. With equal marks,
        // L values of 80 and 50 pass with a step of 30, while 80 and 60 fail.
        const double lightness_step =
            std::fabs(srgbToLab(a[0], a[1], a[2]).l - srgbToLab(b[0], b[1], b[2]).l);
        EXPECT_TRUE(palettePattern(i) != palettePattern(j) || lightness_step >= 25.0)
            << paletteColor(i).name << " / " << paletteColor(j).name << " look alike under deficiency "
            << deficiency << " and carry the same mark";
      }
}

}  // namespace
