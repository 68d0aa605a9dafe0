#ifndef UI_TEST_SUPPORT_H
#define UI_TEST_SUPPORT_H

// Shared by the interface and font tests: a real 800 x 600 OpenGL window with
// the game's camera, the audio device on SDL's dummy driver, and a private
// resource folder with the few pictures and sounds the widgets load.

#include <FreeImage.h>
#include <SDL.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "AppBase.h"
#include "GphWindow.h"
#include "PlayBoard.h"
#include "SndManager.h"
#include "SndSoundEffect.h"
#include "SysLog.h"
#include "SysSystem.h"
#include "TestEnv.h"
#include "UiControl.h"
#include "UiWindow.h"

extern char** environ;

namespace ui_test {

// Size of the font sheet as the art is laid out.
const int FONT_SHEET_LENGTH = 1024;
const int FONT_SHEET_ROWS = 128;
const int SHEET_ROWS = 128;

inline void appendWord(std::string& bytes, uint16_t value) {
  bytes.push_back(static_cast<char>(value & 0xff));
  bytes.push_back(static_cast<char>(value >> 8));
}

inline void appendDword(std::string& bytes, uint32_t value) {
  appendWord(bytes, static_cast<uint16_t>(value & 0xffff));
  appendWord(bytes, static_cast<uint16_t>(value >> 16));
}

// A plain 24-bit run-length encoded PCX of one colour.
inline std::string plainPcx(int length, int rows, unsigned char r, unsigned char g, unsigned char b) {
  std::string bytes;
  bytes += '\x0a';
  bytes += '\x05';
  bytes += '\x01';
  bytes += '\x08';
  appendWord(bytes, 0);
  appendWord(bytes, 0);
  appendWord(bytes, static_cast<uint16_t>(length - 1));
  appendWord(bytes, static_cast<uint16_t>(rows - 1));
  appendWord(bytes, 72);
  appendWord(bytes, 72);
  bytes.append(48, '\0');
  bytes += '\0';
  bytes += '\x03';
  appendWord(bytes, static_cast<uint16_t>(length));
  appendWord(bytes, 1);
  bytes.append(128 - bytes.size(), '\0');
  const unsigned char planes[3] = {r, g, b};
  for (int row = 0; row < rows; ++row) {
    for (unsigned char value : planes) {
      for (int left = length; left > 0; left -= 63) {
        const int run = left < 63 ? left : 63;
        bytes += static_cast<char>(0xc0 | run);
        bytes += static_cast<char>(value);
      }
    }
  }
  return bytes;
}

// Half a second of silence as an Ogg Vorbis file (the game loads nothing
// else), encoded once with sox.
inline std::string silentOgg() {
  static std::string bytes;
  if (!bytes.empty()) return bytes;
  const std::string path = test_env::makeTempDirectory("silence") + "/silence.ogg";
  const char* argv[] = {"sox", "-n", "-r", "44100", "-c", "2", path.c_str(), "trim", "0", "0.5", nullptr};
  pid_t pid = 0;
  int status = 0;
  if (posix_spawnp(&pid, "sox", nullptr, nullptr, const_cast<char* const*>(argv), environ) == 0 &&
      waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0)
    bytes = test_env::readFile(path);
  EXPECT_FALSE(bytes.empty()) << "could not encode the test sound with sox";
  return bytes;
}

inline void writeBlankPng(const std::string& path, int length, int rows) {
  FIBITMAP* bitmap = FreeImage_Allocate(length, rows, 32);
  ASSERT_NE(bitmap, nullptr);
  ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, path.c_str(), PNG_DEFAULT));
  FreeImage_Unload(bitmap);
}

// Pictures: "ui_normal.png", "ui_lit.png", "ui_disabled.png" (64 x 32),
// "ui_sheet.png" (256 x SHEET_ROWS), "slide_1.png" to "slide_3.png" and the
// font sheet "text.pcx"; sounds: the rollover and click effects.
inline std::string makeResourceFolder() {
  const std::string folder = test_env::makeTempDirectory("ui-resources");
  std::filesystem::create_directories(folder + "/Textures");
  std::filesystem::create_directories(folder + "/Audio");
  for (const char* name : {"ui_normal.png", "ui_lit.png", "ui_disabled.png"}) {
    writeBlankPng(folder + "/Textures/" + name, 64, 32);
  }
  writeBlankPng(folder + "/Textures/ui_sheet.png", 256, SHEET_ROWS);
  for (const char* name : {"slide_1.png", "slide_2.png", "slide_3.png"}) {
    writeBlankPng(folder + "/Textures/" + name, 64, 64);
  }
  test_env::writeFile(folder + "/Textures/text.pcx",
                      plainPcx(FONT_SHEET_LENGTH, FONT_SHEET_ROWS, 236, 222, 240));
  test_env::writeFile(folder + "/Audio/menu_item_rollover.ogg", silentOgg());
  test_env::writeFile(folder + "/Audio/menu_item_click1.ogg", silentOgg());
  return folder + "/";
}

class UiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!game_log_file.is_open()) {
      game_log_file.open(test_env::homeDirectory() + "/ui-trlog.txt", std::ios::out | std::ios::trunc);
    }
    ASSERT_NO_FATAL_FAILURE(play_board::openWindow());
    SysSystem::instance()->setResourcePath(makeResourceFolder());
    ASSERT_EQ(_sound.initialize(16), 0);
  }
  void TearDown() override {
    _sound.shutdown();
    play_board::closeWindow();
  }

 private:
  SndManager _sound;
};

inline ::testing::Environment* const ui_environment = ::testing::AddGlobalTestEnvironment(new UiEnvironment);

// The application object the controls hold: it only lends them the window.
class TestApplication : public AppBase {
 public:
  TestApplication() { _application_window = GphWindow::instance(); }
  ~TestApplication() override { _application_window = nullptr; }
};

// True when the effect was started since the last call; stops it so the
// next start can be seen.
inline bool takePlayed(SndSoundEffect* sound) {
  if (sound == nullptr) return false;
  const bool played = sound->isPlaying();
  sound->stop(0);
  return played;
}

// A click straight on a control, as its window hands it over: the press
// marks the control, the release follows at the same point.
inline void pressAndRelease(UiControl& control, double x, double y) {
  control.setLeftPressed(true);
  control.leftMouseButtonPressed(x, y);
  control.leftMouseButtonReleased(x, y);
  control.setLeftPressed(false);
}

// Lets a test reach a widget's sounds.
template <typename Widget>
class Probe : public Widget {
 public:
  using Widget::Widget;
  SndSoundEffect* rolloverSound() const { return this->_rollover_sound; }
  SndSoundEffect* clickSound() const { return this->_click_sound; }
};

// A screen that writes down what reaches it: its own handlers and the
// notifications of its children, one line each.
class RecordingWindow : public UiWindow {
 public:
  explicit RecordingWindow(AppBase& application) : UiWindow(application, 1, true) {}

  std::vector<std::string> take() {
    std::vector<std::string> taken;
    taken.swap(_events);
    return taken;
  }

  void keyPressed(char key) override { note("window keyPressed", static_cast<int>(key)); }
  void extendedKeyPressed(std_extended_key_type key) override { note("window extendedKeyPressed", key); }
  void joystickFunctionPressed(std_joystick_function_type function) override {
    note("window joystickFunctionPressed", function);
  }
  void mouseMoved(double, double) override { note("window mouseMoved"); }
  void leftMouseButtonPressed(double, double) override { note("window leftMouseButtonPressed"); }
  void leftMouseButtonReleased(double x, double y) override {
    std::ostringstream line;
    line << "window leftMouseButtonReleased " << x << " " << y;
    _events.push_back(line.str());
  }
  void rightMouseButtonReleased(double, double) override { note("window rightMouseButtonReleased"); }
  void activated() override { note("window activated"); }
  void deactivated() override { note("window deactivated"); }
  void minimized() override { note("window minimized"); }
  void restored() override { note("window restored"); }

  void buttonClick(int id) override { note("buttonClick", id); }
  void checkBoxChanged(int id, bool state) override { note("checkBoxChanged", id, state ? 1 : 0); }
  void sliderChanged(int id, int value) override { note("sliderChanged", id, value); }
  void slideshowDone(int id) override { note("slideshowDone", id); }
  void textBoxClick(int id) override { note("textBoxClick", id); }
  void textBoxChanged(int id, const std::string& text) override {
    _events.push_back("textBoxChanged " + std::to_string(id) + " " + text);
  }

 private:
  void note(const std::string& what) { _events.push_back(what); }
  void note(const std::string& what, int a) { _events.push_back(what + " " + std::to_string(a)); }
  void note(const std::string& what, int a, int b) {
    _events.push_back(what + " " + std::to_string(a) + " " + std::to_string(b));
  }

  std::vector<std::string> _events;
};

}  // namespace ui_test

#endif
