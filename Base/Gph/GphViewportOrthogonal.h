#ifndef GPH_VIEWPORT_ORTHOGONAL_H
#define GPH_VIEWPORT_ORTHOGONAL_H

#include "GphViewport.h"

// Parallel projection: range world units from the camera to the nearer pair
// of window edges, so the game's 800 x 600 window with range 400 shows one
// world unit per pixel.
class GphViewportOrthogonal : public GphViewport {
 public:
  GphViewportOrthogonal(int x, int y, int width, int height, double frontClippingPlane,
                        double rearClippingPlane, double range);

  void updateViewingVolume() override;
  void updateWorldLocation() override;
  double getConversionRatio() override;

  void setRange(double range);
  double getRange() const { return _range; }

 private:
  double _range = 0.0;
};

#endif
