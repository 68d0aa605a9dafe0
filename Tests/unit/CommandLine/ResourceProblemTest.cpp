// What the game tells a player whose resource folder is missing or damaged,
// before any of its own pictures can be drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ResourceCheck.h"
#include "ResourceNotice.h"
#include "TestEnv.h"

namespace fs = std::filesystem;

namespace {

// The order matters to the test below: when the whole folder is gone, the picture reported is the
// first one here.
const char* const KEY_PICTURES[] = {"Textures/text.pcx", "Textures/title.pcx", "Textures/mainmenu.pcx"};

// A resource folder holding copies of the generated key pictures.
std::string copyOfKeyPictures() {
  // Ends in a slash because the picture paths are joined to it by plain concatenation.
  const std::string folder = test_env::makeTempDirectory("resources") + "/";
  fs::create_directories(folder + "Textures");
  for (const char* picture : KEY_PICTURES)
    fs::copy_file(test_env::resourceDirectory() + picture, folder + picture);
  return folder;
}

void cutTo(const std::string& path, double share) {
  fs::resize_file(path, static_cast<uintmax_t>(static_cast<double>(fs::file_size(path)) * share));
}

TEST(ResourceCheck, NamesTheFirstMissingOrDamagedKeyPicture) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> spoil;
    std::string file;  // empty: no problem
    // True when a file is there but is no complete picture, false when there is no file to read.
    // The error line words the two differently.
    bool found;
  };
  const Case cases[] = {
      {"intact copy", [](const std::string&) {}, "", false},
      {"no folder at all", [](const std::string& f) { fs::remove_all(f); }, "Textures/text.pcx", false},
      {"letters missing", [](const std::string& f) { fs::remove(f + "Textures/text.pcx"); },
       "Textures/text.pcx", false},
      {"letters cut short", [](const std::string& f) { cutTo(f + "Textures/text.pcx", 0.3); },
       "Textures/text.pcx", true},
      {"title with its last bytes lost", [](const std::string& f) { cutTo(f + "Textures/title.pcx", 0.999); },
       "Textures/title.pcx", true},
      {"menu only a header", [](const std::string& f) { fs::resize_file(f + "Textures/mainmenu.pcx", 128); },
       "Textures/mainmenu.pcx", true},
      {"letters empty", [](const std::string& f) { fs::resize_file(f + "Textures/text.pcx", 0); },
       "Textures/text.pcx", true},
      {"letters another kind of file",
       [](const std::string& f) {
         // Starts with the PNG signature, so the name fits but the content does not. The file
         // exists, hence damaged and not missing.
         test_env::writeFile(f + "Textures/text.pcx", "\x89PNG\r\n\x1a\n not a pcx");
       },
       "Textures/text.pcx", true},
      {"title a folder",
       [](const std::string& f) {
         // The file has to go first, since a folder cannot be created under a name that is taken.
         // A folder in the picture's place counts as not found.
         fs::remove(f + "Textures/title.pcx");
         fs::create_directory(f + "Textures/title.pcx");
       },
       "Textures/title.pcx", false},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, because spoil changes or deletes files and the next case must
    // start from an intact folder.
    const std::string folder = copyOfKeyPictures();
    c.spoil(folder);
    const auto problem = ResourceCheck::findProblem(folder);
    if (c.file.empty()) {
      // The streamed text is evaluated only when the check fails, and then problem holds a value,
      // so the dereference is valid.
      EXPECT_FALSE(problem.has_value()) << c.what << ": " << problem->file;
      continue;
    }
    // ASSERT and not EXPECT: the lines below dereference problem.
    ASSERT_TRUE(problem.has_value()) << c.what;
    EXPECT_EQ(c.file, problem->file) << c.what;
    EXPECT_EQ(c.found, problem->found) << c.what;
    const std::string line = ResourceCheck::errorLine(folder, *problem);
    EXPECT_NE(std::string::npos, line.find(folder)) << c.what << ": " << line;
    EXPECT_NE(std::string::npos, line.find(c.file + (c.found ? " is damaged" : " not found"))) << line;
  }
}

