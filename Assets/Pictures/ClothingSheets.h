#ifndef CLOTHING_SHEETS_H
#define CLOTHING_SHEETS_H

#include <vector>

#include "ClothingSheetTable.h"

// Where every piece of every clothing line sits in its sheet (from the
// catalog's sheet table), and how the line is drawn.

// In catalogue order: the n-th clothing line of the sheet table is drawn in style n.
enum ClothingStyle {
  STYLE_BASEBALL_CAP,
  STYLE_FLOPPY_HAT,
  STYLE_HEADBAND,
  STYLE_SUN_HAT,
  STYLE_SUMMER_HAT,
  STYLE_CROP_TOP,
  STYLE_GOLF_SHIRT,
  STYLE_SHIRT,
  STYLE_SHELL_TOP,
  STYLE_TANK_TOP,
  STYLE_CAPRI_PANTS,
  STYLE_MEDIUM_SKIRT,
  STYLE_LONG_SKIRT,
  STYLE_PANTS,
  STYLE_SHORTS,
  STYLE_SWEATS,
  STYLE_BOOTS,
  STYLE_SANDALS,
  STYLE_SLIDES,
  STYLE_SLIPPERS,
  STYLE_SNEAKERS,
  STYLE_HANDBAG,
  STYLE_SHOULDER_BAG
};
const int CLOTHING_STYLE_COUNT = STYLE_SHOULDER_BAG + 1;

// index, bottom-left corner (y counted up from the bottom row), colours.
using ClothingCell = clothing_table::cell_type;

struct ClothingSheet {
  const char* name;  // line name
  const char* file;
  ClothingStyle style;
  int kind;  // tr_clothing_type of the line
  int sheet_width, sheet_height;
  int cell_width, cell_height;
  int offset_x, offset_y;  // cell's top-left corner on the doll rectangle
  std::vector<ClothingCell> cells;
};

// The twenty-three clothing lines, in catalogue order.
const std::vector<ClothingSheet>& clothingSheets();

#endif
