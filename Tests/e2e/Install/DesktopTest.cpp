// The installed game as a desktop sees it: its command line, its window's
// class and icon, and the Debian package.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../App/GameProcess.h"
#include "Options.h"
#include "TestEnv.h"

namespace fs = std::filesystem;

namespace {

const std::string BUILD = TRENDORA_TEST_BINARY_DIR;
// The macro names a folder one level below the root that holds debian/rules and scripts/deb.sh,
// hence the step up.
const std::string SOURCE = std::string(TRENDORA_TEST_SOURCE_DIR) + "/..";
const std::string GAME = BUILD + "/trendora";
// The expected WM_CLASS is built from this id, while PACKAGE_FILES spells it out in its desktop,
// metainfo and icon paths, so a new id has to be entered in both places.
const char* const APP_ID = "net.trendora.Boutique";

// The outcome of one shell command. A status of -1 cannot be mistaken for an exit code, and the
// empty default strings let the retry loops below start before any command has run.
struct Ran {
  int status = -1;
  std::string out;
  std::string err;
};

// Arguments are fixed strings of these tests; paths are our own folders, quoted.
Ran run(const std::string& command) {
  const std::string folder = test_env::makeTempDirectory("run");
  // The two streams go to separate files so that a test can compare each one exactly. Input from
  // /dev/null gives a command that reads it an end of file at once instead of a wait on the
  // terminal.
  const int status =
      std::system((command + " >'" + folder + "/out' 2>'" + folder + "/err' </dev/null").c_str());
  Ran ran;
  // The value from system is a wait status, not an exit code: on Linux an exit with 2 arrives as
  // 512 and is unpacked to 2 here. WEXITSTATUS has a meaning only after WIFEXITED has held, so the
  // order of the tests matters.
  ran.status = status == -1 || !WIFEXITED(status) ? -1 : WEXITSTATUS(status);
  ran.out = test_env::readFile(folder + "/out");
  ran.err = test_env::readFile(folder + "/err");
  return ran;
}

// Single quotes keep spaces and dollar signs literal for the shell. The text itself must not
// contain a single quote, which would end the quoting early.
std::string quoted(const std::string& text) { return "'" + text + "'"; }

TEST(GameCommandLine, AnswersHelpVersionAndRejectsWhatItDoesNotKnow) {
  // Help prints this text on standard output with status 0. A rejected command line prints it on
  // standard error after the reason, with status 2.
  const std::string usage = "usage: trendora [--windowed | --fullscreen] [--help] [--version]\n";
  struct Case {
    const char* arguments;
    int status;
    std::string out_start;
    std::string err;
  };
  const Case cases[] = {
      {"--help", 0, usage, ""},
      {"-h", 0, usage, ""},
      {"--version", 0, "Trendora Boutique 1.0.0\n", ""},
      {"--bogus", 2, "", "trendora: unknown option '--bogus'\n" + usage},
      {"--windowed --fullscreen", 2, "",
       "trendora: --windowed and --fullscreen exclude each other\n" + usage},
      {"somefile", 2, "", "trendora: unexpected argument 'somefile'\n" + usage},
  };
  for (const Case& c : cases) {
    // No display is needed: nothing here may open a window or the log.
    const Ran ran = run("env -u DISPLAY HOME=" + quoted(test_env::makeTempDirectory("home")) + " " +
                        quoted(GAME) + " " + c.arguments);
    EXPECT_EQ(c.status, ran.status) << c.arguments;
    // A find result of 0 means the output starts with the expected text, so whatever follows the
    // usage or version line is left open.
    EXPECT_EQ(0u, ran.out.find(c.out_start)) << c.arguments << ": " << ran.out;
    // An empty start is found at 0 in any output, so the check above would pass whatever was
    // printed. The rejected cases therefore need this one to prove that standard output stayed
    // empty.
    if (c.out_start.empty()) {
      EXPECT_EQ("", ran.out) << c.arguments;
    }
    EXPECT_EQ(c.err, ran.err) << c.arguments;
  }
}

// A copy of the program with no resources next to it says so and stops
// (on a desktop it also shows a window until closed: see NoticeWindowTest).
TEST(GameCommandLine, MissingResourcesAreReportedOnStandardError) {
  // Only the executable is copied, so the new folder has no Textures or Audio beside it.
  const std::string folder = test_env::makeTempDirectory("lonely");
  fs::copy_file(GAME, folder + "/trendora");
  // Both display variables are removed, so the program has no desktop to show its notice on and
  // the run does not wait for somebody to close a window.
  const Ran ran =
      run("env -u DISPLAY -u WAYLAND_DISPLAY HOME=" + quoted(test_env::makeTempDirectory("home")) + " " +
          quoted(folder + "/trendora"));
  EXPECT_EQ(1, ran.status);
  EXPECT_NE(std::string::npos, ran.err.find("the game's pictures and sounds are missing")) << ran.err;
  EXPECT_NE(std::string::npos, ran.err.find("Textures/text.pcx")) << ran.err;
}

// A saved full-screen setting, a start with --windowed: a window that carries
// the desktop entry's class and our icon, and the setting still saved after.
TEST(GameWindowIdentity, WindowedStartKeepsTheSavedSettingAndCarriesClassAndIcon) {
  if (!haveDisplay()) GTEST_SKIP() << "needs an X display";
  GameLaunch launch;
  launch.program = GAME;
  launch.arguments = {"--windowed"};
  launch.working_directory = test_env::makeTempDirectory("elsewhere");
  launch.home = test_env::makeTempDirectory("home");
  const std::string folder = launch.home + "/.local/share/Trendora";
  fs::create_directories(folder);
  Options saved;
  saved.setFullscreen(true);
  // The setting has to be on disk before the game starts, since the last check is about whether
  // this very file still says full screen afterwards.
  ASSERT_TRUE(test_env::writeFile(folder + "/game.dat", saved.encode()));
  launch.log_path = folder + "/trlog.txt";
  Ran wm_class, icon, geometry, screen;
  // The callback only gathers output into the captured results, which are declared before it and
  // outlive the run. The expectations read them once runGame has returned.
  launch.while_running = [&](pid_t pid) {
    // This is shell text, not a window id: each command that contains it runs the search again, so
    // a retry can find a window that was not there before. It must stay unquoted to be expanded,
    // and head keeps one id if the process shows several windows.
    const std::string window =
        "$(xdotool search --onlyvisible --pid " + std::to_string(pid) + " | head -n 1)";
    // Other tests open and close windows on the same display: a search that
    // meets one as it goes away fails, so it is asked again.
    for (int tries = 0; tries < 20 && wm_class.out.empty(); ++tries) {
      wm_class = run("xprop -id " + window + " WM_CLASS");
      if (wm_class.out.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The window manager's view of the icon can follow the first frames a little later.
    for (int tries = 0; tries < 50 && icon.out.find(" 64 64") == std::string::npos; ++tries) {
      // The format prints just the first two numbers of the property, which are the width and
      // height of the first icon, and leaves out the pixels behind them. With 50 tries and 100 ms
      // between them, the icon has at least about five seconds to appear.
      icon = run("xprop -id " + window + " -notype -f _NET_WM_ICON 32c ' $0 $1' _NET_WM_ICON");
      if (icon.out.find(" 64 64") == std::string::npos)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (int tries = 0; tries < 20 && geometry.out.empty(); ++tries) {
      geometry = run("xdotool getwindowgeometry " + window);
      if (geometry.out.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    screen = run("xdotool getdisplaygeometry");
  };
  const GameRun game = runGame(launch);
  ASSERT_TRUE(game.started) << game.log;
  EXPECT_EQ(0, game.status);
  EXPECT_EQ(std::string("WM_CLASS(STRING) = \"") + APP_ID + "\", \"" + APP_ID + "\"\n", wm_class.out)
      << wm_class.err;
  // The custom format adds no line break, so this text ends without one, unlike the WM_CLASS line
  // above.
  EXPECT_EQ("_NET_WM_ICON 64 64", icon.out) << "width and height of our icon; " << icon.err;
  EXPECT_NE(std::string::npos, geometry.out.find("Geometry: 800x600")) << geometry.out;
  EXPECT_NE("800 600\n", screen.out) << "the screen must be larger than the window for this check";

  Options after;
  // The file is decoded into a new object because saved already holds true and would prove nothing
  // about what the game left on disk.
  ASSERT_TRUE(after.decode(test_env::readFile(folder + "/game.dat")));
  EXPECT_TRUE(after.isFullscreen()) << "--windowed holds for one start only";
}

// Lists what is not a directory, with the root cut off: under /tmp/root,
// /tmp/root/usr/games/trendora becomes /usr/games/trendora. The root must come without a trailing
// slash, or the leading slash that the callers compare would be lost.
std::vector<std::string> listFiles(const std::string& root) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_directory()) files.push_back(entry.path().string().substr(root.size()));
  }
  return files;
}

// Debian packaging compresses man pages and some documents, so trendora.6.gz also counts as
// trendora.6.
bool has(const std::vector<std::string>& files, const std::string& path) {
  for (const std::string& file : files)
    if (file == path || file == path + ".gz") return true;
  return false;
}

// What a Debian games package holds, wherever it was unpacked.
const char* const PACKAGE_FILES[] = {
    "/usr/games/trendora",
    "/usr/share/games/trendora/Textures/text.pcx",
    "/usr/share/games/trendora/Textures/credits.pcx",
    "/usr/share/games/trendora/Textures/windowicon.png",
    "/usr/share/games/trendora/Audio/city_happy.ogg",
    "/usr/share/applications/net.trendora.Boutique.desktop",
    "/usr/share/metainfo/net.trendora.Boutique.metainfo.xml",
    "/usr/share/icons/hicolor/16x16/apps/net.trendora.Boutique.png",
    "/usr/share/icons/hicolor/22x22/apps/net.trendora.Boutique.png",
    "/usr/share/icons/hicolor/24x24/apps/net.trendora.Boutique.png",
    "/usr/share/icons/hicolor/32x32/apps/net.trendora.Boutique.png",
    "/usr/share/icons/hicolor/48x48/apps/net.trendora.Boutique.png",
    "/usr/share/icons/hicolor/64x64/apps/net.trendora.Boutique.png",
    "/usr/share/icons/hicolor/128x128/apps/net.trendora.Boutique.png",
    "/usr/share/icons/hicolor/256x256/apps/net.trendora.Boutique.png",
    "/usr/share/icons/hicolor/512x512/apps/net.trendora.Boutique.png",
    "/usr/share/icons/hicolor/scalable/apps/net.trendora.Boutique.svg",
    "/usr/share/man/man6/trendora.6",
    "/usr/share/doc/trendora/copyright",
    "/usr/share/doc/trendora/CREDITS",
    "/usr/share/doc/trendora/LICENSE",
    "/usr/share/doc/trendora/licenses/fonts-quicksand.txt",
    "/usr/share/doc/trendora/licenses/CC-BY-4.0.txt",
};

// Building the package takes about a minute, so the real build runs when
// TRENDORA_TEST_DEB=1; otherwise the games layout debian/rules asks for is
// configured and its man page and data path checked.
TEST(DebianPackage, InstallsLikeDebiansOwnGamesAndRunsFromThere) {
  const char* wanted = std::getenv("TRENDORA_TEST_DEB");
  // The null test comes first because a std::string must not be built from a null pointer.
  if (wanted == nullptr || std::string(wanted) != "1") {
    const std::string rules = test_env::readFile(SOURCE + "/debian/rules");
    EXPECT_NE(std::string::npos, rules.find("-DCMAKE_INSTALL_BINDIR=games")) << rules;
    EXPECT_NE(std::string::npos, rules.find("-DCMAKE_INSTALL_DATADIR=share/games")) << rules;
    const std::string scratch = test_env::makeTempDirectory("games-layout");
    // These are the two directory flags just looked for in debian/rules, repeated by hand. If the
    // rules change, both places have to follow.
    const Ran configured =
        run("cmake -S " + quoted(SOURCE) + " -B " + quoted(scratch) +
            " -DTRENDORA_BUILD_TESTS=OFF -DTRENDORA_GENERATE_RESOURCES=OFF -DCMAKE_INSTALL_PREFIX=/usr"
            " -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games");
    ASSERT_EQ(0, configured.status) << configured.err;
    // Nothing is built or installed in this branch, so the page read here is the one the configure
    // step itself writes.
    const std::string man = test_env::readFile(scratch + "/dist/trendora.6");
    // The data path is the prefix /usr, then share/games, then trendora. The documents stay under
    // /usr/share/doc although the data directory was moved.
    EXPECT_NE(std::string::npos, man.find(".I /usr/share/games/trendora/\n")) << man;
    EXPECT_NE(std::string::npos, man.find("/usr/share/doc/trendora/CREDITS")) << man;
    return;
  }
  const std::string out = test_env::makeTempDirectory("deb");
  const Ran built = run(quoted(SOURCE + "/scripts/deb.sh") + " " + quoted(out));
  ASSERT_EQ(0, built.status) << built.out << built.err;  // lintian included
  const std::string root = test_env::makeTempDirectory("root");
  // dpkg -x unpacks without installing, so the system's package database is untouched. The file
  // pattern stands outside the quotes so that the shell expands it, and it has to match exactly
  // one package, because the next argument is taken as the target folder.
  const Ran unpacked = run("dpkg -x " + quoted(out) + "/trendora_*_*.deb " + quoted(root));
  ASSERT_EQ(0, unpacked.status) << unpacked.err;
  const std::vector<std::string> files = listFiles(root);
  for (const char* path : PACKAGE_FILES) EXPECT_TRUE(has(files, path)) << path;
  for (const std::string& file : files) {
    EXPECT_EQ(0u, file.find("/usr/")) << file;
    EXPECT_EQ(std::string::npos, file.find("/usr/share/games/trendora/Icons")) << file;
  }
  // The display is asked for only now, so the package's contents are checked on a machine without
  // one too. A plain return keeps those results as a pass instead of a skip.
  if (!haveDisplay()) return;
  GameLaunch launch;
  launch.program = root + "/usr/games/trendora";
  launch.working_directory = test_env::makeTempDirectory("elsewhere");
  launch.home = test_env::makeTempDirectory("home");
  launch.log_path = launch.home + "/.local/share/Trendora/trlog.txt";
  const GameRun game = runGame(launch);
  EXPECT_TRUE(game.started) << game.log;
  EXPECT_EQ(0, game.status);
  // The root is made canonical because the logged path has its links resolved, while the step from
  // games up to share stays in the text as it was joined.
  EXPECT_NE(std::string::npos, game.log.find("Resource path: " + fs::canonical(root).string() +
                                             "/usr/games/../share/games/trendora/"))
      << game.log;
  EXPECT_EQ(std::string::npos, game.log.find("ERROR!")) << game.log;
}

}  // namespace
