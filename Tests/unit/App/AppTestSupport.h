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

  std::deque<unsigned int> ticks;
  std::deque<std::pair<int, int>> axes;
  std::vector<unsigned int> advanced;
  int sleeps = 0;
  std::vector<unsigned int> slept;
  // Each frame: the step it advanced and whether a frame had been asked for.
  std::vector<std::pair<unsigned int, bool>> frames;
  unsigned int change_due = 0;
  // A queued event arrives during the sleep with this index (-1: none).
  int event_at_sleep = -1;
  // With no scripted ticks: the clock, moved by the sleeps, and its end.
  unsigned int clock = 1000;
  unsigned int stop_at = 0;
  bool quit_posted = false;
  int throw_on_frame = -1;
  bool quit_in_frame = false;
  // A simulated pad: whether one is plugged in, open, and each look for one
  // at that tick count.
  bool pad_plugged = false;
  bool pad_open = false;
  std::vector<unsigned int> pad_scans;
  // Each close of an open pad, at that tick count.
  std::vector<unsigned int> pad_closes;

  void setActive(bool active) { _application_active = active; }
  void setWindow(GphWindow* window) { _application_window = window; }
  void setVisible(bool visible) { _application_visible = visible; }
  unsigned int millisecondsUntilChange() const override { return change_due; }
  // The sizes the window was asked to take.
  std::vector<std::pair<int, int>> resized;
  void windowResized(int width, int height) override { resized.emplace_back(width, height); }

  void processEventLoop(unsigned int milliseconds) override {
    advanced.push_back(milliseconds);
    frames.emplace_back(milliseconds, takeFrameRequest());
    if (static_cast<int>(advanced.size()) == throw_on_frame) throw std::runtime_error("frame failed");
    if (quit_in_frame) postQuitMessage();
  }

 protected:
  unsigned int getTicks() const override {
    if (ticks.empty()) {
      // A clock that moves only by the sleeps; a quit once it reaches the end.
      if (clock >= stop_at && !quit_posted) {
        SDL_Event quit;
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        const_cast<ScriptedApp*>(this)->quit_posted = true;
      }
      return clock;
    }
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
  void delay(unsigned int milliseconds) override {
    if (sleeps == event_at_sleep) {
      SDL_Event wake;
      wake.type = SDL_USEREVENT;
      SDL_PushEvent(&wake);
    }
    ++sleeps;
    slept.push_back(milliseconds);
    clock += milliseconds;
  }
  bool hasJoystick() const override { return pad_open; }
  bool openJoystick() override {
    pad_scans.push_back(clock);
    pad_open = pad_plugged;
    return pad_open;
  }
  void closeJoystick() override {
    if (pad_open) pad_closes.push_back(clock);
    pad_open = false;
  }
  bool isJoystickAttached() const override { return pad_plugged; }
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
