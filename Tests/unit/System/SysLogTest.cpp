/*
 * Checks the exact text of log entries, read back while the log is still open.
 */
#include <gtest/gtest.h>

#include <string>

#include "SysLog.h"
#include "TestEnv.h"

namespace {

TEST(SysLog, EachEntryIsOneLineWithRepositoryPathLineAndMessage) {
  const std::string path = test_env::makeTempDirectory("log") + "/trlog.txt";
  // The old content must vanish on opening, or the comparison of the whole file would fail.
  test_env::writeFile(path, "an older log\n");
  game_log_file.open(path, std::ios::out | std::ios::trunc);
  const std::string image = "shelf.png";
  // The macro records the line it stands on, so each SYS_LOG has to stay directly below its
  // __LINE__ + 1.
  const int first = __LINE__ + 1;
  SYS_LOG("ERROR! Failed to load image " << image << 42);
  const int second = __LINE__ + 1;
  SYS_LOG("Initialized.");
  // Written at once: a crash must not lose the last lines.
  const std::string written = test_env::readFile(path);
  game_log_file.close();
  EXPECT_EQ("Tests/unit/System/SysLogTest.cpp : " + std::to_string(first) +
                " : ERROR! Failed to load image shelf.png42\n"
                "Tests/unit/System/SysLogTest.cpp : " +
                std::to_string(second) + " : Initialized.\n",
            written);
}

}  // namespace
