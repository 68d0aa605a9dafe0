#ifndef SHELL_TEST_SUPPORT_H
#define SHELL_TEST_SUPPORT_H

// Shared by the shell's display tests: SDL and an 800 x 600 window on the
// test display, the generated resources, a fresh application folder per
// test, and an application that records the screens' reports instead of
// acting on them.

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ConfirmationWindow.h"
#include "GphCamera.h"
#include "GphWindow.h"
#include "ShpCoord.h"
#include "SysLog.h"
#include "SysSystem.h"
#include "TestEnv.h"
#include "TrendoraApplication.h"
#include "UiButton.h"

namespace shell_test {

// A new, empty application folder for this test; returns its path.
inline std::string useFreshApplicationDirectory() {
  static int counter = 0;
  SysSystem* system = SysSystem::instance();
  system->setApplicationDirectoryName("ShellTest-" + std::to_string(++counter));
  system->setResourcePath(test_env::resourceDirectory());
  return system->getApplicationDirectory();
}

inline std::string applicationFile(const std::string& name) {
  SysSystem* system = SysSystem::instance();
  return system->getApplicationDirectory() + system->getDirectoryDelimiter() + name;
}

// The window the screens draw into, made when a test needs it (an
// application under test deletes it with itself).
inline void ensureWindow() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO), 0) << SDL_GetError();
  }
  GphWindow* window = GphWindow::instance(800, 600, 24, false, true, 1.0, 10000.0, 45.0, 400.0, "", true);
  ASSERT_NE(window, nullptr);
  window->getCamera()->setLocation(ShpCoord(400.0, 300.0, 0.0));
}

// Writes every log line into a file of the test's own.
inline std::string captureLog() {
  const std::string path = test_env::makeTempDirectory("log") + "/trlog.txt";
  game_log_file.close();
  game_log_file.clear();
  game_log_file.open(path.c_str(), std::ios::out | std::ios::trunc);
  return path;
}

inline std::string readLog(const std::string& path) {
  game_log_file.flush();
  return test_env::readFile(path);
}

// A file that is there but cannot be read, made at a path; unchanged()
// tells whether the game left it exactly as it was.
struct unreadable_file_type {
  const char* what;
  bool (*make)(const std::string& path);
  bool (*unchanged)(const std::string& path);
};

inline std::vector<unreadable_file_type> unreadableFiles() {
  std::vector<unreadable_file_type> files = {
      // Reading this file fails with an I/O error, for root too.
      {"an I/O error", [](const std::string& path) { return symlink("/proc/self/mem", path.c_str()) == 0; },
       [](const std::string& path) {
         std::error_code error;
         return std::filesystem::is_symlink(path, error) &&
                std::filesystem::read_symlink(path, error) == "/proc/self/mem";
       }},
  };
  // Permissions do not stop root.
  if (geteuid() != 0) {
    files.push_back({"no permission",
                     [](const std::string& path) {
                       return test_env::writeFile(path, "kept as it is\n") && chmod(path.c_str(), 0) == 0;
                     },
                     [](const std::string& path) {
                       chmod(path.c_str(), 0600);
                       return test_env::readFile(path) == "kept as it is\n";
                     }});
  }
  return files;
}

// Answers the question a screen has just asked (confirming with its action
// button, keeping with Escape); false when no question is open.
inline bool answerQuestion(TrendoraApplication& application, bool confirm) {
  ConfirmationWindow* question = application.getConfirmationWindow();
  if (question->getBehind() == nullptr) return false;
  if (confirm) {
    question->buttonClick(question->getActionButton()->getControlId());
  } else {
    question->appKeyPressed(27);
  }
  return true;
}

// Stands in for the application when one screen is tested alone.
class RecordingApplication : public TrendoraApplication {
 public:
  // Shares the test window for pixel conversions, without owning it.
  void useTestWindow() { _application_window = GphWindow::instance(); }
  ~RecordingApplication() override { _application_window = nullptr; }

  std::vector<std::string> calls;
  Profile* closed_profile = nullptr;
  bool game_in_progress = false;

  bool isGameInProgress() const override { return game_in_progress; }
  void onFullscreenToggled(bool on) override { record("fullscreen", on); }
  void onMusicToggled(bool on) override { record("music", on); }
  void onSoundToggled(bool on) override { record("sound", on); }
  void onVoiceToggled(bool on) override { record("voices", on); }
  void onMusicVolumeChanged(int v) override { calls.push_back("music volume " + std::to_string(v)); }
  void onSoundVolumeChanged(int v) override { calls.push_back("sound volume " + std::to_string(v)); }
  void onVoiceVolumeChanged(int v) override { calls.push_back("voice volume " + std::to_string(v)); }
  void onTitleScreenClosed() override { calls.push_back("title closed"); }
  void onChoosePlayer() override { calls.push_back("choose player"); }
  void onViewInstructions() override { calls.push_back("instructions"); }
  void onChooseOptions() override { calls.push_back("options"); }
  void onStartNewGame() override { calls.push_back("new game"); }
  void onResumeSavedGame() override { calls.push_back("resume"); }
  void onViewHighScores() override { calls.push_back("high scores"); }
  void onExit() override { calls.push_back("exit"); }
  void onStartNewGame(tr_skill_level_type skill) override {
    calls.push_back("skill " + std::to_string(skill));
  }
  void onSkillLevelWindowClosed() override { calls.push_back("skill closed"); }
  void onInstructionScreenClosed(bool start) override { record("instructions closed", start); }
  void onGameWindowClosed() override { calls.push_back("game closed"); }
  void onGameOver(Score*, tr_skill_level_type) override { calls.push_back("game over"); }
  void onHighScoreScreenClosed() override { calls.push_back("high scores closed"); }
  void onProfileWindowClosed(Profile* profile) override {
    closed_profile = profile;
    calls.push_back("profiles closed");
  }
  void onOptionWindowClosed() override { calls.push_back("options closed"); }
  void onWindowSizeChosen(WindowSizeSetting::window_size_type size) override {
    calls.push_back("window size " + std::to_string(size));
  }
  void onDownloadAddOns() override { calls.push_back("add-ons"); }
  void onDownloadWindowClosed() override { calls.push_back("add-ons closed"); }

  std::string last() const { return calls.empty() ? std::string() : calls.back(); }

 private:
  void record(const std::string& what, bool on) { calls.push_back(what + (on ? " on" : " off")); }
};

// Base fixture: window, resources, a clean application folder and the
// recording application the screens report to.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureWindow();
    _app.useTestWindow();
    _folder = useFreshApplicationDirectory();
  }
  std::string _folder;
  RecordingApplication _app;
};

}  // namespace shell_test

#endif
