/*
 * Installs the build tree once into a temporary prefix and checks the result from several sides:
 * the files that must be there, the desktop metadata as judged by external validators, and a real
 * start of the installed game. The suite's setup runs the install, and each test then refuses to
 * go on unless it succeeded. Expected places come largely from install-layout.txt, a list of
 * key=value lines in the build's dist folder, so the checks follow the configured directories. The
 * last test configures a second layout and joins its relative path to the data already installed,
 * without building again.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "../App/GameProcess.h"
#include "SysSystem.h"
#include "TestEnv.h"

namespace fs = std::filesystem;

namespace {

const std::string BUILD = TRENDORA_TEST_BINARY_DIR;
const std::string SOURCE = std::string(TRENDORA_TEST_SOURCE_DIR) + "/..";
const char* const APP_ID = "net.trendora.Boutique";

// Runs a command with its output kept in a file; the paths in it are our own
// temporary folders, quoted.
int runCommand(const std::string& command, std::string& output) {
  const std::string out = test_env::makeTempDirectory("cmd") + "/output.txt";
  // Both streams land in one file, so validator messages are caught whichever stream they use. The
  // file has to be named before 2>&1, which copies the target that standard output has at that
  // moment.
  const int status = std::system((command + " >'" + out + "' 2>&1").c_str());
  output = test_env::readFile(out);
  return status == -1 ? -1 : WEXITSTATUS(status);
}

// The shell takes the path literally, spaces included, provided that it contains no single quote.
std::string shellQuoted(const std::string& path) { return "'" + path + "'"; }

// Splits each line at its first equals sign, so a value may contain more of them: bindir=games
// gives games under bindir. Lines without the sign are dropped, and a repeated key keeps its last
// value.
std::map<std::string, std::string> readLayout(const std::string& path) {
  std::map<std::string, std::string> layout;
  std::istringstream lines(test_env::readFile(path));
  for (std::string line; std::getline(lines, line);) {
    const auto equals = line.find('=');
    if (equals != std::string::npos) layout[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return layout;
}

// The build tree installed once into a temporary prefix.
class Installed : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, as an install for each test would repeat the same
  // work. The outcome is only stored here and is judged in SetUp.
  static void SetUpTestSuite() {
    prefix = new std::string(test_env::makeTempDirectory("prefix"));
    output = new std::string();
    status =
        runCommand("cmake --install " + shellQuoted(BUILD) + " --prefix " + shellQuoted(*prefix), *output);
  }
  static void TearDownTestSuite() {
    delete prefix;
    delete output;
  }
  // A fatal failure in SetUp keeps the test body from running, so a failed install is reported
  // with its own output and not as a row of missing files.
  void SetUp() override { ASSERT_EQ(0, status) << *output; }

  static std::string at(const std::string& relative) { return *prefix + "/" + relative; }

  // Shared by the suite's tests and valid only between SetUpTestSuite and TearDownTestSuite. The
  // tests must leave the strings and the installed tree unchanged, since later ones rely on them.
  static std::string* prefix;
  static std::string* output;
  static int status;
};

std::string* Installed::prefix = nullptr;
std::string* Installed::output = nullptr;
// Starts as a failure, so SetUp passes only after an install has really returned 0.
int Installed::status = -1;

TEST_F(Installed, PlacesProgramResourcesAndDesktopFilesUnderThePrefix) {
  const std::map<std::string, std::string> layout = readLayout(BUILD + "/dist/install-layout.txt");
  // Fatal, because at() on a missing key would throw and hide the simple cause, a layout file
  // without its entries.
  ASSERT_EQ(1u, layout.count("bindir"));
  const std::string program = at(layout.at("bindir") + "/trendora");
  EXPECT_EQ(0, access(program.c_str(), X_OK)) << program;
  const std::string data = at(layout.at("datadir"));
  EXPECT_TRUE(fs::is_directory(data + "/Textures"));
  EXPECT_TRUE(fs::is_directory(data + "/Audio"));
  EXPECT_FALSE(fs::exists(data + "/Icons")) << "icons belong to the icon theme";
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    // A leading dot marks a hidden file, such as .gitignore, which has no place among the
    // installed data.
    EXPECT_NE('.', entry.path().filename().string()[0]) << entry.path();
  }
  EXPECT_TRUE(fs::is_regular_file(at(std::string("share/applications/") + APP_ID + ".desktop")));
  EXPECT_TRUE(fs::is_regular_file(at(std::string("share/metainfo/") + APP_ID + ".metainfo.xml")));
  EXPECT_TRUE(fs::is_regular_file(at("share/man/man6/trendora.6")));

  // Every icon the build drew is installed in the hicolor theme; 48x48 at least.
  EXPECT_TRUE(fs::is_regular_file(at(std::string("share/icons/hicolor/48x48/apps/") + APP_ID + ".png")));
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    // The same tail serves below both hicolor folders: 16 gives 16x16/apps/ and the icon's name. A
    // size that the build did not draw is passed over.
    const std::string folder = std::to_string(size) + "x" + std::to_string(size) + "/apps/" + APP_ID + ".png";
    if (fs::exists(BUILD + "/Resources/Icons/hicolor/" + folder)) {
      EXPECT_TRUE(fs::is_regular_file(at("share/icons/hicolor/" + folder))) << folder;
    }
  }
  EXPECT_TRUE(fs::is_regular_file(at(std::string("share/icons/hicolor/scalable/apps/") + APP_ID + ".svg")));

  // Our licence, the credits and the licence texts of what the resources are made from.
  for (const char* doc :
       {"LICENSE", "CREDITS", "licenses/fonts-quicksand.txt", "licenses/fonts-lobster.txt",
        "licenses/fonts-dejavu-core.txt", "licenses/fluid-soundfont-gm.txt", "licenses/festival.txt",
        "licenses/festvox-us-slt-hts.txt", "licenses/festlex-cmu.txt", "licenses/festlex-poslex.txt",
        "licenses/CC-BY-4.0.txt"}) {
    EXPECT_TRUE(fs::is_regular_file(at(std::string("share/doc/trendora/") + doc))) << doc;
  }
  const std::string man = test_env::readFile(at("share/man/man6/trendora.6"));
  // The value comes from the configured layout, not from the temporary prefix given to the install
  // command, so the page is expected to keep the configured folder.
  EXPECT_NE(std::string::npos, man.find(".I " + layout.at("fulldatadir") + "/\n"))
      << "the man page names the data folder of the configured layout";
}

TEST_F(Installed, DesktopEntryAndMetainfoPassTheirValidators) {
  std::string result;
  EXPECT_EQ(0, runCommand("desktop-file-validate " +
                              shellQuoted(at(std::string("share/applications/") + APP_ID + ".desktop")),
                          result))
      << result;
  EXPECT_EQ("", result) << "no warnings either";
  const std::string metainfo = shellQuoted(at(std::string("share/metainfo/") + APP_ID + ".metainfo.xml"));
  EXPECT_EQ(0, runCommand("appstreamcli validate --pedantic --no-net " + metainfo, result)) << result;
  // Pedantic notes may stay (the id is fixed by the desktop entry); warnings and errors may not.
  EXPECT_EQ(std::string::npos, result.find("\nW:")) << result;
  // The newline ties the letter to the start of a line, so the same characters inside a note do
  // not count.
  EXPECT_EQ(std::string::npos, result.find("\nE:")) << result;
  EXPECT_EQ(0, runCommand("appstream-util validate --nonet " + metainfo, result)) << result;
  const std::string info = test_env::readFile(at(std::string("share/metainfo/") + APP_ID + ".metainfo.xml"));
  EXPECT_NE(std::string::npos, info.find("<project_license>MIT AND CC-BY-4.0</project_license>")) << info;
  EXPECT_EQ(std::string::npos, info.find("<screenshot")) << "no address was configured";
  const std::string desktop =
      test_env::readFile(at(std::string("share/applications/") + APP_ID + ".desktop"));
  // Line breaks on both sides pin the whole line. A path, a file extension or an added argument
  // would make this check or the next one fail.
  EXPECT_NE(std::string::npos, desktop.find(std::string("\nIcon=") + APP_ID + "\n"));
  EXPECT_NE(std::string::npos, desktop.find("\nExec=trendora\n"));
  EXPECT_EQ(0, runCommand("man --warnings -l " + shellQuoted(at("share/man/man6/trendora.6")) + " >/dev/null",
                          result))
      << result;
}

TEST_F(Installed, InstalledGameFindsItsResourcesFromAnyDirectory) {
  if (!haveDisplay()) GTEST_SKIP() << "needs an X display";
  const std::map<std::string, std::string> layout = readLayout(BUILD + "/dist/install-layout.txt");
  GameLaunch launch;
  launch.program = at(layout.at("bindir") + "/trendora");
  launch.working_directory = test_env::makeTempDirectory("elsewhere");
  launch.home = test_env::makeTempDirectory("home");
  launch.log_path = launch.home + "/.local/share/Trendora/trlog.txt";
  const GameRun run = runGame(launch);
  EXPECT_TRUE(run.started) << run.log;
  EXPECT_EQ(0, run.status);
  // Only the program's folder is made canonical; the relative part is appended as it stands. With
  // bin and ../share/trendora the expected text ends in bin/../share/trendora/, which the file
  // system can still follow.
  const std::string expected =
      fs::canonical(at(layout.at("bindir"))).string() + "/" + layout.at("relative") + "/";
  EXPECT_NE(std::string::npos, run.log.find(" : Resource path: " + expected + "\n")) << run.log;
  EXPECT_TRUE(fs::is_directory(expected + "Textures"));
  EXPECT_EQ(std::string::npos, run.log.find("ERROR!")) << run.log;
}

// A packager's layout (binaries in games/, data in share/games/): configure
// only, then check that the path the program will follow reaches the data.
TEST_F(Installed, PackagerLayoutStillLeadsTheProgramToItsData) {
  const std::string scratch = test_env::makeTempDirectory("packager-build");
  std::string result;
  ASSERT_EQ(0, runCommand("cmake -S " + shellQuoted(SOURCE) + " -B " + shellQuoted(scratch) +
                              " -DTRENDORA_BUILD_TESTS=OFF -DTRENDORA_GENERATE_RESOURCES=OFF"
                              " -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games"
                              " -DCMAKE_INSTALL_DATADIR=share/games",
                          result))
      << result;
  const std::map<std::string, std::string> layout = readLayout(scratch + "/dist/install-layout.txt");
  EXPECT_EQ("games", layout.at("bindir"));
  EXPECT_EQ("share/games/trendora", layout.at("datadir"));
  // One step up from games reaches the prefix, and share/games/trendora leads down from there to
  // the data.
  EXPECT_EQ("../share/games/trendora", layout.at("relative"));

  // Lay the installed data out the packager's way and follow the path.
  const std::string root = test_env::makeTempDirectory("packaged");
  // No program is put in here, but the folder must exist: a path through games/.. is resolved
  // piece by piece and fails if games is missing.
  fs::create_directories(root + "/games");
  fs::create_directories(root + "/share/games");
  // A link stands in for a copy of the data that the suite installed. Its parent folder has to be
  // created first.
  fs::create_directory_symlink(at("share/trendora"), root + "/share/games/trendora");
  // Calls the lookup directly, so no game starts and no display is needed. The result has to end
  // in a slash, because Textures is appended to it as it is.
  const std::string found = SysSystem::findResourceDirectory(root + "/games/trendora", layout.at("relative"));
  EXPECT_TRUE(fs::is_directory(found + "Textures")) << found;
}

}  // namespace
