/*
 * Checks what the game screen shows and how it answers the application around it: its layout,
 * leaving and pausing, the Ctrl key, reset and hints. Each test gets a new window with no game
 * running and starts one if it needs it. Keys, focus changes and clicks go in through the window's
 * application handlers, and results are read from its getters or from the text it displays. Boards
 * are arranged by placing pieces directly, so that a test does not depend on what was dealt. One
 * hint test runs a Hint alone, without using the window.
 */
#include <algorithm>
#include <functional>

#include "BonusTag.h"
#include "GphRect.h"
#include "Hint.h"
#include "PlayTestSupport.h"
#include "TooltipManager.h"
#include "UiButton.h"
#include "UiIcon.h"
#include "UiTextBox.h"

namespace play_test {
namespace {

using Layout = PlayTest;

// The four texts are the score, the level, and the tens and units of the outfits still needed, so
// "1", "0" at the end reads as ten.
TEST_F(Layout, FreshScreenShowsScoreZeroLevelOneAndTenOutfitsWithAnEmptySlot) {
  EXPECT_EQ(displays(), (std::vector<std::string>{"0", "1", "1", "0"}));
  EXPECT_EQ(window->getCurrentItem(), nullptr);
  EXPECT_FALSE(window->isGameInProgress());
  EXPECT_EQ(window->getDolls().size(), 10u);
  EXPECT_EQ(window->getShelves().size(), 6u);
}

// Scene y grows upwards, so a top is larger than its bottom. Dolls 1 to 5 form the upper row and 6
// to 10 repeat the same columns below: doll 7 has i = 6, which gives left 306 and top 242.
TEST_F(Layout, DollsAndShelvesStandWhereTheBackgroundDrawsThem) {
  const double lefts[5] = {190, 306, 422, 538, 654};
  for (int i = 0; i < 10; ++i) {
    const Doll* d = doll(i + 1);
    EXPECT_EQ(d->getLeft(), lefts[i % 5]) << "doll " << i + 1;
    EXPECT_EQ(d->getRight(), lefts[i % 5] + 100);
    EXPECT_EQ(d->getTop(), i < 5 ? 463 : 242);
    EXPECT_EQ(d->getBottom(), i < 5 ? 259 : 38);
  }
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(shelf(n)->getId(), n);
    // Looking up each shelf by a point on it ties the drawn position to the one used for hits.
    EXPECT_EQ(window->findShelf(shelfX(n), shelfY()), shelf(n));
  }
  // The buttons are the only children, in the order hint, undo, menu.
  std::vector<int> ids;
  for (UiControl* child : window->getChildren()) ids.push_back(child->getControlId());
  EXPECT_EQ(ids, (std::vector<int>{2, 3, 4}));
}

TEST_F(Layout, OutfitDigitsSplitTheOutfitsStillNeeded) {
  struct Case {
    int remaining;
    const char* tens;
    const char* units;
  } cases[] = {{10, "1", "0"}, {7, "0", "7"}, {12, "1", "2"}, {0, "0", "0"}};
  startGame();
  for (const Case& c : cases) {
    window->setRemainingOutfits(c.remaining);
    // The text boxes are read after a render, which displays() does itself. Entries 2 and 3 are
    // the two outfit digits, so 7 must show as "0" and "7" with its leading zero.
    const std::vector<std::string> shown = displays();
    EXPECT_EQ(shown[2], c.tens) << c.remaining;
    EXPECT_EQ(shown[3], c.units) << c.remaining;
  }
}

TEST_F(Layout, StartingAGameDealsAnItemAndShowsTheFirstLevel) {
  startGame(TR_SKILL_MEDIUM);
  EXPECT_TRUE(window->isGameInProgress());
  EXPECT_NE(window->getCurrentItem(), nullptr);
  EXPECT_EQ(window->getLevel(), 1);
  EXPECT_EQ(window->getSkillLevel(), TR_SKILL_MEDIUM);
  // The window keeps a pointer to the caller's profile, so the profile has to outlive the game.
  EXPECT_EQ(window->getProfile(), &profile);
  EXPECT_GT(window->getRemainingOutfits(), 0);
  EXPECT_TRUE(window->getHintButton()->isEnabled());
}

TEST_F(Layout, EscapeDuringPlayLeavesTheScreenButKeepsTheGame) {
  startGame();
  window->appKeyPressed(27);
  EXPECT_EQ(app.closed, 1);
  EXPECT_TRUE(window->isGameInProgress());
  // The screen is entered again before the next keys, and the count staying at 1 shows that they
  // did not leave it.
  window->resume();
  // Other characters do nothing.
  window->appKeyPressed('q');
  window->appKeyPressed(13);
  EXPECT_EQ(app.closed, 1);
}

TEST_F(Layout, MenuButtonLeavesTheScreenLikeEscape) {
  startGame();
  clickButton(GameWindow::MENU_BUTTON_ID);
  EXPECT_EQ(app.closed, 1);
  EXPECT_TRUE(window->isGameInProgress());
  EXPECT_FALSE(window->getMenuButton()->isHighlighted());
}

TEST_F(Layout, ControlKeyIsTrackedAndOtherExtendedKeysAreIgnored) {
  window->appExtendedKeyPressed(STD_KEY_SHIFT);
  window->appExtendedKeyPressed(STD_KEY_F1);
  EXPECT_FALSE(window->isCtrlDown());
  window->appExtendedKeyPressed(STD_KEY_CTRL);
  EXPECT_TRUE(window->isCtrlDown());
  // Releasing a different key must not clear the flag; only Ctrl's own release does.
  window->appExtendedKeyReleased(STD_KEY_ALT);
  EXPECT_TRUE(window->isCtrlDown());
  window->appExtendedKeyReleased(STD_KEY_CTRL);
  EXPECT_FALSE(window->isCtrlDown());
}

TEST_F(Layout, ControlKeyHeldWhenTheScreenLosesTheKeyboardIsForgotten) {
  startGame();
  const struct {
    const char* what;
    // Each entry is one way of leaving the screen while Ctrl is still held, run in the middle of
    // the loop below.
    std::function<void()> leave;
  } cases[] = {
      {"focus lost", [&] { window->appDeactivated(); }},
      {"minimised", [&] { window->appMinimized(); }},
      {"Escape", [&] { window->appKeyPressed(27); }},
      {"menu button", [&] { clickButton(GameWindow::MENU_BUTTON_ID); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    window->appExtendedKeyPressed(STD_KEY_CTRL);
    ASSERT_TRUE(window->isCtrlDown());
    c.leave();
    // The release happened elsewhere: back on the screen a left press picks up.
    window->appActivated();
    EXPECT_FALSE(window->isCtrlDown());
    Item* item = window->getCurrentItem();
    ASSERT_NE(item, nullptr);
    // An item's x and y are its left and top edges, so 5 to the right and 5 down lands just inside
    // the corner.
    window->leftMouseButtonPressed(item->getX() + 5.0, item->getY() - 5.0);
    EXPECT_TRUE(window->isDragging());
    // The press above left a carry running. Resetting ends it and gives the next case a new game.
    window->reset();
    startGame();
  }
}

// Losing focus and being minimised both pause, and each is undone by its own counterpart.
TEST_F(Layout, PausingAndActivationFollowTheApplication) {
  startGame();
  window->appDeactivated();
  EXPECT_TRUE(window->isPaused());
  window->appActivated();
  EXPECT_FALSE(window->isPaused());
  window->appMinimized();
  EXPECT_TRUE(window->isPaused());
  window->appRestored();
  EXPECT_FALSE(window->isPaused());
}

TEST_F(Layout, ResetEmptiesTheBoardAndEveryEffect) {
  startGame();
  const int colour = outfitColour();
  putOnShelf(1, piece(TR_HAT, colour));
  // Doll 2 lacks only shoes, so the drag below completes its outfit and sends the clothes to be
  // bagged.
  dressAllButShoes(2, colour);
  putOnDoll(3, piece(TR_TOP, colour));
  offer(piece(TR_SHOES, colour));
  drag(window->getCurrentItem(), dollCentreX(doll(2)), dollCentreY(doll(2)));
  // The ASSERTs before the reset make sure that there are bagged clothes and tags to remove;
  // otherwise the empty checks at the end would pass without proving anything.
  ASSERT_FALSE(window->getBaggedClothing().empty());
  clickButton(GameWindow::UNDO_BUTTON_ID);  // leaves the penalty tag
  ASSERT_FALSE(window->getBonusTags().empty());
  // A score other than 0 is set so that the 0 after the reset shows a change.
  window->setScore(120);

  window->reset();
  EXPECT_FALSE(window->isGameInProgress());
  EXPECT_EQ(window->getScore(), 0);
  EXPECT_EQ(window->getLevel(), 1);
  EXPECT_EQ(window->getRemainingOutfits(), 10);
  EXPECT_EQ(window->getCurrentItemIndex(), -1);
  EXPECT_EQ(window->getProfile(), nullptr);
  for (int n = 1; n <= 6; ++n) EXPECT_FALSE(shelf(n)->containsItem());
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(doll(n)->getColorCount(), 0);
  EXPECT_TRUE(window->getBaggedClothing().empty());
  EXPECT_TRUE(window->getBonusTags().empty());
  EXPECT_EQ(window->getSavedState(), nullptr);
}

TEST_F(Layout, ResetWhileCarryingAShelfItemEndsTheCarry) {
  startGame();
  Item* shelved = putOnShelf(1, piece(TR_HAT, outfitColour()));
  press(centreX(shelved), centreY(shelved));
  move(400, 300);
  ASSERT_TRUE(window->isDragging());
  window->reset();
  // The shelved piece goes with the reset, so from here on the test asks the window and does not
  // touch its pointer.
  EXPECT_FALSE(window->isDragging());
  EXPECT_EQ(window->getDraggedItem(), nullptr);
  // Later moves and releases on the emptied screen touch nothing.
  startGame();
  for (int i = 0; i < 5; ++i) move(300, 300);
  release(300, 300);
  EXPECT_FALSE(window->isDragging());
}

// ---------------------------------------------------------------------------
// Hints

TEST_F(Layout, HintPointsUnderAUsableItemAndASecondClickChangesNothing) {
  startGame();
  Item* current = window->getCurrentItem();
  ASSERT_NE(current, nullptr);
  clickButton(GameWindow::HINT_BUTTON_ID);
  const Hint* hint = window->getHint();
  ASSERT_NE(hint, nullptr);
  // Only the slot item can be used on an empty board.
  EXPECT_DOUBLE_EQ(hint->getX(), current->getX() + current->getHalfWidth() - Hint::WIDTH / 2.0);
  // Across, the hint is centred on its item; its height is the same constant for whichever item it
  // points at.
  EXPECT_DOUBLE_EQ(hint->getY(), Hint::TOP_Y);
  clickButton(GameWindow::HINT_BUTTON_ID);
  EXPECT_EQ(window->getHint(), hint);
  // It bobs for 2 s, keeping the screen drawing, and goes.
  frames(1900, 100);
  EXPECT_EQ(window->getHint(), hint);
  EXPECT_EQ(window->millisecondsUntilChange(), 0u);
  // The first 1900 ms ran as 19 steps and this twentieth reaches 2000. The time counts from the
  // first click, so the second click did not extend it.
  frames(100, 100);
  EXPECT_EQ(window->getHint(), nullptr);
}

TEST_F(Layout, HintChoosesAmongUsableShelfItems) {
  startGame();
  const int colour = outfitColour();
  for (int n = 1; n <= 6; ++n) putOnShelf(n, piece(TR_HAT, colour));
  // Every doll wears a hat: the shelved hats are of no use, the shoes on
  // shelf 4 are.
  for (int n = 1; n <= 10; ++n) putOnDoll(n, piece(TR_HAT, colour));
  // The hat has to leave shelf 4 before the shoes can take its place.
  shelf(4)->clear(true);
  Item* shoes = putOnShelf(4, piece(TR_SHOES, colour));
  // A hat is offered as well, so the slot item is as useless as the shelved ones and the shoes are
  // the single right answer.
  offer(piece(TR_HAT, colour));
  clickButton(GameWindow::HINT_BUTTON_ID);
  ASSERT_NE(window->getHint(), nullptr);
  EXPECT_DOUBLE_EQ(window->getHint()->getX(), shoes->getX() + shoes->getHalfWidth() - Hint::WIDTH / 2.0);
}

TEST_F(Layout, HintShowsNothingWhenNoItemCanBeUsed) {
  startGame();
  const int colour = outfitColour();
  for (int n = 1; n <= 10; ++n) putOnDoll(n, piece(TR_HAT, colour));
  // Full shelves matter as much as the dolls' hats: an empty one would be a place to put the
  // offered item.
  for (int n = 1; n <= 6; ++n) putOnShelf(n, piece(TR_HAT, colour));
  offer(piece(TR_HAT, colour));
  clickButton(GameWindow::HINT_BUTTON_ID);
  EXPECT_EQ(window->getHint(), nullptr);
}

TEST_F(Layout, HintBobsTowardsTheItemFourTimesPulsingAndEndsBackInPlace) {
  Hint hint("hint.png", 0, 0, 100.0, Hint::TOP_Y, Hint::WIDTH, Hint::HEIGHT);
  ASSERT_NE(hint.getGraphic(), nullptr);
  // The resting height is read before the first refresh, since later rises are measured from it.
  const double rest = hint.getGraphic()->getLocation().getY();
  int tops = 0;
  double highest = 0.0, dimmest = 1.0;
  double last_rise = 0.0;
  bool rising = true;
  for (int t = 20; t <= Hint::SHOW_MS; t += 20) {
    hint.refresh(20, 0.02);
    const double rise = hint.getGraphic()->getLocation().getY() - rest;
    EXPECT_NEAR(rise, hint.getRise(), 1e-9);
    EXPECT_GE(rise, -1e-9) << "never below its place, at " << t << " ms";
    // A top is counted at the first fall after a rise. For rises of 5, 10, 8 and 6 the count goes
    // up at 8, and 6 adds nothing because rising is already false.
    if (rising && rise < last_rise) ++tops;
    rising = rise >= last_rise;
    last_rise = rise;
    highest = std::max(highest, rise);
    // The finished frame is left out so that only frames in which the hint still shows count
    // towards the pulse.
    if (!hint.isDone()) dimmest = std::min(dimmest, static_cast<double>(hint.getGraphic()->getAlpha()));
    EXPECT_EQ(hint.isDone(), t >= Hint::SHOW_MS) << t << " ms";
  }
  EXPECT_EQ(tops, 4) << "four bobs in two seconds";
  // Samples 20 ms apart can miss the exact peak, hence the half-pixel tolerance.
  EXPECT_NEAR(highest, Hint::BOB_PX, 0.5);
  EXPECT_LT(dimmest, 0.8) << "it pulses";
  EXPECT_NEAR(hint.getGraphic()->getLocation().getY(), rest, 1e-9) << "done, back in place";
  // The sprite itself never moved.
  EXPECT_DOUBLE_EQ(hint.getY(), Hint::TOP_Y);
}

}  // namespace
}  // namespace play_test
