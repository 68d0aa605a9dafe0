#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "E2eSession.h"
#include "ScreenPlaces.h"

// Carrying an item with the real mouse: every release ends the carry, a
// release over a button or counter only puts the item back, and a quick
// flick is a drop however few motion events it makes.

namespace {

using e2e::Box;
using e2e::GameSession;
using e2e::Shot;
using namespace e2e::screen;

// Window pixels, x right, y down.
const Point MENU_RESUME = {545, 328};
const Point PLAY_UNDO = {92, 512};
// Where the pointer rests while the board is looked at: the floor under the
// lower dolls, which nothing else is drawn on.
const Point FLOOR = {480, 585};
const Box AROUND_FLOOR = {420, 530, 120, 70};

Box shelfBox(int number) { return {289 + 84 * (number - 1), 19, 80, 78}; }
Point shelfCentre(int number) { return {289 + 84 * (number - 1) + 40, 58}; }
Point dollCentre(int number) {
  const int column = (number - 1) % 5;
  return {190 + 116 * column + 50, (number <= 5 ? 137 : 358) + 102};
}

bool isPanel(const Shot& shot, const Box& box) {
  return shot.shareNear(box, e2e::FONT_BACKGROUND, 14.0) > 0.45;
}
bool looksSame(const Shot& a, const Shot& b, const Box& box) { return a.difference(b, box) < 0.3; }

class Carry : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!game.openDisplay(why)) GTEST_SKIP() << why;
    ASSERT_TRUE(game.launch(why)) << why;
    const Shot title = game.waitForShot([](const Shot& s) { return s.detail(TITLE_CONTINUE) > 8.0; });
    game.moveTo(400, 300);
    game.key("space");
    menu = game.waitForShot(
        [&](const Shot& s) { return isPanel(s, MENU_GREETING) && s.difference(title, WHOLE_SCREEN) > 10.0; });
    ASSERT_TRUE(isPanel(menu, MENU_GREETING)) << game.keep(menu, "menu");
    game.click(MENU_NEW_GAME.x, MENU_NEW_GAME.y);
    game.waitForShot([&](const Shot& s) { return s.difference(menu, SKILL_DIALOG) > 15.0; });
    game.click(SKILL_EASY.x, SKILL_EASY.y);
    const Shot instructions =
        game.waitForShot([&](const Shot& s) { return s.difference(menu, MENU_MIDDLE) > 15.0; });
    game.click(INSTRUCTIONS_PLAY.x, INSTRUCTIONS_PLAY.y);
    board = waitForBoard(instructions);
    ASSERT_TRUE(onBoard(board)) << "the play screen: " << game.keep(board, "board");
  }

  static bool onBoard(const Shot& s) {
    return isPanel(s, PLAY_SCORE) && isPanel(s, PLAY_LEVEL) && s.detail(PLAY_SLOT) > 5.0;
  }
  Shot waitForBoard(const Shot& other) {
    return game.waitForShot(
        [&](const Shot& s) { return s.difference(other, WHOLE_SCREEN) > 10.0 && onBoard(s); });
  }
  // The board with the pointer at rest on the floor, once it stops changing.
  Shot restingBoard() {
    game.moveTo(FLOOR.x, FLOOR.y);
    GameSession::pause(300);
    Shot last = game.shot();
    for (int i = 0; i < 20; ++i) {
      GameSession::pause(150);
      Shot next = game.shot();
      if (looksSame(next, last, WHOLE_SCREEN)) return next;
      last = next;
    }
    return last;
  }
  // Waits for the log to tell how the drag that started after the mark ended.
  std::string waitForEnd(size_t mark, int timeout_ms = 3000) {
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(timeout_ms)) {
      const std::string since = game.logSince(mark);
      if (since.find("Terminating failed drag and drop") != std::string::npos ||
          since.find("Reset original wardrobe item") != std::string::npos ||
          since.find("Removing item from original shelf") != std::string::npos)
        return since;
      GameSession::pause(20);
    }
    return std::string();
  }
  // The slot's item parked on a shelf, so that Undo has a move to take back.
  void parkOnShelf(int shelf) {
    const size_t mark = game.logSize();
    game.drag(PLAY_SLOT_CENTRE.x, PLAY_SLOT_CENTRE.y, shelfCentre(shelf).x, shelfCentre(shelf).y);
    ASSERT_NE(std::string::npos, waitForEnd(mark).find("Reset original wardrobe item"))
        << game.logSince(mark);
  }

  GameSession game;
  Shot menu, board;
};

