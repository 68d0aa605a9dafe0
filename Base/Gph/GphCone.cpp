/*
 * Draws a cone, truncated cone or cylinder through a GLU quadric that each object creates for
 * itself and deletes in its destructor. Dimensions and resolution are passed anew on each draw, so
 * setters need no rebuild. Records hold the shape's fields followed by the GphObject part.
 */
#include "GphCone.h"

#include <GL/glu.h>

#include <algorithm>

#include "GphAnimatedTexture.h"
#include "GphUtils.h"
#include "ShpRecordIo.h"

GphCone::GphCone(double innerRadius, double outerRadius, double height, ShpCoord* location,
                 GphAnimatedTexture* animation, bool ownsAnimation)
    : GphObject(GRAPHIC_CONE, location, animation, ownsAnimation),
      _inner_radius(innerRadius),
      _outer_radius(outerRadius),
      _height(height) {}

GphCone::GphCone() : GphObject(GRAPHIC_CONE) {}

// The quadric is left out and stays null here; sharing it would make both destructors delete the
// same one.
GphCone::GphCone(const GphCone& other)
    : GphObject(other),
      _inner_radius(other._inner_radius),
      _outer_radius(other._outer_radius),
      _height(other._height),
      _slices(other._slices),
      _stacks(other._stacks) {}

// The target keeps its own quadric, which remains usable because it holds none of the dimensions.
GphCone& GphCone::operator=(const GphCone& other) {
  if (this != &other) {
    GphObject::operator=(other);
    _inner_radius = other._inner_radius;
    _outer_radius = other._outer_radius;
    _height = other._height;
    _slices = other._slices;
    _stacks = other._stacks;
  }
  return *this;
}

GphCone::~GphCone() { GphUtils::deleteQuadric(_quadric); }

bool GphCone::isVisible() const {
  // Either end may be the wider one, so the larger radius sets the box: 2 and 5 give 5.
  const double radius = std::max(_inner_radius, _outer_radius);
  return isBoxVisible(radius, radius);
}

int GphCone::render() {
  // Having nothing to draw counts as success, not as an error.
  if (!prepareSolidRendering()) return 0;
  // The outer radius is the base at z = 0, the inner one the top.
  gluCylinder(GphUtils::quadric(_quadric, _animation != nullptr), _outer_radius, _inner_radius, _height,
              GphUtils::quadricSteps(_slices), GphUtils::quadricSteps(_stacks));
  return 0;
}

// A field whose tag is absent from the record keeps the value it had before.
int GphCone::read(std::ifstream& in) {
  return ShpRecordIo::readRecord(in, "</CONE>", [this, &in](const std::string& tag) {
    if (tag == "<INNER_RADIUS>") return ShpRecordIo::readFieldResult(in, _inner_radius);
    if (tag == "<OUTER_RADIUS>") return ShpRecordIo::readFieldResult(in, _outer_radius);
    if (tag == "<HEIGHT>") return ShpRecordIo::readFieldResult(in, _height);
    if (tag == "<SLICES>") return ShpRecordIo::readFieldResult(in, _slices);
    if (tag == "<STACKS>") return ShpRecordIo::readFieldResult(in, _stacks);
    if (tag == "<BASE_GRAPHIC>") return GphObject::read(in);
    return ShpRecordIo::UNKNOWN_TAG;
  });
}

int GphCone::write(std::ofstream& out) {
  ShpRecordIo::writeToken(out, "<CONE>");
  ShpRecordIo::writeField(out, "INNER_RADIUS", _inner_radius);
  ShpRecordIo::writeField(out, "OUTER_RADIUS", _outer_radius);
  ShpRecordIo::writeField(out, "HEIGHT", _height);
  // Slices and stacks are stored as set; quadricSteps() is applied only when drawing.
  ShpRecordIo::writeField(out, "SLICES", _slices);
  ShpRecordIo::writeField(out, "STACKS", _stacks);
  const int result = GphObject::write(out);
  if (result != 0) return result;
  ShpRecordIo::writeToken(out, "</CONE>");
  return 0;
}
