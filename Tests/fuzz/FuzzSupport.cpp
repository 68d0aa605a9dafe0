/*
 * Sets up the process a fuzz target runs in and gives it files, seeds and a way to report
 * failures. initialize() has to come first, since the path helpers build on the home and
 * application folder it prepares. A target may then write its seeds, which ends the process, or go
 * on to take inputs. A broken property ends in abort(), while the seed run ends in exit(), and
 * only the latter removes the private home.
 */
#include "FuzzSupport.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "GphCamera.h"
#include "GphWindow.h"
#include "ShpCoord.h"
#include "SndManager.h"
#include "SysLog.h"
#include "SysSystem.h"

namespace test_env {
// Declared by hand, so these must be kept equal to their definitions.
void initialize();
const std::string& homeDirectory();
}  // namespace test_env

namespace fuzz_support {

namespace {
// Stays null without a window or sound; once made, it is kept until the process ends.
SndManager* sound = nullptr;
int scratch_counter = 0;

// The private home goes when the fuzzer ends; the process ends through exit().
void removeHome() {
  std::error_code ignored;
  // Deletes recursively, so it first makes sure that the path bears the mark of a test home. The
  // error code keeps a failed removal from throwing during exit.
  if (test_env::homeDirectory().find("/trendora-test-") != std::string::npos)
    std::filesystem::remove_all(test_env::homeDirectory(), ignored);
}
}  // namespace

void initialize(bool with_window, bool with_sound) {
  // Has to be set before SDL_Init(), which chooses the audio driver.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  test_env::initialize();
  std::atexit(removeHome);
  // Readers log every refusal; a fuzzer refuses millions.
  game_log_file.open("/dev/null", std::ios::out);
  SysSystem* system = SysSystem::instance();
  system->setApplicationDirectoryName("Trendora");
  system->setResourcePath(TRENDORA_TEST_RESOURCE_DIR);
  std::filesystem::create_directories(system->getApplicationDirectory());
  std::filesystem::create_directories(test_env::homeDirectory() + "/scratch");
  if (!with_window && !with_sound) return;
  if (SDL_Init(with_window ? SDL_INIT_VIDEO | SDL_INIT_AUDIO : SDL_INIT_AUDIO) != 0)
    fail("SDL starts", SDL_GetError());
  if (with_window) {
    GphWindow* window = GphWindow::instance(800, 600, 32, false, true, 1.0, 10000.0, 45.0, 400.0, "", true);
    if (window == nullptr) fail("the game's window opens (is DISPLAY set?)");
    window->getCamera()->setLocation(ShpCoord(400.0, 300.0, 0.0));
  }
  // Reached with a window alone as well, so a window brings the mixer with it.
  sound = new SndManager();
  sound->initialize(16);
}

std::string applicationFile(const std::string& name) {
  SysSystem* system = SysSystem::instance();
  return system->getApplicationDirectory() + system->getDirectoryDelimiter() + name;
}

std::string scratchFile(const std::string& name) {
  // The prefix runs from 1 to 15, then 0, and starts over: the 17th call gets "1-" again. This
  // bounds the number of files over millions of inputs, but a path may be reused after 16 calls.
  return test_env::homeDirectory() + "/scratch/" + std::to_string(++scratch_counter % 16) + "-" + name;
}

bool writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty string, the same as an empty file.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeSeedsIfAsked(const std::function<std::vector<std::string>()>& make_seeds) {
  const char* folder = std::getenv("TRENDORA_FUZZ_SEEDS");
  if (folder == nullptr || *folder == '\0') return;
  std::filesystem::create_directories(folder);
  const std::vector<std::string> seeds = make_seeds();
  int number = 0;
  for (const std::string& seed : seeds) {
    char name[32];
    // Counted up before use, so the first file is seed-001.
    std::snprintf(name, sizeof(name), "/seed-%03d", ++number);
    if (!writeFile(folder + std::string(name), seed)) fail("a seed file can be written", folder);
  }
  std::cout << "wrote " << seeds.size() << " seeds to " << folder << std::endl;
  std::exit(0);
}

void fail(const char* property, const std::string& detail) {
  std::cerr << "PROPERTY BROKEN: " << property;
  if (!detail.empty()) std::cerr << " (" << detail << ")";
  std::cerr << std::endl;
  std::abort();
}

QuietApplication::QuietApplication() { _application_window = GphWindow::instance(); }
// The window is borrowed from GphWindow; the pointer is cleared before the base class destructor
// runs.
QuietApplication::~QuietApplication() { _application_window = nullptr; }

}  // namespace fuzz_support
