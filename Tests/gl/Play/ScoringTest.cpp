/*
 * Checks how a finished outfit turns into points and how a level or a game ends. Completing an
 * outfit puts its four pieces in the bag with their points already multiplied; the score grows as
 * they land, so tests read the bag first and then run frames with landEverything(). The streak
 * sets the multiplier and is broken by a placed piece that completes nothing. The later tests time
 * the idle voice and the game-over banner, which ends by handing the score to the application.
 */
#include <filesystem>
#include <numeric>

#include "BonusTag.h"
#include "GameState.h"
#include "GiftBox.h"
#include "Jukebox.h"
#include "PlayTestSupport.h"
#include "SndSoundEffect.h"
#include "SysSystem.h"
#include "TestEnv.h"
#include "TooltipManager.h"
#include "UiButton.h"
#include "UiIcon.h"

namespace play_test {
namespace {

class Scoring : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    startGame();
    colour = outfitColour();
  }

  int outfitPoints() const {
    int sum = 0;
    for (tr_clothing_type kind : {TR_HAT, TR_TOP, TR_BOTTOM, TR_SHOES})
      sum += piece(kind, colour)->getPoints();
    return sum;
  }
  // Dresses a doll but for the shoes and drops the shoes on it from the slot.
  void completeOutfitOn(int number) {
    // These three go on directly, so they neither score nor touch the streak; the dragged shoes
    // are the one real move. The doll is bare again afterwards and can be used for the next
    // outfit.
    dressAllButShoes(number, colour);
    offer(piece(TR_SHOES, colour));
    drag(window->getCurrentItem(), dollCentreX(doll(number)), dollCentreY(doll(number)));
  }
  // Points waiting in the bag for the outfit just finished (the front four).
  int newestBagPoints() const {
    int sum = 0, n = 0;
    for (Clothing* flying : window->getBaggedClothing()) {
      // New outfits enter the bag at the front, so older pieces still in flight lie behind the
      // first four.
      if (n++ == 4) break;
      sum += flying->getPoints();
    }
    return sum;
  }
  void landEverything() {
    // The limit of 1000 frames, 20 seconds of game time, turns a piece that does not land into a
    // failure instead of an endless loop.
    for (int i = 0; i < 1000 && !window->getBaggedClothing().empty(); ++i) window->refresh(20);
    ASSERT_TRUE(window->getBaggedClothing().empty());
  }
  std::string voice() const {
    const SndSoundEffect* effect = window->getJukebox()->getVoiceover();
    return effect != nullptr ? effect->getFilename() : "";
  }
  // Every doll wears a piece of every kind the catalog has and the shelves
  // but the last hold hats: only the last shelf takes anything.
  void fillBoardButOneShelf() {
    dressEveryDollFully();
    for (int n = 1; n <= 5; ++n) putOnShelf(n, piece(TR_HAT, colour));
  }
  void endWithNoMoveLeft() {
    fillBoardButOneShelf();
    offer(piece(TR_HAT, colour));
    // The last shelf is filled by a drag because the check for remaining moves follows a move from
    // the slot, not a direct placement.
    drag(window->getCurrentItem(), shelfX(6), shelfY());
    ASSERT_TRUE(window->isGameOverShown());
  }

  // Frames of 20 ms until the banner is opaque; the time they took.
  unsigned int fadeIn() {
    unsigned int elapsed = 0;
    // The 5000 ms limit stops the loop if the banner does not become opaque.
    while (window->getGameOverIcon()->getAlpha() < 1.0f && elapsed < 5000) {
      window->refresh(20);
      elapsed += 20;
    }
    return elapsed;
  }

  int colour = 0;
};

TEST_F(Scoring, APieceScoresTenAndTheCompletingPieceNothingAtOnce) {
  putOnDoll(1, piece(TR_HAT, colour));
  // A streak of 4 is planted so that the reset to 0 by an ordinary piece can be seen.
  window->setConsecutiveCompletedOutfits(4);
  offer(piece(TR_TOP, colour));
  drag(window->getCurrentItem(), dollCentreX(doll(1)), dollCentreY(doll(1)));
  EXPECT_EQ(window->getScore(), 10);
  EXPECT_EQ(window->getConsecutiveCompletedOutfits(), 0);

  completeOutfitOn(2);
  // Still the 10 from the single piece: the outfit's points wait in the bag until frames are run.
  EXPECT_EQ(window->getScore(), 10);
  EXPECT_EQ(window->getBaggedClothing().size(), 4u);
  EXPECT_EQ(window->getRemainingOutfits(), 9);
  EXPECT_EQ(doll(2)->getColorCount(), 0);
}

