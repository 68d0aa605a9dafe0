/*
 * Runs single passes of the application's loop with a chosen number of milliseconds and counts the
 * frames a screen is asked to render. Events go in through dispatchEvent, the screen tells through
 * millisecondsUntilChange when it changes next, and processEventLoop decides from both whether to
 * draw. One graphics window is opened for the whole suite and lent to the application of each loop
 * test. The last two tests run no loop and ask a screen holding a text box when its cursor will
 * blink.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GphCamera.h"
#include "GphWindow.h"
#include "ShpCoord.h"
#include "SysSystem.h"
#include "TestEnv.h"
#include "TrendoraApplication.h"
#include "UiTextBox.h"
#include "UiWindow.h"

// Which passes of the loop draw: a screen that has not changed is not drawn
// again, while input, an expose, a focus change, a full-screen switch, a
// change of screen and a timed change are.

namespace {

// A screen that counts its frames and says when it changes next.
class CountingScreen : public UiWindow {
 public:
  explicit CountingScreen(AppBase& application) : UiWindow(application, 1, true) {}
  int frames = 0;
  // Milliseconds to the next change: 0 stands for constant movement, NO_CHANGE_DUE for a still
  // picture.
  unsigned int due = AppBase::NO_CHANGE_DUE;
  std::function<void()> on_refresh;
  void render() override { ++frames; }
  void refresh(unsigned int) override {
    // Empty unless a test sets it, and calling an empty std::function throws.
    if (on_refresh) on_refresh();
  }
  unsigned int millisecondsUntilChange() const override { return due; }
};

// The game's application drawing into the test window, without its screens.
class FrameApp : public TrendoraApplication {
 public:
  using AppBase::dispatchEvent;
  void useTestWindow() { _application_window = GphWindow::instance(); }
  // This body runs before the base destructor, which then finds no window, so the shared one lives
  // on until TearDownTestSuite deletes it.
  ~FrameApp() override { _application_window = nullptr; }
};

class FrameTracking : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // SDL has to be running before the window is opened; for the same reason the teardown deletes
    // the window before SDL_Quit.
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO)) << SDL_GetError();
    SysSystem::instance()->setResourcePath(test_env::resourceDirectory());
    ASSERT_NE(nullptr, GphWindow::instance(800, 600, 24, false, true, 1.0, 10000.0, 45.0, 400.0, "", true));
    GphWindow::instance()->getCamera()->setLocation(ShpCoord(400.0, 300.0, 0.0));
  }
  static void TearDownTestSuite() {
    delete GphWindow::instance();
    SDL_Quit();
  }
};

// In SDL 1.2 the state names what changed, input focus or being shown at all, and gain is 1 when
// it is won and 0 when it is lost.
SDL_Event activation(Uint8 state, Uint8 gain) {
  SDL_Event event{};
  event.type = SDL_ACTIVEEVENT;
  event.active.state = state;
  event.active.gain = gain;
  return event;
}

SDL_Event ofType(Uint8 type) {
  SDL_Event event{};
  event.type = type;
  return event;
}

struct FrameCase {
  const char* what;
  unsigned int due;  // the screen's next timed change
  // Runs between the screen's first frame and the pass that is judged.
  std::function<void(FrameApp&, CountingScreen&, CountingScreen&)> before;
  unsigned int step;  // milliseconds of the pass
  bool drawn;
};

TEST_F(FrameTracking, APassDrawsOnlyWhenThePictureMayHaveChanged) {
  const auto nothing = [](FrameApp&, CountingScreen&, CountingScreen&) {};
  const auto event = [](SDL_Event e) {
    // Captures the event by value, because the returned function outlives the parameter e.
    return [e](FrameApp& app, CountingScreen&, CountingScreen&) { app.dispatchEvent(e); };
  };
  SDL_Event motion = ofType(SDL_MOUSEMOTION);
  motion.motion.x = 10;
  motion.motion.y = 10;
  // The two timed rows bracket the step of 30: a change due in 40 lies beyond it, one due in 20
  // falls within it. The minimised row has something moving, which would draw in a visible window,
  // so the missing frame can come only from the window's state.
  const FrameCase cases[] = {
      {"idle screen, nothing timed", AppBase::NO_CHANGE_DUE, nothing, 16, false},
      {"a change due after this step", 40, nothing, 30, false},
      {"a change due within this step", 20, nothing, 30, true},
      {"something moves", 0, nothing, 16, true},
      {"the pointer moved", AppBase::NO_CHANGE_DUE, event(motion), 16, true},
      {"a click", AppBase::NO_CHANGE_DUE, event(ofType(SDL_MOUSEBUTTONDOWN)), 16, true},
      {"a key", AppBase::NO_CHANGE_DUE, event(ofType(SDL_KEYDOWN)), 16, true},
      {"an expose", AppBase::NO_CHANGE_DUE, event(ofType(SDL_VIDEOEXPOSE)), 16, true},
      {"the focus came back", AppBase::NO_CHANGE_DUE, event(activation(SDL_APPINPUTFOCUS, 1)), 16, true},
      {"the focus went away", AppBase::NO_CHANGE_DUE, event(activation(SDL_APPINPUTFOCUS, 0)), 16, true},
      {"a full-screen switch asks for a frame", AppBase::NO_CHANGE_DUE,
       [](FrameApp& app, CountingScreen&, CountingScreen&) { app.requestFrame(); }, 16, true},
      {"an explicit redraw without time", AppBase::NO_CHANGE_DUE, nothing, 0, true},
      {"another screen became active during the refresh", AppBase::NO_CHANGE_DUE,
       [](FrameApp& app, CountingScreen& screen, CountingScreen& other) {
         // Set after the first frame, so the switch happens inside the judged pass and the new
         // screen must be drawn in that same pass.
         screen.on_refresh = [&app, &other] { app.setActiveWindow(&other); };
       },
       16, true},
      {"minimised: nothing is drawn, whatever moves", 0, event(activation(SDL_APPACTIVE, 0)), 16, false},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.what);
    FrameApp app;
    app.useTestWindow();
    // Declared after the application they refer to, so they are destroyed before it.
    CountingScreen screen(app), other(app);
    app.setActiveWindow(&screen);
    app.processEventLoop(16);  // the first frame of the screen
    ASSERT_EQ(1, screen.frames);
    // Changed only once the first frame is done, so that frame is the same for each row.
    screen.due = c.due;
    c.before(app, screen, other);
    app.processEventLoop(c.step);
    // Both screens are added up because the frame may land on the other one; the first frame
    // accounts for 1, so a total of 2 means the judged pass drew.
    EXPECT_EQ(c.drawn, screen.frames + other.frames > 1);
  }
}

TEST_F(FrameTracking, ARestoredWindowDrawsAgainAtOnce) {
  FrameApp app;
  app.useTestWindow();
  CountingScreen screen(app);
  app.setActiveWindow(&screen);
  app.dispatchEvent(activation(SDL_APPACTIVE, 0));
  app.processEventLoop(16);
  EXPECT_EQ(0, screen.frames);
  EXPECT_FALSE(app.isApplicationVisible());
  // The screen has nothing timed, so the frame that follows is owed to the restored window and not
  // to a change on the screen.
  app.dispatchEvent(activation(SDL_APPACTIVE, 1));
  app.processEventLoop(16);
  EXPECT_EQ(1, screen.frames);
  EXPECT_TRUE(app.isApplicationVisible());
}

struct BoxCase {
  const char* what;
  bool read_only, focused, parent_shown;
  unsigned int due;
};

TEST_F(FrameTracking, OnlyADrawnCursorTimesTheNextChange) {
  const BoxCase cases[] = {
      {"editable, focused: the blink", false, true, true, 501},
      {"read-only: no cursor", true, true, true, AppBase::NO_CHANGE_DUE},
      {"not focused: no cursor", false, false, true, AppBase::NO_CHANGE_DUE},
      {"on a hidden screen", false, true, false, AppBase::NO_CHANGE_DUE},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.what);
    FrameApp app;
    UiWindow screen(app, 1, true);
    UiTextBox box(app, 2, "", "", 400, 300, -10, 200, 40, nullptr, "name", UiTextBox::UI_TEXT_JUSTIFY_LEFT,
                  c.read_only);
    screen.addChild(&box);
    box.setFocus(c.focused);
    // Hides the parent and not the box: a focused box on a hidden screen must not wake the loop.
    if (!c.parent_shown) screen.hide();
    // Asked of the screen, so the box's time has to be passed up by its parent. The blink turns
    // over once more than 500 milliseconds have gone by, hence 501 for a fresh box.
    EXPECT_EQ(c.due, screen.millisecondsUntilChange());
    screen.removeChild(&box);
  }
}

// Follows one blink through the steps 300, 200 and 1. At 300 there are 201 left, at 500 there is 1
// left and the cursor is unchanged, and at 501 it turns over. The 1 beyond 500 is carried into the
// next period, which leaves 500 and not 501.
TEST_F(FrameTracking, TheBlinkIsDueExactlyWhenTheCursorTurnsOver) {
  FrameApp app;
  UiWindow screen(app, 1, true);
  UiTextBox box(app, 2, "", "", 400, 300, -10, 200, 40, nullptr, "name", UiTextBox::UI_TEXT_JUSTIFY_LEFT,
                false);
  screen.addChild(&box);
  box.setFocus(true);
  screen.refresh(300);
  ASSERT_EQ(201u, screen.millisecondsUntilChange());
  // Kept for comparison, so the test does not depend on whether the cursor starts out shown.
  const bool shown = box.isCursorDrawn();
  screen.refresh(200);
  EXPECT_EQ(shown, box.isCursorDrawn()) << "one millisecond early nothing changes";
  EXPECT_EQ(1u, screen.millisecondsUntilChange());
  screen.refresh(1);
  EXPECT_NE(shown, box.isCursorDrawn()) << "the cursor turns over when it was said to";
  EXPECT_EQ(500u, screen.millisecondsUntilChange()) << "the millisecond past the period counts";
  // The box is destroyed before the screen, so it is taken out first to leave no dangling child.
  screen.removeChild(&box);
}

}  // namespace
