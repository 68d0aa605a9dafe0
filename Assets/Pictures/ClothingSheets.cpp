/*
 * Builds the fixed table that says where each piece lies in its sheet, which colours it has and
 * where its line sits on the doll. Lines whose colour equals the index get their cells from
 * byIndex and a placing rule, while floppy hats, summer hats and crop tops use colour tables of
 * their own. buildSheets joins these cells with the sheet sizes and offsets, and clothingSheets
 * hands out the one finished list.
 */
#include "ClothingSheets.h"

namespace {

// Colour 0 is a real colour, so -1 marks an unused slot, and color_count follows from the slots
// that are filled.
ClothingCell cell(int index, int x, int y, int c0, int c1 = -1, int c2 = -1) {
  ClothingCell result{index, x, y, {c0, c1, c2}, 1};
  if (c1 >= 0) result.color_count = 2;
  if (c2 >= 0) result.color_count = 3;
  return result;
}

// One piece per index, colour = index, laid out by a rule.
template <typename Place>
std::vector<ClothingCell> byIndex(bool skip_five, Place place) {
  std::vector<ClothingCell> cells;
  for (int index = 0; index < 18; ++index) {
    if (skip_five && index == 5) continue;
    int x = 0, y = 0;
    // The rule gets both the index and the number of cells placed so far. They differ once 5 is
    // skipped: index 6 is then the sixth cell, column 5.
    place(index, static_cast<int>(cells.size()), x, y);
    cells.push_back(cell(index, x, y, index));
  }
  return cells;
}

// Places by index, so a skipped 5 leaves an empty slot: with width 54, index 6 still starts at
// 324.
std::vector<ClothingCell> inARow(int width, int y, bool skip_five = false) {
  return byIndex(skip_five, [=](int index, int, int& x, int& cy) {
    x = width * index;
    cy = y;
  });
}

// Shoes: rows of index 0-6, 7-13 and 14-17 at the given heights.
std::vector<ClothingCell> shoeRows(int width, int y0, int y1, int y2, bool skip_five) {
  return byIndex(skip_five, [=](int index, int, int& x, int& y) {
    // Index 9 is the third of the second row, so with width 70 it gets x 140 and y1. A skipped 5
    // leaves its slot empty in the first row.
    const int first = index < 7 ? 0 : index < 14 ? 7 : 14;
    x = width * (index - first);
    y = index < 7 ? y0 : index < 14 ? y1 : y2;
  });
}

std::vector<ClothingCell> floppyHats() {
  static const int COLORS[14][2] = {{16, -1}, {12, 13}, {8, 15}, {9, 2},  {11, 4}, {7, 4},   {17, 10},
                                    {0, 3},   {14, 12}, {13, 8}, {4, 11}, {2, 9},  {15, 12}, {9, 17}};
  std::vector<ClothingCell> cells;
  // Seven hats to a row: index 9 lands at x 146, y 43.
  for (int index = 0; index < 14; ++index)
    cells.push_back(cell(index, 73 * (index % 7), index < 7 ? 0 : 43, COLORS[index][0], COLORS[index][1]));
  return cells;
}

std::vector<ClothingCell> summerHats() {
  static const int BANDS[12] = {2, 4, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17};
  std::vector<ClothingCell> cells;
  // Every hat pairs its band colour with colour 0. The band colour comes first except for 16,
  // where the order is swapped.
  for (int index = 0; index < 12; ++index)
    cells.push_back(BANDS[index] == 16 ? cell(index, 79 * index, 0, 16)
                                       : cell(index, 79 * index, 0, BANDS[index], 0));
  return cells;
}

std::vector<ClothingCell> cropTops() {
  static const int COLORS[26][3] = {
      {16, -1, -1}, {14, 12, -1}, {17, 2, -1}, {7, 2, -1},  {17, 7, -1},  {9, 2, -1},  {17, 10, -1},
      {15, 12, -1}, {8, 4, -1},   {7, 4, -1},  {2, 12, -1}, {12, 13, -1}, {4, 0, -1},  {8, 15, -1},
      {3, 0, -1},   {15, 17, -1}, {2, 9, 16},  {11, 7, -1}, {3, 11, -1},  {6, 14, -1}, {6, 17, -1},
      {2, 6, -1},   {7, 6, -1},   {10, 6, -1}, {13, 8, -1}, {11, 4, -1}};
  std::vector<ClothingCell> cells;
  // A -1 in the table ends a piece's colours early; only index 16 uses all three.
  for (int index = 0; index < 26; ++index)
    cells.push_back(cell(index, 39 * index, 0, COLORS[index][0], COLORS[index][1], COLORS[index][2]));
  return cells;
}

std::vector<ClothingCell> sunHats() {
  return byIndex(true, [](int index, int, int& x, int& y) {
    // Six slots to a row by index, so the first row holds five hats and an empty last slot, and
    // index 13 lands at x 79, y 84.
    const int first = index < 6 ? 0 : index < 12 ? 6 : 12;
    x = 79 * (index - first);
    y = index < 6 ? 0 : index < 12 ? 42 : 84;
  });
}

std::vector<ClothingSheet> buildSheets() {
  std::vector<ClothingSheet> sheets;
  auto add = [&](const char* name, ClothingStyle style, int kind, int sw, int sh, int cw, int ch, int ox,
                 int oy, std::vector<ClothingCell> cells) {
    sheets.push_back(ClothingSheet{name, style, kind, sw, sh, cw, ch, ox, oy, std::move(cells)});
  };
  add("baseball_caps", STYLE_BASEBALL_CAP, 0, 1024, 32, 44, 27, 32, 3, inARow(44, 0));
  add("floppyhats", STYLE_FLOPPY_HAT, 0, 512, 128, 73, 43, 11, 9, floppyHats());
  add("headbands", STYLE_HEADBAND, 0, 1024, 32, 31, 25, 38, 11, inARow(31, 7));
  add("pebblebeach_hats", STYLE_SUN_HAT, 0, 512, 128, 79, 42, 11, 6, sunHats());
  add("summerhats", STYLE_SUMMER_HAT, 0, 1024, 64, 79, 49, 5, 9, summerHats());
  add("croptops", STYLE_CROP_TOP, 1, 1024, 64, 39, 37, 30, 61, cropTops());
  add("golfshirts", STYLE_GOLF_SHIRT, 1, 1024, 64, 38, 53, 31, 55, inARow(38, 0));
  add("shirts1", STYLE_SHIRT, 1, 1024, 64, 37, 47, 32, 61, byIndex(false, [](int index, int, int& x, int& y) {
        x = 1 + 37 * index;
        y = 17;
      }));
  add("shelltops", STYLE_SHELL_TOP, 1, 1024, 64, 29, 53, 40, 55, inARow(29, 0));
  add("tanktops", STYLE_TANK_TOP, 1, 512, 64, 29, 36, 40, 62,
      byIndex(true, [](int, int column, int& x, int& y) {
        // Uses the column, not the index, to close the gap at 5: 17 tops end at 493, while 18
        // slots of 29 would need 522 and overrun the 512 wide sheet.
        x = 29 * column;
        y = 0;
      }));
  add("capri_pants", STYLE_CAPRI_PANTS, 2, 1024, 64, 42, 62, 28, 103, inARow(42, 2));
  add("medskirts", STYLE_MEDIUM_SKIRT, 2, 1024, 64, 37, 41, 32, 103, inARow(37, 0));
  add("longskirts", STYLE_LONG_SKIRT, 2, 1024, 128, 48, 75, 25, 103, inARow(48, 0));
  add("pants", STYLE_PANTS, 2, 1024, 128, 48, 75, 24, 103, inARow(48, 0));
  add("shorts", STYLE_SHORTS, 2, 1024, 64, 36, 41, 32, 103, inARow(36, 0));
  add("sweats", STYLE_SWEATS, 2, 1024, 128, 54, 77, 22, 103, inARow(54, 0, true));
  // In all five shoe lines offset_y plus cell height is 204, which keeps the soles level on the
  // doll: 162 + 42 here, 178 + 26 for sandals. A change to one needs the other changed too.
  add("boots", STYLE_BOOTS, 3, 512, 128, 70, 42, 18, 162, shoeRows(70, 0, 42, 84, true));
  add("sandals", STYLE_SANDALS, 3, 512, 128, 71, 26, 17, 178, shoeRows(71, 0, 26, 52, true));
  add("slides", STYLE_SLIDES, 3, 512, 128, 70, 25, 18, 179, shoeRows(70, 0, 25, 50, true));
  add("slippers", STYLE_SLIPPERS, 3, 512, 128, 71, 24, 17, 180, shoeRows(71, 0, 24, 48, true));
  add("sneakers", STYLE_SNEAKERS, 3, 512, 128, 73, 34, 16, 170, shoeRows(73, 94, 60, 26, false));
  add("purses1", STYLE_HANDBAG, 6, 1024, 64, 33, 46, 16, 118, inARow(33, 0));
  add("purses2", STYLE_SHOULDER_BAG, 7, 512, 64, 16, 56, 33, 61, inARow(16, 0));
  return sheets;
}

}  // namespace

const std::vector<ClothingSheet>& clothingSheets() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const std::vector<ClothingSheet> sheets = buildSheets();
  return sheets;
}
