/*
 * Measures and turns points and carries them to and from tagged text records. Reading hands
 * ShpRecordIo's loop a lambda that fills the coordinate named by each tag.
 */
#include "ShpCoord.h"

#include <cmath>
#include <string>

#include "ShpRecordIo.h"

double ShpCoord::distance(const ShpCoord& other) const {
  const double dx = _x - other._x;
  const double dy = _y - other._y;
  const double dz = _z - other._z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void ShpCoord::rotateXY(const ShpCoord& centre, double angle) {
  const double d = distance(centre);
  if (d == 0.0) return;
  double ratio = _y / d;
  // asin gives NaN outside -1 to 1, and _y can exceed d: y 5 with d 4 gives 1.25, cut to 1.
  if (ratio > 1.0) ratio = 1.0;
  if (ratio < -1.0) ratio = -1.0;
  const double a = std::asin(ratio) + angle;
  _x = std::cos(a) * d;
  _y = std::sin(a) * d;
}

int ShpCoord::read(std::ifstream& in) {
  // Tags may come in any order, and a missing one leaves its coordinate unchanged.
  return ShpRecordIo::readRecord(in, "</COORD>", [this, &in](const std::string& tag) {
    if (tag == "<X>") return ShpRecordIo::readFieldResult(in, _x);
    if (tag == "<Y>") return ShpRecordIo::readFieldResult(in, _y);
    if (tag == "<Z>") return ShpRecordIo::readFieldResult(in, _z);
    return ShpRecordIo::UNKNOWN_TAG;
  });
}

int ShpCoord::write(std::ofstream& out) {
  ShpRecordIo::writeToken(out, "<COORD>");
  ShpRecordIo::writeField(out, "X", _x);
  ShpRecordIo::writeField(out, "Y", _y);
  ShpRecordIo::writeField(out, "Z", _z);
  ShpRecordIo::writeToken(out, "</COORD>");
  return 0;
}
