/*
 * Keeps track of the place the keys or a pad point at on the play screen and draws an animated
 * frame round it. A step goes through move, which asks neighbour for the next place and records
 * where the frame is drawn at that moment. refresh then counts _glide_ms down to 0, and drawnBox
 * and opacity derive the picture from what is left, so render changes no state. Gliding and fading
 * in share that one timer, and _fading_in tells which of the two is running.
 */
#include "PlaySelection.h"

#include <cmath>
#include <cstdlib>

#include "GphWindow.h"
#include "OutlineFrame.h"
#include "PlayScreenTable.h"
#include "ScreenBoxTable.h"

namespace {

// The item slot, left of the shelves and as tall as they are (window pixels).
const screen_table::box_type SLOT = {191, play_table::SHELF.y, 81, play_table::SHELF.h};

// Colours of the frame: pointing, and carrying an item.
const float POINTING_COLOUR[3] = {1.0f, 0.93f, 0.35f};
const float CARRYING_COLOUR[3] = {0.35f, 0.85f, 1.0f};

// The three rows the selection moves along.
enum row_type { ROW_TOP, ROW_UPPER_DOLLS, ROW_LOWER_DOLLS };

row_type rowOf(PlaySelection::place_type place) {
  if (place.kind != PlaySelection::PLACE_DOLL) return ROW_TOP;
  return place.index < PlaySelection::DOLLS_PER_ROW ? ROW_UPPER_DOLLS : ROW_LOWER_DOLLS;
}

int rowLength(row_type row) {
  return row == ROW_TOP ? 1 + PlaySelection::SHELF_COUNT : PlaySelection::DOLLS_PER_ROW;
}

// Position along a row, from the left: the slot comes before the shelves.
int column(PlaySelection::place_type place) {
  switch (place.kind) {
    case PlaySelection::PLACE_SLOT:
      return 0;
    case PlaySelection::PLACE_SHELF:
      return 1 + place.index;
    default:
      return place.index % PlaySelection::DOLLS_PER_ROW;
  }
}

// The inverse of rowOf and column: doll 7 is column 2 of the lower row, and that row and column
// lead back to 5 + 2.
PlaySelection::place_type placeAt(row_type row, int col) {
  switch (row) {
    case ROW_TOP:
      if (col == 0) return {PlaySelection::PLACE_SLOT, 0};
      return {PlaySelection::PLACE_SHELF, col - 1};
    case ROW_UPPER_DOLLS:
      return {PlaySelection::PLACE_DOLL, col};
    default:
      return {PlaySelection::PLACE_DOLL, PlaySelection::DOLLS_PER_ROW + col};
  }
}

double centreX(PlaySelection::place_type place) {
  double left = 0.0, top = 0.0, width = 0.0, height = 0.0;
  PlaySelection::box(place, left, top, width, height);
  return left + width / 2.0;
}

// The place of that row whose middle stands nearest to x; the left one of two as near.
PlaySelection::place_type nearestInRow(row_type row, double x) {
  PlaySelection::place_type best = placeAt(row, 0);
  double best_distance = std::fabs(centreX(best) - x);
  for (int col = 1; col < rowLength(row); ++col) {
    const PlaySelection::place_type candidate = placeAt(row, col);
    const double distance = std::fabs(centreX(candidate) - x);
    if (distance < best_distance) {
      best = candidate;
      best_distance = distance;
    }
  }
  return best;
}

// Fast at first and slow towards the end: 0 gives 0, 0.5 gives 0.75 and 1 gives 1.
double ease(double t) { return t * (2.0 - t); }

}  // namespace

// Stepping a row up or down by 1 relies on row_type listing the rows from top to bottom. Those
// steps compare middles on the screen and not column numbers, because the top row has seven places
// and a doll row five.
PlaySelection::place_type PlaySelection::neighbour(place_type from, direction_type direction) {
  const row_type row = rowOf(from);
  const int col = column(from);
  switch (direction) {
    case DIRECTION_LEFT:
      return col > 0 ? placeAt(row, col - 1) : from;
    case DIRECTION_RIGHT:
      return col + 1 < rowLength(row) ? placeAt(row, col + 1) : from;
    case DIRECTION_UP:
      return row == ROW_TOP ? from : nearestInRow(static_cast<row_type>(row - 1), centreX(from));
    case DIRECTION_DOWN:
      return row == ROW_LOWER_DOLLS ? from : nearestInRow(static_cast<row_type>(row + 1), centreX(from));
  }
  return from;
}

