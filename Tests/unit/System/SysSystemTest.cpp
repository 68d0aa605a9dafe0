/*
 * Checks where SysSystem places the application directory, how it finds files and resources, and
 * what a release resets. SysSystem is a singleton and the paths depend on environment variables,
 * so state would leak from one test into the next. The fixture therefore releases the instance
 * before and after each test and restores both variables. Tests that need the directory name rely
 * on SetUp having set it on the new instance.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "SysSystem.h"
#include "TestEnv.h"

namespace {

// Restores HOME and XDG_DATA_HOME after each case; every case gets fresh
// folders below the private test home.
class SysSystemPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_home = get("HOME");
    saved_data = get("XDG_DATA_HOME");
    root = test_env::makeTempDirectory("paths");
    // Releasing first discards paths set by an earlier test; the name must be set afterwards,
    // because release() would drop it too.
    SysSystem::release();
    SysSystem::instance()->setApplicationDirectoryName("Trendora");
  }
  void TearDown() override {
    put("HOME", saved_home);
    put("XDG_DATA_HOME", saved_data);
    SysSystem::release();
  }

  // Unset and empty are kept apart, so that put() can restore either one exactly. The value is
  // copied because a later setenv may invalidate the pointer from getenv.
  static std::optional<std::string> get(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  }
  static void put(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  std::optional<std::string> saved_home;
  std::optional<std::string> saved_data;
  std::string root;
};

struct PathCase {
  const char* what;
  const char* home;  // below root; null: unset
  const char* data;  // below root when it starts with '/'; null: unset
  const char* expected;
};

const PathCase PATH_CASES[] = {
    {"XDG data home wins", "/h", "/data", "/data/Trendora"},
    {"missing parents are created", "/h", "/deep/er/data", "/deep/er/data/Trendora"},
    {"trailing slashes are dropped", "/h", "/data//", "/data/Trendora"},
    {"empty XDG data home falls back to HOME", "/h", "", "/h/.local/share/Trendora"},
    {"relative XDG data home falls back to HOME", "/h", "rel/data", "/h/.local/share/Trendora"},
    {"HOME alone", "/h/", nullptr, "/h/.local/share/Trendora"},
};

TEST_F(SysSystemPaths, ApplicationDirectoryFollowsXdgThenHomeAndExists) {
  for (const PathCase& c : PATH_CASES) {
    // Every case starts in a new empty folder, so a directory found there was created by the call
    // under test.
    const std::string base = test_env::makeTempDirectory("case");
    put("HOME", c.home ? std::optional<std::string>(base + c.home) : std::nullopt);
    // Only a value starting with '/' is put below the base. "" and "rel/data" reach the variable
    // as they stand, which is what the fallback rows need.
    put("XDG_DATA_HOME",
        !c.data ? std::nullopt : std::optional<std::string>(c.data[0] == '/' ? base + c.data : c.data));
    const std::string directory = SysSystem::instance()->getApplicationDirectory();
    EXPECT_EQ(base + c.expected, directory) << c.what;
    struct stat info;
    // Asking for the path also creates the directory with any missing parents.
    EXPECT_TRUE(stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) << c.what;
    EXPECT_EQ(directory + "/x", directory + SysSystem::instance()->getDirectoryDelimiter() + "x") << c.what;
  }
}

TEST_F(SysSystemPaths, WithoutHomeOrXdgTheWorkingDirectoryIsUsed) {
  unsetenv("HOME");
  unsetenv("XDG_DATA_HOME");
  // The result is plain ".", without the application name that SetUp has set.
  EXPECT_EQ(".", SysSystem::instance()->getApplicationDirectory());
  setenv("HOME", "", 1);
  // An empty HOME and a relative data home count as unusable, just like unset ones.
  setenv("XDG_DATA_HOME", "relative", 1);
  EXPECT_EQ(".", SysSystem::instance()->getApplicationDirectory());
}

TEST_F(SysSystemPaths, ReleaseGivesAFreshInstanceWithEmptyPaths) {
  SysSystem::instance()->setResourcePath("/somewhere/");
  SysSystem::release();
  EXPECT_EQ("", SysSystem::instance()->getResourcePath());
  setenv("XDG_DATA_HOME", root.c_str(), 1);
  // The release cleared the name as well, so nothing is appended to the base, not even a slash.
  EXPECT_EQ(root, SysSystem::instance()->getApplicationDirectory()) << "an empty name is the base itself";
}

TEST_F(SysSystemPaths, FilesAreFoundLiterallyOrBelowTheResourcePath) {
  ASSERT_TRUE(test_env::writeFile(root + "/here.txt", "x"));
  EXPECT_TRUE(SysSystem::doesFileExist(root + "/here.txt"));
  EXPECT_FALSE(SysSystem::doesFileExist(root + "/missing.txt"));

  SysSystem::instance()->setResourcePath(root + "/");
  EXPECT_TRUE(SysSystem::doesResourceFileExist("here.txt"));
  // The name looked up is the root, a slash and then the whole absolute path again, which does not
  // exist.
  EXPECT_FALSE(SysSystem::doesResourceFileExist(root + "/here.txt")) << "an absolute name is still prefixed";

  EXPECT_EQ(0, SysSystem::deleteFile(root + "/here.txt"));
  EXPECT_FALSE(SysSystem::doesFileExist(root + "/here.txt"));
  // Deleting a file that is already gone also counts as success.
  EXPECT_EQ(0, SysSystem::deleteFile(root + "/here.txt"));
}

TEST_F(SysSystemPaths, ResourcesAreFoundFromTheProgramsLocation) {
  // Build tree: a Resources folder beside the program.
  const std::string build = test_env::makeTempDirectory("build");
  mkdir((build + "/Resources").c_str(), 0700);
  // The result ends in a slash, so that a resource name can be appended directly.
  EXPECT_EQ(build + "/Resources/", SysSystem::findResourceDirectory(build + "/trendora"));

  // Installed, also in a packager's layout.
  const std::string prefix = test_env::makeTempDirectory("prefix");
  // The second argument is taken relative to the program's folder. Its ".." stays in the result as
  // written, and the path is returned although no such folder was created here.
  EXPECT_EQ(prefix + "/games/../share/games/trendora/",
            SysSystem::findResourceDirectory(prefix + "/games/trendora", "../share/games/trendora"));
  EXPECT_EQ("", SysSystem::findResourceDirectory(""));
}

TEST_F(SysSystemPaths, TheTestProgramFindsTheGeneratedResourcesOfTheBuildTree) {
  const std::string program = SysSystem::getExecutablePath();
  // Both expected paths are made canonical, since the path of the running program has its symbolic
  // links resolved.
  EXPECT_EQ(std::filesystem::canonical(TRENDORA_TEST_BINARY_DIR).string() + "/unit_system", program);
  EXPECT_EQ(std::filesystem::canonical(test_env::resourceDirectory()).string() + "/",
            SysSystem::findResourceDirectory(program));
}

}  // namespace
