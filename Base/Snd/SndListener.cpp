/*
 * Holds copies of a position and two direction vectors, starting at the origin with forward along
 * negative z and up along positive y.
 */
#include "SndListener.h"

SndListener::SndListener() : _location(0.0, 0.0, 0.0), _forward(0.0, 0.0, -1.0), _up(0.0, 1.0, 0.0) {}

void SndListener::setLocation(const ShpCoord& location) { _location = location; }

const ShpCoord& SndListener::getLocation() const { return _location; }

void SndListener::setOrientation(const ShpCoord& forward, const ShpCoord& up) {
  _forward = forward;
  _up = up;
}

void SndListener::getOrientation(ShpCoord& forward, ShpCoord& up) const {
  forward = _forward;
  up = _up;
}