void PlaySelection::box(place_type place, double& left, double& top, double& width, double& height) {
  switch (place.kind) {
    case PLACE_SLOT:
      left = SLOT.x;
      top = screen_table::topY(SLOT);
      width = SLOT.w;
      height = SLOT.h;
      return;
    case PLACE_SHELF: {
      const int index = place.index < 0 ? 0 : place.index % SHELF_COUNT;
      left = play_table::SHELF_LEFTS[index];
      top = screen_table::topY(play_table::SHELF);
      width = play_table::SHELF.w;
      height = play_table::SHELF.h;
      return;
    }
    case PLACE_DOLL: {
      // A negative index becomes 0 and one past the end wraps, so 12 is read as 2. Doll 7 takes
      // the third left edge and the second row top.
      const int index = place.index < 0 ? 0 : place.index % DOLL_COUNT;
      left = play_table::DOLL_LEFTS[index % DOLLS_PER_ROW];
      top = screen_table::worldY(play_table::DOLL_ROW_TOPS[index / DOLLS_PER_ROW]);
      width = play_table::DOLL_WIDTH;
      height = play_table::DOLL_HEIGHT;
      return;
    }
  }
}

PlaySelection::PlaySelection()
    : _place{PLACE_SLOT, 0},
      _visible(false),
      _carrying(false),
      _glide_ms(0),
      _from_left(0.0),
      _from_top(0.0),
      _from_width(0.0),
      _from_height(0.0),
      _fading_in(false) {}

void PlaySelection::show() {
  if (_visible) return;
  _visible = true;
  // The glide's start is set to the place itself, so the frame fades in without sliding.
  box(_place, _from_left, _from_top, _from_width, _from_height);
  _fading_in = true;
  _glide_ms = GLIDE_MS;
}

void PlaySelection::hide() {
  // The place is kept, so a later show brings the frame back to it.
  _visible = false;
  _glide_ms = 0;
  _fading_in = false;
}

void PlaySelection::move(direction_type direction) {
  if (!_visible) {
    // The first press shows where the selection is rather than leave it.
    show();
    return;
  }
  const place_type next = neighbour(_place, direction);
  if (next == _place) return;
  // Taken before _place and _glide_ms change: a step made during a glide then starts from where
  // the frame is drawn now, and the frame does not jump.
  drawnBox(_from_left, _from_top, _from_width, _from_height);
  _place = next;
  _fading_in = false;
  _glide_ms = GLIDE_MS;
}

void PlaySelection::reset() {
  hide();
  _place = {PLACE_SLOT, 0};
  _carrying = false;
}

void PlaySelection::refresh(unsigned int elapsed_ms) {
  // The comparison comes first because the times are unsigned: 50 minus 80 would wrap round to a
  // huge value.
  _glide_ms = elapsed_ms >= _glide_ms ? 0 : _glide_ms - elapsed_ms;
  if (_glide_ms == 0) _fading_in = false;
}

double PlaySelection::opacity() const {
  if (!_visible) return 0.0;
  if (!_fading_in) return 1.0;
  return ease(1.0 - static_cast<double>(_glide_ms) / GLIDE_MS);
}

void PlaySelection::drawnBox(double& left, double& top, double& width, double& height) const {
  // The outputs first receive the goal, which is already the answer when no glide runs, and are
  // then blended with the start. With 60 of 120 ms left, ease gives 0.75, so a glide from left 100
  // to 200 stands at 175.
  box(_place, left, top, width, height);
  if (_glide_ms == 0 || _fading_in) return;
  const double t = ease(1.0 - static_cast<double>(_glide_ms) / GLIDE_MS);
  left = _from_left + (left - _from_left) * t;
  top = _from_top + (top - _from_top) * t;
  width = _from_width + (width - _from_width) * t;
  height = _from_height + (height - _from_height) * t;
}

void PlaySelection::render() const {
  if (!_visible) return;
  GphWindow* window = GphWindow::instance();
  if (window == nullptr || !window->usingOpenGL()) return;
  double left = 0.0, top = 0.0, width = 0.0, height = 0.0;
  drawnBox(left, top, width, height);
  const float* colour = _carrying ? CARRYING_COLOUR : POINTING_COLOUR;
  // World y grows upwards, so widening the frame by 3 + 4 = 7 on each side adds to the top and
  // subtracts from the bottom.
  OutlineFrame::draw(left - MARGIN - THICKNESS, top + MARGIN + THICKNESS, left + width + MARGIN + THICKNESS,
                     top - height - MARGIN - THICKNESS, THICKNESS, colour, static_cast<float>(opacity()));
}
