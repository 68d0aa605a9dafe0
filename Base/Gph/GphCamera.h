#ifndef GPH_CAMERA_H
#define GPH_CAMERA_H

#include "ShpCoord.h"

class GphViewport;

// The point of the world shown at the centre of the window.
class GphCamera {
 public:
  GphCamera();
  virtual ~GphCamera();

  // Moves the camera and makes the viewport recompute what is visible.
  void setLocation(const ShpCoord& location);
  const ShpCoord& getLocation() const { return *_location; }
  void translate(double dx, double dy, double dz);

  void setViewport(GphViewport* viewport) { _viewport = viewport; }
  GphViewport* getViewport() const { return _viewport; }

  // Follows a moving horizontal target with bounded acceleration, braking
  // before it and matching its speed once reached; y follows directly. The
  // per-call speed change is factor1 * factor2; immediate jumps at once.
  void moveSoftlyTo(double targetX, double targetY, double factor1, double factor2, bool immediate);

 private:
  GphCamera(const GphCamera&) = delete;
  GphCamera& operator=(const GphCamera&) = delete;

  void updateViewport();

  ShpCoord* _location = nullptr;
  GphViewport* _viewport = nullptr;
  double _speed = 0.0;
  double _previous_target_x = 0.0;
  double _remainder = 0.0;
  bool _following = false;
};

#endif
