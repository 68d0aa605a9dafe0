#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TestEnv.h"

namespace test_env {
void initialize();
}

// Every test process runs with its own HOME so no test touches the player's files.
int main(int argc, char** argv) {
  test_env::initialize();
  ::testing::InitGoogleTest(&argc, argv);
  // Suites named ...Child run only inside the child process that a parent case
  // starts for them (another window system, a private screen), never on their own.
  if (::testing::GTEST_FLAG(filter) == "*") ::testing::GTEST_FLAG(filter) = "-*Child.*";
  const int result = RUN_ALL_TESTS();
  if (std::getenv("TRENDORA_KEEP_TEST_HOME") == nullptr &&
      test_env::homeDirectory().find("/trendora-test-") != std::string::npos) {
    std::error_code ignored;
    std::filesystem::remove_all(test_env::homeDirectory(), ignored);
  }
  return result;
}
