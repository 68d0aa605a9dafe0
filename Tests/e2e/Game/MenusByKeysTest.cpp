#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "E2eSession.h"
#include "ScreenPlaces.h"
#include "Options.h"

// The built game's dialogs with the keyboard alone: the options changed by
// walking their focus, a volume slid with the arrows, a player made and
// named on the players screen, a question answered both ways, and an exit
// that saves. The pointer rests in a corner and is never used.

namespace {

using e2e::Box;
using e2e::GameSession;
using e2e::Shot;
using namespace e2e::screen;

// Window pixels, x right, y down.
const Box OPTIONS_MUSIC_SLIDER = {272, 228, 256, 32};
const Box CONFIRM_KEEP = {244, 352, 128, 33};
const Box CONFIRM_ACTION = {428, 352, 128, 33};

Box nameRow(int row) { return {222, 139 + 40 * (row - 1), 270, 36}; }

double panelShare(const Shot& shot, const Box& box) {
  return shot.shareNear(box, e2e::FONT_BACKGROUND, 14.0);
}
bool hasText(const Shot& shot, const Box& box) {
  const double share = panelShare(shot, box);
  return share > 0.45 && share < 0.97;
}
bool looksSame(const Shot& a, const Shot& b, const Box& box, double tolerance = 0.3) {
  return a.difference(b, box) < tolerance;
}

class MenusByKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!game.openDisplay(why)) GTEST_SKIP() << why;
  }

  void press(const std::string& key, int times = 1) {
    for (int i = 0; i < times; ++i) game.key(key);
  }
  // Keys, then a picture of what they did.
  Shot pressAndLook(const std::string& key, const Shot& before, const Box& where, int times = 1) {
    press(key, times);
    return game.waitForShot([&](const Shot& s) { return !looksSame(s, before, where, 1.0); });
  }
  void show(const Shot& shot, const std::string& label) {
    std::cout << "[ e2e menus by keys ] " << label << " " << game.keep(shot, label) << "\n";
  }
  Shot waitForMenu(const Shot& menu) {
    return game.waitForShot([&](const Shot& s) { return looksSame(s, menu, MENU_CORNER); });
  }

  // Launches the game and leaves the title with a key; the main menu.
  Shot menuByKey() {
    std::string why;
    if (!game.launch(why)) ADD_FAILURE() << why;
    const Shot title = game.waitForShot([](const Shot& s) { return s.detail(TITLE_CONTINUE) > 8.0; });
    if (!title.valid()) ADD_FAILURE() << "no title";
    game.moveTo(796, 596);
    press("space");
    return game.waitForShot(
        [&](const Shot& s) { return hasText(s, MENU_GREETING) && s.difference(title, WHOLE_SCREEN) > 10.0; });
  }

  GameSession game;
};

// The arches of three main menu buttons, and the middle of the menu a dialog would cover.
const Box MENU_OPTIONS_ARCH = {192, 190, 126, 280};
const Box MENU_HIGH_SCORES_ARCH = {628, 218, 124, 277};
const Box MENU_NEW_GAME_ARCH = {340, 166, 120, 290};

TEST_F(MenusByKeys, AKeyAfterThePointerLitAnotherButtonShowsTheFocusBeforeItPresses) {
  const Shot menu = menuByKey();
  ASSERT_TRUE(hasText(menu, MENU_GREETING)) << game.keep(menu, "menu");
  // The focus starts on New Game; one step left is Options.
  press("Left", 2);
  const Shot focused =
      game.waitForShot([&](const Shot& s) { return !looksSame(s, menu, MENU_OPTIONS_ARCH, 1.0); });
  ASSERT_FALSE(looksSame(focused, menu, MENU_OPTIONS_ARCH, 1.0)) << game.keep(focused, "focused");
  // The pointer lights High Scores, and the light leaves Options.
  game.moveTo(MENU_HIGH_SCORES.x, MENU_HIGH_SCORES.y);
  const Shot pointed = game.waitForShot([&](const Shot& s) {
    return !looksSame(s, focused, MENU_HIGH_SCORES_ARCH, 1.0) && looksSame(s, menu, MENU_OPTIONS_ARCH, 1.0);
  });
  ASSERT_TRUE(looksSame(pointed, menu, MENU_OPTIONS_ARCH, 1.0)) << game.keep(pointed, "pointed");
  // Enter now only shows where the keys' focus is: Options lit again, no dialog.
  press("Return");
  const Shot shown =
      game.waitForShot([&](const Shot& s) { return !looksSame(s, pointed, MENU_OPTIONS_ARCH, 1.0); });
  EXPECT_TRUE(looksSame(shown, pointed, MENU_NEW_GAME_ARCH, 1.0))
      << "Enter pressed a button the player could not see was focused: " << game.keep(shown, "shown");
  EXPECT_FALSE(looksSame(shown, pointed, MENU_OPTIONS_ARCH, 1.0)) << "the focus shows again on Options";
  // The next Enter presses it.
  press("Return");
  const Shot options =
      game.waitForShot([&](const Shot& s) { return s.difference(menu, OPTIONS_DIALOG) > 15.0; });
  EXPECT_GT(options.difference(menu, OPTIONS_DIALOG), 15.0) << "Enter opens Options: " << game.keep(options, "o");
}

