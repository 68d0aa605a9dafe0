#ifndef PLAY_SCREEN_TABLE_H
#define PLAY_SCREEN_TABLE_H

#include "ScreenBoxTable.h"

// Where the play screen puts its dolls, shelves and counters, which the play
// background is drawn around. Window pixels: x right, y down from the
// top-left corner (the game converts with screen_table::worldY).
namespace play_table {

// Two rows of five dolls, each standing in its own rectangle.
inline constexpr int DOLL_LEFTS[5] = {190, 306, 422, 538, 654};
inline constexpr int DOLL_ROW_TOPS[2] = {137, 358};
inline constexpr int DOLL_WIDTH = 100, DOLL_HEIGHT = 204;

// Six shelf compartments in a row; SHELF.x is 0, each starts at its left.
inline constexpr int SHELF_LEFTS[6] = {289, 373, 457, 541, 625, 709};
inline constexpr screen_table::box_type SHELF = {0, 19, 80, 78};

// The counters, in the small font.
inline constexpr screen_table::box_type SCORE_BOX = {51, 234, 86, 22};
inline constexpr screen_table::box_type LEVEL_BOX = {88, 169, 52, 22};

}  // namespace play_table

#endif
