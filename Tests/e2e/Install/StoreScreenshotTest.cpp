// Store screenshots: the script takes every listed screen from the built
// game, sharp and distinct, and the metadata names them only under an
// address the packager gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "PictureFile.h"
#include "TestEnv.h"

namespace fs = std::filesystem;

namespace {

const std::string BUILD = TRENDORA_TEST_BINARY_DIR;
// One level above the tests' source folder; both scripts/screenshots.sh and the project that cmake
// configures are found from here.
const std::string SOURCE = std::string(TRENDORA_TEST_SOURCE_DIR) + "/..";

struct Listed {
  std::string file;
  int width = 0, height = 0;
  std::string caption;
};

// "file|width|height|caption" lines, as the configuration wrote them.
std::vector<Listed> readList(const std::string& path) {
  std::vector<Listed> list;
  std::istringstream lines(test_env::readFile(path));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    Listed entry;
    std::string width, height;
    // The first three fields end at a bar and the caption takes the rest of the line, further bars
    // included: "a.png|800|600|One|two" has the caption "One|two". A line with fewer fields, or
    // with nothing after the third bar, is left out.
    if (std::getline(fields, entry.file, '|') && std::getline(fields, width, '|') &&
        std::getline(fields, height, '|') && std::getline(fields, entry.caption)) {
      // std::stoi throws on text that does not start with a number, so a malformed size fails the
      // test and does not pass as 0.
      entry.width = std::stoi(width);
      entry.height = std::stoi(height);
      list.push_back(entry);
    }
  }
  return list;
}