TEST_F(MenusByKeys, OptionsPlayersAndAQuestionWithTheKeyboardAlone) {
  const Shot menu = menuByKey();
  ASSERT_TRUE(hasText(menu, MENU_GREETING)) << game.keep(menu, "menu");

  // The menu's focus starts on New Game; Options is one step left of it.
  press("Left", 2);
  press("Return");
  const Shot options =
      game.waitForShot([&](const Shot& s) { return s.difference(menu, OPTIONS_DIALOG) > 15.0; });
  ASSERT_GT(options.difference(menu, OPTIONS_DIALOG), 15.0)
      << "Enter opens Options: " << game.keep(options, "o");

  // The first Down lights the music volume; Left slides it down twice.
  const Shot slider_lit = pressAndLook("Down", options, OPTIONS_MUSIC_SLIDER);
  EXPECT_FALSE(looksSame(slider_lit, options, OPTIONS_MUSIC_SLIDER, 1.0))
      << "the focused slider is lit: " << game.keep(slider_lit, "slider-lit");
  show(slider_lit, "options-slider-focused");
  const Shot slid = pressAndLook("Left", slider_lit, OPTIONS_MUSIC_SLIDER, 2);
  EXPECT_FALSE(looksSame(slid, slider_lit, OPTIONS_MUSIC_SLIDER, 1.0)) << "the bar is shorter";
  // Down to the music switch, Space turns the music off; Escape closes.
  const Shot box_lit = pressAndLook("Down", slid, OPTIONS_MUSIC_BOX);
  show(box_lit, "options-switch-focused");
  const Shot music_off = pressAndLook("space", box_lit, OPTIONS_MUSIC_BOX);
  EXPECT_FALSE(looksSame(music_off, box_lit, OPTIONS_MUSIC_BOX, 1.0)) << "the switch is checked";
  size_t mark = game.logSize();
  press("Escape");
  ASSERT_TRUE(game.waitForLog("Writing options to:", mark)) << "Escape closes the options and stores them";
  Options stored;
  ASSERT_TRUE(stored.decode(game.readDataFile("game.dat")));
  EXPECT_FALSE(stored.isMusicOn());
  EXPECT_EQ(stored.getMusicVolume(), 128 - 2 * 8);
  EXPECT_TRUE(stored.isSoundOn()) << "only what was worked changed";
  EXPECT_EQ(stored.getSoundVolume(), 128);
  const Shot back = waitForMenu(menu);

  // Choose Player is the first of the menu's row: the focus starts afresh
  // on New Game, three steps to its right.
  press("Left", 4);
  press("Return");
  const Shot players =
      game.waitForShot([&](const Shot& s) { return s.difference(back, PROFILE_DIALOG) > 15.0; });
  ASSERT_GT(players.difference(back, PROFILE_DIALOG), 15.0) << game.keep(players, "players");
  // From Done up over Delete (one player) and Rename to New; a new row takes
  // the typed name and Enter keeps it.
  press("Up", 3);
  mark = game.logSize();
  press("Return");
  game.type("Kim");
  press("Return");
  ASSERT_TRUE(game.waitForLog("Writing player profiles to:", mark));
  EXPECT_NE(game.readDataFile("profiles.dat").find("\nKim\n"), std::string::npos)
      << game.readDataFile("profiles.dat");
  const Shot named = game.waitForShot([&](const Shot& s) { return hasText(s, nameRow(2)); });
  EXPECT_TRUE(hasText(named, nameRow(2))) << "the row shows the name: " << game.keep(named, "named");
  show(named, "players-named");

  // The focus went on to Done while the row took the name; Delete is just
  // above. The question opens on the safe answer, and Enter keeps.
  press("Up");
  press("Return");
  const Shot asked = game.waitForShot(
      [&](const Shot& s) { return s.difference(named, CONFIRM_DIALOG) > 15.0 && hasText(s, CONFIRM_TEXT); });
  ASSERT_TRUE(hasText(asked, CONFIRM_TEXT)) << "Delete asks first: " << game.keep(asked, "asked");
  show(asked, "question-on-keep");
  press("Return");
  const Shot kept = game.waitForShot([&](const Shot& s) { return looksSame(s, named, CONFIRM_TEXT, 3.0); });
  EXPECT_TRUE(looksSame(kept, named, CONFIRM_TEXT, 3.0))
      << "the question is gone: " << game.keep(kept, "kept");
  EXPECT_NE(game.readDataFile("profiles.dat").find("\nKim\n"), std::string::npos) << "kept";

  // The focus is back on Delete: asked again, Right walks to the action,
  // whose light shows, and Enter deletes.
  press("Return");
  const Shot again = game.waitForShot([&](const Shot& s) { return hasText(s, CONFIRM_TEXT); });
  const Shot on_action = pressAndLook("Right", again, CONFIRM_ACTION);
  EXPECT_FALSE(looksSame(on_action, again, CONFIRM_ACTION, 1.0)) << game.keep(on_action, "action-lit");
  EXPECT_FALSE(looksSame(on_action, again, CONFIRM_KEEP, 1.0)) << "the light left Keep";
  show(on_action, "question-on-delete");
  mark = game.logSize();
  press("Return");
  ASSERT_TRUE(game.waitForLog("Writing player profiles to:", mark));
  EXPECT_EQ(game.readDataFile("profiles.dat").find("Kim"), std::string::npos)
      << game.readDataFile("profiles.dat");

  // Escape back to the menu, Escape again to an exit that keeps it all.
  press("Escape");
  waitForMenu(menu);
  press("Escape");
  EXPECT_EQ(game.waitForExit(20000), 0);
  EXPECT_EQ(game.readDataFile("profiles.dat"), "2\n1\n1\n0\nPlayer 1\n");
  ASSERT_TRUE(stored.decode(game.readDataFile("game.dat")));
  EXPECT_FALSE(stored.isMusicOn());
}

}  // namespace
