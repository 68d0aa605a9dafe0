/*
 * Scripted clock readings drive the event loop, and the tests check the milliseconds each frame
 * was advanced by. The first reading is only the starting point, so six readings give at most five
 * frames. Other script settings make a frame quit or throw, or fix the frame period.
 */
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

// Time counts from the last frame that ran: 5, 12 and 19 ms are too short, 21 passes, then 150 -
// 121 gives 29.
TEST_F(AppEventLoop, FixedFrameRateWaitsForTheWholePeriodWithoutSleeping) {
  app.fixed_period = 20;
  app.ticks = {100, 105, 112, 119, 121, 150};
  app.eventLoop();
  EXPECT_EQ((std::vector<unsigned int>{21, 29}), app.advanced);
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
