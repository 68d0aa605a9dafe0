#ifndef OUTFIT_SCORING_H
#define OUTFIT_SCORING_H

#include <list>

#include "TrendoraTypes.h"

class Clothing;
class Doll;
class GameWindow;

// The scoring rules of the play screen and the end of a level: a piece that
// does not finish an outfit scores at once; a finished outfit raises the
// streak, multiplies its pieces' points and sends them into the bag, where
// each scores as it lands; the level ends when the outfits still needed
// reach 0 and the last piece has landed. Works on the window's own state.
class OutfitScoring {
 public:
  static constexpr int MAX_MULTIPLIER = 10;
  static constexpr int POINTS_PER_PIECE = 10;

  explicit OutfitScoring(GameWindow& window) : _window(window) {}

  // A piece just put on the doll: the outfit is finished, or it scores.
  void scorePlacedPiece(Doll* doll);
  void completeOutfit(Doll* doll);
  // Puts a matching piece on every empty main place; false (the doll then
  // half filled) when some piece cannot be found.
  bool fillOutfit(Doll& doll);
  // Whether fillOutfit would succeed on the doll; changes nothing.
  bool canFillOutfit(const Doll& doll) const;
  // A piece has sunk into the bag: its points count, and the last piece of
  // a finished level starts the next one. The piece is deleted.
  void pieceLanded(Clothing* piece);
  // Scores every piece still flying and starts the next level at once, when
  // the level is already won (a game saved then starts the next one).
  void finishWonLevel();
  // No move is left: the slot's item cannot be used and every shelf holds
  // an item that cannot be used.
  static bool isGameOver(const GameWindow& window);
  void levelUp();

 private:
  // The colours the filling pieces are drawn in: the doll's own, or for a
  // bare doll every colour in which each missing piece is in play (empty
  // when there is none).
  std::list<tr_color_type> fillColours(const Doll& doll) const;

  // The voice that comments on a finished outfit.
  void commentOutfit(int multiplier, int counted_colors);

  GameWindow& _window;
};

#endif
