#include "ShpCoord.h"

#include <cmath>
#include <string>

#include "ShpRecordIo.h"
#include "SysLog.h"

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
  if (ratio > 1.0) ratio = 1.0;
  if (ratio < -1.0) ratio = -1.0;
  const double a = std::asin(ratio) + angle;
  _x = std::cos(a) * d;
  _y = std::sin(a) * d;
}

int ShpCoord::read(std::ifstream& in) {
  int result = 0;
  std::string token;
  if (!ShpRecordIo::readToken(in, token)) return -1;
  while (token != "</COORD>" && result == 0) {
    if (token == "<X>" || token == "<Y>" || token == "<Z>") {
      double& member = token == "<X>" ? _x : (token == "<Y>" ? _y : _z);
      if (!ShpRecordIo::readField(in, member)) return -1;
    } else {
      SYS_LOG("Unknown tag: " << token);
      result = -1;
    }
    if (!ShpRecordIo::readToken(in, token)) return -1;
  }
  return result;
}

int ShpCoord::write(std::ofstream& out) {
  ShpRecordIo::writeToken(out, "<COORD>");
  ShpRecordIo::writeField(out, "X", _x);
  ShpRecordIo::writeField(out, "Y", _y);
  ShpRecordIo::writeField(out, "Z", _z);
  ShpRecordIo::writeToken(out, "</COORD>");
  return 0;
}
