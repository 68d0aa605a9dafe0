/*
 * Draws, copies, loads and saves a sphere described by a radius and a slice and stack count.
 * render uses a GLU quadric that is made at the first draw and kept in the object until
 * destruction. read and write handle the sphere's own fields and hand the common part to
 * GphObject.
 */
#include "GphSphere.h"

#include <GL/glu.h>

#include "GphAnimatedTexture.h"
#include "GphUtils.h"
#include "ShpRecordIo.h"

GphSphere::GphSphere(double radius, ShpCoord* location, GphAnimatedTexture* animation, bool ownsAnimation)
    : GphObject(GRAPHIC_SPHERE, location, animation, ownsAnimation), _radius(radius) {}

GphSphere::GphSphere() : GphObject(GRAPHIC_SPHERE) {}

// _quadric is left out and starts null, so the copy makes its own at its first draw; a shared
// pointer would be deleted by both destructors.
GphSphere::GphSphere(const GphSphere& other)
    : GphObject(other), _radius(other._radius), _slices(other._slices), _stacks(other._stacks) {}

GphSphere& GphSphere::operator=(const GphSphere& other) {
  if (this != &other) {
    GphObject::operator=(other);
    _radius = other._radius;
    _slices = other._slices;
    _stacks = other._stacks;
  }
  return *this;
}

GphSphere::~GphSphere() { GphUtils::deleteQuadric(_quadric); }

bool GphSphere::isVisible() const { return isBoxVisible(_radius, _radius); }

int GphSphere::render() {
  if (!prepareSolidRendering()) return 0;
  gluSphere(GphUtils::quadric(_quadric, _animation != nullptr), _radius, GphUtils::quadricSteps(_slices),
            GphUtils::quadricSteps(_stacks));
  return 0;
}

int GphSphere::read(std::ifstream& in) {
  return ShpRecordIo::readRecord(in, "</SPHERE>", [this, &in](const std::string& tag) {
    if (tag == "<RADIUS>") return ShpRecordIo::readFieldResult(in, _radius);
    if (tag == "<SLICES>") return ShpRecordIo::readFieldResult(in, _slices);
    if (tag == "<STACKS>") return ShpRecordIo::readFieldResult(in, _stacks);
    if (tag == "<BASE_GRAPHIC>") return GphObject::read(in);
    return ShpRecordIo::UNKNOWN_TAG;
  });
}

int GphSphere::write(std::ofstream& out) {
  ShpRecordIo::writeToken(out, "<SPHERE>");
  ShpRecordIo::writeField(out, "RADIUS", _radius);
  ShpRecordIo::writeField(out, "SLICES", _slices);
  ShpRecordIo::writeField(out, "STACKS", _stacks);
  // A failure in the base part returns at once, leaving the record without its closing tag.
  const int result = GphObject::write(out);
  if (result != 0) return result;
  ShpRecordIo::writeToken(out, "</SPHERE>");
  return 0;
}
