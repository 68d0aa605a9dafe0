/*
 * Builds a perspective projection from a vertical angle in degrees and sizes the world rectangle
 * seen at the rear clipping plane.
 */
#include "GphViewportPerspective.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "SysLog.h"

GphViewportPerspective::GphViewportPerspective(int x, int y, int width, int height, double frontClippingPlane,
                                               double rearClippingPlane, double fieldOfView)
    : GphViewport(x, y, width, height, frontClippingPlane, rearClippingPlane), _field_of_view(fieldOfView) {
  SYS_LOG("Initializing perspective viewport");
  updateAll();
}

void GphViewportPerspective::updateViewingVolume() {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(_field_of_view, _width_to_height, _front_clipping_plane, _rear_clipping_plane);
  // Leaves the modelview matrix selected and reset, so a camera transform loaded earlier must be
  // applied again.
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void GphViewportPerspective::updateWorldLocation() {
  // Half the visible height at the rear plane: 45 degrees and a plane at 10000 give tan(22.5
  // degrees) * 10000, about 4142.
  const double half = std::tan(_field_of_view / 180.0 * M_PI * 0.5) * _rear_clipping_plane;
  if (_width > _height) {
    placeWorldRectangle(half * _width_to_height, half);
  } else {
    placeWorldRectangle(half, half * _height_to_width);
  }
}

double GphViewportPerspective::getConversionRatio() { return _width_to_height; }

void GphViewportPerspective::setFieldOfView(double fieldOfView) {
  _field_of_view = fieldOfView;
  updateAll();
}