TEST_F(Scoring, OutfitsInARowMultiplyTheirPointsAndShowTagsFromTheSecond) {
  const int base = outfitPoints();
  for (int outfit = 1; outfit <= 3; ++outfit) {
    completeOutfitOn(outfit);
    // With a base of 100 the bags hold 100, 200 and 300. No frame runs between the outfits, so the
    // earlier pieces are still in the bag.
    EXPECT_EQ(newestBagPoints(), base * outfit) << "outfit " << outfit;
    EXPECT_EQ(window->getBonusTags().size(), static_cast<size_t>(outfit - 1));
  }
  const BonusTag* tag = window->getBonusTags().back();
  EXPECT_DOUBLE_EQ(tag->getX(), doll(3)->getLeft() + 30.0);
  EXPECT_DOUBLE_EQ(tag->getY(), doll(3)->getTop() - 100.0);
  landEverything();
  // The multipliers add up to 6, so a base of 100 would give 600.
  EXPECT_EQ(window->getScore(), base * (1 + 2 + 3));
}

TEST_F(Scoring, ShelvingBreaksTheStreakButAFailedDropDoesNot) {
  const int base = outfitPoints();
  completeOutfitOn(1);
  offer(piece(TR_HAT, colour));
  // The drop point lies on neither doll nor shelf, so nothing is placed and the next outfit still
  // counts as the second in a row.
  drag(window->getCurrentItem(), 170.0, 500.0);  // fails: nowhere
  completeOutfitOn(2);
  EXPECT_EQ(newestBagPoints(), base * 2);

  offer(piece(TR_HAT, colour));
  drag(window->getCurrentItem(), shelfX(1), shelfY());
  // Counted after the shelving, since tags from the earlier outfits may still be there.
  const size_t tags = window->getBonusTags().size();
  completeOutfitOn(3);
  EXPECT_EQ(newestBagPoints(), base);
  EXPECT_EQ(window->getBonusTags().size(), tags) << "no tag for a multiplier of 1";
}

TEST_F(Scoring, MultiplierStopsAtTen) {
  const struct {
    int streak_before;
    int multiplier;
  } cases[] = {{0, 1}, {1, 2}, {8, 9}, {9, 10}, {10, 10}, {25, 10}};
  const int base = outfitPoints();
  for (const auto& c : cases) {
    // The outfit about to be finished counts too: 8 before gives 9, 9 gives 10, and 10 or 25 stay
    // at 10. Six outfits out of the starting ten leave four, so the level does not end midway.
    window->setConsecutiveCompletedOutfits(c.streak_before);
    completeOutfitOn(1);
    EXPECT_EQ(newestBagPoints(), base * c.multiplier) << c.streak_before;
    landEverything();
  }
}

TEST_F(Scoring, PointsArriveAsEachPieceLandsHatFirst) {
  completeOutfitOn(1);
  std::vector<int> arrivals;
  int last = window->getScore();
  for (int i = 0; i < 1000 && !window->getBaggedClothing().empty(); ++i) {
    window->refresh(20);
    // Two pieces landing in one frame would show up as a single arrival, so the count of four also
    // proves that they land apart.
    if (window->getScore() != last) arrivals.push_back(window->getScore() - last);
    last = window->getScore();
  }
  ASSERT_EQ(arrivals.size(), 4u);
  EXPECT_EQ(arrivals.front(), piece(TR_HAT, colour)->getPoints());
  EXPECT_EQ(arrivals.back(), piece(TR_SHOES, colour)->getPoints());
  EXPECT_EQ(std::accumulate(arrivals.begin(), arrivals.end(), 0), outfitPoints());
}

