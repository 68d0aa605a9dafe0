#ifndef GPH_POINT_H
#define GPH_POINT_H

#include "GphObject.h"

// A single coloured point at its location.
class GphPoint : public GphObject {
 public:
  GphPoint(ShpCoord* location, GphAnimatedTexture* animation, bool ownsAnimation);
  GphPoint();
  GphPoint(const GphPoint& other);
  GphPoint& operator=(const GphPoint& other);
  ~GphPoint() override = default;

  bool isVisible() const override;
  int render() override;
  // Tagged record "<POINT>"; read is called after the opening tag.
  int read(std::ifstream& in) override;
  int write(std::ofstream& out) override;

  // Copies red, green and blue; null is ignored.
  void setColor(const float* color);
  const float* getColor() const { return _color; }

 private:
  float _color[3] = {1.0f, 1.0f, 1.0f};
};

#endif
