/*
 * Moves a piece from a finished doll into the bag, one step() a frame, with y growing upward.
 * Every frame picks its stage from state stored on the piece: the exit delay, then a first radius
 * of 0 (no path yet), then the flight angle, which runs through a quarter turn on the first arc to
 * a half turn at the end of the second. The stages run in that order because each leaves the
 * values that the next one tests.
 */
#include "BagFlightPath.h"

#include <algorithm>
#include <cmath>

#include "Clothing.h"
#include "GameWindow.h"
#include "Item.h"

namespace {

const double PI = 3.14159265358979323846;
const double HALF_PI = PI / 2.0;
const int LARGEST_DRESS = Item::MINI_SIZE;

}  // namespace

void BagFlightPath::layOut(Clothing* piece) {
  const double x = piece->getX();
  const double y = piece->getY();
  // Horizontal distance to the bag column. The piece's own x offset is kept in the target, so
  // pieces of one outfit stay aligned as they sink.
  const int d = static_cast<int>(x - piece->getXOffset() - BAG_COLUMN_X);
  // Radii of at least one pixel keep every arc a real one.
  const int second_radius = std::max(1, d > 200 ? 100 : d / 2);
  piece->setSecondRadius(second_radius);
  piece->setSecondCenterX(second_radius + piece->getXOffset() + BAG_COLUMN_X);
  piece->setSecondCenterY(FLIGHT_LINE_Y - second_radius);
  const int h = static_cast<int>(FLIGHT_LINE_Y - y);
  int first_radius = h;
  // Keeps the first arc from reaching past the second. With d = 300 and h = 288 the second radius
  // is 100 and the first is cut to 200, so both centres share one x and no straight slide remains.
  if (h > second_radius && h > d - second_radius) first_radius = d - second_radius;
  first_radius = std::max(1, first_radius);
  piece->setFirstRadius(first_radius);
  piece->setFirstCenterX(static_cast<int>(x - first_radius));
  piece->setFirstCenterY(FLIGHT_LINE_Y - first_radius);
}

bool BagFlightPath::step(Clothing* piece, unsigned int elapsed_ms, double dt) {
  const double depth = GameWindow::DEPTH;
  const double s = SPEED * dt;
  const double x = piece->getX();
  const double y = piece->getY();
  if (piece->getExitDelay() > 0) {
    piece->setExitDelay(piece->getExitDelay() - static_cast<int>(elapsed_ms));
    return false;
  }
  // layOut() stores a radius of at least 1, so this runs once per flight and uses up one frame.
  if (piece->getFirstRadius() == 0) {
    layOut(piece);
    return false;
  }
  const double r1 = piece->getFirstRadius();
  const double r2 = piece->getSecondRadius();
  const int cx1 = piece->getFirstCenterX(), cy1 = piece->getFirstCenterY();
  const int cx2 = piece->getSecondCenterX(), cy2 = piece->getSecondCenterY();
  double a = piece->getFlightAngle();
  auto placeOnSecondArc = [&](double angle) {
    piece->setPosition(cx2 + static_cast<int>(r2 * std::cos(angle)),
                       cy2 + static_cast<int>(r2 * std::sin(angle)), depth);
  };

  if (a == 0.0 && cy1 > y) {
    // Straight up until the first arc begins.
    if (y + s > cy1) {
      a = static_cast<int>(cy1 - (y + s)) / r1;
      piece->setFlightAngle(a);
      piece->setPosition(cx1 + static_cast<int>(r1 * std::cos(a)), cy1 - static_cast<int>(r1 * std::sin(a)),
                         depth);
    } else {
      piece->setPosition(x, y + s, depth);
    }
  } else if (a < HALF_PI) {
    a += s / r1;
    if (a > HALF_PI) {
      piece->setPosition(cx1 - static_cast<int>(a - HALF_PI), cy1 + r1, depth);
      // Exactly a quarter turn, so the next frame fails a < HALF_PI and moves on.
      a = HALF_PI;
    } else {
      piece->setPosition(cx1 + static_cast<int>(r1 * std::cos(a)), cy1 + static_cast<int>(r1 * std::sin(a)),
                         depth);
    }
    piece->setFlightAngle(a);
  } else if (a < PI && x > cx2) {
    // Along the flight line to the second arc.
    if (x - s < cx2) {
      // Overshoot becomes angle: 10 pixels past the centre at radius 100 adds 0.1 radian.
      a = std::min(PI, a + static_cast<int>(cx2 - (x - s)) / r2);
      piece->setFlightAngle(a);
      placeOnSecondArc(a);
    } else {
      piece->setPosition(x - s, y, depth);
    }
  } else if (a < PI) {
    a = std::min(PI, a + s / r2);
    piece->setFlightAngle(a);
    placeOnSecondArc(a);
  } else {
    // A piece taller than the slot sinks in at its mini size, so it fits.
    if (piece->getFullHeight() > LARGEST_DRESS) piece->shelve(true);
    const double new_y = y - s;
    if (new_y > BAG_RIM_Y) {
      piece->setPosition(x, new_y, depth);
      return false;
    }
    return true;
  }
  return false;
}
