/*
 * Plays mouse gestures on a running game and checks what each drop does to shelves, dolls, the
 * offered item, the score and the undo state. A test places items with the base fixture's helpers,
 * notes where the item lies, drags it and then reads the window and the log. The log is read from
 * a mark, which has to be set before the gesture whose lines are wanted. Tests that loop over
 * cases restart the game first in each round, so items, positions and the mark must be taken after
 * that restart.
 */
#include <algorithm>
#include <utility>

#include "Bleach.h"
#include "CreditCard.h"
#include "GameState.h"
#include "GiftBox.h"
#include "Jukebox.h"
#include "PlayTestSupport.h"
#include "Scissors.h"
#include "SndSoundEffect.h"
#include "Splash.h"
#include "TooltipManager.h"

namespace play_test {
namespace {

class DragDrop : public EveryPowerUpTest {
 protected:
  void SetUp() override {
    EveryPowerUpTest::SetUp();
    // Set after the base class has started the game, so that its start-up lines are not taken for
    // the result of a drag.
    mark = logText().size();
  }

  // A copy of a catalog piece whose only colour is one no item in play has.
  Clothing* foreignPiece(tr_clothing_type kind) {
    // Only the clone is recoloured; the catalog piece stays as it was. The caller owns the result
    // until it hands it to a doll.
    Clothing* copy = static_cast<Clothing*>(piece(kind, colour)->clone());
    copy->removeColor(static_cast<tr_color_type>(colour));
    copy->addColor(foreignColour());
    return copy;
  }
  // Returns the first colour that is neither worn by an item in play nor neutral. If there is
  // none, the test is marked as failed, and the fixed colour at the end only gives the function
  // something to return.
  tr_color_type foreignColour() const {
    for (int c = 0; c < TR_COLOR_COUNT; ++c) {
      bool used = false;
      for (const auto& entry : wardrobe()->getItemsInPlay()) {
        // Power-ups are in the same list; for them the cast gives null and they count as having no
        // colour.
        Clothing* clothing = dynamic_cast<Clothing*>(entry.second);
        used = used || (clothing != nullptr && clothing->hasColor(static_cast<tr_color_type>(c)));
      }
      if (!used && !isNeutralColor(c)) return static_cast<tr_color_type>(c);
    }
    ADD_FAILURE() << "every colour is in play";
    return TR_COLOR_17;
  }
  // A coloured piece in play that has a white version.
  Clothing* bleachable() {
    for (const auto& entry : wardrobe()->getItemsInPlay()) {
      Clothing* clothing = dynamic_cast<Clothing*>(entry.second);
      if (clothing == nullptr || clothing->hasColor(TR_COLOR_WHITE)) continue;
      // The white piece is made only to learn whether one exists, and is deleted straight away.
      // The piece returned is the one in play, not a copy, so callers must not delete it.
      Clothing* white = wardrobe()->bleachItem(clothing);
      delete white;
      if (white != nullptr) return clothing;
    }
    return nullptr;
  }
  // A piece of a line the catalog does not know: it has no white version.
  Clothing* unbleachablePiece(tr_clothing_type kind) {
    // Everything but the name is taken from a real piece, so the picture loads and the piece fits
    // like any other. The new object starts without colours, and the caller has to pass it on to a
    // shelf or doll.
    const Clothing* model = piece(kind, colour);
    Clothing* odd = new Clothing("No such line", model->getImageName(), model->getIndex(), kind,
                                 model->getPoints(), model->getXOffset(), model->getYOffset(), 0, 0, 0, 0,
                                 model->getFullWidth(), model->getFullHeight());
    odd->addColor(static_cast<tr_color_type>(colour));
    return odd;
  }
  std::string log() const { return logSince(mark); }
  // Gives an empty string while no voice-over has been chosen, so a test can check for silence
  // without handling null.
  std::string voice() const {
    const SndSoundEffect* effect = window->getJukebox()->getVoiceover();
    return effect != nullptr ? effect->getFilename() : "";
  }
  // The item went back where it was picked up, shelved, and nothing moved.
  void expectReturned(Item* item, double x, double y) {
    // x and y must be read before the press, because carrying changes them.
    EXPECT_FALSE(window->isDragging());
    EXPECT_DOUBLE_EQ(item->getX(), x);
    EXPECT_DOUBLE_EQ(item->getY(), y);
    EXPECT_TRUE(item->isShelved());
    EXPECT_NE(log().find("Terminating failed drag and drop"), std::string::npos);
    // A failed move must not create an undo state. This check holds only while no earlier move of
    // the same game has succeeded.
    EXPECT_EQ(window->getSavedState(), nullptr);
  }

