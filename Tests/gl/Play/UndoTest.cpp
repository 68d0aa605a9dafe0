/*
 * Plays short scenes on a started board and checks that the undo button takes back the last move.
 * A drag saves a snapshot in the window, and a click on undo brings back the board, the offered
 * item and the score from it, less 100 points. The tests set score and clothing before the drag,
 * because the snapshot is compared with what stood there at that moment. Several follow the queued
 * item index, which holds the item dealt after an undone slot move until it is offered again, and
 * is -1 when nothing waits.
 */
#include <algorithm>

#include "BonusTag.h"
#include "GameState.h"
#include "PlayTestSupport.h"
#include "UiButton.h"

namespace play_test {
namespace {

class Undo : public PlayTest {
 protected:
  // The base fixture comes first, then the game, and the colour is read once a game is running.
  void SetUp() override {
    PlayTest::SetUp();
    startGame();
    colour = outfitColour();
  }
  void undo() { clickButton(GameWindow::UNDO_BUTTON_ID); }
  // The only tag left is the -100 one near the undo button.
  void expectOnlyPenaltyTag() {
    // The ASSERT leaves this helper before front() could be called on an empty list. It ends only
    // the helper, so the calling test goes on.
    ASSERT_EQ(window->getBonusTags().size(), 1u);
    EXPECT_DOUBLE_EQ(window->getBonusTags().front()->getX(), 75.0);
    EXPECT_DOUBLE_EQ(window->getBonusTags().front()->getY(), 100.0);
  }
  // Shared by the pieces a test picks, so that they match as one outfit. It is 0 until SetUp fills
  // it.
  int colour = 0;
};

// The charge stops at zero: 60 less 100 gives 0, not -40, while 250 gives 150. The rounds share
// one board, which works because the undo empties shelf 1 again before the next drop on it.
TEST_F(Undo, ChargesAHundredPointsButNeverGoesBelowZero) {
  const struct {
    int score;
    int after;
  } cases[] = {{60, 0}, {100, 0}, {250, 150}};
  for (const auto& c : cases) {
    window->setScore(c.score);
    offer(piece(TR_HAT, colour));
    drag(window->getCurrentItem(), shelfX(1), shelfY());
    ASSERT_NE(window->getSavedState(), nullptr);
    EXPECT_TRUE(window->getUndoButton()->isEnabled());
    undo();
    EXPECT_EQ(window->getScore(), c.after) << c.score;
    EXPECT_FALSE(shelf(1)->containsItem());
    expectOnlyPenaltyTag();
  }
}

TEST_F(Undo, OutfitIsTakenBackWithItsFlyingPiecesAndTags) {
  // The shoes are the missing fourth piece, so dropping them completes the outfit and sends four
  // pieces flying with one bonus tag. The score of 250 and the run of one outfit are set before
  // that drop, as the values the undo must bring back.
  dressAllButShoes(2, colour);
  window->setScore(250);
  window->setConsecutiveCompletedOutfits(1);
  offer(piece(TR_SHOES, colour));
  drag(window->getCurrentItem(), dollCentreX(doll(2)), dollCentreY(doll(2)));
  ASSERT_EQ(window->getBaggedClothing().size(), 4u);
  ASSERT_EQ(window->getBonusTags().size(), 1u);
  // Some pieces land and score, others still fly.
  for (int i = 0; i < 1000 && window->getScore() == 250; ++i) window->refresh(20);
  // The two checks pin the moment between the first landing and the last, so the undo has both
  // points already added and pieces still in the air to take back. The loop above gives up after
  // 1000 steps, so a score that never moves fails here instead of hanging.
  ASSERT_GT(window->getScore(), 250);
  ASSERT_FALSE(window->getBaggedClothing().empty());

  undo();
  EXPECT_EQ(window->getScore(), 150) << "the score before the drop, less 100";
  EXPECT_TRUE(window->getBaggedClothing().empty());
  expectOnlyPenaltyTag();
  EXPECT_NE(doll(2)->getClothing(TR_HAT), nullptr);
  EXPECT_NE(doll(2)->getClothing(TR_BOTTOM), nullptr);
  // The shoes were the dropped piece, so they alone leave the doll; the clothes put on earlier
  // stay.
  EXPECT_EQ(doll(2)->getClothing(TR_SHOES), nullptr);
  EXPECT_EQ(window->getRemainingOutfits(), 10);
  EXPECT_EQ(window->getConsecutiveCompletedOutfits(), 1);
}

TEST_F(Undo, ShelfItemGoesBackToItsShelfAndTheSlotKeepsItsItem) {
  Item* hat = putOnShelf(2, piece(TR_HAT, colour));
  const double x = hat->getX(), y = hat->getY();
  const int offered = window->getCurrentItemIndex();
  drag(hat, dollCentreX(doll(1)), dollCentreY(doll(1)));
  ASSERT_FALSE(shelf(2)->containsItem());
  undo();
  Item* back = shelf(2)->getItem();
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->isShelved());
  // The snapshot keeps the start of the drag in whole numbers, so a hat lifted at 123.7 would come
  // back at 123. That is why the old position is cut to int before comparing.
  EXPECT_DOUBLE_EQ(back->getX(), static_cast<int>(x));
  EXPECT_DOUBLE_EQ(back->getY(), static_cast<int>(y));
  EXPECT_EQ(doll(1)->getColorCount(), 0);
  // A move from a shelf does not use up the slot, so the same item is still offered and nothing is
  // queued.
  EXPECT_EQ(window->getCurrentItemIndex(), offered);
  EXPECT_EQ(window->getQueuedItemIndex(), -1);
}

TEST_F(Undo, SlotItemComesBackAndTheItemDealtAfterItIsOfferedNext) {
  Item* used = piece(TR_HAT, colour);
  offer(used);
  const int used_index = window->getCurrentItemIndex();
  drag(used, dollCentreX(doll(1)), dollCentreY(doll(1)));
  // The drop has already dealt a new item into the slot. The undo needs the slot for the used
  // item, so this index has to wait in the queue.
  const int dealt = window->getCurrentItemIndex();
  undo();
  EXPECT_EQ(window->getCurrentItemIndex(), used_index);
  EXPECT_EQ(window->getQueuedItemIndex(), dealt);
  EXPECT_EQ(doll(1)->getColorCount(), 0);
  // The restored item is used again; then the queued one is offered.
  drag(used, shelfX(3), shelfY());
  EXPECT_EQ(window->getCurrentItemIndex(), dealt);
  EXPECT_EQ(window->getQueuedItemIndex(), -1);
}

TEST_F(Undo, ItemHeldBackByAnUndoIsForgottenWhenTheLevelEnds) {
  // Undo a slot move, then finish the level's last outfit from a shelf.
  window->setRemainingOutfits(1);
  offer(piece(TR_TOP, colour));
  drag(window->getCurrentItem(), shelfX(1), shelfY());
  undo();
  // Without a queued item here the later check for -1 would prove nothing. The outfit is then
  // finished from a shelf, since a slot move would take the item out of the queue before the level
  // ends.
  ASSERT_GE(window->getQueuedItemIndex(), 0);
  dressAllButShoes(3, colour);
  Item* shoes = putOnShelf(2, piece(TR_SHOES, colour));
  drag(shoes, dollCentreX(doll(3)), dollCentreY(doll(3)));
  ASSERT_EQ(window->getRemainingOutfits(), 0);
  for (int i = 0; i < 1000 && window->getLevel() == 1; ++i) window->refresh(20);
  ASSERT_EQ(window->getLevel(), 2);
  // Its number belonged to the old level's items: the next slot move deals.
  EXPECT_EQ(window->getQueuedItemIndex(), -1);
  drag(window->getCurrentItem(), shelfX(4), shelfY());
  EXPECT_NE(window->getCurrentItem(), nullptr);
}

TEST_F(Undo, ReloadedCatalogDealsTheLevelAgainAndDropsOldNumbers) {
  offer(piece(TR_HAT, colour));
  drag(window->getCurrentItem(), shelfX(1), shelfY());
  undo();
  // This second slot move leaves a fresh snapshot behind, so the reload has one to drop.
  drag(window->getCurrentItem(), shelfX(2), shelfY());
  ASSERT_NE(window->getSavedState(), nullptr);
  window->reloadWardrobe();
  Item* offered = window->getCurrentItem();
  ASSERT_NE(offered, nullptr) << "the slot is not left empty";
  // The offered pointer is looked up in the catalog fetched after the reload, which shows that it
  // does not point at an item of the old one.
  const auto& catalog = wardrobe()->getItems();
  EXPECT_NE(std::find(catalog.begin(), catalog.end(), offered), catalog.end())
      << "an item of the new catalog";
  EXPECT_EQ(window->getQueuedItemIndex(), -1);
  EXPECT_EQ(window->getSavedState(), nullptr);
  EXPECT_EQ(window->getRemainingOutfits(), 10);
  EXPECT_TRUE(shelf(2)->containsItem()) << "the board stays";

  // Without a game nothing is dealt.
  window->reset();
  window->reloadWardrobe();
  EXPECT_EQ(window->getCurrentItem(), nullptr);
}

TEST_F(Undo, SecondUndoInARowDoesNothingAndCostsNothing) {
  window->setScore(500);
  offer(piece(TR_HAT, colour));
  drag(window->getCurrentItem(), shelfX(1), shelfY());
  undo();
  ASSERT_EQ(window->getScore(), 400);
  // Shelf 4 is filled between the two presses. A second undo that restored the old board would
  // empty it, and one that charged again would leave 300 points or a second tag.
  putOnShelf(4, piece(TR_TOP, colour));
  undo();
  EXPECT_EQ(window->getScore(), 400);
  EXPECT_EQ(window->getBonusTags().size(), 1u);
  EXPECT_TRUE(shelf(4)->containsItem());
}

TEST_F(Undo, UndoWhileCarryingEndsTheCarryFirst) {
  Item* hat = putOnShelf(2, piece(TR_HAT, colour));
  offer(piece(TR_TOP, colour));
  // This finished move is the one the undo takes back. The carry that follows has not been
  // dropped, so it is only broken off.
  drag(window->getCurrentItem(), shelfX(5), shelfY());
  // Carry the shelved hat, then press undo with it in hand.
  const double x = hat->getX(), y = hat->getY();
  press(centreX(hat), centreY(hat));
  for (int i = 0; i < 5; ++i) move(400.0, 300.0);
  ASSERT_TRUE(window->isDragging());
  undo();
  EXPECT_FALSE(window->isDragging());
  EXPECT_EQ(window->getDraggedItem(), nullptr);
  EXPECT_FALSE(shelf(5)->containsItem()) << "the earlier move is undone";
  Item* back = shelf(2)->getItem();
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->isShelved());
  // The hat returns to its exact place, without the cut to whole numbers seen after an undone
  // shelf move.
  EXPECT_DOUBLE_EQ(back->getX(), x);
  EXPECT_DOUBLE_EQ(back->getY(), y);
  // The next release drops nothing.
  release(dollCentreX(doll(1)), dollCentreY(doll(1)));
  EXPECT_EQ(doll(1)->getColorCount(), 0);
}

TEST_F(Undo, SnapshotCountsFlyingPointsAndDragStart) {
  dressAllButShoes(3, colour);
  offer(piece(TR_SHOES, colour));
  drag(window->getCurrentItem(), dollCentreX(doll(3)), dollCentreY(doll(3)));
  int flying = 0;
  for (Clothing* piece_in_bag : window->getBaggedClothing()) flying += piece_in_bag->getPoints();
  // Set while the four pieces are still flying, since no refresh has run. The snapshot must add
  // their points to the 40: pieces worth 200 together would give 240, so an undo of the next move
  // does not lose them.
  window->setScore(40);
  Item* slot = window->getCurrentItem();
  const double x = slot->getX(), y = slot->getY();
  drag(slot, shelfX(6), shelfY());
  const GameState* state = window->getSavedState();
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->getScore(), 40 + flying);
  EXPECT_EQ(state->getDragStartX(), static_cast<int>(x));
  EXPECT_EQ(state->getDragStartY(), static_cast<int>(y));
  EXPECT_EQ(state->getDolls().size(), 10u);
  EXPECT_EQ(state->getShelves().size(), 6u);
}

}  // namespace
}  // namespace play_test
