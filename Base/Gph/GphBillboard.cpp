/*
 * Draws a rectangle that follows the camera by recomputing its world location at the start of each
 * shown render. The camera's location plus the offsets and distance gives the new place, and
 * GphRect then does the drawing. Its record wraps the rectangle's own record, so reading and
 * writing delegate to the base class in the middle.
 */
#include "GphBillboard.h"

#include "GphCamera.h"
#include "ShpRecordIo.h"

GphBillboard::GphBillboard(double length, double width, ShpCoord* location, GphAnimatedTexture* animation,
                           bool ownsAnimation)
    : GphRect(length, width, location, animation, ownsAnimation, GRAPHIC_BILLBOARD) {}

GphBillboard::GphBillboard() : GphRect(GRAPHIC_BILLBOARD) {}

GphBillboard::GphBillboard(const GphBillboard& other)
    : GphRect(other),
      _shown(other._shown),
      _horizontal_offset(other._horizontal_offset),
      _vertical_offset(other._vertical_offset),
      _distance_from_camera(other._distance_from_camera) {}

GphBillboard& GphBillboard::operator=(const GphBillboard& other) {
  if (this != &other) {
    GphRect::operator=(other);
    _shown = other._shown;
    _horizontal_offset = other._horizontal_offset;
    _vertical_offset = other._vertical_offset;
    _distance_from_camera = other._distance_from_camera;
  }
  return *this;
}

int GphBillboard::render() {
  if (!_shown) return 0;
  if (_camera) {
    // Works on a copy, so the camera itself does not move. A camera at (10, 5, 0) with offsets 2
    // and -1 and distance -20 gives (12, 4, -20). Without a camera, the last location is kept.
    ShpCoord place = _camera->getLocation();
    place.translate(_horizontal_offset, _vertical_offset, _distance_from_camera);
    moveTo(place);
  }
  return GphRect::render();
}

int GphBillboard::read(std::ifstream& in) {
  return ShpRecordIo::readRecord(in, "</BILLBOARD>", [this, &in](const std::string& tag) {
    if (tag == "<SHOWN>") return ShpRecordIo::readFieldResult(in, _shown);
    if (tag == "<DISTANCE_FROM_CAMERA>") return ShpRecordIo::readFieldResult(in, _distance_from_camera);
    if (tag == "<RECT>") return GphRect::read(in);
    return ShpRecordIo::UNKNOWN_TAG;
  });
}

int GphBillboard::write(std::ofstream& out) {
  ShpRecordIo::writeToken(out, "<BILLBOARD>");
  ShpRecordIo::writeField(out, "SHOWN", _shown ? 1 : 0);
  ShpRecordIo::writeField(out, "DISTANCE_FROM_CAMERA", _distance_from_camera);
  // The base record must come before the closing tag, because read() stops there.
  const int result = GphRect::write(out);
  if (result != 0) return result;
  ShpRecordIo::writeToken(out, "</BILLBOARD>");
  return 0;
}