  // Length of the log at the start of the stretch under test; log() returns what came later.
  size_t mark = 0;
};

// The tremble has five moves but ends only (3, 2) from the press, about 3.6 pixels, and must count
// as a click. The last case has no move at all, yet its release 168 pixels to the right must drop
// the item on shelf 3. Counting the moves would get both wrong.
TEST_F(DragDrop, TheDistanceFromThePressNotTheNumberOfMovesTellsADropFromAClick) {
  // Offsets from the press, in world pixels, of the moves and of the release.
  struct Case {
    const char* what;
    std::vector<std::pair<double, double>> moves;
    std::pair<double, double> release;
    bool dropped;  // onto shelf 3, else back on shelf 1
  } cases[] = {
      {"a click without moving", {}, {0, 0}, false},
      {"a tremble of a few pixels", {{2, 1}, {3, -2}, {-1, 3}, {2, 2}, {1, 0}}, {3, 2}, false},
      {"a flick with one motion", {{0, 0}}, {168, 0}, true},
      {"a flick with two motions", {{80, 0}, {168, 0}}, {168, 0}, true},
      {"a release far away without any motion", {}, {168, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restartWithEveryPowerUp();
    Item* item = putOnShelf(1, piece(TR_HAT, colour));
    // The item's corner and the point of the press are different places: the first is where the
    // item must return to, the second is what the offsets are added to.
    const double x = item->getX(), y = item->getY();
    const double from_x = shelfX(1), from_y = shelfY();
    mark = logText().size();
    press(from_x, from_y);
    EXPECT_TRUE(window->isDragging());
    EXPECT_EQ(window->getDraggedItem(), item);
    EXPECT_EQ(window->getDragSourceShelf(), shelf(1));
    EXPECT_FALSE(item->isShelved());
    for (const auto& step : c.moves) move(from_x + step.first, from_y + step.second);
    release(from_x + c.release.first, from_y + c.release.second);
    EXPECT_FALSE(window->isDragging()) << "a release always ends the carry";
    EXPECT_EQ(window->getDraggedItem(), nullptr);
    if (c.dropped) {
      EXPECT_EQ(shelf(3)->getItem(), item);
      EXPECT_FALSE(shelf(1)->containsItem());
    } else {
      expectReturned(item, x, y);
      EXPECT_EQ(shelf(1)->getItem(), item);
      EXPECT_NE(log().find("Player let go where the item was picked up"), std::string::npos);
    }
    EXPECT_NE(log().find("Player clicked on item on shelf 1... starting drag"), std::string::npos);
  }
}

// The first three events must end the carry by themselves. When the release never arrives, nothing
// can tell until the button goes down again, so there the next press has to put the item back.
TEST_F(DragDrop, NoSequenceOfEventsLeavesAnItemCarriedWithoutTheButton) {
  // What happens between picking up (and moving away) and the next press.
  struct Case {
    const char* what;
    std::function<void()> happen;
  } cases[] = {
      {"the window loses the focus", [&] { window->appDeactivated(); }},
      {"the window is minimised", [&] { window->appMinimized(); }},
      {"Escape leaves the screen", [&] { window->appKeyPressed(27); }},
      {"the release never arrives", [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restartWithEveryPowerUp();
    Item* item = putOnShelf(1, piece(TR_HAT, colour));
    const double x = item->getX(), y = item->getY();
    press(shelfX(1), shelfY());
    move(400.0, 300.0);
    ASSERT_TRUE(window->isDragging());
    // Set after the pick-up, so the line about the ended drag can come only from the event or from
    // the press that follows.
    mark = logText().size();
    c.happen();
    // Brings the window back in every case, so that the next press reaches an active screen
    // whatever happened before.
    window->appActivated();
    window->appRestored();
    // The case is recognised by its text, so a change to the wording in the table must be made
    // here as well.
    if (std::string(c.what) != "the release never arrives") {
      EXPECT_FALSE(window->isDragging());
      expectReturned(item, x, y);
    }
    // The next press on an empty spot carries nothing, and its release drops nothing.
    press(150.0, 300.0);
    EXPECT_FALSE(window->isDragging());
    expectReturned(item, x, y);
    release(150.0, 300.0);
    EXPECT_EQ(shelf(1)->getItem(), item);
    EXPECT_TRUE(window->getFallingItems().empty());
  }
}

// The grab point is 5 to the right of the item's corner and 7 below it, and that offset is kept:
// with the mouse at (400, 300) the corner is at 400 - 5 = 395 and 300 + 7 = 307.
TEST_F(DragDrop, CarriedItemFollowsTheMouseByItsGrabPoint) {
  Item* item = window->getCurrentItem();
  const double grab_x = item->getX() + 5.0, grab_y = item->getY() - 7.0;
  press(grab_x, grab_y);
  move(400.0, 300.0);
  EXPECT_DOUBLE_EQ(item->getX(), 395.0);
  EXPECT_DOUBLE_EQ(item->getY(), 307.0);
  EXPECT_EQ(window->getDragMoves(), 1);
  // While carrying no tooltip shows.
  rightPress(dollCentreX(doll(1)), dollCentreY(doll(1)));
  EXPECT_EQ(window->getDraggedItem(), item);
  EXPECT_TRUE(window->getTooltips()->getColors().empty());
  EXPECT_NE(log().find("Player clicked on random item... starting drag"), std::string::npos);
  EXPECT_NE(log().find("=============================================="), std::string::npos);
}

// The offered item is the catalog's own object, so the shelf gets a clone and the original goes
// back to its slot, shelved again. Using a shelf also ends a run of completed outfits; the run is
// set to 3 beforehand so that the reset to 0 can be seen. The successful move leaves an undo state
// and earns no points.
TEST_F(DragDrop, SlotItemOnAnEmptyShelfLeavesACopyAndDealsTheNextItem) {
  Item* offered = piece(TR_HAT, colour);
  offer(offered);
  const double x = offered->getX(), y = offered->getY();
  window->setConsecutiveCompletedOutfits(3);
  drag(offered, shelfX(2), shelfY());
  Item* shelved = shelf(2)->getItem();
  ASSERT_NE(shelved, nullptr);
  EXPECT_NE(shelved, offered);
  EXPECT_TRUE(shelved->matches(offered->getImageName(), offered->getIndex()));
  EXPECT_TRUE(shelved->isShelved());
  EXPECT_DOUBLE_EQ(offered->getX(), x);
  EXPECT_DOUBLE_EQ(offered->getY(), y);
  EXPECT_TRUE(offered->isShelved());
  EXPECT_NE(window->getCurrentItem(), nullptr);
  EXPECT_EQ(window->getConsecutiveCompletedOutfits(), 0);
  EXPECT_EQ(window->getScore(), 0);
  EXPECT_NE(window->getSavedState(), nullptr);
  EXPECT_NE(log().find("Player dropped item on shelf 2"), std::string::npos);
  EXPECT_NE(log().find("Shelf is empty"), std::string::npos);
  EXPECT_NE(log().find("New item: cloning it and adding to shelf"), std::string::npos);
  EXPECT_NE(log().find("Reset original wardrobe item"), std::string::npos);
}

// An item already on a shelf is moved, not cloned: the same pointer turns up on shelf 5. The
// offered item was not used, so no new one is dealt.
TEST_F(DragDrop, ShelfItemMovesItselfToAnotherShelfAndKeepsTheSlot) {
  Item* item = putOnShelf(1, piece(TR_HAT, colour));
  const int offered = window->getCurrentItemIndex();
  drag(item, shelfX(5), shelfY());
  EXPECT_EQ(shelf(5)->getItem(), item);
  EXPECT_FALSE(shelf(1)->containsItem());
  EXPECT_EQ(window->getCurrentItemIndex(), offered);
  EXPECT_NE(log().find("Existing item: adding to shelf as-is"), std::string::npos);
  EXPECT_NE(log().find("Removing item from original shelf 1"), std::string::npos);
}

// Every pair must be refused as a full shelf, leaving both items where they were. The set-up is a
// function because the items have to be placed on the board made by the restart inside the loop,
// not when the table is built.
TEST_F(DragDrop, RefusedShelfDropsPutTheItemBack) {
  struct Case {
    const char* what;
    std::function<Item*()> carried;  // the item to drag (already placed)
    int target_shelf;
  } cases[] = {
      {"clothing on a full shelf",
       [&] {
         putOnShelf(4, piece(TR_TOP, colour));
         return putOnShelf(1, piece(TR_HAT, colour));
       },
       4},
      {"a shelved item on its own shelf", [&] { return putOnShelf(1, piece(TR_HAT, colour)); }, 1},
      {"bleach over scissors",
       [&] {
         putOnShelf(4, powerUp<Scissors>());
         return putOnShelf(1, powerUp<Bleach>());
       },
       4},
      {"bleach over a piece without a white version",
       [&] {
         shelf(4)->addItem(unbleachablePiece(TR_TOP));
         return putOnShelf(1, powerUp<Bleach>());
       },
       4},
      {"a gift box on a full shelf",
       [&] {
         putOnShelf(4, piece(TR_TOP, colour));
         return putOnShelf(1, powerUp<GiftBox>());
       },
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restartWithEveryPowerUp();
    Item* item = c.carried();
    // Read after the set-up has filled the shelf. In the own-shelf case this is the dragged item
    // itself, which must still be there afterwards.
    Item* target_item = shelf(c.target_shelf)->getItem();
    const double x = item->getX(), y = item->getY();
    mark = logText().size();
    drag(item, shelfX(c.target_shelf), shelfY());
    EXPECT_NE(log().find("Shelf is full"), std::string::npos);
    expectReturned(item, x, y);
    EXPECT_EQ(shelf(c.target_shelf)->getItem(), target_item);
    // Only the case with "white" in its text expects the bleach message, which names the line that
    // could not be found.
    if (std::string(c.what).find("white") != std::string::npos) {
      EXPECT_NE(log().find("Failed to bleach item: No such line"), std::string::npos);
    }
  }
}

// Their corner is let go where it started. The drop is still handled as one of scissors, but they
// do not cut themselves and are not used up.
TEST_F(DragDrop, ScissorsOnTheirOwnShelfFail) {
  Item* scissors = putOnShelf(2, powerUp<Scissors>());
  const double x = scissors->getX(), y = scissors->getY();
  dragCornerTo(scissors, x, y);
  EXPECT_NE(log().find("Dropped item is scissors"), std::string::npos);
  expectReturned(scissors, x, y);
  EXPECT_EQ(shelf(2)->getItem(), scissors);
}

// The shelf gives the cut item itself to the falling list, hence the same pointer in both places.
// Scissors offered in the slot are not consumed: they go back to their place and another item is
// offered.
TEST_F(DragDrop, SlotScissorsCutAShelvedBleachAway) {
  Item* bleach = putOnShelf(3, powerUp<Bleach>());
  Item* scissors = powerUp<Scissors>();
  offer(scissors);
  const double x = scissors->getX(), y = scissors->getY();
  // The scissors' own corner is what lands on the shelf.
  dragCornerTo(scissors, shelfX(3) - 10.0, shelfY() + 10.0);
  EXPECT_NE(log().find("Adjusting drop coordinates for scissors"), std::string::npos);
  EXPECT_FALSE(shelf(3)->containsItem());
  ASSERT_EQ(window->getFallingItems().size(), 1u);
  EXPECT_EQ(window->getFallingItems().front(), bleach);
  EXPECT_TRUE(bleach->isFalling());
  EXPECT_DOUBLE_EQ(scissors->getX(), x);
  EXPECT_DOUBLE_EQ(scissors->getY(), y);
  EXPECT_NE(window->getCurrentItem(), scissors) << "a new item is offered";
  // The cut item falls off the screen and is gone.
  frames(3000);
  // The window has dropped the fallen bleach by now, so its pointer must not be used after this
  // point.
  EXPECT_TRUE(window->getFallingItems().empty());
}

// Scissors from a shelf, unlike those from the slot, disappear with the cut. Both shelves end up
// empty, and only the cut top falls.
TEST_F(DragDrop, ShelvedScissorsAreUsedUpWhenTheyCut) {
  putOnShelf(3, piece(TR_TOP, colour));
  Item* scissors = putOnShelf(1, powerUp<Scissors>());
  dragCornerTo(scissors, shelfX(3) - 10.0, shelfY() + 10.0);
  EXPECT_FALSE(shelf(1)->containsItem());
  EXPECT_FALSE(shelf(3)->containsItem());
  EXPECT_EQ(window->getFallingItems().size(), 1u);
}

// The shelf holds a copy of the piece, so the catalog's coloured one can still be read after
// bleaching. The white piece keeps the name and has white as its only colour. The run of completed
// outfits goes from 2 to 0, as with any other use of a shelf.
TEST_F(DragDrop, BleachOnAShelvedPieceMakesItWhiteWithASplash) {
  Clothing* coloured = bleachable();
  ASSERT_NE(coloured, nullptr);
  putOnShelf(4, coloured);
  offer(powerUp<Bleach>());
  window->setConsecutiveCompletedOutfits(2);
  drag(window->getCurrentItem(), shelfX(4), shelfY());
  Clothing* white = dynamic_cast<Clothing*>(shelf(4)->getItem());
  ASSERT_NE(white, nullptr);
  EXPECT_EQ(white->getName(), coloured->getName());
  EXPECT_EQ(white->getColors(), std::list<tr_color_type>{TR_COLOR_WHITE});
  EXPECT_EQ(window->getSplashes().size(), 1u);
  EXPECT_EQ(window->getConsecutiveCompletedOutfits(), 0);
  EXPECT_NE(log().find("Dropped item is bleach"), std::string::npos);
}

// In the first case the colours agree and only the hat's place is taken; in the second the place
// is free and only the colours disagree. That keeps the two reasons apart, and just the second may
// start a voice.
TEST_F(DragDrop, ClothingRefusedByADollFailsAndOnlyAColourClashSpeaks) {
  struct Case {
    const char* what;
    tr_clothing_type worn;
    tr_clothing_type dropped;
    bool clash;
  } cases[] = {
      {"place taken", TR_HAT, TR_HAT, false},
      {"colours clash", TR_HAT, TR_TOP, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restartWithEveryPowerUp();
    // The doll gets a copy of its own in both cases, never the catalog object.
    doll(1)->addClothing(c.clash ? foreignPiece(c.worn)
                                 : static_cast<Clothing*>(piece(c.worn, colour)->clone()));
    Item* item = putOnShelf(1, piece(c.dropped, colour));
    const double x = item->getX(), y = item->getY();
    mark = logText().size();
    drag(item, dollCentreX(doll(1)), bandY(doll(1), 1));
    EXPECT_NE(log().find("Player dropped item on doll"), std::string::npos);
    expectReturned(item, x, y);
    EXPECT_EQ(shelf(1)->getItem(), item);
    EXPECT_EQ(window->getScore(), 0);
    const std::string spoken = voice();
    if (c.clash) {
      EXPECT_NE(spoken.find("Voices/"), std::string::npos) << "the bad-move voice";
    } else {
      EXPECT_EQ(spoken, "");
    }
  }
}

TEST_F(DragDrop, DropSoundFollowsTheClothingKind) {
  // Every kind of the built-in catalog, put on an empty doll from the slot.
  for (tr_clothing_type kind : {TR_HAT, TR_TOP, TR_BOTTOM, TR_SHOES, TR_PURSE, TR_PURSE_2}) {
    Clothing* catalog = nullptr;
    for (const auto& entry : wardrobe()->getItemsInPlay()) {
      Clothing* clothing = dynamic_cast<Clothing*>(entry.second);
      if (clothing != nullptr && clothing->getType() == kind) catalog = clothing;
    }
    // A kind with no piece in play is passed over, since which kinds are dealt depends on the
    // game.
    if (catalog == nullptr) continue;
    SCOPED_TRACE(kind);
    // Undressing the doll in each round keeps earlier pieces from clashing with the next one or
    // completing an outfit, so each drop is worth exactly 10 points.
    doll(7)->clear(true);
    offer(catalog);
    const int score = window->getScore();
    drag(catalog, dollCentreX(doll(7)), dollCentreY(doll(7)));
    ASSERT_NE(doll(7)->getClothing(kind), nullptr);
    EXPECT_NE(doll(7)->getClothing(kind), catalog) << "the doll wears a copy";
    EXPECT_EQ(window->getScore(), score + 10);
  }
}

TEST_F(DragDrop, BleachOnADollWhitensThePieceUnderThePointer) {
  Clothing* coloured = bleachable();
  ASSERT_NE(coloured, nullptr);
  const tr_clothing_type kind = coloured->getType();
  putOnDoll(6, coloured);
  offer(powerUp<Bleach>());
  // The doll is divided into bands from the head down: 0 for the hat, 1 for the top, 2 for the
  // bottom and 3 for the shoes. The pointer has to be in the band of the worn piece, or the bleach
  // would miss it.
  const int region = kind == TR_HAT ? 0 : kind == TR_TOP ? 1 : kind == TR_BOTTOM ? 2 : 3;
  drag(window->getCurrentItem(), dollCentreX(doll(6)), bandY(doll(6), region));
  Clothing* worn = doll(6)->getClothing(kind);
  ASSERT_NE(worn, nullptr);
  EXPECT_EQ(worn->getColors(), std::list<tr_color_type>{TR_COLOR_WHITE});
  EXPECT_EQ(window->getSplashes().size(), 1u);
  // The doll's own colours must follow the change too, not just those of the piece.
  EXPECT_TRUE(doll(6)->hasColor(TR_COLOR_WHITE));
}

// One bleach serves both rounds, because a failed drop leaves it in the slot as the offered item.
// On a shelf the same failure writes a log line; on a doll it must not.
TEST_F(DragDrop, BleachOnADollFailsWithoutAPieceOrAWhiteVersion) {
  doll(6)->addClothing(unbleachablePiece(TR_TOP));
  Item* bleach = powerUp<Bleach>();
  offer(bleach);
  const double x = bleach->getX(), y = bleach->getY();
  for (int region : {0, 1}) {  // nothing on the head; a top with no white line
    SCOPED_TRACE(region);
    mark = logText().size();
    drag(bleach, dollCentreX(doll(6)), bandY(doll(6), region));
    expectReturned(bleach, x, y);
    EXPECT_EQ(log().find("Failed to bleach item"), std::string::npos) << "silent on a doll";
    EXPECT_EQ(window->getCurrentItem(), bleach);
    EXPECT_TRUE(window->getSplashes().empty());
  }
  EXPECT_EQ(doll(6)->getClothing(TR_TOP)->getColors(),
            std::list<tr_color_type>{static_cast<tr_color_type>(colour)});
}

// The doll lacks its shoes, so the outfit stays incomplete and the pieces remain on it. Where the
// scissors' corner lies decides what is cut: the top goes and the hat stays. The falling item is
// the very piece that the doll wore.
TEST_F(DragDrop, ScissorsCutThePieceAtTheirOwnPosition) {
  dressAllButShoes(2, colour);
  Clothing* top = doll(2)->getClothing(TR_TOP);
  Item* scissors = putOnShelf(1, powerUp<Scissors>());
  // The scissors' corner goes to the middle of the top.
  dragCornerTo(scissors, centreX(top), centreY(top));
  EXPECT_EQ(doll(2)->getClothing(TR_TOP), nullptr);
  EXPECT_NE(doll(2)->getClothing(TR_HAT), nullptr);
  ASSERT_EQ(window->getFallingItems().size(), 1u);
  EXPECT_EQ(window->getFallingItems().front(), top);
  EXPECT_FALSE(shelf(1)->containsItem()) << "the scissors are used up";
}

// The band under the pointer chooses the kind to buy: band 0 is the hat, which is already worn,
// and band 3 the shoes. The refused card stays in the slot, so the same object can be dragged a
// second time. The bought shoes take the doll's colour and bring 10 points.
TEST_F(DragDrop, CreditCardBuysAPieceForAnEmptyPlaceOnly) {
  putOnDoll(3, piece(TR_HAT, colour));
  CreditCard* card = powerUp<CreditCard>();
  offer(card);
  const double x = card->getX(), y = card->getY();
  // The hat place is taken: nothing is bought.
  drag(card, dollCentreX(doll(3)), bandY(doll(3), 0));
  expectReturned(card, x, y);
  EXPECT_TRUE(window->getCreditCards().empty());

  drag(card, dollCentreX(doll(3)), bandY(doll(3), 3));
  Clothing* bought = doll(3)->getClothing(TR_SHOES);
  ASSERT_NE(bought, nullptr);
  EXPECT_EQ(bought->getColors(), std::list<tr_color_type>{static_cast<tr_color_type>(colour)});
  EXPECT_EQ(window->getScore(), 10);
  ASSERT_EQ(window->getCreditCards().size(), 1u);
  // The card stays in the window's list while its swipe runs and is removed when that ends.
  EXPECT_TRUE(window->getCreditCards().front()->isProcessing());
  frames(3000);
  EXPECT_TRUE(window->getCreditCards().empty()) << "the swipe ends";
}

// The doll wears a colour that nothing in play has, so no top can match it. The failed card must
// go back to its shelf, unlike one that has bought something.
TEST_F(DragDrop, CreditCardWithNoMatchingPieceFailsAndChangesNothing) {
  doll(4)->addClothing(foreignPiece(TR_HAT));
  Item* card = putOnShelf(2, powerUp<CreditCard>());
  const double x = card->getX(), y = card->getY();
  drag(card, dollCentreX(doll(4)), bandY(doll(4), 1));
  expectReturned(card, x, y);
  EXPECT_EQ(doll(4)->getClothing(TR_TOP), nullptr);
  EXPECT_EQ(shelf(2)->getItem(), card);
}

// The doll is empty, so there is no colour to match, and a hat can be bought straight away.
TEST_F(DragDrop, CreditCardFromAShelfIsUsedUp) {
  Item* card = putOnShelf(2, powerUp<CreditCard>());
  drag(card, dollCentreX(doll(4)), bandY(doll(4), 0));
  EXPECT_NE(doll(4)->getClothing(TR_HAT), nullptr);
  EXPECT_FALSE(shelf(2)->containsItem());
}

// Starting from the shoes, the box adds hat, top and bottom in the same colour. That completes the
// outfit: the doll is emptied, its pieces move to the bag list and the remaining outfits go from
// 10 to 9.
TEST_F(DragDrop, GiftBoxCompletesTheOutfitWithWhatIsMissing) {
  putOnDoll(5, piece(TR_SHOES, colour));
  offer(powerUp<GiftBox>());
  drag(window->getCurrentItem(), dollCentreX(doll(5)), dollCentreY(doll(5)));
  // Completed at once: the four pieces fly into the bag.
  EXPECT_EQ(doll(5)->getColorCount(), 0);
  std::vector<int> kinds;
  for (Clothing* flying : window->getBaggedClothing()) kinds.push_back(flying->getType());
  // Sorted so that the order in which the pieces enter the bag does not matter; the expected kinds
  // are therefore written in ascending enum order.
  std::sort(kinds.begin(), kinds.end());
  EXPECT_EQ(kinds, (std::vector<int>{TR_HAT, TR_TOP, TR_BOTTOM, TR_SHOES}));
  for (Clothing* flying : window->getBaggedClothing()) {
    EXPECT_TRUE(flying->hasColor(static_cast<tr_color_type>(colour)));
  }
  EXPECT_EQ(window->getRemainingOutfits(), 9);
}

TEST_F(DragDrop, GiftBoxOnADressOnlyAddsHatAndShoes) {
  // The built-in catalog has no dresses: a top stands in for one, retyped.
  Clothing* dress = static_cast<Clothing*>(piece(TR_TOP, colour)->clone());
  // The copy holds the values needed for the gown, so the clone can be deleted before the doll
  // gets anything.
  Clothing reference(*dress);
  Clothing* gown = new Clothing(reference.getName(), reference.getImageName(), reference.getIndex(), TR_DRESS,
                                reference.getPoints(), reference.getXOffset(), reference.getYOffset(), 0, 0,
                                0, 0, reference.getFullWidth(), reference.getFullHeight());
  delete dress;
  gown->addColor(static_cast<tr_color_type>(colour));
  doll(8)->addClothing(gown);
  offer(powerUp<GiftBox>());
  drag(window->getCurrentItem(), dollCentreX(doll(8)), dollCentreY(doll(8)));
  std::vector<int> kinds;
  for (Clothing* flying : window->getBaggedClothing()) kinds.push_back(flying->getType());
  std::sort(kinds.begin(), kinds.end());
  // A dress fills the places of both top and bottom, so three pieces make the outfit complete and
  // no top or bottom may be added.
  EXPECT_EQ(kinds, (std::vector<int>{TR_HAT, TR_SHOES, TR_DRESS}));
}

// No piece in play shares the hat's colour. The box must not add part of an outfit: the doll keeps
// its single colour and its hat, all 10 outfits remain and the box is still on offer.
TEST_F(DragDrop, GiftBoxWithNoMatchingPieceFailsAndChangesNothing) {
  doll(4)->addClothing(foreignPiece(TR_HAT));
  Item* box = powerUp<GiftBox>();
  offer(box);
  const double x = box->getX(), y = box->getY();
  drag(box, dollCentreX(doll(4)), dollCentreY(doll(4)));
  expectReturned(box, x, y);
  EXPECT_EQ(doll(4)->getColorCount(), 1);
  EXPECT_NE(doll(4)->getClothing(TR_HAT), nullptr);
  EXPECT_EQ(doll(4)->getClothing(TR_TOP), nullptr);
  EXPECT_EQ(window->getRemainingOutfits(), 10);
  EXPECT_EQ(window->getCurrentItem(), box);
}

// A drop that hits neither doll nor shelf counts as a failed move, so the offered item returns to
// the slot and no new one is dealt.
TEST_F(DragDrop, DropInTheMiddleOfNowhereReturnsTheItem) {
  Item* item = window->getCurrentItem();
  const double x = item->getX(), y = item->getY();
  const int offered = window->getCurrentItemIndex();
  // Between the lower dolls and the shelves' row there is no target.
  drag(item, 170.0, 500.0);
  EXPECT_NE(log().find("Player dropped item in middle of nowhere"), std::string::npos);
  expectReturned(item, x, y);
  EXPECT_EQ(window->getCurrentItemIndex(), offered);
}

TEST_F(DragDrop, RightClickAndControlClickShowColours) {
  Clothing* hat = static_cast<Clothing*>(putOnShelf(2, piece(TR_HAT, colour)));
  const std::list<tr_color_type> hat_colours = hat->getColors();
  rightPress(centreX(hat), centreY(hat));
  EXPECT_EQ(window->getTooltips()->getColors(), hat_colours);
  // A left press on the board clears them.
  press(170.0, 500.0);
  EXPECT_TRUE(window->getTooltips()->getColors().empty());

  putOnDoll(9, piece(TR_TOP, colour));
  // The key has to go down before the press, because it turns a left press into a request for the
  // colours. It is let go again below so that later presses count as plain ones.
  window->appExtendedKeyPressed(STD_KEY_CTRL);
  press(dollCentreX(doll(9)), dollCentreY(doll(9)));
  EXPECT_FALSE(window->isDragging()) << "a Control-click picks nothing up";
  EXPECT_EQ(window->getTooltips()->getColors(), doll(9)->getColors());
  window->appExtendedKeyReleased(STD_KEY_CTRL);

  // Nothing under the pointer: nothing new is shown.
  window->getTooltips()->clear();
  rightPress(170.0, 500.0);
  EXPECT_TRUE(window->getTooltips()->getColors().empty());
}

// Identical means the very same object, so the catalog hat does not count although its copy is on
// the shelf. Similar means the same kind with a shared colour, which leaves out a top of that
// colour and any bleach.
TEST_F(DragDrop, BoardQueriesAnswerForTheDealer) {
  Clothing* hat = piece(TR_HAT, colour);
  Item* shelved = putOnShelf(1, hat);
  EXPECT_TRUE(window->isIdenticalItemShelved(shelved));
  EXPECT_FALSE(window->isIdenticalItemShelved(hat)) << "a copy is not the catalog instance";
  EXPECT_TRUE(window->isSimilarItemShelved(hat)) << "same kind, shared colour";
  EXPECT_FALSE(window->isSimilarItemShelved(piece(TR_TOP, colour)));
  EXPECT_FALSE(window->isSimilarItemShelved(powerUp<Bleach>()));
  EXPECT_EQ(window->findShelf(shelved), shelf(1));
  EXPECT_EQ(window->findShelf(hat), nullptr);
  EXPECT_FALSE(window->canUseItem(nullptr));
  EXPECT_TRUE(window->canUseItem(powerUp<Scissors>()));
  EXPECT_TRUE(window->canUseItem(hat));
  // With a hat on each of the ten dolls no place is left for another, so the hat changes from
  // usable to unusable.
  for (int n = 1; n <= 10; ++n) putOnDoll(n, hat);
  EXPECT_FALSE(window->canUseItem(hat));
  EXPECT_EQ(window->findDoll(dollCentreX(doll(7)), dollCentreY(doll(7))), doll(7));
  EXPECT_EQ(window->findDoll(170.0, 500.0), nullptr);
}

}  // namespace
}  // namespace play_test
