/*
 * Carries the board copies and counters from GameWindow::backupState() to GameWindow::undo().
 * Nothing changes after construction; the getters just hand the values out.
 */
#ifndef GAME_STATE_H
#define GAME_STATE_H

#include <list>

class Doll;
class Shelf;

// The board just before a move, kept so that the move can be taken back.
// Owns deep copies of every doll and shelf.
class GameState {
 public:
  GameState(const std::list<Doll*>& dolls, const std::list<Shelf*>& shelves, int score, int level,
            int remaining_outfits, int current_item, int consecutive_completed_outfits, int drag_start_x,
            int drag_start_y);
  ~GameState();

  // The objects stay owned by the snapshot, so callers copy from them and do not keep the
  // pointers.
  const std::list<Doll*>& getDolls() const { return _dolls; }
  const std::list<Shelf*>& getShelves() const { return _shelves; }
  int getScore() const { return _score; }
  int getLevel() const { return _level; }
  int getRemainingOutfits() const { return _remaining_outfits; }
  // An index into the wardrobe's dealt items, negative when there is none.
  int getCurrentItem() const { return _current_item; }
  int getConsecutiveCompletedOutfits() const { return _consecutive_completed_outfits; }
  // Where the dragged item stood before the move; undo puts a shelf item back there.
  int getDragStartX() const { return _drag_start_x; }
  int getDragStartY() const { return _drag_start_y; }

 private:
  // Copying is ruled out because two snapshots would delete the same dolls and shelves.
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  std::list<Doll*> _dolls;
  std::list<Shelf*> _shelves;
  int _score;
  int _level;
  int _remaining_outfits;
  int _current_item;
  int _consecutive_completed_outfits;
  int _drag_start_x, _drag_start_y;
};

#endif
