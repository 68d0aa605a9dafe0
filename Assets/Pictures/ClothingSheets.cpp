/*
 * Turns the clothing lines of the sheet table into ClothingSheet records, built on the first call
 * and shared by reference afterwards.
 */
#include "ClothingSheets.h"

namespace {

constexpr int clothingLineCount() {
  int count = 0;
  for (const clothing_table::sheet_type& line : clothing_table::SHEETS)
    count += line.item == clothing_table::SHEET_CLOTHING ? 1 : 0;
  return count;
}
static_assert(clothingLineCount() == CLOTHING_STYLE_COUNT, "every clothing line has its drawing style");

// The size before push_back is the style, so the first clothing line gets 0, STYLE_BASEBALL_CAP.
// The assertion above compares only the count, so table and enum must be kept in the same order by
// hand.
std::vector<ClothingSheet> buildSheets() {
  std::vector<ClothingSheet> sheets;
  for (const clothing_table::sheet_type& line : clothing_table::SHEETS) {
    if (line.item != clothing_table::SHEET_CLOTHING) continue;
    const ClothingStyle style = static_cast<ClothingStyle>(sheets.size());
    sheets.push_back(ClothingSheet{line.name, line.file, style, line.kind, line.sheet_width,
                                   line.sheet_height, line.width, line.height, line.x_offset, line.y_offset,
                                   clothing_table::cellsOf(line)});
  }
  return sheets;
}

}  // namespace

const std::vector<ClothingSheet>& clothingSheets() {
  static const std::vector<ClothingSheet> sheets = buildSheets();
  return sheets;
}
