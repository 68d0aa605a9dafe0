/*
 * Sets up a parallel projection whose range covers half of the longer window side, with the
 * shorter side scaled down by the aspect ratio.
 */
#include "GphViewportOrthogonal.h"

#include <GL/gl.h>

GphViewportOrthogonal::GphViewportOrthogonal(int x, int y, int width, int height, double frontClippingPlane,
                                             double rearClippingPlane, double range)
    : GphViewport(x, y, width, height, frontClippingPlane, rearClippingPlane), _range(range) {
  // Virtual calls made in the base constructor would not reach these overrides, so the update runs
  // here, once _range is set.
  updateAll();
}

void GphViewportOrthogonal::updateViewingVolume() {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  if (_width > _height) {
    // With 800 x 600 and range 400 the ratio is 0.75: -400 to 400 across, -300 to 300 up.
    glOrtho(-_range, _range, -_range * _height_to_width, _range * _height_to_width, _front_clipping_plane,
            _rear_clipping_plane);
  } else {
    glOrtho(-_range * _width_to_height, _range * _width_to_height, -_range, _range, _front_clipping_plane,
            _rear_clipping_plane);
  }
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void GphViewportOrthogonal::updateWorldLocation() {
  if (_width > _height) {
    placeWorldRectangle(_range, _range * _height_to_width);
  } else {
    placeWorldRectangle(_range * _width_to_height, _range);
  }
}

double GphViewportOrthogonal::getConversionRatio() {
  return _width > _height ? _height_to_width : _width_to_height;
}

void GphViewportOrthogonal::setRange(double range) {
  _range = range;
  updateAll();
}
