#include <gtest/gtest.h>

#include <string>

#include "AppTestSupport.h"
#include "SysLog.h"
#include "TestEnv.h"

namespace {

class AppEventLoop : public SdlEventQueueTest {
 protected:
  ScriptedApp app;
};

TEST_F(AppEventLoop, LongPausesAdvanceByThirtyMillisecondsAndZeroFramesDoNotAdvance) {
  app.ticks = {1000, 1010, 6010, 6010, 6040, 6071};
  app.eventLoop();
  // 10 ms, a 5 s pause capped at 30, a frame in the same millisecond skipped,
  // exactly 30 passes, 31 is capped.
  EXPECT_EQ((std::vector<unsigned int>{10, 30, 30, 30}), app.advanced);
  EXPECT_EQ(5, app.sleeps) << "without a window that paces the loop every frame sleeps 1 ms";
}

// Unsigned subtraction wraps as the counter does: 4 - 0xFFFFFFFA is 10.
TEST_F(AppEventLoop, TickCounterWrapAroundStillGivesTheElapsedTime) {
  app.ticks = {0xFFFFFFFAu, 0x00000004u};
  app.eventLoop();
  EXPECT_EQ((std::vector<unsigned int>{10}), app.advanced);
}

TEST_F(AppEventLoop, QuitPostedDuringAFrameLetsThatFrameFinishThenStops) {
  app.ticks = {0, 5, 10, 15, 20};
  app.quit_in_frame = true;
  app.eventLoop();
  EXPECT_EQ((std::vector<unsigned int>{5}), app.advanced);
  EXPECT_EQ(1, app.sleeps);
  EXPECT_TRUE(app.isQuitRequested());
}

struct IdleCase {
  const char* what;
  unsigned int change_due;
  bool visible;
  std::vector<unsigned int> sleeps;  // the first ones, the clock moving by them
  std::vector<unsigned int> steps;   // the first steps of game time
};

TEST_F(AppEventLoop, BetweenFramesTheLoopSleepsUntilTheNextChangeIsDue) {
  const IdleCase cases[] = {
      // The first pass reads 0 ms and still owes the first frame: 1 ms.
      {"something moves: 1 ms per pass, as always", 0, true, {1, 1, 1}, {1, 1}},
      {"a blink due in 25 ms: slices of 10 until then", 25, true, {1, 10, 10, 5, 10}, {1, 25}},
      {"nothing timed: slices of 10, 100 ms at most",
       AppBase::NO_CHANGE_DUE,
       true,
       {1, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
       {1, 30, 30, 30, 10}},
      {"hidden: one sleep of 125 ms even while something moves",
       0,
       false,
       {1, 125, 125},
       {1, 30, 30, 30, 30, 5}},
      {"hidden and idle: the same", AppBase::NO_CHANGE_DUE, false, {1, 125, 125}, {1, 30, 30, 30, 30, 5}},
  };
  for (const IdleCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedApp loop;
    loop.change_due = c.change_due;
    loop.setVisible(c.visible);
    loop.stop_at = 1400;
    loop.eventLoop();
    ASSERT_GE(loop.slept.size(), c.sleeps.size());
    EXPECT_EQ(c.sleeps, std::vector<unsigned int>(loop.slept.begin(), loop.slept.begin() + c.sleeps.size()));
    ASSERT_GE(loop.advanced.size(), c.steps.size());
    EXPECT_EQ(c.steps,
              std::vector<unsigned int>(loop.advanced.begin(), loop.advanced.begin() + c.steps.size()));
    SDL_Event ignored;
    while (SDL_PollEvent(&ignored)) {
    }
  }
}

TEST_F(AppEventLoop, WhileNothingIsTimedTheLoopWakesAtMostTenTimesASecondWhenHidden) {
  app.change_due = AppBase::NO_CHANGE_DUE;
  app.setVisible(false);
  app.stop_at = 1000 + 10000;
  app.eventLoop();
  // Ten seconds of clock: one pass per wake, each pass a sleep of 125 ms
  // (and the 1 ms of the very first pass).
  EXPECT_LE(app.sleeps, 82);
  EXPECT_GE(app.sleeps, 80);
  for (const auto& frame : app.frames) EXPECT_LE(frame.first, 30u) << "no step is longer than 30 ms";
}

TEST_F(AppEventLoop, AStallBeyondThePlannedWaitCountsForTheWaitAndOneStepOnly) {
  app.change_due = AppBase::NO_CHANGE_DUE;
  // Passes at 0 and 10, then a 100 ms wait that the process oversleeps by
  // seconds (its clock reads 10 and 5110).
  app.ticks = {0, 0, 10, 10, 5110, 5110, 5110, 5110, 5110};
  app.eventLoop();
  ASSERT_GE(app.advanced.size(), 6u);
  EXPECT_EQ((std::vector<unsigned int>{10, 30, 30, 30, 30, 10}),
            std::vector<unsigned int>(app.advanced.begin(), app.advanced.begin() + 6));
  // The steps after the first frame were not asked to draw.
  for (size_t i = 1; i < 6; ++i) EXPECT_FALSE(app.frames[i].second) << "step " << i;
}

TEST_F(AppEventLoop, AnEventEndsTheWaitAtOnceAndAsksForAFrame) {
  app.change_due = AppBase::NO_CHANGE_DUE;
  app.event_at_sleep = 4;  // queued during the fourth slice of the first idle wait
  app.stop_at = 1400;
  app.eventLoop();
  ASSERT_GE(app.slept.size(), 6u);
  // The first pass's 1 ms, four slices, and the wait is over: the next pass
  // lives through the 40 ms and its first step draws.
  EXPECT_EQ((std::vector<unsigned int>{1, 10, 10, 10, 10}),
            std::vector<unsigned int>(app.slept.begin(), app.slept.begin() + 5));
  ASSERT_GE(app.frames.size(), 3u);
  EXPECT_EQ(std::make_pair(1u, true), app.frames[0]);
  EXPECT_EQ(std::make_pair(30u, true), app.frames[1]);
  EXPECT_EQ(std::make_pair(10u, false), app.frames[2]);
}

TEST_F(AppEventLoop, ExceptionEscapingAFrameIsLoggedAndEndsTheLoop) {
  const std::string log = test_env::makeTempDirectory("log") + "/trlog.txt";
  game_log_file.open(log, std::ios::trunc);
  app.ticks = {0, 10, 20, 30, 40, 50};
  app.throw_on_frame = 2;
  app.eventLoop();
  // Closing flushes the log, so the text is on disk before it is read back.
  game_log_file.close();
  // The throwing frame is counted too, and the readings left over start no third one.
  EXPECT_EQ(2u, app.advanced.size());
  EXPECT_NE(std::string::npos, test_env::readFile(log).find(" : Received unknown exception!\n"));
}

TEST_F(AppEventLoop, QuitEventWithNoActiveWindowEndsTheLoop) {
  ASSERT_EQ(nullptr, app.getActiveWindow());
  SDL_Event quit;
  quit.type = SDL_QUIT;
  ASSERT_EQ(0, SDL_PushEvent(&quit));
  app.handleEvents();
  EXPECT_TRUE(app.isQuitRequested());
}

}  // namespace
