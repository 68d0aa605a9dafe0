/*
 * Keeps the screen rectangle, the clipping planes and the visible world rectangle for the derived
 * viewports. The screen and plane setters store their values and then run updateAll, where the
 * derived class recomputes first its viewing volume and then its world location.
 */
#include "GphViewport.h"

#include <GL/gl.h>

#include <cmath>

#include "GphCamera.h"
#include "SysLog.h"

GphCamera* GphViewport::_camera = nullptr;

GphViewport::GphViewport(int x, int y, int width, int height, double frontClippingPlane,
                         double rearClippingPlane)
    : _front_clipping_plane(frontClippingPlane), _rear_clipping_plane(rearClippingPlane) {
  SYS_LOG("Initializing base viewport");
  // updateAll is not called here: its virtual functions are still pure while the base is being
  // constructed, so the first update must come after this constructor.
  storeScreenLocation(x, y, width, height);
}

void GphViewport::setScreenLocation(int x, int y, int width, int height) {
  storeScreenLocation(x, y, width, height);
  updateAll();
}

void GphViewport::storeScreenLocation(int x, int y, int width, int height) {
  _screen_x = x;
  _screen_y = y;
  _width = width;
  _height = height;
  _half_width = width / 2;
  _half_height = height / 2;
  _width_to_height = height != 0 ? static_cast<double>(width) / height : 0.0;
  _height_to_width = width != 0 ? static_cast<double>(height) / width : 0.0;
  glViewport(x, y, width, height);
}

void GphViewport::getScreenLocation(int& x, int& y, int& width, int& height) const {
  x = _screen_x;
  y = _screen_y;
  width = _width;
  height = _height;
}

void GphViewport::setFrontClippingPlane(double plane) {
  _front_clipping_plane = plane;
  updateAll();
}

void GphViewport::setRearClippingPlane(double plane) {
  _rear_clipping_plane = plane;
  updateAll();
}

void GphViewport::updateAll() {
  updateViewingVolume();
  updateWorldLocation();
}

void GphViewport::placeWorldRectangle(double halfWidth, double halfHeight) {
  double cx = 0.0;
  double cy = 0.0;
  if (_camera != nullptr) {
    // A camera at x -3.7 counts as -3, so a half width of 10 gives left -13 and right 7.
    cx = std::trunc(_camera->getLocation().getX());
    cy = std::trunc(_camera->getLocation().getY());
  }
  _world_left = cx - halfWidth;
  _world_right = cx + halfWidth;
  _world_top = cy + halfHeight;
  _world_bottom = cy - halfHeight;
}
