/*
 * Draws two independent frames: a standing mark for the place under a carried item, and a refusal
 * frame that shakes and fades by itself. show() and refuse() just store what to draw, refresh()
 * runs the refusal's clock down, and render() places the icons and draws them. Each frame has its
 * own target and position, so a refusal can finish on one target while the standing mark is
 * already on another.
 */
#include "DropTargetMark.h"

#include <algorithm>
#include <cmath>

#include "PlayScreenTable.h"
#include "UiIcon.h"

namespace {

const double DEPTH = -10.0;
const double PI = 3.14159265358979323846;
// Back and forth this many times while the refusal fades.
const double SHAKES = 3.0;

// Cells of the sheet, from its top-left corner: the doll frames side by
// side, then the shelf frames.
struct Cell {
  int left, top, width, height;
};
// First index is the look (0 accepted, 1 refused), second the target (0 doll, 1 shelf). icon()
// must pick in the same order.
const Cell CELLS[2][2] = {
    {{0, 0, play_table::DOLL_WIDTH, play_table::DOLL_HEIGHT},
     {200, 0, play_table::SHELF.w, play_table::SHELF.h}},
    {{100, 0, play_table::DOLL_WIDTH, play_table::DOLL_HEIGHT},
     {280, 0, play_table::SHELF.w, play_table::SHELF.h}},
};

}  // namespace

DropTargetMark::DropTargetMark(AppBase& application)
    : _look(LOOK_NONE),
      _target(TARGET_DOLL),
      _left(0.0),
      _top(0.0),
      _refusal_ms(0),
      _refusal_target(TARGET_DOLL),
      _refusal_left(0.0),
      _refusal_top(0.0) {
  for (int look = 0; look < 2; ++look) {
    for (int target = 0; target < 2; ++target) {
      const Cell& cell = CELLS[look][target];
      _icons[look][target] =
          new UiIcon(application, 0, "droptargets.png", cell.left, cell.top, cell.width, cell.height, 0.0,
                     0.0, DEPTH, cell.width, cell.height, SPRITE_ANCHOR_TOP_LEFT, true);
    }
  }
}

DropTargetMark::~DropTargetMark() {
  for (auto& row : _icons) {
    for (UiIcon* icon : row) delete icon;
  }
}

// Every look but LOOK_ACCEPTED gets the refused frame, so render() tests for LOOK_NONE before
// asking.
UiIcon* DropTargetMark::icon(look_type look, target_type target) const {
  return _icons[look == LOOK_ACCEPTED ? 0 : 1][target == TARGET_DOLL ? 0 : 1];
}

void DropTargetMark::place(UiIcon* icon, double left, double top) { icon->setPosition(left, top, DEPTH); }

void DropTargetMark::show(look_type look, target_type target, double left, double top) {
  _look = look;
  _target = target;
  _left = left;
  _top = top;
}

void DropTargetMark::refuse(target_type target, double left, double top) {
  _refusal_ms = REFUSAL_MS;
  _refusal_target = target;
  _refusal_left = left;
  _refusal_top = top;
}

void DropTargetMark::clear() {
  _look = LOOK_NONE;
  _refusal_ms = 0;
}

void DropTargetMark::refresh(unsigned int elapsed_ms) {
  // Compared before subtracting because the time is unsigned: 10 ms left and a 16 ms frame must
  // give 0, not wrap round.
  _refusal_ms = elapsed_ms >= _refusal_ms ? 0 : _refusal_ms - elapsed_ms;
}

double DropTargetMark::getShakeOffset() const {
  if (_refusal_ms == 0) return 0.0;
  const double left = static_cast<double>(_refusal_ms) / REFUSAL_MS;  // 1 down to 0
  // With 300 of 400 ms left, left is 0.75 and the sine is taken at 1.5 PI, so the frame stands 6 *
  // 0.75 * -1 = -4.5 pixels off.
  return SHAKE_PX * left * std::sin((1.0 - left) * SHAKES * 2.0 * PI);
}

void DropTargetMark::render() {
  if (_look != LOOK_NONE) {
    UiIcon* mark = icon(_look, _target);
    place(mark, _left, _top);
    mark->setAlpha(1.0f);
    mark->render();
  }
  if (_refusal_ms > 0) {
    UiIcon* mark = icon(LOOK_REFUSED, _refusal_target);
    place(mark, _refusal_left + getShakeOffset(), _refusal_top);
    // Full strength for most of the cue, fading over its last third.
    const double left = static_cast<double>(_refusal_ms) / REFUSAL_MS;
    // At 100 of 400 ms left the alpha is 0.25 * 3 = 0.75; above a third it is capped at 1.
    mark->setAlpha(static_cast<float>(std::min(1.0, left * 3.0)));
    mark->render();
    mark->setAlpha(1.0f);
  }
}
