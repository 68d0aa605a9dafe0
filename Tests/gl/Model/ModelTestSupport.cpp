/*
 * Prepares what the model tests share: texture folders on disk, one window for the whole program,
 * a log file and a predictable rand(). The environment is registered during static initialisation,
 * and googletest owns it and calls its SetUp() before the first test, which opens the log, starts
 * SDL, creates the window and sets the resource path. Folder builders all go through
 * makeResourceFolder(), and ResourcePathScope swaps the path for a while. The script and the
 * generator state are globals that the replaced rand() reads on each call.
 */
#include "ModelTestSupport.h"

#include <FreeImage.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "GphWindow.h"
#include "SysLog.h"
#include "SysSystem.h"
#include "TestEnv.h"

namespace model_test {
namespace {

// Sheet sizes as the art is laid out (length x rows).
const std::map<std::string, std::pair<int, int>> SHEET_SIZES = {
    {"baseball_caps.png", {1024, 32}},    {"floppyhats.png", {512, 128}},  {"headbands.png", {1024, 32}},
    {"pebblebeach_hats.png", {512, 128}}, {"summerhats.png", {1024, 64}},  {"croptops.png", {1024, 64}},
    {"golfshirts.png", {1024, 64}},       {"shirts1.png", {1024, 64}},     {"shelltops.png", {1024, 64}},
    {"tanktops.png", {512, 64}},          {"capri_pants.png", {1024, 64}}, {"medskirts.png", {1024, 64}},
    {"longskirts.png", {1024, 128}},      {"pants.png", {1024, 128}},      {"shorts.png", {1024, 64}},
    {"sweats.png", {1024, 128}},          {"boots.png", {512, 128}},       {"sandals.png", {512, 128}},
    {"slides.png", {512, 128}},           {"slippers.png", {512, 128}},    {"sneakers.png", {512, 128}},
    {"purses1.png", {1024, 64}},          {"purses2.png", {512, 64}},      {"bleach.png", {32, 64}},
    {"scissors.png", {64, 32}},           {"creditcard.png", {64, 32}},    {"giftbox.png", {64, 64}},
};
const char* TEST_SHEET = "model_test_sheet.png";

// Returns void because the ASSERT macros need it; a failed one leaves this function only, and the
// caller carries on.
void writeBlankPng(const std::string& path, int length, int rows) {
  FIBITMAP* bitmap = FreeImage_Allocate(length, rows, 32);
  ASSERT_NE(bitmap, nullptr);
  ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, path.c_str(), PNG_DEFAULT));
  FreeImage_Unload(bitmap);
}

// Copies the generated sheets when the build has all of them; blank ones
// of the same sizes otherwise.
std::string makeResourceFolder(const std::set<std::string>& missing) {
  std::string folder = test_env::makeTempDirectory("model-resources");
  std::filesystem::create_directories(folder + "/Textures");
  std::string generated = test_env::resourceDirectory() + "Textures/";
  // One absent sheet makes the whole folder blank, so real and blank clothing sheets are not
  // mixed. The names in "missing" play no part in this choice.
  bool complete = true;
  for (const auto& sheet : SHEET_SIZES)
    complete = complete && std::filesystem::exists(generated + sheet.first);
  for (const auto& sheet : SHEET_SIZES) {
    if (missing.count(sheet.first) > 0) continue;
    std::string target = folder + "/Textures/" + sheet.first;
    if (complete) {
      std::filesystem::copy_file(generated + sheet.first, target);
    } else {
      writeBlankPng(target, sheet.second.first, sheet.second.second);
    }
  }
  // Written even when every listed sheet is left out, as its name is not in SHEET_SIZES.
  writeBlankPng(folder + "/Textures/" + TEST_SHEET, 256, 256);
  return folder + "/";
}

std::string& logPath() {
  static std::string path;
  return path;
}

// Every model test runs with a real OpenGL window, as the game does.
class ModelEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // SetUp() can run again under --gtest_repeat; the check then keeps the open log and its path
    // instead of truncating it.
    if (!game_log_file.is_open()) {
      logPath() = test_env::homeDirectory() + "/model-trlog.txt";
      game_log_file.open(logPath(), std::ios::out | std::ios::trunc);
    }
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_NE(GphWindow::instance(800, 600, 32, false, true, 1.0, 10000.0, 45.0, 400.0, "", true), nullptr);
    SysSystem::instance()->setApplicationDirectoryName("Trendora");
    SysSystem::instance()->setResourcePath(resourceFolder());
  }
  void TearDown() override {
    // The window goes while SDL is still up, the reverse of the order in SetUp().
    delete GphWindow::instance();
    SDL_Quit();
  }
};

::testing::Environment* const model_environment = ::testing::AddGlobalTestEnvironment(new ModelEnvironment);

// The scripted generator behind rand().
std::function<int()>& script() {
  // Built on first use, so a rand() call from another file's static initialiser finds a
  // constructed, empty function.
  static std::function<int()> next;
  return next;
}
unsigned long random_state = 1;

}  // namespace

const std::string& resourceFolder() {
  // Built once and shared by all callers, so a test must not change its files.
  static const std::string folder = makeResourceFolder({});
  return folder;
}

std::string resourceFolderWithout(const std::set<std::string>& missing_files) {
  return makeResourceFolder(missing_files);
}

std::string emptyResourceFolder() {
  std::set<std::string> every_sheet;
  for (const auto& sheet : SHEET_SIZES) every_sheet.insert(sheet.first);
  return makeResourceFolder(every_sheet);
}

ResourcePathScope::ResourcePathScope(const std::string& folder)
    : _previous(SysSystem::instance()->getResourcePath()) {
  SysSystem::instance()->setResourcePath(folder);
}

ResourcePathScope::~ResourcePathScope() { SysSystem::instance()->setResourcePath(_previous); }

std::string logText() {
  // Buffered lines would otherwise be absent from the file read next.
  game_log_file.flush();
  return test_env::readFile(logPath());
}

ScriptedRandom::ScriptedRandom(std::function<int()> next) { script() = std::move(next); }
// Goes back to the generator, not to an earlier script, so scripts do not nest.
ScriptedRandom::~ScriptedRandom() { script() = nullptr; }

Colours colours(std::initializer_list<int> values) {
  Colours list;
  for (int value : values) list.push_back(static_cast<tr_color_type>(value));
  return list;
}

}  // namespace model_test

// The game draws from the process-wide rand(); the tests replace it so that
// every run deals the same and a test can script the draws.
extern "C" int rand(void) noexcept {
  // While a script is set the generator state stands still. The function is noexcept, so a script
  // that throws ends the program.
  if (model_test::script()) return model_test::script()();
  // From state 1 this gives 1103527590, and dividing by 65536 returns 16838. The modulo keeps the
  // result between 0 and 2147483647, which fits an int.
  model_test::random_state = model_test::random_state * 1103515245UL + 12345UL;
  return static_cast<int>((model_test::random_state / 65536UL) % 2147483648UL);
}

extern "C" void srand(unsigned int seed) noexcept { model_test::random_state = seed; }
