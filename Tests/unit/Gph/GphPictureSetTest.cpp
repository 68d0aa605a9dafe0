/*
 * Checks the choice between the single and the double picture set, and the file a picture is then
 * read from. forScale turns the window scale into a set, setCurrent makes a set the current one,
 * and sourceOf maps a picture's path to its double when that set is current and has such a file.
 * The current set, the double folder and the resource path outlive a test, so the fixtures put
 * them back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "GphPictureSet.h"
#include "SysSystem.h"
#include "TestEnv.h"

namespace {

// Restores the set and the folder every test changes.
class GphPictureSetTest : public ::testing::Test {
 protected:
  void TearDown() override {
    GphPictureSet::setCurrent(GphPictureSet::PICTURE_SET_SINGLE);
    GphPictureSet::setDoubleSetFolder("");
  }
};

struct ScaleCase {
  const char* label;
  double scale;
  // The limit of 1.25 belongs to the single set: 1.25 stays single and 1.2501 is double. The full
  // screen rows are height ratios, 1080 / 600 = 1.8 and 2160 / 600 = 3.6.
  GphPictureSet::picture_set_type expected;
};

// Window pixels per picture pixel, as the letterbox gives them.
const ScaleCase SCALE_CASES[] = {
    {"half size", 0.5, GphPictureSet::PICTURE_SET_SINGLE},
    {"the picture's own size", 1.0, GphPictureSet::PICTURE_SET_SINGLE},
    {"just above its own size", 1.1, GphPictureSet::PICTURE_SET_SINGLE},
    {"at the threshold itself", 1.25, GphPictureSet::PICTURE_SET_SINGLE},
    {"just past the threshold", 1.2501, GphPictureSet::PICTURE_SET_DOUBLE},
    {"1.5 times", 1.5, GphPictureSet::PICTURE_SET_DOUBLE},
    {"full screen on 1920x1080", 1.8, GphPictureSet::PICTURE_SET_DOUBLE},
    {"full screen on 3840x2160", 3.6, GphPictureSet::PICTURE_SET_DOUBLE},
};

TEST_F(GphPictureSetTest, TheDoubleSetIsChosenOnlyAboveTheThreshold) {
  GphPictureSet::setDoubleSetFolder("2x/");
  for (const ScaleCase& c : SCALE_CASES) EXPECT_EQ(c.expected, GphPictureSet::forScale(c.scale)) << c.label;
}

// Sets no folder, so it relies on TearDown having cleared the one an earlier test left.
TEST_F(GphPictureSetTest, WithoutADoubleSetEveryScaleDrawsFromTheSingleSet) {
  for (const ScaleCase& c : SCALE_CASES)
    EXPECT_EQ(GphPictureSet::PICTURE_SET_SINGLE, GphPictureSet::forScale(c.scale)) << c.label;
}

// A resource folder with a picture, its double, a picture without a double
// and a folder where a double would be.
class GphPictureSetSources : public GphPictureSetTest {
 protected:
  void SetUp() override {
    // Must be read before setResourcePath replaces it, or TearDown could not restore it.
    _previous = SysSystem::instance()->getResourcePath();
    root = test_env::makeTempDirectory("sets") + "/";
    SysSystem::instance()->setResourcePath(root);
    // Parents come before children, because mkdir creates only one level. The last entry is a
    // folder with a picture's name.
    for (const char* folder : {"Textures", "2x", "2x/Textures", "2x/Textures/folder.pcx"})
      mkdir((root + folder).c_str(), 0755);
    // One byte is enough: these tests look at the chosen path and do not load the picture.
    for (const char* file :
         {"Textures/sheet.pcx", "2x/Textures/sheet.pcx", "Textures/single.pcx", "Textures/folder.pcx"})
      ASSERT_TRUE(test_env::writeFile(root + file, "x"));
    // Given without a slash at the end, yet the expected paths have one after 2x, so the set has
    // to supply it.
    GphPictureSet::setDoubleSetFolder("2x");
  }
  void TearDown() override {
    SysSystem::instance()->setResourcePath(_previous);
    // An override replaces the base version, so the base clean-up must be called by name.
    GphPictureSetTest::TearDown();
  }

  std::string root;

 private:
  std::string _previous;
};

TEST_F(GphPictureSetSources, TheDoubleIsReadOnlyWhereOneIsThereAndTheDoubleSetIsCurrent) {
  struct SourceCase {
    const char* label;
    GphPictureSet::picture_set_type set;
    std::string path, expected;
  };
  // Built inside the test because root gets its value only in SetUp.
  const SourceCase cases[] = {
      {"single set", GphPictureSet::PICTURE_SET_SINGLE, root + "Textures/sheet.pcx",
       root + "Textures/sheet.pcx"},
      {"double set", GphPictureSet::PICTURE_SET_DOUBLE, root + "Textures/sheet.pcx",
       root + "2x/Textures/sheet.pcx"},
      {"no double drawn", GphPictureSet::PICTURE_SET_DOUBLE, root + "Textures/single.pcx",
       root + "Textures/single.pcx"},
      {"a folder in the double's place", GphPictureSet::PICTURE_SET_DOUBLE, root + "Textures/folder.pcx",
       root + "Textures/folder.pcx"},
      {"outside the resource folder", GphPictureSet::PICTURE_SET_DOUBLE, "/elsewhere/Textures/sheet.pcx",
       "/elsewhere/Textures/sheet.pcx"},
  };
  for (const SourceCase& c : cases) {
    GphPictureSet::setCurrent(c.set);
    const std::string source = GphPictureSet::sourceOf(c.path);
    EXPECT_EQ(c.expected, source) << c.label;
    // The pixel scale follows from the source really used, not from the current set: a picture
    // without a double gives 1 even while the double set is current.
    EXPECT_EQ(source == c.path ? 1 : 2, GphPictureSet::pixelScaleOf(c.path, source)) << c.label;
  }
}

}  // namespace
