/*
 * Copies each doll and shelf through its copy constructor and deletes the copies at the end. The
 * copies keep the order of the source lists, because GameWindow::undo() matches saved and live
 * objects by position.
 */
#include "GameState.h"

#include "Doll.h"
#include "Shelf.h"
#include "SysAllocation.h"

GameState::GameState(const std::list<Doll*>& dolls, const std::list<Shelf*>& shelves, int score, int level,
                     int remaining_outfits, int current_item, int consecutive_completed_outfits,
                     int drag_start_x, int drag_start_y)
    : _score(score),
      _level(level),
      _remaining_outfits(remaining_outfits),
      _current_item(current_item),
      _consecutive_completed_outfits(consecutive_completed_outfits),
      _drag_start_x(drag_start_x),
      _drag_start_y(drag_start_y) {
  for (Doll* doll : dolls) _dolls.push_back(SysAllocation::create<Doll>(*doll));
  for (Shelf* shelf : shelves) _shelves.push_back(SysAllocation::create<Shelf>(*shelf));
}

GameState::~GameState() {
  for (Doll* doll : _dolls) delete doll;
  for (Shelf* shelf : _shelves) delete shelf;
}
