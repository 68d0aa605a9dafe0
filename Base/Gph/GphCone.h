#ifndef GPH_CONE_H
#define GPH_CONE_H

#include "GphObject.h"

struct GLUquadric;

// A (truncated) cone along the local z axis, drawn with a GLU quadric.
class GphCone : public GphObject {
 public:
  GphCone(double innerRadius, double outerRadius, double height, ShpCoord* location,
          GphAnimatedTexture* animation, bool ownsAnimation);
  GphCone();
  GphCone(const GphCone& other);
  GphCone& operator=(const GphCone& other);
  ~GphCone() override;

  bool isVisible() const override;
  int render() override;
  // Tagged record "<CONE>"; read is called after the opening tag.
  int read(std::ifstream& in) override;
  int write(std::ofstream& out) override;

  void setInnerRadius(double radius) { _inner_radius = radius; }
  double getInnerRadius() const { return _inner_radius; }
  void setOuterRadius(double radius) { _outer_radius = radius; }
  double getOuterRadius() const { return _outer_radius; }
  void setHeight(double height) { _height = height; }
  double getHeight() const { return _height; }
  void setResolution(int slices, int stacks) {
    _slices = slices;
    _stacks = stacks;
  }
  int getSlices() const { return _slices; }
  int getStacks() const { return _stacks; }

 private:
  double _inner_radius = 0.0;
  double _outer_radius = 1.0;
  double _height = 1.0;
  int _slices = 16;
  int _stacks = 1;
  // Made on first drawing, when a context exists; never copied.
  GLUquadric* _quadric = nullptr;
};

#endif
