#ifndef GPH_DISK_H
#define GPH_DISK_H

#include "GphObject.h"

struct GLUquadric;

// A flat disk, ring or sector in the local x-y plane, drawn with a GLU quadric.
class GphDisk : public GphObject {
 public:
  GphDisk(double outerRadius, double innerRadius, ShpCoord* location, GphAnimatedTexture* animation,
          bool ownsAnimation);
  GphDisk();
  GphDisk(const GphDisk& other);
  GphDisk& operator=(const GphDisk& other);
  ~GphDisk() override;

  bool isVisible() const override;
  int render() override;
  // Tagged record "<DISK>"; read is called after the opening tag.
  int read(std::ifstream& in) override;
  int write(std::ofstream& out) override;
  void recomputeNormal() override;

  void setOuterRadius(double radius) { _outer_radius = radius; }
  double getOuterRadius() const { return _outer_radius; }
  void setInnerRadius(double radius) { _inner_radius = radius; }
  double getInnerRadius() const { return _inner_radius; }
  void setResolution(int slices) { _slices = slices; }
  int getSlices() const { return _slices; }
  void setLoops(int loops) { _loops = loops; }
  int getLoops() const { return _loops; }
  // A start or sweep angle other than 0 and 360 draws a sector (degrees).
  void setStartAngle(double angle) { _start_angle = angle; }
  double getStartAngle() const { return _start_angle; }
  void setSweepAngle(double angle) { _sweep_angle = angle; }
  double getSweepAngle() const { return _sweep_angle; }
  const float* getNormal() const { return _normal; }

 private:
  double _outer_radius = 1.0;
  double _inner_radius = 0.0;
  int _slices = 16;
  int _loops = 1;
  double _start_angle = 0.0;
  double _sweep_angle = 360.0;
  float _normal[3] = {0.0f, 0.0f, 1.0f};
  GLUquadric* _quadric = nullptr;
};

#endif
