#include <gtest/gtest.h>

#include <string>

#include "E2eSession.h"
#include "ScreenPlaces.h"

// A player's name with a letter beyond ASCII, typed on the keyboard as a
// player types it, is shown, written as UTF-8 and greeted again after a restart.
namespace {

using e2e::Box;
using e2e::GameSession;
using e2e::Shot;
using namespace e2e::screen;

const int MENU_CHOOSE_PLAYER_X = 682, MENU_CHOOSE_PLAYER_Y = 81;
const int PROFILE_NEW_X = 546, PROFILE_NEW_Y = 151;
const int PROFILE_DONE_X = 400, PROFILE_DONE_Y = 491;

Box nameRow(int row) { return {222, 139 + 40 * (row - 1), 270, 36}; }

double panelShare(const Shot& shot, const Box& box) {
  return shot.shareNear(box, e2e::FONT_BACKGROUND, 14.0);
}
bool hasText(const Shot& shot, const Box& box) {
  const double share = panelShare(shot, box);
  return share > 0.45 && share < 0.97;
}

// "Zo" and the o with diaeresis as UTF-8.
const std::string ZOE = "Zo\xC3\xB6";

class Latin1Name : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!game.openDisplay(why)) GTEST_SKIP() << why;
    // The private server's keyboard gets a German layout, so the umlauts
    // are keys of their own as on a player's keyboard.
    const e2e::CommandResult layout = e2e::run({"setxkbmap", "de"}, game.displayName());
    if (layout.status != 0) GTEST_SKIP() << "setxkbmap: " << layout.output;
  }

  Shot startAtMenu() {
    std::string why;
    EXPECT_TRUE(game.launch(why)) << why;
    const Shot title = game.waitForShot([](const Shot& s) { return s.detail(TITLE_CONTINUE) > 8.0; });
    game.moveTo(400, 300);
    game.key("space");
    return game.waitForShot(
        [&](const Shot& s) { return hasText(s, MENU_GREETING) && s.difference(title, WHOLE_SCREEN) > 10.0; });
  }

  void exitByEscape() {
    game.moveTo(400, 300);
    game.key("Escape");
    EXPECT_EQ(0, game.waitForExit(20000)) << game.log();
  }

  GameSession game;
};

TEST_F(Latin1Name, ANameWithAnUmlautIsTypedShownAndKeptAfterARestart) {
  const Shot menu = startAtMenu();
  ASSERT_TRUE(hasText(menu, MENU_GREETING)) << game.keep(menu, "menu");

  game.click(MENU_CHOOSE_PLAYER_X, MENU_CHOOSE_PLAYER_Y);
  const Shot players =
      game.waitForShot([&](const Shot& s) { return s.difference(menu, PROFILE_DIALOG) > 15.0; });
  game.click(PROFILE_NEW_X, PROFILE_NEW_Y);
  GameSession::pause(300);
  game.moveTo(400, 300);
  // Typed through the keyboard map as xdotool finds it: the letter's own keysym.
  game.type("Zo");
  game.key("odiaeresis");
  const Shot typing = game.waitForShot([&](const Shot& s) { return hasText(s, nameRow(2)); });
  game.key("Return");
  GameSession::pause(300);
  const Shot listed = game.shot();
  EXPECT_TRUE(hasText(listed, nameRow(2))) << "row 2 shows the name: " << game.keep(listed, "zoe-list");

  game.click(PROFILE_DONE_X, PROFILE_DONE_Y);
  const Shot greeted = game.waitForShot([&](const Shot& s) {
    return hasText(s, MENU_GREETING) && s.difference(menu, MENU_GREETING) > 0.3 &&
           s.difference(players, PROFILE_DIALOG) > 15.0;
  });
  EXPECT_GT(greeted.difference(menu, MENU_GREETING), 0.3)
      << "greets the new player: " << game.keep(greeted, "zoe-menu");
  exitByEscape();
  EXPECT_EQ("2\n2\n2\n0\nPlayer 1\n1\n" + ZOE + "\n", game.readDataFile("profiles.dat"))
      << "the name is kept whole, as UTF-8";

  // After a restart the same greeting, letter for letter.
  const Shot again = startAtMenu();
  EXPECT_LT(again.difference(greeted, MENU_GREETING), 0.5)
      << "greeted again: " << game.keep(again, "zoe-again");
  exitByEscape();
  EXPECT_EQ("2\n2\n2\n0\nPlayer 1\n1\n" + ZOE + "\n", game.readDataFile("profiles.dat"));
}

// A name too wide for its row is refused visibly: the row's frame flashes
// in the refusal red, whatever colour was drawn with before it.
TEST_F(Latin1Name, ANameTooWideForItsRowFlashesTheFrameRed) {
  const e2e::Colour REFUSAL_RED = {237, 41, 71};
  const Shot menu = startAtMenu();
  ASSERT_TRUE(hasText(menu, MENU_GREETING)) << game.keep(menu, "menu");
  game.click(MENU_CHOOSE_PLAYER_X, MENU_CHOOSE_PLAYER_Y);
  game.waitForShot([&](const Shot& s) { return s.difference(menu, PROFILE_DIALOG) > 15.0; });
  game.click(PROFILE_NEW_X, PROFILE_NEW_Y);
  GameSession::pause(300);
  game.moveTo(400, 300);
  const Shot before = game.shot();
  EXPECT_LT(before.shareNear(nameRow(2), REFUSAL_RED, 40.0), 0.01) << game.keep(before, "row-before");
  // Far more letters than the row holds: the last ones are refused.
  game.type("WWWWWWWWWWWWWWWWWWWWWWWW");
  const Shot refused =
      game.waitForShot([&](const Shot& s) { return s.shareNear(nameRow(2), REFUSAL_RED, 40.0) > 0.03; }, 3000);
  EXPECT_GT(refused.shareNear(nameRow(2), REFUSAL_RED, 40.0), 0.03)
      << "the frame flashes red: " << game.keep(refused, "row-refused");
  game.key("Return");
  GameSession::pause(300);
  game.click(PROFILE_DONE_X, PROFILE_DONE_Y);
  GameSession::pause(300);
  exitByEscape();
}

}  // namespace