// Any text as one shell word.
std::string quoted(const std::string& text) {
  std::string word = "'";
  // Inside single quotes the shell takes everything literally except the quote itself. So a quote
  // closes the word, adds an escaped one and opens it again: it's becomes 'it'\''s'.
  for (const char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

// Gives the command's exit status, or -1 when no shell could be started, and puts both output
// streams into one text. The redirection is added at the end, so it covers only the last command
// of an ungrouped list.
int runCommand(const std::string& command, std::string& output) {
  const std::string out = test_env::makeTempDirectory("cmd") + "/output.txt";
  const int status = std::system((command + " >" + quoted(out) + " 2>&1").c_str());
  output = test_env::readFile(out);
  return status == -1 ? -1 : WEXITSTATUS(status);
}

bool haveTools() {
  std::string ignored;
  // The braces make the redirection cover all three lookups, and the && makes one missing tool
  // enough for a nonzero status.
  return runCommand("{ command -v Xvfb && command -v xdotool && command -v import; }", ignored) == 0;
}

TEST(StoreScreenshots, EveryListedScreenIsTakenAtItsSizeAndTheyDiffer) {
  if (!haveTools()) GTEST_SKIP() << "needs Xvfb, xdotool and ImageMagick";
  const std::vector<Listed> list = readList(BUILD + "/dist/screenshots.txt");
  // An assertion, because with an empty list the loops below would check nothing and pass.
  ASSERT_GE(list.size(), 4u) << "title, main menu, play screen and more";
  const std::string out = test_env::makeTempDirectory("screenshots");
  std::string output;
  ASSERT_EQ(0,
            runCommand(quoted(SOURCE + "/scripts/screenshots.sh") + " " + quoted(BUILD) + " " + quoted(out),
                       output))
      << output;

  std::vector<PictureFile> pictures;
  for (const Listed& entry : list) {
    SCOPED_TRACE(entry.file);
    EXPECT_FALSE(entry.caption.empty());
    EXPECT_LE(entry.caption.size(), 50u) << "stores cut longer captions";
    EXPECT_EQ(800, entry.width) << "the game's own size: its pictures are drawn for it";
    EXPECT_EQ(600, entry.height);
    const PictureFile picture = PictureFile::load(out + "/" + entry.file);
    // Stops here because an invalid picture measures 0 for detail and for every share, which would
    // only add misleading failures.
    ASSERT_TRUE(picture.valid()) << "not taken or not a picture";
    EXPECT_EQ(entry.width, picture.width);
    EXPECT_EQ(entry.height, picture.height);
    // A blank, black or single-colour capture has no spread at all.
    EXPECT_GT(picture.detail(), 20.0);
    // At 800x600 this allows fewer than 24000 of the 480000 pixels to be within 4 of black in
    // every channel.
    EXPECT_LT(picture.shareNear(0x000000, 4), 0.05) << "no black: the window was captured, not the screen";
    EXPECT_LT(picture.shareNear(0xffffff, 4), 0.5) << "not a white window";
    // pictures[i] belongs to list[i]: an entry is either added or ends the test, so the names in
    // the comparison below are the right ones.
    pictures.push_back(picture);
  }
  for (size_t a = 0; a < pictures.size(); ++a) {
    for (size_t b = a + 1; b < pictures.size(); ++b) {
      // Each pair is compared once, four pictures giving six pairs. The limit is a mean difference
      // of 8 out of 255 per channel. Pictures of unequal size count as 255 and would pass, so the
      // size checks above matter here.
      EXPECT_GT(pictures[a].difference(pictures[b]), 8.0)
          << list[a].file << " and " << list[b].file << " show the same screen";
    }
  }
  // Nothing taken that the metadata does not list.
  for (const auto& entry : fs::directory_iterator(out)) {
    bool listed = false;
    for (const Listed& item : list) listed = listed || entry.path().filename() == item.file;
    EXPECT_TRUE(listed) << entry.path();
  }
}

TEST(StoreScreenshots, MetadataListsThemOnlyUnderAPlainHttpsAddress) {
  struct Case {
    std::string setting;  // -D...=value
    bool accepted;
    std::string first_image;  // empty: no screenshots listed
  };
  // The two accepted addresses differ in their closing slash, and both must give exactly one slash
  // before the file name. The refused ones have plain http, markup characters, a space or a query.
  // The last row holds the homepage setting to the same rule.
  const Case cases[] = {
      {"TRENDORA_SCREENSHOT_BASE_URL=", true, ""},
      {"TRENDORA_SCREENSHOT_BASE_URL=https://example.org/trendora/shots/", true,
       "https://example.org/trendora/shots/play.png"},
      {"TRENDORA_SCREENSHOT_BASE_URL=https://example.org/shots", true, "https://example.org/shots/play.png"},
      {"TRENDORA_SCREENSHOT_BASE_URL=http://example.org/shots/", false, ""},
      {"TRENDORA_SCREENSHOT_BASE_URL=https://example.org/\"><x>", false, ""},
      {"TRENDORA_SCREENSHOT_BASE_URL=https://example.org/a b", false, ""},
      {"TRENDORA_SCREENSHOT_BASE_URL=https://example.org/?a=1&b=2", false, ""},
      {"TRENDORA_HOMEPAGE_URL=https://example.org/</url><x>", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    const std::string scratch = test_env::makeTempDirectory("metainfo");
    std::string output;
    // A new build folder for every case, so no setting cached by an earlier one can carry over.
    // The setting is quoted because some cases hold quotes, spaces, & or angle brackets that the
    // shell would act on.
    const int status = runCommand("cmake -S " + quoted(SOURCE) + " -B " + quoted(scratch) +
                                      " -DTRENDORA_BUILD_TESTS=OFF -DTRENDORA_GENERATE_RESOURCES=OFF " +
                                      quoted("-D" + c.setting),
                                  output);
    const std::string metainfo = scratch + "/dist/net.trendora.Boutique.metainfo.xml";
    if (!c.accepted) {
      EXPECT_NE(0, status) << output;
      EXPECT_NE(std::string::npos, output.find("must be an https:// address")) << output;
      EXPECT_FALSE(fs::exists(metainfo)) << "no metadata made from a refused address";
      continue;
    }
    ASSERT_EQ(0, status) << output;
    const std::string info = test_env::readFile(metainfo);
    if (c.first_image.empty()) {
      EXPECT_EQ(std::string::npos, info.find("<screenshot")) << info;
    } else {
      const std::vector<Listed> list = readList(scratch + "/dist/screenshots.txt");
      const std::string base = c.first_image.substr(0, c.first_image.rfind('/') + 1);
      for (const Listed& entry : list) {
        // Compared as literal text, so the indentation, line breaks and attribute order of the
        // generated metadata are part of what is checked.
        EXPECT_NE(std::string::npos, info.find("      <caption>" + entry.caption +
                                               "</caption>\n      <image "
                                               "type=\"source\" width=\"800\" height=\"600\">" +
                                               base + entry.file + "</image>\n"))
            << entry.file << "\n"
            << info;
      }
      // Ties the default screenshot to the first line of the list, so reordering that list changes
      // the default. at() throws on an empty list.
      EXPECT_NE(std::string::npos,
                info.find("<screenshot type=\"default\">\n      <caption>" + list.at(0).caption))
          << "the play screen comes first";
      // The first and the last occurrence are at the same place only if there is just one.
      EXPECT_EQ(info.find("type=\"default\""), info.rfind("type=\"default\"")) << "one default";
    }
    // Both validators are required: without the tool the shell returns 127, which fails the case
    // and does not skip it.
    EXPECT_EQ(0, runCommand("appstreamcli validate --pedantic --no-net " + quoted(metainfo), output))
        << output;
    EXPECT_EQ(std::string::npos, output.find("\nW:")) << output;
    EXPECT_EQ(std::string::npos, output.find("\nE:")) << output;
    EXPECT_EQ(0, runCommand("appstream-util validate --nonet " + quoted(metainfo), output)) << output;
  }
}

}  // namespace
