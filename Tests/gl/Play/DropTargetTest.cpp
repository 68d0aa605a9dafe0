/*
 * Simulates pointer input on a game window and compares what the drop mark shows during a carry
 * with what the release then does to the board. A scenario places items with the fixture's
 * helpers, carries or drags one of them, and reads the mark, the item's position and the saved
 * undo state. The table-driven tests restart the game before each row, because the rows share one
 * window and leave items lying about. Later tests step the clock to follow the refusal cue and the
 * bursts from start to end.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "Bleach.h"
#include "BurstEffect.h"
#include "CreditCard.h"
#include "DropTargetMark.h"
#include "GameState.h"
#include "GiftBox.h"
#include "Jukebox.h"
#include "PlayTestSupport.h"
#include "Scissors.h"
#include "SndSoundEffect.h"
#include "UiButton.h"
#include "UiTextBox.h"

// While an item is carried the doll or shelf under the pointer shows
// whether letting go there will work; a release over a button or counter
// puts the item back and clicks nothing.

namespace play_test {
namespace {

class DropTarget : public EveryPowerUpTest {
 protected:
  // Asks the window again on each call instead of keeping a pointer, so a restart between table
  // rows cannot leave the tests reading an old mark.
  const DropTargetMark& mark() const { return *window->getDropTargetMark(); }
  // Picks the item up at its centre and carries it to (x, y) without letting go.
  void carry(Item* item, double x, double y) {
    press(centreX(item), centreY(item));
    // Stops halfway so that the pointer travels instead of jumping: from x = 100 to x = 300 it
    // passes through 200.
    move((centreX(item) + x) / 2.0, (centreY(item) + y) / 2.0);
    move(x, y);
  }
  // The box's middle, for a control.
  static double middleX(const UiControl* c) { return (c->getLeftEdge() + c->getRightEdge()) / 2.0; }
  static double middleY(const UiControl* c) { return (c->getTopEdge() + c->getBottomEdge()) / 2.0; }

};

TEST_F(DropTarget, TheMarkWhileCarryingForetellsWhatTheDropDoes) {
  int other = -1;  // a colour that clashes with the outfit colour
  // Takes the first colour that is neither the outfit colour nor neutral and that has a hat; the
  // loop ends as soon as one is found.
  for (int c = 0; c < TR_COLOR_COUNT && other < 0; ++c) {
    if (c != colour && !isNeutralColor(c) && piece(TR_HAT, c) != nullptr) other = c;
  }
  // With no such colour the clashing row could not be set up, so the test stops here instead of
  // asking for a piece of colour -1.
  ASSERT_GE(other, 0);
  struct Case {
    const char* what;
    // Builds the row's board and returns the item to carry. It changes the board, so it runs once
    // per row and only after the restart.
    std::function<Item*()> carried;  // placed on shelf 1
    int doll;                        // target doll, or 0 for shelf 4
    // In these rows 0 is the hat place, 1 the top and 2 the shoes. It is ignored when the target
    // is the shelf.
    int band;                        // the doll's band under the pointer
    bool accepted;
  } cases[] = {
      {"a hat onto a bare doll", [&] { return putOnShelf(1, piece(TR_HAT, colour)); }, 2, 0, true},
      {"a hat onto a doll in a hat",
       [&] {
         // The doll and the shelf need two different hats of one colour; if the same hat were
         // moved across, the doll would be bare and the drop accepted.
         putOnDoll(2, piece(TR_HAT, colour));
         return putOnShelf(1, piece(TR_HAT, colour));
       },
       2, 0, false},
      {"a clashing top",
       [&] {
         // The top's place stays free, so only the clash of colours can cause the refusal.
         putOnDoll(2, piece(TR_HAT, other));
         return putOnShelf(1, piece(TR_TOP, colour));
       },
       2, 1, false},
      {"anything onto an empty shelf", [&] { return putOnShelf(1, piece(TR_TOP, colour)); }, 0, 0, true},
      {"clothing onto a full shelf",
       [&] {
         putOnShelf(4, piece(TR_HAT, colour));
         return putOnShelf(1, piece(TR_TOP, colour));
       },
       0, 0, false},
      {"bleach onto a bare doll", [&] { return putOnShelf(1, powerUp<Bleach>()); }, 3, 1, false},
      {"a credit card onto an empty hat place", [&] { return putOnShelf(1, powerUp<CreditCard>()); }, 3, 0,
       true},
      {"a credit card onto a hat",
       [&] {
         putOnDoll(3, piece(TR_HAT, colour));
         return putOnShelf(1, powerUp<CreditCard>());
       },
       3, 0, false},
      {"a gift box onto a doll short of shoes",
       [&] {
         dressAllButShoes(5, colour);
         return putOnShelf(1, powerUp<GiftBox>());
       },
       5, 2, true},
      {"scissors onto a full shelf",
       [&] {
         // The same full shelf that refuses clothing accepts scissors, so the mark must judge by
         // the carried item and not by the shelf alone.
         putOnShelf(4, piece(TR_HAT, colour));
         return putOnShelf(1, powerUp<Scissors>());
       },
       0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restartWithEveryPowerUp();
    Item* item = c.carried();
    ASSERT_NE(item, nullptr);
    // The resting place is noted before the press, because a refused drop must bring the item back
    // exactly here.
    const double x = item->getX(), y = item->getY();
    const double to_x = c.doll != 0 ? dollCentreX(doll(c.doll)) : shelfX(4);
    const double to_y = c.doll != 0 ? bandY(doll(c.doll), c.band) : shelfY();
    Shelf* target_shelf = shelf(4);
    // Null when shelf 4 starts empty, otherwise the hat put there by the row; hovering must leave
    // either one as it was.
    Item* shelved = target_shelf->getItem();

    // The question changes nothing: same random draws, no voice, no undo.
    const SndSoundEffect* voice = window->getJukebox()->getVoiceover();
    // Seeding just before the carry makes the next draw predictable. If hovering used up one
    // number, the draw below would be the second of the sequence and not the first.
    std::srand(11);
    carry(item, to_x, to_y);
    // A small step away and back makes the window judge the same target again, so a side effect of
    // repeated queries would show too.
    move(to_x + 1.0, to_y);
    move(to_x, to_y);
    const int draw_after_query = std::rand();
    std::srand(11);
    EXPECT_EQ(draw_after_query, std::rand()) << "the query draws no random number";
    // This also relies on the placing helpers leaving no undo state, so a state found after the
    // release must come from the drop itself.
    EXPECT_EQ(window->getSavedState(), nullptr);
    EXPECT_EQ(window->getJukebox()->getVoiceover(), voice) << "no voice speaks";
    EXPECT_EQ(target_shelf->getItem(), shelved);

    EXPECT_EQ(mark().getLook(), c.accepted ? DropTargetMark::LOOK_ACCEPTED : DropTargetMark::LOOK_REFUSED);
    // The target is named for refused drops as well; only the look tells the two outcomes apart.
    EXPECT_EQ(mark().getTarget(), c.doll != 0 ? DropTargetMark::TARGET_DOLL : DropTargetMark::TARGET_SHELF);
    EXPECT_DOUBLE_EQ(mark().getLeft(), c.doll != 0 ? doll(c.doll)->getLeft() : target_shelf->getLeft());
    EXPECT_DOUBLE_EQ(mark().getTop(), c.doll != 0 ? doll(c.doll)->getTop() : target_shelf->getTop());

    release(to_x, to_y);
    EXPECT_EQ(mark().getLook(), DropTargetMark::LOOK_NONE) << "no mark without a carry";
    if (c.accepted) {
      EXPECT_NE(window->getSavedState(), nullptr) << "the drop changed the board";
      EXPECT_FALSE(mark().isMoving());
    } else {
      EXPECT_EQ(window->getSavedState(), nullptr);
      EXPECT_DOUBLE_EQ(item->getX(), x);
      EXPECT_DOUBLE_EQ(item->getY(), y);
      // The refusal shows on the target, not only in the voice.
      EXPECT_TRUE(mark().isMoving());
      // No time has passed since the release, so the whole duration must still be left.
      EXPECT_EQ(mark().getRefusalTimeLeft(), DropTargetMark::REFUSAL_MS);
      EXPECT_DOUBLE_EQ(mark().getRefusalLeft(),
                       c.doll != 0 ? doll(c.doll)->getLeft() : target_shelf->getLeft());
    }
  }
}

TEST_F(DropTarget, NothingIsMarkedOverEmptyFloorOverControlsOrOverTheItemsOwnShelf) {
  Item* item = putOnShelf(1, piece(TR_HAT, colour));
  carry(item, 150.0, 300.0);  // left of the dolls, below the counters
  EXPECT_EQ(mark().getLook(), DropTargetMark::LOOK_NONE);
  move(middleX(window->getUndoButton()), middleY(window->getUndoButton()));
  EXPECT_EQ(mark().getLook(), DropTargetMark::LOOK_NONE);
  EXPECT_FALSE(window->getUndoButton()->isHighlighted()) << "a release there will not click it";
  move(shelfX(1), shelfY());
  EXPECT_EQ(mark().getLook(), DropTargetMark::LOOK_NONE);
  // Ends on a target that does accept the hat, which proves the carry was still live and the
  // earlier empty looks were not just a dead mark.
  move(dollCentreX(doll(1)), bandY(doll(1), 0));
  EXPECT_EQ(mark().getLook(), DropTargetMark::LOOK_ACCEPTED);
}

TEST_F(DropTarget, TheRefusalCueRunsForItsTimeKeepsTheScreenDrawingAndShakes) {
  putOnDoll(2, piece(TR_HAT, colour));
  Item* item = putOnShelf(1, piece(TR_HAT, colour));
  drag(item, dollCentreX(doll(2)), bandY(doll(2), 0));
  ASSERT_TRUE(mark().isMoving());
  EXPECT_EQ(window->millisecondsUntilChange(), 0u) << "the cue is animated";
  double widest = 0.0;
  // Stops short of the end so that the cue is still running at every check. With a cue of 400 ms
  // the last pass would start at 340 and leave 40 ms to go. The cue must last longer than 40 ms,
  // or the unsigned comparison would wrap.
  for (unsigned int t = 0; t < DropTargetMark::REFUSAL_MS - 40; t += 20) {
    window->refresh(20);
    // The shake goes to either side, so the size of the offset is kept and not its sign.
    widest = std::max(widest, std::abs(mark().getShakeOffset()));
    EXPECT_EQ(window->millisecondsUntilChange(), 0u) << "at " << t << " ms";
  }
  EXPECT_GT(widest, 2.0) << "the frame visibly shakes";
  EXPECT_LE(widest, DropTargetMark::SHAKE_PX);
  // At most 40 ms remain after the loop, so this runs well past the end of the cue.
  frames(100);
  EXPECT_FALSE(mark().isMoving());
  EXPECT_DOUBLE_EQ(mark().getShakeOffset(), 0.0);
  EXPECT_GT(window->millisecondsUntilChange(), 0u) << "an idle board waits again";
  window->render();  // a finished cue draws nothing and does not crash
}

TEST_F(DropTarget, UndoAndResetEndARunningRefusalCue) {
  for (int how = 0; how < 2; ++how) {
    SCOPED_TRACE(how == 0 ? "undo" : "reset");
    restartWithEveryPowerUp();
    // Made before the refused drop, which saves no state of its own, so this move is still what
    // Undo takes back.
    drag(window->getCurrentItem(), shelfX(5), shelfY());  // a move to undo
    putOnDoll(2, piece(TR_HAT, colour));
    Item* item = putOnShelf(1, piece(TR_HAT, colour));
    drag(item, dollCentreX(doll(2)), bandY(doll(2), 0));
    // Without a running cue the final check would pass whatever undo or reset did.
    ASSERT_TRUE(mark().isMoving());
    if (how == 0) {
      clickButton(GameWindow::UNDO_BUTTON_ID);
    } else {
      window->reset();
    }
    EXPECT_FALSE(mark().isMoving());
  }
}

TEST_F(DropTarget, AReleaseOverAButtonOrCounterPutsTheItemBackAndClicksNothing) {
  struct Case {
    const char* what;
    // A getter and not a pointer, so the control is looked up after the restart of its own row.
    std::function<const UiControl*()> control;
  } cases[] = {
      {"Undo", [&] { return window->getUndoButton(); }},
      {"Menu", [&] { return window->getMenuButton(); }},
      {"Hint", [&] { return window->getHintButton(); }},
      {"the score", [&] { return window->getScoreBox(); }},
      {"the level", [&] { return window->getLevelBox(); }},
      {"the outfits still needed", [&] { return window->getOutfitsUnitsBox(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restartWithEveryPowerUp();
    // One move first, so that Undo would have something to take back.
    drag(window->getCurrentItem(), shelfX(6), shelfY());
    ASSERT_NE(window->getSavedState(), nullptr);
    // A distinctive value that is compared again after the release to show that the game state was
    // left alone.
    window->setScore(500);
    Item* item = putOnShelf(1, piece(TR_HAT, colour));
    const double x = item->getX(), y = item->getY();
    const double at_x = middleX(c.control()), at_y = middleY(c.control());
    // Real routing: client pixels, y down.
    window->appLeftMouseButtonPressed(shelfX(1), 600.0 - shelfY());
    window->appMouseMoved(300.0, 300.0);
    window->appMouseMoved(at_x, 600.0 - at_y);
    window->appLeftMouseButtonReleased(at_x, 600.0 - at_y);
    EXPECT_FALSE(window->isDragging());
    EXPECT_DOUBLE_EQ(item->getX(), x);
    EXPECT_DOUBLE_EQ(item->getY(), y);
    EXPECT_TRUE(item->isShelved());
    EXPECT_EQ(shelf(1)->getItem(), item);
    EXPECT_NE(window->getSavedState(), nullptr) << "nothing was undone";
    EXPECT_EQ(window->getScore(), 500);
    EXPECT_EQ(app.closed, 0) << "the screen was not left";
    EXPECT_EQ(window->getHint(), nullptr);
    EXPECT_FALSE(mark().isMoving()) << "a control is no target to refuse";
    // The button still works with a click of its own.
    if (std::string(c.what) == "Menu") {
      clickButton(GameWindow::MENU_BUTTON_ID);
      EXPECT_EQ(app.closed, 1);
      // Cleared so that the check for zero in the following rows does not count this deliberate
      // click.
      app.closed = 0;
    }
  }
}

TEST_F(DropTarget, BleachAndGiftBoxesLeaveABurstThatKeepsTheScreenDrawingUntilItFades) {
  struct Case {
    const char* what;
    std::function<void()> act;
    const char* image;
  } cases[] = {
      {"bleach on a shelved piece",
       [&] {
         // Looks for a piece in play that is not white but has a white version, since bleach needs
         // something to turn it into. The last match in the map is the one used.
         Clothing* coloured = nullptr;
         for (const auto& entry : wardrobe()->getItemsInPlay()) {
           Clothing* c = dynamic_cast<Clothing*>(entry.second);
           if (c != nullptr && !c->hasColor(TR_COLOR_WHITE) && wardrobe()->whiteVersionOf(c) != nullptr)
             coloured = c;
         }
         // A failed assertion leaves only this lambda; the burst count checked after the call then
         // fails the test as well.
         ASSERT_NE(coloured, nullptr);
         putOnShelf(4, coloured);
         drag(putOnShelf(1, powerUp<Bleach>()), shelfX(4), shelfY());
       },
       "bleachburst.png"},
      {"a gift box on a doll short of shoes",
       [&] {
         dressAllButShoes(5, colour);
         drag(putOnShelf(1, powerUp<GiftBox>()), dollCentreX(doll(5)), dollCentreY(doll(5)));
       },
       "giftburst.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restartWithEveryPowerUp();
    c.act();
    ASSERT_EQ(window->getBursts().size(), 1u);
    EXPECT_EQ(window->getBursts().front()->getImage(), c.image);
    EXPECT_EQ(window->millisecondsUntilChange(), 0u);
    window->render();
    // After exactly the hold time the burst must still be at full alpha, so the fade may not start
    // early.
    frames(BurstEffect::HOLD_MS);
    ASSERT_EQ(window->getBursts().size(), 1u) << "held at full strength first";
    EXPECT_FLOAT_EQ(window->getBursts().front()->getAlpha(), 1.0f);
    // Halfway through an even fade alpha would be about 0.5; the limit of 0.7 leaves room for
    // another curve.
    frames(BurstEffect::FADE_MS / 2);
    ASSERT_EQ(window->getBursts().size(), 1u);
    EXPECT_LT(window->getBursts().front()->getAlpha(), 0.7f) << "then fades";
    // In total one and a half fade times have now passed since the hold, and the window must have
    // dropped the burst from its list by itself.
    frames(BurstEffect::FADE_MS);
    EXPECT_TRUE(window->getBursts().empty());
  }
}

}  // namespace
}  // namespace play_test
