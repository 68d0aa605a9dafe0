#include <gtest/gtest.h>

#include "E2eSession.h"
#include "ScreenPlaces.h"

// A screen left alone is drawn once and then left as it is: what it shows
// must still be right after the window was hidden and shown again, and a
// click must still be answered at once.

namespace {

using e2e::Box;
using e2e::GameSession;
using e2e::Shot;
using namespace e2e::screen;


bool hasText(const Shot& shot, const Box& box) {
  const double share = shot.shareNear(box, e2e::FONT_BACKGROUND, 14.0);
  return share > 0.45 && share < 0.97;
}

TEST(IdleScreen, AnIdleMenuKeepsItsPictureThroughHideAndShowAndAnswersAClickAtOnce) {
  GameSession game;
  std::string why;
  if (!game.openDisplay(why)) GTEST_SKIP() << why;
  ASSERT_TRUE(game.launch(why)) << why;
  const Shot title = game.waitForShot([](const Shot& s) { return s.detail(TITLE_CONTINUE) > 8.0; });
  ASSERT_TRUE(title.valid());
  game.click(TITLE_CONTINUE.x + TITLE_CONTINUE.w / 2, TITLE_CONTINUE.y + TITLE_CONTINUE.h / 2);
  game.moveTo(796, 596);
  const Shot menu = game.waitForShot(
      [&](const Shot& s) { return hasText(s, MENU_GREETING) && s.difference(title, WHOLE_SCREEN) > 10.0; });
  ASSERT_TRUE(hasText(menu, MENU_GREETING)) << game.keep(menu, "menu");

  GameSession::pause(1500);
  const Shot later = game.shot();
  EXPECT_LT(later.difference(menu, WHOLE_SCREEN), 0.3) << "nothing moved: " << game.keep(later, "later");

  // Unmapped and mapped again, the window's contents are gone until the
  // game draws them again: the expose must bring a frame.
  e2e::run({"xdotool", "windowunmap", "--sync", game.windowId()}, game.displayName());
  GameSession::pause(400);
  e2e::run({"xdotool", "windowmap", "--sync", game.windowId()}, game.displayName());
  ASSERT_TRUE(game.locateWindow());
  const Shot shown =
      game.waitForShot([&](const Shot& s) { return s.difference(menu, WHOLE_SCREEN) < 0.3; }, 3000);
  EXPECT_LT(shown.difference(menu, WHOLE_SCREEN), 0.3) << "shown again: " << game.keep(shown, "shown");

  // The options button: the dialog is up within the next few frames.
  game.click(255, 328);
  game.moveTo(796, 596);
  const Shot options =
      game.waitForShot([&](const Shot& s) { return s.difference(menu, OPTIONS_DIALOG) > 10.0; }, 1000);
  EXPECT_GT(options.difference(menu, OPTIONS_DIALOG), 10.0)
      << "the click is answered: " << game.keep(options, "options");
  game.click(400, 462);  // its close button
  game.moveTo(796, 596);
  const Shot back =
      game.waitForShot([&](const Shot& s) { return s.difference(menu, WHOLE_SCREEN) < 0.3; }, 1000);
  EXPECT_LT(back.difference(menu, WHOLE_SCREEN), 0.3) << "back on the menu: " << game.keep(back, "back");
}

}  // namespace
