#include <memory>
#include <string>

#include "Profile.h"
#include "ProfileWindow.h"
#include "ShellTestSupport.h"
#include "UiTextBox.h"

// Names beyond ASCII are typed as Latin-1 keys, kept as UTF-8 in the
// profiles file line by line, and read back letter for letter.
namespace {

class ProfileNamesTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ProfileWindow::setNextProfileId(0);
  }
};

TEST_F(ProfileNamesTest, LatinOneNamesGoThroughTheFileAsUtf8AndComeBackWhole) {
  struct {
    std::string keys;  // Latin-1 bytes as the keyboard sends them
    std::string stored;
  } const cases[] = {
      {"Zo\xEB", "Zo\xC3\xAB"},
      {"Ren\xE9"
       "e",
       "Ren\xC3\xA9"
       "e"},
      {"\xC5sa \xD1\xFA\xF1"
       "ez",
       "\xC3\x85sa \xC3\x91\xC3\xBA\xC3\xB1"
       "ez"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    ASSERT_TRUE(test_env::writeFile(ProfileWindow::getPath(), "1\n1\n1\n0\nPlayer 1\n"));
    {
      ProfileWindow window(_app);
      window.buttonClick(6);  // rename
      UiTextBox* box = window.getFocusTextBox();
      ASSERT_NE(box, nullptr);
      for (int i = 0; i < 8; ++i) box->keyPressed(8);
      for (char key : c.keys) box->keyPressed(key);
      box->keyPressed(13);
      EXPECT_EQ(window.getCurrentProfile()->getName(), c.stored);
    }
    EXPECT_EQ(test_env::readFile(ProfileWindow::getPath()), "1\n1\n1\n0\n" + c.stored + "\n");
    ProfileWindow again(_app);
    EXPECT_EQ(again.getCurrentProfile()->getName(), c.stored);
    EXPECT_EQ(again.getNameBox(1)->getText(), c.stored);
  }
}

// A file written by hand in Latin-1 still reads; a name cut at the length
// limit is never cut inside a letter.
TEST_F(ProfileNamesTest, ForeignBytesReadAsLatinOneAndLongNamesAreCutBetweenLetters) {
  ASSERT_TRUE(test_env::writeFile(ProfileWindow::getPath(), "1\n1\n1\n0\nZo\xEB\n"));
  {
    ProfileWindow window(_app);
    EXPECT_EQ(window.getCurrentProfile()->getName(), "Zo\xC3\xAB");
  }
  std::string long_name = "a";
  for (int i = 0; i < 60; ++i) long_name += "\xC3\xA9";  // 121 bytes
  ASSERT_TRUE(test_env::writeFile(ProfileWindow::getPath(), "1\n1\n1\n0\n" + long_name + "\n"));
  ProfileWindow window(_app);
  const std::string name = window.getCurrentProfile()->getName();
  EXPECT_EQ(name.size(), 99u);
  EXPECT_EQ(name, long_name.substr(0, 99));
}

}  // namespace
