/*
 * Start-up is run against working and unknown SDL drivers, chosen through environment variables,
 * and the result, the hook and the log text are checked. Every row expects -1, because the app
 * under test never makes a window; the hook and the log tell the cases apart. Missing video stops
 * start-up before the hook, while missing audio is only logged.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "AppBase.h"
#include "SysLog.h"
#include "TestEnv.h"

namespace {

// Records whether its hook ran; never makes a window.
class WindowlessApp : public AppBase {
 public:
  bool initialized = false;
  void processInitialize() override { initialized = true; }
};

struct InitializeCase {
  const char* what;
  const char* video_driver;
  const char* audio_driver;
  bool hook_runs;
  const char* first_line;   // null: nothing is logged
  const char* second_line;  // null: one line only
};

const InitializeCase INITIALIZE_CASES[] = {
    {"no window made", "dummy", "dummy", true, nullptr, nullptr},
    {"no video", "no-such-video", "dummy", false, "ERROR! Failed to initialize SDL!\n",
     "       SDL returned error: "},
    {"no audio still starts", "dummy", "no-such-audio", true,
     "ERROR! Failed to initialize SDL audio, playing without sound!\n", "       SDL returned error: "},
};

TEST(AppInitialize, FailsWithoutAWindowAndLogsOnlyWhatSdlCouldNotStart) {
  for (const InitializeCase& c : INITIALIZE_CASES) {
    const std::string log = test_env::makeTempDirectory("log") + "/trlog.txt";
    game_log_file.open(log, std::ios::trunc);
    // SDL reads the driver names when it initializes, so both must be set before initialize is
    // called.
    setenv("SDL_VIDEODRIVER", c.video_driver, 1);
    setenv("SDL_AUDIODRIVER", c.audio_driver, 1);
    {
      WindowlessApp app;
      EXPECT_EQ(-1, app.initialize()) << c.what;
      EXPECT_EQ(c.hook_runs, app.initialized) << c.what;
      app.shutdown();
    }
    // Shuts SDL down so that the next row starts it afresh with its own drivers; the inner block
    // has already destroyed the app.
    SDL_Quit();
    game_log_file.close();
    const std::string written = test_env::readFile(log);
    if (c.first_line == nullptr) {
      EXPECT_EQ("", written) << c.what;
      continue;
    }
    // Each message stands behind "<path> : <line> : ".
    const size_t first = written.find(std::string(" : ") + c.first_line);
    EXPECT_NE(std::string::npos, first) << c.what << ":\n" << written;
    // Searching from the first message also checks the order of the two.
    EXPECT_NE(std::string::npos, written.find(std::string(" : ") + c.second_line, first)) << c.what;
  }
  // The environment outlives this test, so the bad driver names must not reach later tests in the
  // same process.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
