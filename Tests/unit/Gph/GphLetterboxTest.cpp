/*
 * Checks how an 800 x 600 picture is placed in a window of another shape, and how points are
 * carried between the two. One table fixes the rectangle and its bars, another fixes single window
 * pixels and the picture pixels they show. A sweep over whole pictures then proves that
 * pictureToWindow followed by windowToPicture gives the starting pixel back. The last test covers
 * a window of size zero.
 */
#include <gtest/gtest.h>

#include "GphLetterbox.h"

namespace {

// The smaller of the two window-to-picture ratios sets the size. For 1920 x 1080 these are 2.4 and
// 1.8, so the picture becomes 1440 x 1080 and the 480 left over give a bar of 240 on each side.
// Odd sizes round down: 1601 x 1003 gives a width of 1337 and a left bar of 132.
struct FitCase {
  const char* label;
  int window_width, window_height;
  int left, top, width, height;
};

// The 800 x 600 picture in windows of every shape the player can give.
const FitCase FIT_CASES[] = {
    {"same size: no bars", 800, 600, 0, 0, 800, 600},
    {"twice: no bars", 1600, 1200, 0, 0, 1600, 1200},
    {"one and a half", 1200, 900, 0, 0, 1200, 900},
    {"wide screen: bars left and right", 1920, 1080, 240, 0, 1440, 1080},
    {"4K: bars left and right", 3840, 2160, 480, 0, 2880, 2160},
    {"tall: bars above and below", 800, 1000, 0, 200, 800, 600},
    {"odd leftover splits with the extra pixel after", 801, 600, 0, 0, 800, 600},
    {"smaller than the picture", 400, 400, 0, 50, 400, 300},
    {"dragged to an odd size", 1601, 1003, 132, 0, 1337, 1003},
};

TEST(GphLetterbox, FitsThePictureWithItsAspectKeptAndCentred) {
  for (const FitCase& c : FIT_CASES) {
    const GphLetterbox box(800, 600, c.window_width, c.window_height);
    EXPECT_EQ(box.getLeft(), c.left) << c.label;
    EXPECT_EQ(box.getTop(), c.top) << c.label;
    EXPECT_EQ(box.getWidth(), c.width) << c.label;
    EXPECT_EQ(box.getHeight(), c.height) << c.label;
    // OpenGL counts the bottom bar from below: both bars together make the
    // leftover height.
    EXPECT_EQ(box.getBottomFromBelow() + box.getTop() + box.getHeight(), c.window_height) << c.label;
    // The picture never leaves the window and keeps 4:3 to a pixel.
    EXPECT_LE(box.getLeft() + box.getWidth(), c.window_width) << c.label;
    EXPECT_LE(box.getTop() + box.getHeight(), c.window_height) << c.label;
    // Cross-multiplied to stay in whole numbers. The rounded size 1337 x 1003 gives 4011 against
    // 4012, a difference of 1.
    EXPECT_LE(std::abs(box.getWidth() * 3 - box.getHeight() * 4), 4) << c.label;
  }
}

struct MapCase {
  const char* label;
  int window_width, window_height;
  int window_x, window_y;
  int picture_x, picture_y;
};

const MapCase MAP_CASES[] = {
    {"same size maps every pixel to itself", 800, 600, 0, 0, 0, 0},
    {"same size: last pixel", 800, 600, 799, 599, 799, 599},
    {"twice: both window pixels of a picture pixel", 1600, 1200, 2 * 123 + 1, 2 * 45, 123, 45},
    {"bar on the left is left of the picture", 1920, 1080, 239, 500, -1, 278},
    {"first pixel after the bar", 1920, 1080, 240, 0, 0, 0},
    {"last pixel before the right bar", 1920, 1080, 1679, 1079, 799, 599},
    {"right bar is past the picture", 1920, 1080, 1680, 0, 800, 0},
    {"top bar is above the picture", 800, 1000, 10, 199, 10, -1},
};

TEST(GphLetterbox, MapsAWindowPixelToThePicturePixelItShows) {
  for (const MapCase& c : MAP_CASES) {
    const GphLetterbox box(800, 600, c.window_width, c.window_height);
    int x = 0, y = 0;
    box.windowToPicture(c.window_x, c.window_y, x, y);
    EXPECT_EQ(x, c.picture_x) << c.label;
    EXPECT_EQ(y, c.picture_y) << c.label;
  }
}

// What a player clicks on screen lands on the picture pixel it is drawn at,
// for every pixel of the picture and every size offered or dragged to.
TEST(GphLetterbox, EveryPicturePixelIsHitByTheWindowPixelThatShowsIt) {
  // No size is smaller than the picture: there several picture pixels would share one window
  // pixel, and the way back could not be unique.
  const int sizes[][2] = {{800, 600},   {1200, 900},  {1600, 1200}, {1920, 1080},
                          {2560, 1440}, {3840, 2160}, {1366, 768},  {1000, 999}};
  for (const auto& size : sizes) {
    const GphLetterbox box(800, 600, size[0], size[1]);
    int misses = 0;
    for (int py = 0; py < 600; ++py) {
      for (int px = 0; px < 800; ++px) {
        int wx = 0, wy = 0, bx = 0, by = 0;
        box.pictureToWindow(px, py, wx, wy);
        box.windowToPicture(wx, wy, bx, by);
        // Counted, not checked one by one, so an error gives one message per size and not up to
        // 480000.
        if (bx != px || by != py) ++misses;
      }
    }
    EXPECT_EQ(misses, 0) << size[0] << "x" << size[1];
  }
}

TEST(GphLetterbox, AWindowWithoutPixelsKeepsCoordinatesAsTheyAre) {
  // A window of zero size gives no scale to divide by, so coordinates must pass through unchanged.
  const GphLetterbox box(800, 600, 0, 0);
  int x = 0, y = 0;
  box.windowToPicture(17, 33, x, y);
  EXPECT_EQ(x, 17);
  EXPECT_EQ(y, 33);
}

}  // namespace