TEST_F(Scoring, FlyingPiecesClimbToTheFlightLineAndSinkIntoTheBagColumn) {
  completeOutfitOn(7);  // lower row: the longest climb
  Clothing* hat = nullptr;
  for (Clothing* flying : window->getBaggedClothing()) {
    if (flying->getType() == TR_HAT) hat = flying;
  }
  ASSERT_NE(hat, nullptr);
  const int x_offset = hat->getXOffset();
  double highest = hat->getY(), leftmost = hat->getX();
  double last_y = hat->getY();
  bool sinking = false;
  for (int i = 0; i < 1000; ++i) {
    bool still_flying = false;
    // The hat is looked up in the bag by pointer before it is read, because it must not be touched
    // once it has left the bag.
    for (Clothing* flying : window->getBaggedClothing()) still_flying = still_flying || flying == hat;
    if (!still_flying) break;
    // Sampled before each frame, so the final values are those from just before the hat lands.
    last_y = hat->getY();
    highest = std::max(highest, hat->getY());
    leftmost = std::min(leftmost, hat->getX());
    sinking = hat->getFlightAngle() >= 3.14159;
    window->refresh(20);
  }
  EXPECT_TRUE(sinking);
  EXPECT_NEAR(highest, 488.0, 1.0) << "the flight line";
  EXPECT_NEAR(leftmost, x_offset + 45.0, 1.0) << "the bag's column";
  // The bound comes to 250: 245, plus 4 for a last frame of 20 ms, plus 1 of tolerance.
  EXPECT_LE(last_y, 245.0 + 200.0 * 0.02 + 1.0);
}

TEST_F(Scoring, LastOutfitEndsTheLevelAndTheNextBoardComesWhenTheBagIsFull) {
  dealLevel(6);
  window->setRemainingOutfits(1);
  putOnShelf(2, piece(TR_TOP, colour));
  putOnDoll(4, piece(TR_SHOES, colour));
  // The gift box finishes the outfit of a doll wearing just shoes, taking the count from 1 to 0.
  // Level 6 is dealt to have a box in play, but the window still shows level 1.
  offer(powerUp<GiftBox>());
  drag(window->getCurrentItem(), dollCentreX(doll(4)), dollCentreY(doll(4)));
  EXPECT_EQ(window->getRemainingOutfits(), 0);
  EXPECT_EQ(window->getLevel(), 1);
  EXPECT_NE(voice().find("levelup"), std::string::npos) << voice();
  EXPECT_EQ(window->getSavedState(), nullptr);
  EXPECT_FALSE(window->getUndoButton()->isEnabled());
  EXPECT_EQ(displays()[3], "0");
  // Presses are ignored while the level-up banner shows.
  Item* slot = window->getCurrentItem();
  // The slot may be empty at this point, so the press is made just when there is an item to pick
  // up.
  if (slot != nullptr) press(centreX(slot), centreY(slot));
  EXPECT_FALSE(window->isDragging());
  rightPress(dollCentreX(doll(1)), dollCentreY(doll(1)));
  EXPECT_TRUE(window->getTooltips()->getColors().empty());

  // One frame is too short for the pieces to land, so the old board must still stand.
  window->refresh(20);
  EXPECT_EQ(window->getLevel(), 1) << "the pieces are still flying";
  EXPECT_TRUE(shelf(2)->containsItem());
  landEverything();
  EXPECT_EQ(window->getLevel(), 2);
  EXPECT_GT(window->getRemainingOutfits(), 0);
  EXPECT_NE(window->getCurrentItem(), nullptr);
  for (int n = 1; n <= 6; ++n) EXPECT_FALSE(shelf(n)->containsItem());
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(doll(n)->getColorCount(), 0);
}

TEST_F(Scoring, OneOutfitLeftIsAnnouncedWhateverTheMultiplier) {
  window->setRemainingOutfits(2);
  // A streak of 6 would make this outfit count sevenfold; the announcement for one outfit left
  // must win over anything said about that.
  window->setConsecutiveCompletedOutfits(6);
  completeOutfitOn(1);
  EXPECT_NE(voice().find("onemoreoutfit"), std::string::npos) << voice();
}

TEST_F(Scoring, ImpatienceSpeaksOnceAfterThirtySecondsWithoutAPress) {
  // Thirty frames of 1000 ms stop exactly on the limit, which is not yet enough; the 10 ms frame
  // after it sets off the voice and restarts the count.
  frames(30000, 1000);
  EXPECT_EQ(window->getIdleTime(), 30000u);
  EXPECT_EQ(voice(), "");
  window->refresh(10);
  EXPECT_EQ(window->getIdleTime(), 0u);
  EXPECT_NE(voice().find("Voices/"), std::string::npos);
  // A press starts the count again.
  frames(5000, 1000);
  press(170.0, 500.0);
  EXPECT_EQ(window->getIdleTime(), 0u);
}

