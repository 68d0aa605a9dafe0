/*
 * Gives a test process its private home folder and the file helpers that work with it.
 * initialize() has to run first, since makeTempDirectory() builds its paths on the home stored
 * there.
 */
#include "TestEnv.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace test_env {

namespace {
std::string& homeStorage() {
  static std::string home;
  return home;
}
}  // namespace

void initialize();

const std::string& homeDirectory() { return homeStorage(); }

void initialize() {
  const char* tmp = std::getenv("TMPDIR");
  // mkdtemp replaces the six X's in place, so the pattern must be writable. If it fails, home
  // becomes ".", which lacks the "/trendora-test-" that main() requires before deleting the
  // folder.
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/trendora-test-XXXXXX";
  char* made = mkdtemp(pattern.data());
  homeStorage() = made ? made : ".";
  setenv("HOME", homeStorage().c_str(), 1);
  const std::string data = homeStorage() + "/.local/share";
  setenv("XDG_DATA_HOME", data.c_str(), 1);
  // The final 0 keeps a driver that is already set.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

std::string makeTempDirectory(const std::string& hint) {
  static int counter = 0;
  std::ostringstream name;
  name << homeStorage() << "/" << hint << "-" << ++counter;
  mkdir(name.str().c_str(), 0700);
  return name.str();
}

std::string resourceDirectory() { return TRENDORA_TEST_RESOURCE_DIR; }

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out.flush());
}

}  // namespace test_env
