/*
 * Shows a short-lived column of colour labels, one strip picture per colour, between two thin
 * edges. displayTooltips() picks the rows, the place and the time; refresh() counts the time down
 * and clears the list; render() draws whatever is left. An empty colour list is the hidden state,
 * so no separate flag is kept.
 */
#include "TooltipManager.h"

#include <algorithm>

#include "GphAnimatedTexture.h"
#include "GphRect.h"
#include "ShpCoord.h"
#include "SysAllocation.h"

namespace {

const char* STRIP = "tooltips.pcx";
const double DEPTH = -10.0;
const double TOP_LIMIT = 598.0;
// The largest x at which a row still fits: 800 - 128 = 672.
const double RIGHT_LIMIT = 800.0 - TooltipManager::ROW_WIDTH;

}  // namespace

TooltipManager::TooltipManager() : _row(nullptr), _edge(nullptr), _time_left(0.0), _x(0.0), _y(0.0) {
  ShpCoord origin(0.0, 0.0, DEPTH);
  _edge = SysAllocation::create<GphRect>(
      ROW_WIDTH, EDGE_HEIGHT, &origin,
      SysAllocation::create<GphAnimatedTexture>(STRIP, false, 0, 0, ROW_WIDTH, EDGE_HEIGHT, false), true,
      GphObject::GRAPHIC_RECT);
  for (int c = 0; c < TR_COLOR_COUNT; ++c) {
    // The labels lie in the strip in the order of the colour enum, going down from 488: colour 0
    // at 488, colour 1 at 466. Changing the enum's order would show wrong names.
    _textures[static_cast<tr_color_type>(c)] = SysAllocation::create<GphAnimatedTexture>(
        STRIP, false, 0, 488 - ROW_HEIGHT * c, ROW_WIDTH, ROW_HEIGHT, false);
  }
  // One rectangle serves all rows. It does not own its texture, since the textures belong to the
  // map and are deleted with it.
  _row =
      SysAllocation::create<GphRect>(ROW_WIDTH, ROW_HEIGHT, &origin, nullptr, false, GphObject::GRAPHIC_RECT);
}

TooltipManager::~TooltipManager() {
  delete _row;
  delete _edge;
  for (auto& entry : _textures) delete entry.second;
}

void TooltipManager::displayTooltips(double x, double y, const std::list<tr_color_type>& colors) {
  _colors.clear();
  // Going through the enum and not the given list fixes the row order and drops duplicates:
  // colours 3, 1, 3 become 1, 3.
  for (int c = 0; c < TR_COLOR_COUNT; ++c) {
    if (std::find(colors.begin(), colors.end(), static_cast<tr_color_type>(c)) != colors.end()) {
      _colors.push_back(static_cast<tr_color_type>(c));
    }
  }
  const double rows = ROW_HEIGHT * static_cast<double>(_colors.size());
  _x = std::min(x, RIGHT_LIMIT);
  _y = y;
  if (_y + rows + 4.0 > TOP_LIMIT) _y = TOP_LIMIT - 4.0 - rows;
  // A list that would run past the bottom edge hangs upwards from the point.
  if (_y - rows < 0.0) _y = std::min(y + rows, TOP_LIMIT);
  _time_left = SHOW_SECONDS;
}

void TooltipManager::refresh(unsigned int, double elapsed_seconds) {
  if (_colors.empty()) return;
  _time_left -= elapsed_seconds;
  if (_time_left <= 0.0) clear();
}

void TooltipManager::clear() {
  _colors.clear();
  _time_left = 0.0;
}

// Half a row below the top, then 22 per row: with _y 500 the centres are 489, 467 and 445.
double TooltipManager::getRowCentreY(int position) const { return _y - 11.0 - ROW_HEIGHT * position; }

void TooltipManager::render() {
  if (_colors.empty()) return;
  const double centre_x = _x + ROW_WIDTH / 2.0;
  _edge->moveTo(ShpCoord(centre_x, _y + 1.0, DEPTH));
  _edge->render();
  int position = 0;
  for (tr_color_type color : _colors) {
    auto texture = _textures.find(color);
    _row->setAnimation(texture != _textures.end() ? texture->second : nullptr);
    _row->moveTo(ShpCoord(centre_x, getRowCentreY(position), DEPTH));
    if (_row->getAnimation() != nullptr) _row->render();
    ++position;
  }
  // Leaves no shared texture hooked to the row between frames.
  _row->setAnimation(nullptr);
  // position now equals the number of rows. With three rows and _y 500 this gives 423 + 12 = 435,
  // so the edge covers the lowest two pixels of the last row, which ends at 434.
  _edge->moveTo(ShpCoord(centre_x, getRowCentreY(position) + 12.0, DEPTH));
  _edge->render();
}