TEST_F(Carry, AReleaseOverUndoOrMenuPutsTheItemBackAndNeitherButtonActs) {
  parkOnShelf(6);
  const Shot before = restingBoard();
  ASSERT_TRUE(game.running());

  struct Case {
    const char* what;
    Point over;
  } cases[] = {{"Undo", PLAY_UNDO}, {"Menu", PLAY_MENU}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t mark = game.logSize();
    // Pressed where the parked item is drawn: small pieces stand low on the shelf.
    const Box parked = e2e::changedBounds(before, board, shelfBox(6));
    game.drag(parked.x + parked.w / 2, parked.y + parked.h / 2, c.over.x, c.over.y);
    const std::string said = waitForEnd(mark);
    EXPECT_NE(std::string::npos, said.find("Terminating failed drag and drop")) << game.logSince(mark);
    const Shot after = restingBoard();
    EXPECT_TRUE(onBoard(after)) << "still on the play screen: " << game.keep(after, "after-release");
    EXPECT_TRUE(looksSame(after, before, shelfBox(6)))
        << "the item is back on its shelf: " << game.keep(after, "shelf");
    EXPECT_TRUE(looksSame(after, before, PLAY_SLOT)) << "nothing was undone";
    EXPECT_TRUE(looksSame(after, before, PLAY_SCORE)) << "no undo charge";
    EXPECT_TRUE(looksSame(after, before, AROUND_FLOOR)) << "nothing follows the pointer";
    if (!onBoard(after)) {
      // Back to the game for the next case.
      game.click(MENU_RESUME.x, MENU_RESUME.y);
      waitForBoard(after);
    }
  }

  // Menu clicked for real, then Resume: the board as it was, nothing at the pointer.
  game.click(PLAY_MENU.x, PLAY_MENU.y);
  const Shot on_menu = game.waitForShot([&](const Shot& s) { return isPanel(s, MENU_GREETING); });
  ASSERT_TRUE(isPanel(on_menu, MENU_GREETING)) << game.keep(on_menu, "menu-again");
  game.click(MENU_RESUME.x, MENU_RESUME.y);
  waitForBoard(on_menu);
  const Shot resumed = restingBoard();
  EXPECT_TRUE(looksSame(resumed, before, shelfBox(6))) << game.keep(resumed, "resumed");
  EXPECT_TRUE(looksSame(resumed, before, PLAY_SLOT));
  EXPECT_TRUE(looksSame(resumed, before, AROUND_FLOOR)) << "no item stuck to the pointer";
}

TEST_F(Carry, AQuickFlickIsADropNeverAnItemGluedToThePointer) {
  struct Case {
    const char* what;
    std::vector<Point> via;  // motions between the press and the release point
    int shelf;
  } cases[] = {
      {"one motion", {}, 1},
      {"two motions", {{400, 70}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Shot before = restingBoard();
    const size_t mark = game.logSize();
    game.press(PLAY_SLOT_CENTRE.x, PLAY_SLOT_CENTRE.y);
    for (const Point& p : c.via) game.moveTo(p.x, p.y);
    game.release(shelfCentre(c.shelf).x, shelfCentre(c.shelf).y);
    const std::string said = waitForEnd(mark);
    EXPECT_NE(std::string::npos, said.find("Player dropped item on shelf " + std::to_string(c.shelf)))
        << "the flick is a drop; log:\n"
        << game.logSince(mark);
    const Shot after = restingBoard();
    EXPECT_FALSE(looksSame(after, before, shelfBox(c.shelf)))
        << "the item stands on the shelf: " << game.keep(after, "flick");
    EXPECT_TRUE(looksSame(after, before, AROUND_FLOOR)) << "nothing follows the pointer";
  }
}

TEST_F(Carry, LosingTheFocusWhileCarryingPutsTheItemBack) {
  const Shot before = restingBoard();
  const std::string root = [&] {
    std::istringstream info(e2e::run({"xwininfo", "-root"}, game.displayName()).output);
    for (std::string word; info >> word;) {
      if (word.rfind("0x", 0) == 0) return word;
    }
    return std::string();
  }();
  ASSERT_FALSE(root.empty());

  const size_t mark = game.logSize();
  game.press(PLAY_SLOT_CENTRE.x, PLAY_SLOT_CENTRE.y);
  for (int step = 1; step <= 6; ++step) game.moveTo(PLAY_SLOT_CENTRE.x + 30 * step, 200 + 10 * step);
  const Shot carrying = game.shot();
  EXPECT_FALSE(looksSame(carrying, before, PLAY_SLOT))
      << "the item has left the slot: " << game.keep(carrying, "carrying");

  // Another window takes the focus while the button is still down.
  e2e::run({"xdotool", "windowfocus", root}, game.displayName());
  GameSession::pause(400);
  game.moveTo(dollCentre(2).x, dollCentre(2).y);
  const Shot unfocused =
      game.waitForShot([&](const Shot& s) { return looksSame(s, before, PLAY_SLOT); }, 3000);
  EXPECT_TRUE(looksSame(unfocused, before, PLAY_SLOT))
      << "the item is back in the slot: " << game.keep(unfocused, "unfocused");
  EXPECT_NE(std::string::npos, game.logSince(mark).find("Terminating failed drag and drop"))
      << game.logSince(mark);

  // The release that follows drops nothing, and back in focus nothing is carried.
  const size_t released = game.logSize();
  game.release(dollCentre(2).x, dollCentre(2).y);
  e2e::run({"xdotool", "windowfocus", game.windowId()}, game.displayName());
  GameSession::pause(300);
  EXPECT_EQ(std::string::npos, game.logSince(released).find("Player dropped item"))
      << game.logSince(released);
  const Shot back = restingBoard();
  EXPECT_TRUE(looksSame(back, before, PLAY_SLOT)) << game.keep(back, "back");
  EXPECT_TRUE(looksSame(back, before, AROUND_FLOOR)) << "nothing follows the pointer";
  EXPECT_TRUE(looksSame(back, before, {190, 137, 564, 425})) << "no doll was dressed";
}

}  // namespace
