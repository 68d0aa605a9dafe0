#ifndef PLAY_TEST_SUPPORT_H
#define PLAY_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Clothing.h"
#include "Doll.h"
#include "GameWindow.h"
#include "Item.h"
#include "Profile.h"
#include "Score.h"
#include "Shelf.h"
#include "TrendoraApplication.h"
#include "Wardrobe.h"

namespace play_test {

// Everything the test program has logged so far.
std::string logText();
// Log lines written since the mark.
std::string logSince(size_t mark);

// Draws one frame of the screen on a cleared 800 x 600 window and returns its
// pixels (RGB, bottom row first), read before the buffers are swapped.
std::vector<unsigned char> drawFrame(GameWindow* window);

// The values a Score handed to the application carried.
struct ReportedScore {
  std::string name;
  int score;
  int level;
  tr_skill_level_type skill;
};

// The application as the play screen sees it: records the two callbacks.
class FakeApplication : public TrendoraApplication {
 public:
  // Shares the test program's graphics window, which the screens use to
  // turn mouse pixels into world coordinates; it is not ours to delete.
  FakeApplication();
  ~FakeApplication() override;
  void onGameWindowClosed() override { ++closed; }
  void onGameOver(Score* score, tr_skill_level_type skill) override;

  int closed = 0;
  std::vector<ReportedScore> game_overs;
  std::vector<tr_skill_level_type> game_over_skills;
};

// A play screen with its own application, started or not, and the moves a
// player makes, given in world coordinates (y up).
class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void startGame(tr_skill_level_type skill = TR_SKILL_EASY);
  // Prepares the items of a level without changing the level shown.
  void dealLevel(int level);

  Doll* doll(int number) const;    // 1 to 10
  Shelf* shelf(int number) const;  // 1 to 6
  Wardrobe* wardrobe() const { return window->getWardrobe(); }

  // A one-colour catalog piece in play of that kind and colour, else null.
  Clothing* piece(tr_clothing_type kind, int colour) const;
  // A colour in which every main kind has a one-colour piece in play.
  int outfitColour() const;
  // The first catalog item in play of that class.
  template <typename T>
  T* powerUp() const {
    for (const auto& entry : wardrobe()->getItemsInPlay()) {
      if (T* item = dynamic_cast<T*>(entry.second)) return item;
    }
    return nullptr;
  }

  // The catalog item goes into the item slot.
  void offer(Item* catalog_item);
  // A copy of a catalog item on a shelf or a doll; returns the copy.
  Item* putOnShelf(int number, Item* catalog_item);
  Clothing* putOnDoll(int number, Clothing* catalog_piece);
  // Hat, top and bottom of one colour: the shoes then finish the outfit.
  void dressAllButShoes(int number, int colour);
  // Every doll wears a piece of every kind the catalog has: no piece fits.
  void dressEveryDollFully();

  // Mouse and keys through the window's own handlers.
  void press(double x, double y) { window->leftMouseButtonPressed(x, y); }
  void release(double x, double y) { window->leftMouseButtonReleased(x, y); }
  void move(double x, double y) { window->mouseMoved(x, y); }
  void rightPress(double x, double y) { window->rightMouseButtonPressed(x, y); }
  // Picks the item up at its centre, moves four times and lets go at (x, y).
  void drag(Item* item, double x, double y);
  // The same for a point that the item's top-left corner should reach.
  void dragCornerTo(Item* item, double corner_x, double corner_y);
  // A click (press and release) through the window's routing, as a button gets it.
  void click(double x, double y);
  void clickButton(int id);
  void frames(unsigned int total_ms, unsigned int step_ms = 20);

  static double centreX(const Item* item) { return item->getX() + item->getWidth() / 2.0; }
  static double centreY(const Item* item) { return item->getY() - item->getHeight() / 2.0; }
  static double dollCentreX(const Doll* d) { return (d->getLeft() + d->getRight()) / 2.0; }
  static double dollCentreY(const Doll* d) { return (d->getTop() + d->getBottom()) / 2.0; }
  // Inside a doll's hat, top, bottom and shoes bands.
  static double bandY(const Doll* d, int region);
  // The middle of a shelf.
  static double shelfX(int number);
  static double shelfY() { return 581.0 - 39.0; }

  // Text the four displays show after a frame is drawn.
  std::vector<std::string> displays();

  FakeApplication app;
  GameWindow* window = nullptr;
  Profile profile;
};

// A game in play with the items of level 6, which brings every power-up,
// and `colour`, in which every main kind has a one-colour piece.
class EveryPowerUpTest : public PlayTest {
 protected:
  void SetUp() override;
  // The screen reset and such a game dealt again, for the next case of a table.
  void restartWithEveryPowerUp();
  int colour = 0;
};

}  // namespace play_test

#endif
