/*
 * Takes one running game through a chain of board changes and compares two frames after each: the
 * one shown with the kept copy and one drawn after the copy is thrown away. The steps build on
 * each other, so their order matters: a later step uses the hat, the parked item or the dressed
 * doll that an earlier one left behind.
 */
#include <functional>
#include <string>
#include <vector>

#include "Bleach.h"
#include "GphLayerCache.h"
#include "GphTexture.h"
#include "PlayTestSupport.h"
#include "Scissors.h"

// The board under everything that moves is shown from a copy while it stays
// the same. Whatever a move changes, the frame must look exactly as one
// drawn from scratch.

namespace play_test {
namespace {

class BoardLayer : public EveryPowerUpTest {
 protected:
  // The frame as the screen shows it now, and one drawn with no copy kept.
  void expectSameAsFromScratch(const std::string& step) {
    SCOPED_TRACE(step);
    const std::vector<unsigned char> shown = drawFrame(window);
    // Without a valid copy both frames would be drawn from scratch and their equality would prove
    // nothing.
    ASSERT_TRUE(window->getBoardLayer()->isValid()) << "the board was not kept";
    window->getBoardLayer()->invalidate();
    const std::vector<unsigned char> fresh = drawFrame(window);
    EXPECT_TRUE(shown == fresh) << "the copy shows a board that is not there any more";
  }
};

TEST_F(BoardLayer, EveryChangeOfTheBoardShowsAtOnce) {
  ASSERT_TRUE(GphLayerCache::isAvailable());
  // Finds the first other colour that also has a hat, so that one step can change the colour and
  // nothing else. A result of -1 means there is none.
  int other = -1;
  for (int c = 0; c < TR_COLOR_COUNT && other < 0; ++c) {
    if (c != colour && piece(TR_HAT, c) != nullptr) other = c;
  }
  ASSERT_GE(other, 0);
  // Declared outside the steps because one step sets it and the next reads it; the lambdas hold it
  // by reference.
  Item* parked = nullptr;
  const struct Step {
    const char* what;
    std::function<void()> change;
  } steps[] = {
      {"the dealt board", [] {}},
      {"the same board again", [] {}},
      {"a piece put on a doll", [&] { putOnDoll(1, piece(TR_HAT, colour)); }},
      {"the piece changed for the same piece in another colour",
       [&] {
         doll(1)->clear(true);
         putOnDoll(1, piece(TR_HAT, other));
       }},
      {"an item parked on a shelf", [&] { parked = putOnShelf(2, piece(TR_TOP, colour)); }},
      {"the parked item picked up",
       [&] {
         press(centreX(parked), centreY(parked));
         move(centreX(parked) + 20, centreY(parked) - 20);
         move(dollCentreX(doll(3)), dollCentreY(doll(3)));
       }},
      {"the item let go on a doll", [&] { release(dollCentreX(doll(3)), dollCentreY(doll(3))); }},
      {"bleach over the hat",
       [&] {
         Item* bleach = putOnShelf(4, powerUp<Bleach>());
         drag(bleach, dollCentreX(doll(1)), bandY(doll(1), 0));
       }},
      {"the bleach undone", [&] { clickButton(GameWindow::UNDO_BUTTON_ID); }},
      {"scissors through the top",
       [&] {
         Item* scissors = putOnShelf(5, powerUp<Scissors>());
         dragCornerTo(scissors, dollCentreX(doll(3)), bandY(doll(3), 1));
         frames(1500);
       }},
      {"the textures made again", [] {
         GphTexture::releaseTextures();
         GphTexture::restoreTextures();
       }},
      {"a new level", [&] {
         window->reset();
         startGame();
       }},
  };
  // The test does not invalidate the layer between a change and the next frame, so the window
  // itself has to notice the change.
  for (const Step& step : steps) {
    step.change();
    expectSameAsFromScratch(step.what);
  }
}

}  // namespace
}  // namespace play_test
