#ifndef SPLASH_DROP_H
#define SPLASH_DROP_H

#include "GphRect.h"

class ShpCoord;

// One droplet of a bleach splash: flies under gravity while it shrinks,
// stepping through pre-shrunk pictures of itself.
class SplashDrop : public GphRect {
 public:
  static constexpr int FRAME_COUNT = 16;
  // Pixels per second squared.
  static constexpr double GRAVITY = 160.0;

  SplashDrop(double velocity_x, double velocity_y, double width, double height, ShpCoord* location);
  virtual ~SplashDrop();

  void update(double elapsed_seconds);
  bool isDone() const { return _last_size < 2.0; }

  double getVelocityX() const { return _velocity_x; }
  double getVelocityY() const { return _velocity_y; }
  double getShrinkRate() const { return _shrink_rate; }
  double getLastSize() const { return _last_size; }

 private:
  double _velocity_x, _velocity_y;
  double _shrink_rate;
  double _last_size;

  static double delta_x, delta_y, delta_r, radius;
};

#endif
