/*
 * Feeds hand-made SDL 1.2 events to a ScriptedApp and compares the calls its active
 * RecordingWindow writes down with exact expected lists. Events take one of two ways in: send()
 * dispatches one at once, while handleEvents() drains SDL's queue and also reads the scripted
 * stick position. Directions held by stick or D-pad, the frame request and the time of the last
 * look for a pad stay in the app between steps, so the rows of most step tables depend on the rows
 * before them. Tests clear window.calls or take the frame request before a step so that only its
 * own effects are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppTestSupport.h"

namespace {

using Calls = std::vector<std::string>;

// A zeroed event of the type. Every member of the SDL 1.2 event union starts
// with the same type byte, so this also sets event.key.type and the like.
SDL_Event eventOfType(Uint8 type) {
  SDL_Event event{};
  event.type = type;
  return event;
}

// The unicode field stays zero, so an expected character can only come from the symbol and the
// modifiers.
SDL_Event keyEvent(Uint8 type, SDLKey symbol, SDLMod modifiers) {
  SDL_Event event = eventOfType(type);
  event.key.keysym.sym = symbol;
  event.key.keysym.mod = modifiers;
  return event;
}

// state is a bit mask of SDL_APP* flags, so one event can report several changes at once; gain is
// 1 when they are gained and 0 when lost.
SDL_Event activation(Uint8 state, Uint8 gain) {
  SDL_Event event = eventOfType(SDL_ACTIVEEVENT);
  event.active.state = state;
  event.active.gain = gain;
  return event;
}

// The position is fixed because RecordingWindow drops the coordinates; these tests check which
// call arrives, not where.
SDL_Event mouseButton(Uint8 type, Uint8 button) {
  SDL_Event event = eventOfType(type);
  event.button.button = button;
  event.button.x = 120;
  event.button.y = 80;
  return event;
}

SDL_Event joystickButton(Uint8 type, Uint8 button) {
  SDL_Event event = eventOfType(type);
  event.jbutton.button = button;
  return event;
}

// app is declared before window because the window is built with a reference to it and must be
// destroyed first. The base SetUp empties SDL's queue, which outlives a single test, so leftovers
// from an earlier test cannot reach this app.
class AppEventDispatch : public SdlEventQueueTest {
 protected:
  void SetUp() override {
    SdlEventQueueTest::SetUp();
    app.setActiveWindow(&window);
  }
  void send(const SDL_Event& event) { app.dispatchEvent(event); }

  ScriptedApp app;
  RecordingWindow window{app};
};

TEST_F(AppEventDispatch, KeyEventsReachTheWindowAsCharactersOrExtendedKeys) {
  send(keyEvent(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT));
  // With shift still held the release is expected as a lower-case a: the modifier changes the
  // character of the press only.
  send(keyEvent(SDL_KEYUP, SDLK_a, KMOD_LSHIFT));
  send(keyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK, KMOD_NONE));
  send(keyEvent(SDL_KEYUP, SDLK_NUMLOCK, KMOD_NONE));
  // F1 and Page Down are neither characters nor reported extended keys, so they must leave no
  // entry, whereas Escape arrives as character 0x1b.
  send(keyEvent(SDL_KEYDOWN, SDLK_F1, KMOD_NONE));
  send(keyEvent(SDL_KEYUP, SDLK_PAGEDOWN, KMOD_NONE));
  send(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE, KMOD_NONE));
  EXPECT_EQ((Calls{"key down A", "key up a", "ext down 14", "ext up 13", "key down \x1b"}), window.calls);
}

TEST_F(AppEventDispatch, MouseButtonsOneToThreeReachTheWindowAndTheWheelIsIgnored) {
  for (const Uint8 button :
       {SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE, SDL_BUTTON_RIGHT, SDL_BUTTON_WHEELUP, SDL_BUTTON_WHEELDOWN}) {
    send(mouseButton(SDL_MOUSEBUTTONDOWN, button));
    send(mouseButton(SDL_MOUSEBUTTONUP, button));
  }
  send(eventOfType(SDL_MOUSEMOTION));
  EXPECT_EQ((Calls{"left down", "left up", "middle down", "middle up", "right down", "right up", "moved"}),
            window.calls);
}

TEST_F(AppEventDispatch, JoystickButtonsZeroToNineBecomeButtonFunctions) {
  // The ends of the range fix the mapping: button 0 gives function 4 and button 9 gives 13, an
  // offset of 4. Button 10 is the first one outside and must be dropped.
  send(joystickButton(SDL_JOYBUTTONDOWN, 0));
  send(joystickButton(SDL_JOYBUTTONUP, 9));
  send(joystickButton(SDL_JOYBUTTONDOWN, 10));
  // An axis event calls nothing even far off centre, because stick directions come from the
  // position read in handleEvents().
  SDL_Event axis = eventOfType(SDL_JOYAXISMOTION);
  axis.jaxis.value = -32000;
  send(axis);
  EXPECT_EQ((Calls{"joy down 4", "joy up 13"}), window.calls);
}

// One event with the active flag before and after it. At most one window call is expected, even
// when state carries two flags.
struct ActivationCase {
  const char* what;
  Uint8 state;
  Uint8 gain;
  bool active_before;
  const char* call;  // null: no call
  bool active_after;
};

const ActivationCase ACTIVATION_CASES[] = {
    {"restored", SDL_APPACTIVE, 1, false, "restored", true},
    {"minimised", SDL_APPACTIVE, 0, true, "minimized", false},
    {"iconify wins over focus", SDL_APPACTIVE | SDL_APPINPUTFOCUS, 0, true, "minimized", false},
    {"focus gained", SDL_APPINPUTFOCUS, 1, false, "activated", true},
    {"focus lost", SDL_APPINPUTFOCUS, 0, true, "deactivated", false},
    {"mouse focus only", SDL_APPMOUSEFOCUS, 0, true, nullptr, true},
};

TEST_F(AppEventDispatch, ActivationEventsFollowIconifyThenFocusRules) {
  for (const ActivationCase& c : ACTIVATION_CASES) {
    window.calls.clear();
    // Sets the flag directly, without an event, so each row starts from its own state whatever the
    // row before left behind.
    app.setActive(c.active_before);
    send(activation(c.state, c.gain));
    EXPECT_EQ(c.call ? Calls{c.call} : Calls{}, window.calls) << c.what;
    EXPECT_EQ(c.active_after, app.isApplicationActive()) << c.what;
  }
}

TEST_F(AppEventDispatch, ActivationChangesTheLoopStateEvenWithoutAnActiveWindow) {
  // The window object lives on and would still record, so the empty list at the end shows that
  // nothing was delivered to it, the key press included.
  app.setActiveWindow(nullptr);
  send(activation(SDL_APPINPUTFOCUS, 0));
  EXPECT_FALSE(app.isApplicationActive());
  send(keyEvent(SDL_KEYDOWN, SDLK_a, KMOD_NONE));
  send(activation(SDL_APPACTIVE, 1));
  EXPECT_TRUE(app.isApplicationActive());
  EXPECT_TRUE(window.calls.empty());
}

// A stick position and the calls expected on moving there from the previous row's position.
struct AxisStep {
  int x;
  int y;
  Calls calls;
};

TEST_F(AppEventDispatch, JoystickAxesPressOnceOutsideTheDeadZoneAndReleaseOnReturn) {
  const std::string left = std::to_string(STD_JOYSTICK_LEFT);
  const std::string right = std::to_string(STD_JOYSTICK_RIGHT);
  const std::string up = std::to_string(STD_JOYSTICK_UP);
  const std::string down = std::to_string(STD_JOYSTICK_DOWN);
  // The rows bracket the thresholds, which differ by axis: x is silent at -10000 and pressed at
  // 10001, y is released at 14000 and pressed at -15001. Further movement on the same side, -12000
  // to -20000, must not press again. The last row presses both axes from rest, x before y.
  const std::vector<AxisStep> steps = {
      {-10000, 0, {}},
      {-12000, 0, {"joy down " + left}},
      {-20000, 0, {}},
      {-8000, 0, {"joy up " + left}},
      {-12000, 0, {"joy down " + left}},
      // Straight across: the first direction is let go before the second.
      {12000, 0, {"joy up " + left, "joy down " + right}},
      {0, 0, {"joy up " + right}},
      {0, -12000, {}},
      {0, -16000, {"joy down " + up}},
      {0, 16000, {"joy up " + up, "joy down " + down}},
      {0, 14000, {"joy up " + down}},
      {10001, -15001, {"joy down " + right, "joy down " + up}},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    window.calls.clear();
    // Holds a single reading, which handleEvents() uses up, so each step supplies its own.
    app.axes = {{steps[i].x, steps[i].y}};
    app.handleEvents();
    EXPECT_EQ(steps[i].calls, window.calls)
        << "step " << i << " at (" << steps[i].x << ", " << steps[i].y << ")";
  }
}

// Dragging a border queues a size for every step; setting the video mode
// for each would re-create the window's context again and again.
TEST_F(AppEventDispatch, OnlyTheLastOfTheQueuedWindowSizesIsSetAndItAsksForAFrame) {
  const int sizes[][2] = {{900, 700}, {1000, 760}, {1280, 960}};
  for (const auto& size : sizes) {
    SDL_Event event{};
    event.type = SDL_VIDEORESIZE;
    event.resize.w = size[0];
    event.resize.h = size[1];
    ASSERT_EQ(0, SDL_PushEvent(&event));
  }
  // Taking the request also clears it, so the one found after handleEvents() must come from the
  // resize.
  app.takeFrameRequest();
  app.handleEvents();
  EXPECT_EQ((std::vector<std::pair<int, int>>{{1280, 960}}), app.resized);
  EXPECT_TRUE(app.takeFrameRequest());
  app.handleEvents();
  EXPECT_EQ(1u, app.resized.size()) << "nothing more once the queue is empty";
  EXPECT_TRUE(window.calls.empty()) << "a resize is no input for the screen";
}

TEST_F(AppEventDispatch, TheDPadPressesEachDirectionAsItComesOnAndReleasesItAsItGoesOff) {
  const std::string left = std::to_string(STD_JOYSTICK_LEFT);
  const std::string right = std::to_string(STD_JOYSTICK_RIGHT);
  const std::string up = std::to_string(STD_JOYSTICK_UP);
  const std::string down = std::to_string(STD_JOYSTICK_DOWN);
  // The hat value is a bit mask, so RIGHTUP after UP adds only the right direction, and RIGHT
  // after that lets go only of up.
  const struct {
    Uint8 hat;
    Uint8 value;
    Calls calls;
  } steps[] = {
      {0, SDL_HAT_UP, {"joy down " + up}},
      {0, SDL_HAT_UP, {}},
      {0, SDL_HAT_RIGHTUP, {"joy down " + right}},
      {0, SDL_HAT_RIGHT, {"joy up " + up}},
      // Across in one report: the old direction goes off before the new comes on.
      {0, SDL_HAT_LEFTDOWN, {"joy up " + right, "joy down " + left, "joy down " + down}},
      {0, SDL_HAT_CENTERED, {"joy up " + left, "joy up " + down}},
      // A second hat is not the D-pad.
      {1, SDL_HAT_UP, {}},
  };
  for (const auto& step : steps) {
    window.calls.clear();
    SDL_Event event = eventOfType(SDL_JOYHATMOTION);
    event.jhat.hat = step.hat;
    event.jhat.value = step.value;
    app.takeFrameRequest();
    send(event);
    EXPECT_EQ(step.calls, window.calls) << "hat " << int(step.hat) << " value " << int(step.value);
    // Holds for every row: a hat event asks for a frame even when it repeats a value or comes from
    // the second hat and calls nothing.
    EXPECT_TRUE(app.isFrameRequested());
  }
}

TEST_F(AppEventDispatch, AStickCrossingTheDeadZoneAsksForAFrameAndAStickAtRestDoesNot) {
  const struct {
    int x, y;
    // Only a change of direction counts: 20000 to 25000 stays pressed on the same side and 3000
    // stays inside the dead zone, so neither asks for a frame.
    bool frame;
  } steps[] = {
      {0, 0, false}, {20000, 0, true}, {25000, 0, false}, {0, 0, true}, {0, 3000, false}, {0, -20000, true},
  };
  for (const auto& step : steps) {
    app.takeFrameRequest();
    app.axes = {{step.x, step.y}};
    app.handleEvents();
    EXPECT_EQ(step.frame, app.isFrameRequested()) << "at (" << step.x << ", " << step.y << ")";
  }
}

TEST_F(AppEventDispatch, APadPluggedInLaterIsFoundWithinASecondAndNoOneLooksWhileOneIsOpen) {
  app.clock = 5000;
  // The first call only starts the one-second interval; it does not look itself.
  app.rescanJoystickIfDue(5000);
  EXPECT_TRUE(app.pad_scans.empty()) << "the start has just looked";
  for (unsigned int now = 5100; now < 8000; now += 100) {
    // openJoystick() records app.clock, not the argument, so both must move together. The look at
    // 6000 finds nothing, the pad appears at 6500, and the one at 7000 opens it.
    app.clock = now;
    if (now == 6500) app.pad_plugged = true;
    app.rescanJoystickIfDue(now);
  }
  EXPECT_EQ(app.pad_scans, (std::vector<unsigned int>{6000, 7000})) << "once a second until one is there";
  EXPECT_TRUE(app.pad_open);
  app.pad_plugged = false;
  app.rescanJoystickIfDue(20000);
  EXPECT_EQ(app.pad_scans.size(), 2u);
}

// A pad pulled out with the stick and the D-pad held: what they held is let
// go, the old handle is closed, and the pad plugged back in is opened again
// and answers as before.
TEST_F(AppEventDispatch, APadPulledOutIsClosedWithItsDirectionsLetGoAndOpensAgainWhenPluggedBackIn) {
  const std::string left = std::to_string(STD_JOYSTICK_LEFT);
  const std::string up = std::to_string(STD_JOYSTICK_UP);
  app.pad_plugged = true;
  app.clock = 1000;
  // Starts the interval, so the look at 2000 is the first one due and opens the pad.
  app.rescanJoystickIfDue(1000);
  app.clock = 2000;
  app.rescanJoystickIfDue(2000);
  ASSERT_TRUE(app.pad_open);
  app.axes = {{-20000, 0}};
  app.handleEvents();
  SDL_Event hat = eventOfType(SDL_JOYHATMOTION);
  hat.jhat.value = SDL_HAT_UP;
  send(hat);
  ASSERT_EQ((Calls{"joy down " + left, "joy down " + up}), window.calls);

  // Looks fall due at 3000, 4000, 5000 and 6000; the rows between them show that a change of plug
  // goes unnoticed until then. No new stick reading is supplied, so the releases at 4000 come from
  // closing the pad.
  const struct {
    unsigned int now;
    bool plugged;
    bool open;
    Calls calls;
  } steps[] = {
      {2500, true, true, {}},
      {3000, true, true, {}},   // still there: nothing happens
      {3400, false, true, {}},  // pulled out; the next look sees it
      {4000, false, false, {"joy up " + left, "joy up " + up}},
      {5000, false, false, {}},
      {5500, true, false, {}},
      {6000, true, true, {}},
  };
  for (const auto& step : steps) {
    window.calls.clear();
    app.clock = step.now;
    app.pad_plugged = step.plugged;
    app.takeFrameRequest();
    app.rescanJoystickIfDue(step.now);
    EXPECT_EQ(step.open, app.pad_open) << "at " << step.now;
    EXPECT_EQ(step.calls, window.calls) << "at " << step.now;
    EXPECT_EQ(!step.calls.empty(), app.isFrameRequested()) << "at " << step.now;
  }
  EXPECT_EQ((std::vector<unsigned int>{4000}), app.pad_closes);
  // 3000 and 4000 are absent: an open pad is only checked for being attached, and the look that
  // closes it does not also try to open one.
  EXPECT_EQ((std::vector<unsigned int>{2000, 5000, 6000}), app.pad_scans);

  window.calls.clear();
  // The same position and hat value as before the pad was pulled out. They press again only
  // because closing it forgot the held directions.
  app.axes = {{-20000, 0}};
  app.handleEvents();
  send(hat);
  EXPECT_EQ((Calls{"joy down " + left, "joy down " + up}), window.calls) << "the pad plugged back in answers";
}

TEST_F(AppEventDispatch, WhileThingsMoveTheLookForAPadWaitsForAQuietPassOrFiveSeconds) {
  app.rescanJoystickIfDue(1000);
  // Waits count from the last look, with 1000 as the start. The quiet pass at 4500 looks, 5000 is
  // only 500 ms later, 9400 is busy at 4900 ms, and 9500 reaches 5000 ms and looks although busy.
  // At 10600 a quiet pass needs just the usual second. No pad is ever plugged in, so looking never
  // ends.
  const struct {
    unsigned int now;
    bool quiet;
    bool looks;
  } steps[] = {
      {2500, false, false}, {4000, false, false}, {4500, true, true},  {5000, true, false},
      {6000, false, false}, {9400, false, false}, {9500, false, true}, {10600, true, true},
  };
  for (const auto& step : steps) {
    const size_t before = app.pad_scans.size();
    app.clock = step.now;
    app.rescanJoystickIfDue(step.now, step.quiet);
    EXPECT_EQ(step.looks, app.pad_scans.size() > before) << "at " << step.now;
  }
}

}  // namespace