TEST(ResourceNotice, WrapsTextToTheWindowWithoutLosingAnyOfIt) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  // Expected lines for a width of 10. "missing or" fills exactly 10 columns, and the space at the
  // break is dropped. The path without spaces is cut after 10 characters. In the mixed case
  // "ng/path end" would need 11 columns, so "end" moves to a line of its own.
  const Case cases[] = {
      {"short", {"short"}},
      {"one\n\ntwo", {"one", "", "two"}},
      {"missing or damaged in", {"missing or", "damaged in"}},                 // at the last space that fits
      {"/usr/share/games/trendora/", {"/usr/share", "/games/tre", "ndora/"}},  // a path has no spaces
      {"ab /a/very/long/path end", {"ab", "/a/very/lo", "ng/path", "end"}},
      {"", {""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.lines, ResourceNotice::wrap(c.text, 10)) << c.text;
  }
  // The real notice with a long install path fits the window's columns.
  const std::string path = "/opt/" + std::string(150, 'x') + "/share/games/trendora/";
  ResourceCheck::Problem problem{"Textures/text.pcx", true};
  // The path has 177 characters and no space, so it can be broken only at a full line.
  const auto lines = ResourceNotice::wrap(ResourceCheck::noticeText(path, problem), ResourceNotice::COLUMNS);
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), static_cast<size_t>(ResourceNotice::COLUMNS)) << line;
    // Joined without a separator. Spaces dropped at breaks stay lost, but the path has none and
    // must come back whole.
    joined += line;
  }
  EXPECT_NE(std::string::npos, joined.find(path)) << "the path survives its breaks";
}

// Draws one character into a cell-sized picture; the lit pixels as a pattern.
std::vector<bool> drawn(const std::string& text) {
  const int width = ResourceNotice::CELL_WIDTH, height = ResourceNotice::LINE_HEIGHT;
  // The picture starts at 0 and the text is drawn in colour 1, so a pixel that is not 0 was lit by
  // the letter.
  std::vector<uint32_t> pixels(width * height, 0);
  ResourceNotice::drawLine(pixels.data(), width, width, height, 0, 0, text, 1);
  std::vector<bool> lit;
  for (uint32_t pixel : pixels) lit.push_back(pixel != 0);
  return lit;
}

TEST(ResourceNotice, EveryPrintableCharacterHasItsOwnLetter) {
  std::set<std::vector<bool>> seen;
  // Runs over the 94 visible ASCII characters. The space lies just before '!' and is checked
  // below, as it must light nothing.
  for (char letter = '!'; letter <= '~'; ++letter) {
    const std::vector<bool> lit = drawn(std::string(1, letter));
    EXPECT_NE(lit.end(), std::find(lit.begin(), lit.end(), true)) << "'" << letter << "' draws nothing";
    // insert reports false when the same pattern is already in the set, which means two characters
    // could not be told apart on screen.
    EXPECT_TRUE(seen.insert(lit).second) << "'" << letter << "' looks like an earlier letter";
  }
  const std::vector<bool> blank = drawn(" ");
  EXPECT_EQ(blank.end(), std::find(blank.begin(), blank.end(), true));
  EXPECT_EQ(drawn("?"), drawn("\xe9")) << "a letter it does not know is shown as '?'";
  EXPECT_EQ(drawn("?"), drawn("\t"));
}

TEST(ResourceNotice, DrawsOnlyInsideThePicture) {
  // A picture inside a larger buffer: nothing may land on the guard pixels.
  const int width = 30, height = 12, pitch = 40, guard = 0xdead;
  // One guard row above and one below the picture, and 10 guard columns at the end of each row,
  // since the pitch is 40 and the width 30.
  std::vector<uint32_t> buffer(pitch * (height + 2), guard);
  uint32_t* picture = buffer.data() + pitch;
  for (int row = 0; row < height; ++row) std::fill(picture + row * pitch, picture + row * pitch + width, 0);
  // The positions start left of and above the picture, inside it, and close to the right and
  // bottom edges. An unclipped pixel at x = -7 would land in column 33 of the row before, which is
  // a guard column.
  for (const int x : {-7, 0, 25}) {
    for (const int y : {-9, 3, 10}) {
      ResourceNotice::drawLine(picture, pitch, width, height, x, y, "Wg#@|", 7);
    }
  }
  int lit = 0;
  // Starts at -1 and ends at height to take in both guard rows. The index stays inside the buffer
  // because picture points at its second row.
  for (int row = -1; row <= height; ++row) {
    for (int column = 0; column < pitch; ++column) {
      const uint32_t pixel = picture[row * pitch + column];
      const bool inside = row >= 0 && row < height && column < width;
      if (!inside) {
        EXPECT_EQ(static_cast<uint32_t>(guard), pixel) << column << "," << row;
      }
      if (inside && pixel == 7) ++lit;
    }
  }
  // Without this check a drawLine that draws nothing would pass.
  EXPECT_GT(lit, 0);
}

}  // namespace
