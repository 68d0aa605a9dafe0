/*
 * Declares a viewport that derives its projection and visible world rectangle from one angle and
 * the window's aspect ratio.
 */
#ifndef GPH_VIEWPORT_PERSPECTIVE_H
#define GPH_VIEWPORT_PERSPECTIVE_H

#include "GphViewport.h"

// Perspective projection with a vertical field of view in degrees.
class GphViewportPerspective : public GphViewport {
 public:
  GphViewportPerspective(int x, int y, int width, int height, double frontClippingPlane,
                         double rearClippingPlane, double fieldOfView);

  void updateViewingVolume() override;
  void updateWorldLocation() override;
  double getConversionRatio() override;

  // Runs updateAll at once, so the OpenGL context must be current.
  void setFieldOfView(double fieldOfView);
  double getFieldOfView() const { return _field_of_view; }

 private:
  double _field_of_view = 0.0;
};

#endif
