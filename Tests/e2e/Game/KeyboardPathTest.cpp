#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "E2eSession.h"
#include "ScreenPlaces.h"

// The built game played with the keyboard: the title, a new game, pieces
// carried from the slot and the shelves to the dolls with the arrows, WASD,
// Enter and Space until an outfit is finished, then Escape to the menu and
// Escape again to an exit that saves. The mouse is never used.

namespace {

using e2e::Box;
using e2e::GameSession;
using e2e::Shot;
using namespace e2e::screen;

// Window pixels, x right, y down.
// Just outside the slot's left edge, where only the selection's frame is drawn.
const Box SLOT_FRAME_LEFT = {183, 30, 6, 50};

Box dollBox(int number) {  // 1 to 10, upper row first
  const int column = (number - 1) % 5;
  return {190 + 116 * column, number <= 5 ? 137 : 358, 100, 204};
}
Box dollFrameLeft(int number) {
  const Box doll = dollBox(number);
  return {doll.x - 8, doll.y + 40, 6, 120};
}

double panelShare(const Shot& shot, const Box& box) {
  return shot.shareNear(box, e2e::FONT_BACKGROUND, 14.0);
}
bool isPanel(const Shot& shot, const Box& box) { return panelShare(shot, box) > 0.45; }
bool hasText(const Shot& shot, const Box& box) { return isPanel(shot, box) && panelShare(shot, box) < 0.97; }
bool looksSame(const Shot& a, const Shot& b, const Box& box, double tolerance = 0.3) {
  return a.difference(b, box) < tolerance;
}

std::string errorLines(const std::string& log) {
  std::istringstream lines(log);
  std::string errors;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("ERROR!") != std::string::npos) errors += line + "\n";
  }
  return errors;
}

// Where the selection stands, as the player keeps track of it: row 0 is the
// slot (column 0) and the six shelves, rows 1 and 2 the dolls.
struct Spot {
  int row, column;
};

Spot slotSpot() { return {0, 0}; }
Spot shelfSpot(int number) { return {0, number}; }
Spot dollSpot(int number) { return {number <= 5 ? 1 : 2, (number - 1) % 5}; }

// The player's own reading of the board: a step down from the top row lands
// on the doll standing below, a step up on the shelf above.
const int DOWN_FROM_TOP[7] = {0, 1, 1, 2, 3, 4, 4};
const int UP_TO_TOP[5] = {0, 1, 3, 4, 5};

class KeyboardPath : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!game.openDisplay(why)) GTEST_SKIP() << why;
  }

  // Walks the selection with a mix of arrows and WASD.
  void walk(Spot to) {
    while (at.row != to.row) {
      if (at.row < to.row) {
        press(at.row == 0 ? "Down" : "s");
        if (at.row == 0) at.column = DOWN_FROM_TOP[at.column];
        ++at.row;
      } else {
        press(at.row == 1 ? "Up" : "w");
        if (at.row == 1) at.column = UP_TO_TOP[at.column];
        --at.row;
      }
    }
    while (at.column < to.column) {
      press(at.column % 2 == 0 ? "Right" : "d");
      ++at.column;
    }
    while (at.column > to.column) {
      press(at.column % 2 == 0 ? "Left" : "a");
      --at.column;
    }
  }
  void press(const std::string& key) { game.key(key); }

  enum class Drop { ACCEPTED, REFUSED, LOST };
  // Enter at one place, then Space at the other; what the log says of it.
  Drop carry(Spot from, Spot to, std::string* log = nullptr) {
    const size_t mark = game.logSize();
    walk(from);
    press("Return");
    walk(to);
    press("space");
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(4)) {
      const std::string since = game.logSince(mark);
      if (log != nullptr) *log = since;
      if (since.find("Terminating failed drag and drop") != std::string::npos) return Drop::REFUSED;
      if (since.find("Reset original wardrobe item") != std::string::npos ||
          since.find("Removing item from original shelf") != std::string::npos)
        return Drop::ACCEPTED;
      GameSession::pause(20);
    }
    return Drop::LOST;
  }

  GameSession game;
  Spot at = slotSpot();
};

