// A copy of the game without its resources, or with its letters cut short,
// as a player starts it: a message on standard error, status 1, and on a
// desktop a window that says so until the player closes it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "E2eSession.h"
#include "PictureFile.h"
#include "ResourceNotice.h"
#include "TestEnv.h"

namespace fs = std::filesystem;

namespace {

const std::string BUILD = TRENDORA_TEST_BINARY_DIR;

// Both tests turn an entry into a folder through lonelyCopy() and then look for its message in
// what the program wrote to standard error.
struct Spoil {
  const char* what;
  std::function<void(const std::string&)> prepare;  // given the folder the copy runs from
  // Matched as a substring, because the message names the folder before it. The newline at the end
  // means nothing may follow on that line.
  std::string told;                                 // on standard error
};

// Beside the program, the way a build tree holds its resources.
void keyPicturesWithLettersCutShort(const std::string& folder) {
  fs::create_directories(folder + "/Resources/Textures");
  // All three pictures are copied whole and only text.pcx is shortened afterwards, so the expected
  // message can name no other file.
  for (const char* name : {"text.pcx", "title.pcx", "mainmenu.pcx"}) {
    fs::copy_file(test_env::resourceDirectory() + "Textures/" + name, folder + "/Resources/Textures/" + name);
  }
  const std::string letters = folder + "/Resources/Textures/text.pcx";
  // The copy is shortened, not the source picture. A third of the bytes stays, rounded down (90000
  // would become 30000), so the file exists but ends early. That separates "is damaged" from "not
  // found".
  fs::resize_file(letters, fs::file_size(letters) / 3);
}

// The desktop test picks these by index: entry 0 is closed with a key and entry 1 with a click. A
// new entry is run without a display at once, but on a desktop only after a case is added there.
const Spoil SPOILS[] = {
    {"no resources", [](const std::string&) {}, "(Textures/text.pcx not found); reinstall the game\n"},
    {"letters cut short", keyPicturesWithLettersCutShort,
     "(Textures/text.pcx is damaged); reinstall the game\n"},
};

// Each call makes a new folder holding just the program, then lets the entry add its files. The
// folder is returned because the caller must run ./trendora from inside it.
std::string lonelyCopy(const Spoil& spoil) {
  const std::string folder = test_env::makeTempDirectory("lonely");
  fs::copy_file(BUILD + "/trendora", folder + "/trendora");
  spoil.prepare(folder);
  return folder;
}

// Without a display nothing waits for the player: the message and status 1.
TEST(NoResources, WithoutADisplayTheGameOnlySaysSoAndStops) {
  for (const Spoil& spoil : SPOILS) {
    const std::string folder = lonelyCopy(spoil);
    const std::string err = folder + "/err.txt";
    // A window would wait for a key: the time limit turns that into a failure.
    const std::string command = "cd '" + folder + "' && env -u DISPLAY -u WAYLAND_DISPLAY HOME='" +
                                test_env::makeTempDirectory("home") + "' timeout 30 ./trendora 2>'" + err +
                                "' >/dev/null </dev/null";
    // std::system() gives a wait status, so WIFEXITED has to hold before the exit status means
    // anything. If the time limit strikes, timeout itself exits with 124, which fails the
    // comparison with 1.
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << spoil.what;
    EXPECT_EQ(1, WEXITSTATUS(status)) << spoil.what;
    const std::string told = test_env::readFile(err);
    // Position 0 means that the message opens the output; a line printed before it fails the test.
    EXPECT_EQ(0u, told.find("trendora: the game's pictures and sounds are missing or damaged in ")) << told;
    EXPECT_NE(std::string::npos, told.find(spoil.told)) << spoil.what << ": " << told;
  }
}

// The child's status once it ends, -1 when it does not in time.
int waitForEnd(pid_t child, int timeout_ms) {
  int status = 0;
  for (int waited = 0; waited < timeout_ms; waited += 20) {
    // This call also reaps the child. A child ended by a signal gives -1 too, so after SIGKILL the
    // result says nothing and only the reaping counts.
    if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return -1;
}

TEST(NoResources, OnADesktopAWindowTellsThePlayerUntilAKeyOrClick) {
  struct Case {
    const Spoil& spoil;
    std::vector<std::string> close;  // xdotool commands after moving into the window
  };
  const Case cases[] = {{SPOILS[0], {"key", "space"}}, {SPOILS[1], {"click", "1"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spoil.what);
    e2e::VirtualDisplay display;
    // The skip returns from the whole test, not just from this round of the loop.
    if (!display.start(1024, 768)) GTEST_SKIP() << "no Xvfb";
    const std::string folder = lonelyCopy(c.spoil);
    const std::string err = folder + "/err.txt";
    const std::string home = test_env::makeTempDirectory("home");
    const pid_t child = fork();
    // The settings below are made in the child, so the test's own environment stays as it was for
    // the next case. Failures leave through _exit(), which does not run the test program's exit
    // handlers or flush its buffers a second time.
    if (child == 0) {
      if (chdir(folder.c_str()) != 0) _exit(120);
      const int out = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      // From here on standard error goes to the file, and it stays so across execl().
      if (out >= 0) dup2(out, STDERR_FILENO);
      setenv("HOME", home.c_str(), 1);
      setenv("DISPLAY", display.name().c_str(), 1);
      unsetenv("WAYLAND_DISPLAY");
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      execl("./trendora", "./trendora", static_cast<char*>(nullptr));
      _exit(121);
    }
    ASSERT_GT(child, 0);
    std::string window;
    // Up to 200 searches with 50 ms between them, so a slow start has at least ten seconds.
    // Searching by process id keeps other windows out. Of several ids, one to a line, the first is
    // taken.
    for (int tries = 0; tries < 200 && window.empty(); ++tries) {
      const e2e::CommandResult found =
          e2e::run({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(child)}, display.name());
      window = found.output.substr(0, found.output.find('\n'));
      if (window.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (window.empty()) {
      // FAIL() returns from the test, so the child has to be ended and reaped before it.
      kill(child, SIGKILL);
      waitForEnd(child, 5000);
      FAIL() << "no window; standard error: " << test_env::readFile(err);
    }
    // The first frame may follow the window's mapping a little later.
    const std::string shot = folder + "/notice.png";
    PictureFile picture;
    // Takes a new picture until over 1% of it has the text colour, at most 50 times. Running out
    // of tries is no failure here: the checks below judge the last picture.
    for (int tries = 0; tries < 50; ++tries) {
      e2e::run({"import", "-window", window, shot}, display.name());
      picture = PictureFile::load(shot);
      if (picture.shareNear(ResourceNotice::TEXT, 8) > 0.01) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(ResourceNotice::windowWidth(), picture.width);
    EXPECT_GT(picture.height, 6 * ResourceNotice::LINE_HEIGHT) << "several lines of text";
    EXPECT_GT(picture.shareNear(ResourceNotice::BACKGROUND, 8), 0.6) << "a light panel: " << shot;
    EXPECT_GT(picture.shareNear(ResourceNotice::TEXT, 8), 0.02) << "with letters on it: " << shot;
    EXPECT_GT(picture.shareNear(ResourceNotice::BORDER, 8), 0.01) << "framed, the heading in pink";
    const std::string wm_class = e2e::run({"xprop", "-id", window, "WM_CLASS"}, display.name()).output;
    EXPECT_NE(std::string::npos, wm_class.find("\"net.trendora.Boutique\"")) << wm_class;

    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // With WNOHANG, 0 means the child is still running. A window that closed by itself within the
    // 300 ms would give the child's id instead.
    EXPECT_EQ(0, waitpid(child, nullptr, WNOHANG)) << "the window waits for the player";
    // One xdotool call does it all in order: move to 40,40 inside the window, pause, then for the
    // first case "key space". The pointer is thus over the window before the key or click comes.
    std::vector<std::string> input = {"xdotool", "mousemove", "--window", window, "40", "40", "sleep", "0.1"};
    input.insert(input.end(), c.close.begin(), c.close.end());
    e2e::run(input, display.name());
    const int status = waitForEnd(child, 10000);
    if (status == -1) {
      kill(child, SIGKILL);
      waitForEnd(child, 5000);
    }
    EXPECT_EQ(1, status) << "closed by the player, the game still reports its failure";
    const std::string told = test_env::readFile(err);
    EXPECT_NE(std::string::npos, told.find(c.spoil.told)) << told;
  }
}

}  // namespace
