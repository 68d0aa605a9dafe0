/*
 * Checks that a failed allocation is logged and ends the program with status 0, and that a
 * successful one is handed back unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "SysAllocation.h"
#include "SysLog.h"
#include "TestEnv.h"

namespace {

// Runs in the death-test child: logs to path, then hands null to checked.
void failAllocationLoggingTo(const std::string& path) {
  game_log_file.open(path, std::ios::out | std::ios::trunc);
  SysAllocation::checked(static_cast<int*>(nullptr));
}

TEST(SysAllocationDeathTest, FailedAllocationLogsNewFailedAndExitsWithStatusZero) {
  const std::string path = test_env::makeTempDirectory("allocation") + "/trlog.txt";
  // The statement runs in a child process, so its exit does not end the tests; the log file
  // carries the message back.
  EXPECT_EXIT(failAllocationLoggingTo(path), ::testing::ExitedWithCode(0), "");
  const std::string log = test_env::readFile(path);
  EXPECT_NE(std::string::npos, log.find(" : New failed\n")) << log;
}

TEST(SysAllocation, CheckedAndCreateHandBackTheAllocation) {
  int value = 7;
  EXPECT_EQ(&value, SysAllocation::checked(&value));
  // The arguments go to the constructor: std::string(3, 'x') is "xxx".
  std::string* text = SysAllocation::create<std::string>(3, 'x');
  ASSERT_NE(nullptr, text);
  EXPECT_EQ("xxx", *text);
  delete text;
}

}  // namespace
