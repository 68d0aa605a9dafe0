/*
 * Declares a rectangle whose place is derived from the camera instead of being set by the caller.
 * Setters only store values; render() turns them into a location, so changes show at the next
 * draw.
 */
#ifndef GPH_BILLBOARD_H
#define GPH_BILLBOARD_H

#include "GphRect.h"

// A rectangle that stays at a fixed offset and distance from the camera.
class GphBillboard : public GphRect {
 public:
  GphBillboard(double length, double width, ShpCoord* location, GphAnimatedTexture* animation,
               bool ownsAnimation);
  GphBillboard();
  GphBillboard(const GphBillboard& other);
  GphBillboard& operator=(const GphBillboard& other);
  ~GphBillboard() override = default;

  // Relies on the flag alone, since the stored location is refreshed only in render() and may be
  // outdated before it.
  bool isVisible() const override { return _shown; }
  int render() override;
  // Tagged record "<BILLBOARD>"; read is called after the opening tag.
  int read(std::ifstream& in) override;
  int write(std::ofstream& out) override;

  void show() { _shown = true; }
  void hide() { _shown = false; }
  bool isShown() const { return _shown; }
  void setOffsets(double horizontal, double vertical) {
    _horizontal_offset = horizontal;
    _vertical_offset = vertical;
  }
  double getHorizontalOffset() const { return _horizontal_offset; }
  double getVerticalOffset() const { return _vertical_offset; }
  // Added to the camera's z, so the sign decides on which side of the camera the billboard lies.
  void setDistanceFromCamera(double distance) { _distance_from_camera = distance; }
  double getDistanceFromCamera() const { return _distance_from_camera; }

 private:
  bool _shown = true;
  double _horizontal_offset = 0.0;
  double _vertical_offset = 0.0;
  double _distance_from_camera = 0.0;
};

#endif
