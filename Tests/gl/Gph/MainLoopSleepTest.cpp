#include <SDL.h>
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "AppBase.h"
#include "GphWindow.h"

// The main loop sleeps 1 ms a frame unless buffer swaps pace it: vertical
// sync on, the program active and a frame that advanced the game.
namespace {

class PacedApp : public AppBase {
 public:
  PacedApp() { _application_window = GphWindow::instance(); }
  // The window belongs to the whole test program, not to this application.
  ~PacedApp() override { _application_window = nullptr; }

  void setActive(bool active) { _application_active = active; }
  void processEventLoop(unsigned int milliseconds) override { advanced.push_back(milliseconds); }

  std::deque<unsigned int> ticks;
  std::vector<unsigned int> advanced;
  int sleeps = 0;

 protected:
  // Serves the ticks; handing out the last one asks for a quit, so that
  // frame is the final one.
  unsigned int getTicks() const override {
    auto* self = const_cast<PacedApp*>(this);
    const unsigned int now = self->ticks.front();
    if (self->ticks.size() == 1) {
      self->postQuitMessage();
    } else {
      self->ticks.pop_front();
    }
    return now;
  }
  void delay(unsigned int) override { ++sleeps; }
};

struct SleepCase {
  const char* what;
  bool vsync;
  bool active;
  int sleeps;
};

// Ticks 0, 0, 10: one frame in the same millisecond (always sleeps), then
// one frame of 10 ms.
const SleepCase SLEEP_CASES[] = {
    {"swaps pace the loop", true, true, 1},
    {"no vertical sync", false, true, 2},
    {"inactive program", true, false, 2},
    {"inactive without vertical sync", false, false, 2},
};

TEST(MainLoopSleep, SleepsUnlessVerticalSyncPacesAnActiveFrameThatAdvanced) {
  GphWindow* window = GphWindow::instance();
  ASSERT_NE(window, nullptr);
  const bool vsync_before = window->isVsyncEnabled();
  for (const SleepCase& c : SLEEP_CASES) {
    SDL_Event pending;
    while (SDL_PollEvent(&pending)) {
    }
    if (c.vsync) {
      window->enableVsync();
    } else {
      window->disableVsync();
    }
    PacedApp app;
    app.setActive(c.active);
    app.ticks = {0, 0, 10};
    app.eventLoop();
    EXPECT_EQ((std::vector<unsigned int>{10}), app.advanced) << c.what;
    EXPECT_EQ(c.sleeps, app.sleeps) << c.what;
  }
  if (vsync_before) {
    window->enableVsync();
  } else {
    window->disableVsync();
  }
}

}  // namespace
