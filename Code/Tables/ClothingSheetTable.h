#ifndef CLOTHING_SHEET_TABLE_H
#define CLOTHING_SHEET_TABLE_H

#include <vector>

// Every picture sheet of the catalog: the clothing lines and the power-ups.
// The game cuts its items from these cells and the picture generator draws
// into them, so this table is the one place they are written down.
namespace clothing_table {

enum sheet_item_type { SHEET_CLOTHING, SHEET_BLEACH, SHEET_SCISSORS, SHEET_CREDIT_CARD, SHEET_GIFT_BOX };
enum sheet_colour_type {
  NO_COLOURS,
  COLOUR_OF_INDEX,
  FLOPPY_HAT_COLOURS,
  CROP_TOP_COLOURS,
  SUMMER_HAT_COLOURS
};

// One sheet: every piece of it shares kind, cell size, offsets on the doll and
// start position in the item slot. Cells lie in rows: with a row length, row r
// holds the indices from r * row_length on, at row_y[r]; without one, a single
// row at row_y[0]. Columns advance by `step` from x0; a packed sheet leaves no
// gap for its missing index. Cell corners are bottom-left, y counted up from
// the sheet's bottom row.
struct sheet_type {
  const char* name;  // line name, also the file name without ".png"
  const char* file;
  sheet_item_type item;
  int kind;  // tr_clothing_type of a clothing line
  int last_index;
  bool without_index_5;
  int x0, step, row_length;
  int row_y[3];
  bool packed;
  int sheet_width, sheet_height;
  int width, height;       // of one cell
  int x_offset, y_offset;  // the cell's top-left corner on the doll rectangle
  int start_x, start_y;    // in the item slot
  sheet_colour_type colours;
};

// clang-format off
inline constexpr sheet_type SHEETS[] = {
    // name, file, item, kind, last_index, without_index_5, x0, step, row_length, row_y,
    //   packed, sheet_width, sheet_height, width, height, x_offset, y_offset, start_x, start_y, colours
    {"baseball_caps",    "baseball_caps.png",    SHEET_CLOTHING,    0, 17, false, 0, 44, 0, {0},
     false, 1024, 32,  44, 27, 32, 3,   210, 557, COLOUR_OF_INDEX},
    {"floppyhats",       "floppyhats.png",       SHEET_CLOTHING,    0, 13, false, 0, 73, 7, {0, 43},
     false, 512,  128, 73, 43, 11, 9,   195, 565, FLOPPY_HAT_COLOURS},
    {"headbands",        "headbands.png",        SHEET_CLOTHING,    0, 17, false, 0, 31, 0, {7},
     false, 1024, 32,  31, 25, 38, 11,  217, 555, COLOUR_OF_INDEX},
    {"pebblebeach_hats", "pebblebeach_hats.png", SHEET_CLOTHING,    0, 17, true,  0, 79, 6, {0, 42, 84},
     false, 512,  128, 79, 42, 11, 6,   193, 564, COLOUR_OF_INDEX},
    {"summerhats",       "summerhats.png",       SHEET_CLOTHING,    0, 11, false, 0, 79, 0, {0},
     false, 1024, 64,  79, 49, 5,  9,   193, 568, SUMMER_HAT_COLOURS},
    {"croptops",         "croptops.png",         SHEET_CLOTHING,    1, 25, false, 0, 39, 0, {0},
     false, 1024, 64,  39, 37, 30, 61,  212, 558, CROP_TOP_COLOURS},
    {"golfshirts",       "golfshirts.png",       SHEET_CLOTHING,    1, 17, false, 0, 38, 0, {0},
     false, 1024, 64,  38, 53, 31, 55,  212, 571, COLOUR_OF_INDEX},
    {"shirts1",          "shirts1.png",          SHEET_CLOTHING,    1, 17, false, 1, 37, 0, {17},
     false, 1024, 64,  37, 47, 32, 61,  214, 566, COLOUR_OF_INDEX},
    {"shelltops",        "shelltops.png",        SHEET_CLOTHING,    1, 17, false, 0, 29, 0, {0},
     false, 1024, 64,  29, 53, 40, 55,  217, 571, COLOUR_OF_INDEX},
    {"tanktops",         "tanktops.png",         SHEET_CLOTHING,    1, 17, true,  0, 29, 0, {0},
     true,  512,  64,  29, 36, 40, 62,  217, 561, COLOUR_OF_INDEX},
    {"capri_pants",      "capri_pants.png",      SHEET_CLOTHING,    2, 17, false, 0, 42, 0, {2},
     false, 1024, 64,  42, 62, 28, 103, 211, 573, COLOUR_OF_INDEX},
    {"medskirts",        "medskirts.png",        SHEET_CLOTHING,    2, 17, false, 0, 37, 0, {0},
     false, 1024, 64,  37, 41, 32, 103, 213, 564, COLOUR_OF_INDEX},
    {"longskirts",       "longskirts.png",       SHEET_CLOTHING,    2, 17, false, 0, 48, 0, {0},
     false, 1024, 128, 48, 75, 25, 103, 208, 580, COLOUR_OF_INDEX},
    {"pants",            "pants.png",            SHEET_CLOTHING,    2, 17, false, 0, 48, 0, {0},
     false, 1024, 128, 48, 75, 24, 103, 208, 580, COLOUR_OF_INDEX},
    {"shorts",           "shorts.png",           SHEET_CLOTHING,    2, 17, false, 0, 36, 0, {0},
     false, 1024, 64,  36, 41, 32, 103, 213, 564, COLOUR_OF_INDEX},
    {"sweats",           "sweats.png",           SHEET_CLOTHING,    2, 17, true,  0, 54, 0, {0},
     false, 1024, 128, 54, 77, 22, 103, 206, 580, COLOUR_OF_INDEX},
    {"boots",            "boots.png",            SHEET_CLOTHING,    3, 17, true,  0, 70, 7, {0, 42, 84},
     false, 512,  128, 70, 42, 18, 162, 196, 565, COLOUR_OF_INDEX},
    {"sandals",          "sandals.png",          SHEET_CLOTHING,    3, 17, true,  0, 71, 7, {0, 26, 52},
     false, 512,  128, 71, 26, 17, 178, 196, 557, COLOUR_OF_INDEX},
    {"slides",           "slides.png",           SHEET_CLOTHING,    3, 17, true,  0, 70, 7, {0, 25, 50},
     false, 512,  128, 70, 25, 18, 179, 197, 556, COLOUR_OF_INDEX},
    {"slippers",         "slippers.png",         SHEET_CLOTHING,    3, 17, true,  0, 71, 7, {0, 24, 48},
     false, 512,  128, 71, 24, 17, 180, 196, 556, COLOUR_OF_INDEX},
    {"sneakers",         "sneakers.png",         SHEET_CLOTHING,    3, 17, false, 0, 73, 7, {94, 60, 26},
     false, 512,  128, 73, 34, 16, 170, 196, 560, COLOUR_OF_INDEX},
    {"purses1",          "purses1.png",          SHEET_CLOTHING,    6, 17, false, 0, 33, 0, {0},
     false, 1024, 64,  33, 46, 16, 118, 216, 571, COLOUR_OF_INDEX},
    {"purses2",          "purses2.png",          SHEET_CLOTHING,    7, 17, false, 0, 16, 0, {0},
     false, 512,  64,  16, 56, 33, 61,  224, 568, COLOUR_OF_INDEX},
    {"bleach",           "bleach.png",           SHEET_BLEACH,      0, 0,  false, 0, 0,  0, {0},
     false, 32,   64,  32, 51, 0,  0,   217, 567, NO_COLOURS},
    {"scissors",         "scissors.png",         SHEET_SCISSORS,    0, 0,  false, 0, 0,  0, {0},
     false, 64,   32,  49, 32, 0,  0,   208, 559, NO_COLOURS},
    {"creditcard",       "creditcard.png",       SHEET_CREDIT_CARD, 0, 0,  false, 0, 0,  0, {0},
     false, 64,   32,  45, 28, 0,  0,   210, 557, NO_COLOURS},
    {"giftbox",          "giftbox.png",          SHEET_GIFT_BOX,    0, 0,  false, 0, 0,  0, {0},
     false, 64,   64,  41, 38, 0,  0,   212, 562, NO_COLOURS},
};
// clang-format on

// Floppy hats and crop tops: their colours by index, in the order they are added.
inline constexpr int FLOPPY_HAT_COLOUR_LIST[][2] = {{16, -1}, {12, 13}, {8, 15},  {9, 2},   {11, 4},
                                                    {7, 4},   {17, 10}, {0, 3},   {14, 12}, {13, 8},
                                                    {4, 11},  {2, 9},   {15, 12}, {9, 17}};
inline constexpr int CROP_TOP_COLOUR_LIST[][3] = {
    {16, -1, -1}, {14, 12, -1}, {17, 2, -1}, {7, 2, -1},  {17, 7, -1},  {9, 2, -1},  {17, 10, -1},
    {15, 12, -1}, {8, 4, -1},   {7, 4, -1},  {2, 12, -1}, {12, 13, -1}, {4, 0, -1},  {8, 15, -1},
    {3, 0, -1},   {15, 17, -1}, {2, 9, 16},  {11, 7, -1}, {3, 11, -1},  {6, 14, -1}, {6, 17, -1},
    {2, 6, -1},   {7, 6, -1},   {10, 6, -1}, {13, 8, -1}, {11, 4, -1}};
// Each summer hat has its band colour and colour 0, but the white one is white only.
inline constexpr int SUMMER_HAT_BANDS[] = {2, 4, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17};
inline constexpr int WHITE = 16;

// One piece of a clothing line: its index, its cell's bottom-left corner and
// its colours (unused places are -1).
struct cell_type {
  int index;
  int x, y;
  int colors[3];
  int color_count;
};

inline cell_type cellWithColours(int index, int x, int y, const int* colours, int most) {
  cell_type cell{index, x, y, {-1, -1, -1}, 0};
  for (int i = 0; i < most && colours[i] >= 0; ++i) cell.colors[cell.color_count++] = colours[i];
  return cell;
}

// The pieces of a sheet in index order; none for a power-up.
inline std::vector<cell_type> cellsOf(const sheet_type& sheet) {
  std::vector<cell_type> cells;
  if (sheet.item != SHEET_CLOTHING) return cells;
  for (int index = 0; index <= sheet.last_index; ++index) {
    if (sheet.without_index_5 && index == 5) continue;
    const int created = static_cast<int>(cells.size());
    const int column = sheet.packed ? created : (sheet.row_length > 0 ? index % sheet.row_length : index);
    const int x = sheet.x0 + sheet.step * column;
    const int y = sheet.row_length > 0 ? sheet.row_y[index / sheet.row_length] : sheet.row_y[0];
    switch (sheet.colours) {
      case FLOPPY_HAT_COLOURS:
        cells.push_back(cellWithColours(index, x, y, FLOPPY_HAT_COLOUR_LIST[index], 2));
        break;
      case CROP_TOP_COLOURS:
        cells.push_back(cellWithColours(index, x, y, CROP_TOP_COLOUR_LIST[index], 3));
        break;
      case SUMMER_HAT_COLOURS: {
        const int band = SUMMER_HAT_BANDS[index];
        const int colours[] = {band, band == WHITE ? -1 : 0};
        cells.push_back(cellWithColours(index, x, y, colours, 2));
        break;
      }
      default: {
        const int colours[] = {index};
        cells.push_back(cellWithColours(index, x, y, colours, 1));
        break;
      }
    }
  }
  return cells;
}

}  // namespace clothing_table

#endif
