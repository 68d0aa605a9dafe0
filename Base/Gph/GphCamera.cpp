#include "GphCamera.h"

#include <cmath>

#include "GphViewport.h"
#include "SysAllocation.h"

GphCamera::GphCamera() { _location = SysAllocation::create<ShpCoord>(); }

GphCamera::~GphCamera() { delete _location; }

void GphCamera::setLocation(const ShpCoord& location) {
  *_location = location;
  _remainder = 0.0;
  updateViewport();
}

void GphCamera::translate(double dx, double dy, double dz) {
  _location->translate(dx, dy, dz);
  updateViewport();
}

void GphCamera::updateViewport() {
  if (_viewport != nullptr) _viewport->updateWorldLocation();
}

void GphCamera::moveSoftlyTo(double targetX, double targetY, double factor1, double factor2, bool immediate) {
  const double target_speed = _following ? targetX - _previous_target_x : 0.0;
  _previous_target_x = targetX;
  _following = true;
  _location->setY(targetY);
  if (immediate) {
    _location->setX(targetX);
    _speed = target_speed;
    _remainder = 0.0;
    updateViewport();
    return;
  }

  const double acceleration = std::fabs(factor1 * factor2);
  const double distance = targetX - _location->getX();
  // The fastest approach that can still brake to the target's own speed in
  // whole steps: v + (v - a) + ... stays within the distance.
  const double approach =
      (-acceleration + std::sqrt(acceleration * acceleration + 8.0 * acceleration * std::fabs(distance))) /
      2.0;
  const double wanted = target_speed + (distance < 0.0 ? -approach : approach);
  if (_speed < wanted) {
    _speed = std::fmin(_speed + acceleration, wanted);
  } else {
    _speed = std::fmax(_speed - acceleration, wanted);
  }

  // Whole units only; the fraction is carried into the next step.
  const double step = _speed + _remainder;
  const double whole = std::trunc(step);
  _remainder = step - whole;
  _location->setX(_location->getX() + whole);
  updateViewport();
}