TEST_F(KeyboardPath, FromTheTitleThroughANewGameToAFinishedOutfitAndAnExitThatSaves) {
  std::string why;
  ASSERT_TRUE(game.launch(why)) << why;
  const Shot title = game.waitForShot([](const Shot& s) { return s.detail(TITLE_CONTINUE) > 8.0; });
  ASSERT_TRUE(title.valid());

  // The pointer rests away from every control; from here on only keys.
  game.moveTo(796, 596);
  press("space");
  const Shot menu = game.waitForShot(
      [&](const Shot& s) { return hasText(s, MENU_GREETING) && s.difference(title, WHOLE_SCREEN) > 10.0; });
  ASSERT_TRUE(hasText(menu, MENU_GREETING)) << "a key leaves the title: " << game.keep(menu, "menu");

  // The first Enter lights New Game, the second presses it.
  press("Return");
  const Shot lit = game.waitForShot([&](const Shot& s) { return s.difference(menu, WHOLE_SCREEN) > 0.05; });
  EXPECT_GT(lit.difference(menu, WHOLE_SCREEN), 0.05) << "the focus is lit: " << game.keep(lit, "menu-focus");
  press("Return");
  const Shot skill = game.waitForShot([&](const Shot& s) { return s.difference(menu, SKILL_DIALOG) > 15.0; });
  ASSERT_GT(skill.difference(menu, SKILL_DIALOG), 15.0) << game.keep(skill, "skill");
  // Easy is where the focus starts.
  press("Tab");
  press("space");
  GameSession::pause(600);
  // The instructions come first for a new player; Escape starts the game.
  press("Escape");
  const Shot board = game.waitForShot([&](const Shot& s) {
    return isPanel(s, PLAY_SCORE) && isPanel(s, PLAY_LEVEL) && s.detail(PLAY_SLOT) > 5.0;
  });
  ASSERT_TRUE(isPanel(board, PLAY_SCORE))
      << "Escape on the instructions starts the game: " << game.keep(board, "board");
  GameSession::pause(300);
  const Shot bare = game.shot();

  // The first arrow shows the selection around the slot.
  press("Left");
  const Shot selected =
      game.waitForShot([&](const Shot& s) { return !looksSame(s, bare, SLOT_FRAME_LEFT, 3.0); });
  EXPECT_FALSE(looksSame(selected, bare, SLOT_FRAME_LEFT, 3.0))
      << "a frame stands round the slot: " << game.keep(selected, "selection");
  std::cout << "[ e2e keys ] selection shot " << game.keep(selected, "selection") << "\n";

  // A carry with the keys: the frame and the item travel to the doll.
  press("Return");
  walk(dollSpot(1));
  GameSession::pause(300);
  const Shot carrying = game.shot();
  EXPECT_FALSE(looksSame(carrying, bare, dollFrameLeft(1), 3.0))
      << "the frame is round the first doll: " << game.keep(carrying, "carrying");
  EXPECT_FALSE(looksSame(carrying, bare, dollBox(1), 0.5)) << "the item is over the doll";
  std::cout << "[ e2e keys ] carry shot " << game.keep(carrying, "carrying") << "\n";
  size_t mark = game.logSize();
  press("Escape");
  EXPECT_TRUE(game.waitForLog("Terminating failed drag and drop", mark)) << "Escape puts the carry back";
  GameSession::pause(300);
  EXPECT_TRUE(looksSame(game.shot(), bare, PLAY_SLOT, 0.5)) << "the item is back in the slot";

  // Play: each offered item to the doll that wears most of those that take
  // it, else to a free shelf; now and then a shelved item is tried again.
  int pieces[11] = {};
  bool shelf_used[7] = {};
  int accepted = 0, outfits = 0, refused = 0, from_shelves = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int item = 0;
       item < 60 && outfits == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(150);
       ++item) {
    std::vector<int> order = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return pieces[a] > pieces[b]; });
    // The dolls that wear most, and a bare one.
    std::vector<int> tries(order.begin(), order.begin() + 4);
    for (int shelf = 1; shelf <= 6 && item % 3 == 2; ++shelf) {
      if (!shelf_used[shelf]) continue;
      for (int doll : tries) {
        const Shot before = game.shot();
        std::string log;
        const Drop drop = carry(shelfSpot(shelf), dollSpot(doll), &log);
        ASSERT_NE(Drop::LOST, drop) << log;
        if (drop != Drop::ACCEPTED) continue;
        shelf_used[shelf] = false;
        ++from_shelves;
        ++pieces[doll];
        GameSession::pause(150);
        if (!looksSame(game.shot(), before, PLAY_OUTFITS, 0.5)) {
          ++outfits;
          pieces[doll] = 0;
        }
        break;
      }
    }
    if (outfits > 0) break;
    int taken_by = 0;
    const Shot before = game.shot();
    for (int doll : tries) {
      std::string log;
      const Drop drop = carry(slotSpot(), dollSpot(doll), &log);
      ASSERT_NE(Drop::LOST, drop) << "every drop is decided; log:\n" << log;
      if (drop == Drop::ACCEPTED) {
        EXPECT_NE(std::string::npos, log.find("Player clicked on random item... starting drag")) << log;
        EXPECT_NE(std::string::npos, log.find("Player dropped item on doll")) << log;
        taken_by = doll;
        break;
      }
      ++refused;
    }
    if (taken_by == 0) {
      int free_shelf = 0;
      for (int shelf = 1; shelf <= 6 && free_shelf == 0; ++shelf) {
        if (!shelf_used[shelf]) free_shelf = shelf;
      }
      if (free_shelf == 0) break;
      std::string log;
      ASSERT_EQ(Drop::ACCEPTED, carry(slotSpot(), shelfSpot(free_shelf), &log))
          << "an empty shelf takes any item; log:\n"
          << log;
      EXPECT_NE(std::string::npos, log.find("Player dropped item on shelf " + std::to_string(free_shelf)))
          << log;
      shelf_used[free_shelf] = true;
      continue;
    }
    ++accepted;
    ++pieces[taken_by];
    GameSession::pause(150);
    if (!looksSame(game.shot(), before, PLAY_OUTFITS, 0.5)) {
      ++outfits;
      pieces[taken_by] = 0;
    }
  }
  std::cout << "[ e2e keys ] pieces put on " << accepted << ", refused " << refused << ", taken from shelves "
            << from_shelves << ", outfits " << outfits << "\n";
  EXPECT_GE(outfits, 1) << "an outfit is finished with the keys alone: "
                        << game.keep(game.shot(), "no-outfit");

  // Escape: the menu; Escape again: the exit, which saves the game.
  GameSession::pause(2500);
  press("Escape");
  const Shot back = game.waitForShot([&](const Shot& s) { return hasText(s, MENU_GREETING); });
  ASSERT_TRUE(hasText(back, MENU_GREETING)) << game.keep(back, "menu-again");
  mark = game.logSize();
  press("Escape");
  EXPECT_EQ(0, game.waitForExit(20000)) << "the game ends by itself with status 0; log:\n" << game.log();
  const std::string exit_log = game.logSince(mark);
  EXPECT_NE(std::string::npos, exit_log.find("Saved game file written.")) << exit_log;
  EXPECT_TRUE(game.hasFile("save0.dat"));
  EXPECT_EQ("", errorLines(game.log()));
}

}  // namespace
