/*
 * Runs the built game once for each row of START_UP_CASES and checks how it starts, logs and ends.
 * A row picks the stop signal, the place of the data folder and whether an old log lies there;
 * runGame() then launches the game and hands back the log that the checks read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "GameProcess.h"
#include "TestEnv.h"

namespace {

struct StartUpCase {
  const char* what;
  int stop_signal;
  bool use_xdg;
  bool stale_log;
};

const StartUpCase START_UP_CASES[] = {
    {"SIGTERM, per-user folder below HOME created from nothing", SIGTERM, false, false},
    {"SIGINT, XDG data home, an older log replaced", SIGINT, true, true},
};

TEST(GameStartUp, StartsFromAnyDirectoryLogsItsStartAndEndsWithStatusZero) {
  if (!haveDisplay()) GTEST_SKIP() << "needs an X display";
  for (const StartUpCase& c : START_UP_CASES) {
    GameLaunch launch;
    launch.program = std::string(TRENDORA_TEST_BINARY_DIR) + "/trendora";
    launch.working_directory = test_env::makeTempDirectory("elsewhere");
    launch.home = test_env::makeTempDirectory("home");
    const std::string folder =
        c.use_xdg ? test_env::makeTempDirectory("data") : launch.home + "/.local/share";
    if (c.use_xdg) launch.xdg_data_home = folder;
    launch.log_path = folder + "/Trendora/trlog.txt";
    launch.stop_signal = c.stop_signal;
    if (c.stale_log) {
      std::filesystem::create_directories(folder + "/Trendora");
      test_env::writeFile(launch.log_path, "stale line\n");
      // Proves that the old line was there, as its absence after the run would otherwise show
      // nothing.
      ASSERT_EQ("stale line\n", test_env::readFile(launch.log_path)) << c.what;
    }

    const GameRun run = runGame(launch);
    EXPECT_TRUE(run.started) << c.what << "; log:\n" << run.log;
    // This fails if the signal itself kills the process, so the game has to catch it and leave by
    // a normal exit.
    EXPECT_TRUE(run.exited) << c.what;
    EXPECT_EQ(0, run.status) << c.what;

    EXPECT_EQ(std::string::npos, run.log.find("stale line")) << c.what;
    EXPECT_EQ(std::string::npos, run.log.find("ERROR!")) << c.what << "; log:\n" << run.log;
    EXPECT_NE(std::string::npos,
              run.log.find(" : Resource path: " +
                           std::filesystem::canonical(TRENDORA_TEST_BINARY_DIR).string() + "/Resources/\n"))
        << c.what;
    EXPECT_NE(std::string::npos, run.log.find(" : SDL recommends a color depth of ")) << c.what;
    // Every line needs path, line number and text, as in "Code/main.cpp : 145 : Resource path: x";
    // even an empty line fails.
    const std::regex entry(R"(^(Base|Code)/[A-Za-z0-9/]+\.cpp : [0-9]+ : .+$)");
    std::istringstream lines(run.log);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_TRUE(std::regex_match(line, entry)) << c.what << ": " << line;
    }
  }
}

}  // namespace
