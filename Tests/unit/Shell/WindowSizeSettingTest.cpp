/*
 * Tests the window size choice: the pixels it gives on a screen, the order and labels of the
 * choices, and the small file that keeps it. The pixel and order tests call static functions,
 * while the file tests write and read through WindowSizeSetting objects. These share one path, so
 * the fixture removes the file before each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Options.h"
#include "SysSystem.h"
#include "TestEnv.h"
#include "WindowSizeSetting.h"

namespace {

using Size = WindowSizeSetting::window_size_type;

class WindowSizeSettingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SysSystem::instance()->setApplicationDirectoryName("TrendoraWindowSizeTest");
    // Whatever an earlier test stored is replaced and then removed, so a test that reads before it
    // writes meets a missing file.
    test_env::writeFile(WindowSizeSetting::getPath(), "");
    std::remove(WindowSizeSetting::getPath().c_str());
  }
};

// One choice on one screen and the window expected from it. A screen of 0 by 0 stands for an
// unknown size.
struct PixelCase {
  const char* label;
  Size size;
  int screen_width, screen_height;
  int width, height;
};

// The window keeps the picture's 4:3 shape when it is held to the screen. Twice the picture is
// 1600x1200, too tall for 1080 lines, so the height becomes 1080 and the width 1080 * 4 / 3 =
// 1440. On the tall screen the width is the limit: 1080 * 3 / 4 = 810.
const PixelCase PIXEL_CASES[] = {
    {"picture size", WindowSizeSetting::WINDOW_SIZE_1X, 1920, 1080, 800, 600},
    {"one and a half", WindowSizeSetting::WINDOW_SIZE_1_5X, 1920, 1080, 1200, 900},
    {"twice on a 4K screen", WindowSizeSetting::WINDOW_SIZE_2X, 3840, 2160, 1600, 1200},
    {"twice is held to what a 1080-line screen holds", WindowSizeSetting::WINDOW_SIZE_2X, 1920, 1080, 1440,
     1080},
    {"fit on a wide screen", WindowSizeSetting::WINDOW_SIZE_FIT, 1920, 1080, 1440, 1080},
    {"fit on a tall screen", WindowSizeSetting::WINDOW_SIZE_FIT, 1080, 1920, 1080, 810},
    {"fit on an unknown screen stays at the picture size", WindowSizeSetting::WINDOW_SIZE_FIT, 0, 0, 800,
     600},
    {"twice on an unknown screen is not held", WindowSizeSetting::WINDOW_SIZE_2X, 0, 0, 1600, 1200},
    {"even the picture size is held on a smaller screen", WindowSizeSetting::WINDOW_SIZE_1X, 640, 480, 640,
     480},
};

TEST_F(WindowSizeSettingTest, EachChoiceGivesItsPixelsWithinTheScreen) {
  for (const PixelCase& c : PIXEL_CASES) {
    int width = 0, height = 0;
    WindowSizeSetting::pixelSize(c.size, c.screen_width, c.screen_height, width, height);
    EXPECT_EQ(width, c.width) << c.label;
    EXPECT_EQ(height, c.height) << c.label;
  }
}

TEST_F(WindowSizeSettingTest, TheChoicesGoRoundInOrderWithADistinctLabelEach) {
  const Size order[] = {WindowSizeSetting::WINDOW_SIZE_1X, WindowSizeSetting::WINDOW_SIZE_1_5X,
                        WindowSizeSetting::WINDOW_SIZE_2X, WindowSizeSetting::WINDOW_SIZE_FIT};
  for (int i = 0; i < 4; ++i) {
    // The remainder takes the last choice back to the first: for i = 3 it is 4 % 4 = 0.
    EXPECT_EQ(WindowSizeSetting::next(order[i]), order[(i + 1) % 4]) << i;
    // Comparing only with earlier choices covers each pair once.
    for (int j = 0; j < i; ++j)
      EXPECT_NE(WindowSizeSetting::label(order[i]), WindowSizeSetting::label(order[j]));
  }
}

TEST_F(WindowSizeSettingTest, EveryChoiceIsKeptInItsFileAndReadBack) {
  for (const Size size : {WindowSizeSetting::WINDOW_SIZE_1X, WindowSizeSetting::WINDOW_SIZE_1_5X,
                          WindowSizeSetting::WINDOW_SIZE_2X, WindowSizeSetting::WINDOW_SIZE_FIT}) {
    WindowSizeSetting written;
    written.set(size);
    ASSERT_EQ(written.write(), 0);
    WindowSizeSetting read;
    // The reader starts from a different choice, so a read that changed nothing would fail the
    // comparison.
    read.set(WindowSizeSetting::next(size));
    EXPECT_EQ(read.read(), 0);
    EXPECT_EQ(read.get(), size) << written.encode();
  }
}

TEST_F(WindowSizeSettingTest, NoFileOrAFileThatIsNotAChoiceKeepsTheSize) {
  WindowSizeSetting setting;
  // Not changed again until a valid file is read, so it shows whether a refused file touched the
  // size.
  setting.set(WindowSizeSetting::WINDOW_SIZE_2X);
  EXPECT_EQ(setting.read(), -1) << "a first start has no file";
  EXPECT_EQ(setting.get(), WindowSizeSetting::WINDOW_SIZE_2X);
  const std::string too_long(200, 'x');
  // The whole content must match: "fit screen" is refused although "fit" alone is a choice. Unlike
  // a missing file, such content still gives 0.
  const std::string damaged[] = {"", "3x\n", "2x2x\n", "fit screen", "\x01\x02", "1.5", too_long};
  for (const std::string& bytes : damaged) {
    test_env::writeFile(WindowSizeSetting::getPath(), bytes);
    EXPECT_EQ(setting.read(), 0) << bytes;
    EXPECT_EQ(setting.get(), WindowSizeSetting::WINDOW_SIZE_2X) << bytes;
  }
  // A file from another system's editor still counts.
  test_env::writeFile(WindowSizeSetting::getPath(), "fit\r\n");
  // The carriage return and line feed are dropped, so this reads as "fit" and the size does
  // change.
  EXPECT_EQ(setting.read(), 0);
  EXPECT_EQ(setting.get(), WindowSizeSetting::WINDOW_SIZE_FIT);
}

// The choice has a file of its own: the options file keeps its bytes and
// its length, so older builds read it as before.
TEST_F(WindowSizeSettingTest, TheOptionsFileKeepsItsLayout) {
  WindowSizeSetting setting;
  setting.set(WindowSizeSetting::WINDOW_SIZE_FIT);
  ASSERT_EQ(setting.write(), 0);
  Options options;
  // The length is fixed: 4 + 3 * 4 = 16 bytes between the two fillers, even with a window size
  // stored.
  EXPECT_EQ(options.encode().size(),
            static_cast<size_t>(Options::LEADING_FILLER + 4 + 3 * 4 + Options::TRAILING_FILLER));
  EXPECT_NE(WindowSizeSetting::getPath(), Options::getPath());
}

}  // namespace
