#ifndef SHP_COORD_H
#define SHP_COORD_H

#include <fstream>

// A 3-D point or vector.
class ShpCoord {
 public:
  ShpCoord() = default;
  ShpCoord(double x, double y, double z = 0.0) : _x(x), _y(y), _z(z) {}
  virtual ~ShpCoord() = default;
  ShpCoord(const ShpCoord&) = default;
  ShpCoord& operator=(const ShpCoord&) = default;

  void setCoord(double x, double y, double z) {
    _x = x;
    _y = y;
    _z = z;
  }
  void getCoord(double& x, double& y, double& z) const {
    x = _x;
    y = _y;
    z = _z;
  }
  void setX(double x) { _x = x; }
  double getX() const { return _x; }
  void setY(double y) { _y = y; }
  double getY() const { return _y; }
  void setZ(double z) { _z = z; }
  double getZ() const { return _z; }

  void translate(double dx, double dy, double dz) {
    _x += dx;
    _y += dy;
    _z += dz;
  }

  bool operator==(const ShpCoord& other) const { return _x == other._x && _y == other._y && _z == other._z; }
  bool operator!=(const ShpCoord& other) const { return !(*this == other); }

  double distance(const ShpCoord& other) const;

  // Turns the point about centre in the x-y plane by angle radians, measuring
  // its current angle from its own y over the distance to the centre.
  void rotateXY(const ShpCoord& centre, double angle);

  // Tagged record "<COORD>": read is called after the opening tag was read.
  virtual int read(std::ifstream& in);
  virtual int write(std::ofstream& out);

 private:
  double _x = 0.0;
  double _y = 0.0;
  double _z = 0.0;
};

#endif
