/*
 * Declares a drawable sphere that holds its size and resolution and owns the quadric it is drawn
 * with.
 */
#ifndef GPH_SPHERE_H
#define GPH_SPHERE_H

#include "GphObject.h"

struct GLUquadric;

// A sphere drawn with a GLU quadric.
class GphSphere : public GphObject {
 public:
  GphSphere(double radius, ShpCoord* location, GphAnimatedTexture* animation, bool ownsAnimation);
  GphSphere();
  GphSphere(const GphSphere& other);
  GphSphere& operator=(const GphSphere& other);
  ~GphSphere() override;

  bool isVisible() const override;
  int render() override;
  // Tagged record "<SPHERE>"; read is called after the opening tag.
  int read(std::ifstream& in) override;
  int write(std::ofstream& out) override;

  void setRadius(double radius) { _radius = radius; }
  double getRadius() const { return _radius; }
  // Values are stored as given; render caps them through quadricSteps.
  void setResolution(int slices, int stacks) {
    _slices = slices;
    _stacks = stacks;
  }
  int getSlices() const { return _slices; }
  int getStacks() const { return _stacks; }

 private:
  double _radius = 1.0;
  int _slices = 16;
  int _stacks = 16;
  // Null until the first render needs it; deleted by the destructor and never copied between
  // spheres.
  GLUquadric* _quadric = nullptr;
};

#endif
