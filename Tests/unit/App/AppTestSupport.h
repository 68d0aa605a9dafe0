/*
 * Test doubles for driving an AppBase loop without a real clock, joystick or display. A test fills
 * the scripted ticks and axes, installs a window and runs the loop; each frame's milliseconds land
 * in a list, and every window call that arrives is appended as text, in order. The pieces meet in
 * SDL's event queue: the quit event that ends a run is pushed there, so the fixture must have
 * initialised SDL and emptied the queue first.
 */
#ifndef APP_TEST_SUPPORT_H
#define APP_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "AppBase.h"
#include "UiWindow.h"

// An application whose clock and joystick are scripted: getTicks() serves the
// given ticks and posts a quit event when it hands out the last one.
class ScriptedApp : public AppBase {
 public:
  using AppBase::dispatchEvent;

  // Must hold at least one value before the clock is read, because front() on an empty deque is
  // undefined. The last value stays in place: with {0, 10} the reads give 0, then 10 plus a quit
  // event, then 10 again with another quit event.
  std::deque<unsigned int> ticks;
  std::deque<std::pair<int, int>> axes;
  std::vector<unsigned int> advanced;
  int sleeps = 0;
  unsigned int fixed_period = 0;
  // Counted from one, since the frame is recorded before the comparison: 2 throws in the second
  // frame, whose milliseconds are already in the list. The default -1 matches no size.
  int throw_on_frame = -1;
  bool quit_in_frame = false;

  void setActive(bool active) { _application_active = active; }
  void setWindow(GphWindow* window) { _application_window = window; }

  void processEventLoop(unsigned int milliseconds) override {
    advanced.push_back(milliseconds);
    if (static_cast<int>(advanced.size()) == throw_on_frame) throw std::runtime_error("frame failed");
    if (quit_in_frame) postQuitMessage();
  }
  bool fixedFrameRateRequired(unsigned int& period) const override {
    // Zero stands for no fixed rate and leaves the caller's period untouched.
    if (fixed_period == 0) return false;
    period = fixed_period;
    return true;
  }

 protected:
  unsigned int getTicks() const override {
    // The overridden method is const but has to use up the script, hence the cast.
    auto& queue = const_cast<std::deque<unsigned int>&>(ticks);
    const unsigned int now = queue.front();
    if (queue.size() == 1) {
      SDL_Event quit;
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    } else {
      queue.pop_front();
    }
    return now;
  }
  // Returns at once, so a test can count the waits without spending the time.
  void delay(unsigned int) override { ++sleeps; }
  bool readJoystickAxes(int& x, int& y) override {
    if (axes.empty()) return false;
    x = axes.front().first;
    y = axes.front().second;
    axes.pop_front();
    return true;
  }
};

// A screen that writes down every call that reaches it.
class RecordingWindow : public UiWindow {
 public:
  explicit RecordingWindow(AppBase& application) : UiWindow(application, 1, true) {}

  std::vector<std::string> calls;

  void keyPressed(char c) override { calls.push_back(std::string("key down ") + c); }
  void keyReleased(char c) override { calls.push_back(std::string("key up ") + c); }
  void extendedKeyPressed(std_extended_key_type k) override {
    calls.push_back("ext down " + std::to_string(k));
  }
  void extendedKeyReleased(std_extended_key_type k) override {
    calls.push_back("ext up " + std::to_string(k));
  }
  void joystickFunctionPressed(std_joystick_function_type f) override {
    calls.push_back("joy down " + std::to_string(f));
  }
  void joystickFunctionReleased(std_joystick_function_type f) override {
    calls.push_back("joy up " + std::to_string(f));
  }
  // The mouse entries drop the coordinates, so comparisons cover only the kind and order of
  // events.
  void mouseMoved(double, double) override { calls.push_back("moved"); }
  void leftMouseButtonPressed(double, double) override { calls.push_back("left down"); }
  void leftMouseButtonReleased(double, double) override { calls.push_back("left up"); }
  void middleMouseButtonPressed(double, double) override { calls.push_back("middle down"); }
  void middleMouseButtonReleased(double, double) override { calls.push_back("middle up"); }
  void rightMouseButtonPressed(double, double) override { calls.push_back("right down"); }
  void rightMouseButtonReleased(double, double) override { calls.push_back("right up"); }
  void activated() override { calls.push_back("activated"); }
  void deactivated() override { calls.push_back("deactivated"); }
  void minimized() override { calls.push_back("minimized"); }
  void restored() override { calls.push_back("restored"); }
};

// SDL's event queue without a display, through the dummy video driver.
class SdlEventQueueTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Has to come before SDL_Init, which picks the video driver; the 1 overrides a value already
    // in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO));
  }
  static void TearDownTestSuite() { SDL_Quit(); }
  void SetUp() override {
    SDL_Event ignored;
    // The queue outlives a single test, so leftovers, such as an unread quit event, would
    // otherwise reach the next one.
    while (SDL_PollEvent(&ignored)) {
    }
  }
};

#endif
