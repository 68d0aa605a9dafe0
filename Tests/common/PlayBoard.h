#ifndef PLAY_BOARD_H
#define PLAY_BOARD_H

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "GphCamera.h"
#include "GphWindow.h"
#include "ShpCoord.h"
#include "SndManager.h"
#include "SysSystem.h"
#include "TestEnv.h"

// The screen the game draws on, for test programs that need a real one.
namespace play_board {

// SDL video and audio and the game's 800x600 OpenGL window, with the camera
// where the game puts it: one world unit per pixel, origin bottom left.
// Call through ASSERT_NO_FATAL_FAILURE so a failure stops the caller too.
inline void openWindow() {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO), 0) << SDL_GetError();
  ASSERT_NE(GphWindow::instance(800, 600, 32, false, true, 1.0, 10000.0, 45.0, 400.0, "", true), nullptr);
  GphWindow::instance()->getCamera()->setLocation(ShpCoord(400.0, 300.0, 0.0));
}

// The generated pictures and sounds, and the game's own data folder under
// the test's private home.
inline void useGeneratedResources() {
  SysSystem::instance()->setApplicationDirectoryName("Trendora");
  SysSystem::instance()->setResourcePath(test_env::resourceDirectory());
  std::filesystem::create_directories(SysSystem::instance()->getApplicationDirectory());
}

inline void closeWindow() {
  delete GphWindow::instance();
  SDL_Quit();
}

// The window, the generated resources and sound on the dummy driver for a
// whole test program, as the game runs them.
class BoardEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(openWindow());
    useGeneratedResources();
    _sound.initialize(16);
  }
  void TearDown() override {
    _sound.shutdown();
    closeWindow();
  }

 private:
  SndManager _sound;
};

}  // namespace play_board

#endif