TEST_F(Scoring, PausedScreenHoldsEffectsButTheBannerStillFades) {
  completeOutfitOn(1);
  window->appDeactivated();
  const double y = window->getBaggedClothing().front()->getY();
  const int score = window->getScore();
  // These 150 frames would move the pieces if the screen were active.
  frames(3000);
  EXPECT_DOUBLE_EQ(window->getBaggedClothing().front()->getY(), y);
  EXPECT_EQ(window->getScore(), score);
  window->appActivated();
  // The bag is emptied before the second half, so flying pieces play no part in the banner check.
  landEverything();

  endWithNoMoveLeft();
  window->appDeactivated();
  frames(1000);
  // Half of the two-second fade has passed, although the screen is deactivated.
  EXPECT_NEAR(window->getGameOverIcon()->getAlpha(), 0.5f, 0.02f);
}

TEST_F(Scoring, NoMoveLeftAfterASlotMoveShowsTheGameOverBanner) {
  fillBoardButOneShelf();
  EXPECT_FALSE(window->isGameOver()) << "the last shelf is free";
  offer(piece(TR_HAT, colour));
  drag(window->getCurrentItem(), shelfX(6), shelfY());
  EXPECT_TRUE(window->isGameOver());
  EXPECT_TRUE(window->isGameOverShown());
  EXPECT_EQ(window->getSavedState(), nullptr);
  EXPECT_FALSE(window->getHintButton()->isEnabled());
  EXPECT_FALSE(window->getUndoButton()->isEnabled());
  // No frame has run since the drop, so the fade has not begun.
  EXPECT_EQ(window->getGameOverIcon()->getAlpha(), 0.0f);
  // Undo is gone with the snapshot.
  clickButton(GameWindow::UNDO_BUTTON_ID);
  EXPECT_TRUE(shelf(6)->containsItem());
}

TEST_F(Scoring, BannerFadesInForTwoSecondsThenHoldsFourBeforeTheScoreIsHandedOver) {
  const std::string save = GameWindow::saveGamePath(&profile);
  // The content does not matter, as the file is not loaded; it is there to show when the game's
  // end deletes it.
  ASSERT_TRUE(test_env::writeFile(save, "old game"));
  window->setScore(1234);
  endWithNoMoveLeft();
  frames(1000);
  EXPECT_NEAR(window->getGameOverIcon()->getAlpha(), 0.5f, 0.01f);
  // One frame of tolerance, as the opaque point is found in steps of 20 ms.
  EXPECT_NEAR(fadeIn() + 1000u, 2000u, 20u);
  // The hold is counted from the opaque banner: 200 frames reach 4000 ms exactly, and the next one
  // hands the score over.
  frames(4000);
  EXPECT_TRUE(app.game_overs.empty()) << "exactly 4000 ms is not yet over";
  EXPECT_TRUE(std::filesystem::exists(save));
  window->refresh(20);
  ASSERT_EQ(app.game_overs.size(), 1u);
  EXPECT_EQ(app.game_overs[0].name, "Tester");
  EXPECT_EQ(app.game_overs[0].score, 1234);
  EXPECT_EQ(app.game_overs[0].level, 1);
  EXPECT_EQ(app.game_overs[0].skill, TR_SKILL_EASY);
  EXPECT_EQ(app.game_over_skills[0], TR_SKILL_EASY);
  EXPECT_FALSE(window->isGameInProgress());
  EXPECT_FALSE(std::filesystem::exists(save));
}

TEST_F(Scoring, LeftPressShortensTheBannerToItsFadeIn) {
  endWithNoMoveLeft();
  press(400.0, 300.0);
  // The press marks the four-second hold as used up but leaves the fade alone, so the game ends on
  // the first frame after the banner is opaque.
  EXPECT_EQ(window->getGameOverTime(), 4000u);
  EXPECT_NEAR(fadeIn(), 2000u, 20u);
  EXPECT_TRUE(app.game_overs.empty()) << "the banner has only just become opaque";
  window->refresh(20);
  EXPECT_EQ(app.game_overs.size(), 1u);
}

TEST_F(Scoring, EscapeMakesTheBannerOpaqueAndTheNextTimedFrameEndsTheGame) {
  endWithNoMoveLeft();
  // Key 27 is Escape. During the banner it skips the fade and does not close the game window.
  window->appKeyPressed(27);
  EXPECT_FLOAT_EQ(window->getGameOverIcon()->getAlpha(), 1.0f);
  EXPECT_EQ(app.closed, 0);
  window->refresh(0);
  EXPECT_TRUE(app.game_overs.empty()) << "a frame without time ends nothing";
  window->refresh(16);
  EXPECT_EQ(app.game_overs.size(), 1u);
}

}  // namespace
}  // namespace play_test
