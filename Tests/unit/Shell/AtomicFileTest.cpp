#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AtomicFile.h"
#include "TestEnv.h"

namespace {

// Names in a folder, so a left-over temporary file shows.
std::size_t entriesIn(const std::string& folder) {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    (void)entry;
    ++count;
  }
  return count;
}

TEST(AtomicFileTest, ReplacesTheWholeFileAndLeavesNoTemporary) {
  const std::string folder = test_env::makeTempDirectory("atomic");
  const std::string path = folder + "/data.dat";
  ASSERT_TRUE(test_env::writeFile(path, "an old and much longer content"));
  EXPECT_EQ(AtomicFile::write(path, std::string("new\0bytes", 9)), 0);
  EXPECT_EQ(test_env::readFile(path), std::string("new\0bytes", 9));
  EXPECT_EQ(entriesIn(folder), 1u);
}

TEST(AtomicFileTest, CreatesAMissingFileWithOrdinaryPermissions) {
  const std::string folder = test_env::makeTempDirectory("atomic");
  const std::string path = folder + "/fresh.dat";
  ASSERT_EQ(AtomicFile::write(path, "x"), 0);
  const auto permissions = std::filesystem::status(path).permissions();
  EXPECT_NE(permissions & std::filesystem::perms::owner_read, std::filesystem::perms::none);
  EXPECT_NE(permissions & std::filesystem::perms::owner_write, std::filesystem::perms::none);
}

TEST(AtomicFileTest, FailuresKeepTheOldFileAndRemoveTheTemporary) {
  struct failure_case_type {
    const char* what;
    bool target_is_folder;
    bool writer_gives_up;
  };
  const failure_case_type cases[] = {
      {"writer gives up", false, true},
      {"a folder stands where the file goes", true, false},
  };
  for (const failure_case_type& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string folder = test_env::makeTempDirectory("atomic");
    const std::string path = folder + "/data.dat";
    if (c.target_is_folder) {
      std::filesystem::create_directories(path + "/inside");
    } else {
      ASSERT_TRUE(test_env::writeFile(path, "good old data"));
    }
    const int result = AtomicFile::write(path, [&](std::ofstream& out) {
      out << "half of the new dat";
      return !c.writer_gives_up;
    });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(entriesIn(folder), 1u);
    if (!c.target_is_folder) {
      EXPECT_EQ(test_env::readFile(path), "good old data");
    }
  }
}

TEST(AtomicFileTest, AMissingFolderIsAFailure) {
  const std::string folder = test_env::makeTempDirectory("atomic");
  EXPECT_EQ(AtomicFile::write(folder + "/no/such/folder/file.dat", "x"), -1);
  EXPECT_FALSE(std::filesystem::exists(folder + "/no"));
}

}  // namespace
