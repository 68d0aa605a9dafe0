/*
 * Draws a flat ring or sector through a GLU quadric and stores it as a tagged record. The radii,
 * resolution and angles are plain values that render passes to gluPartialDisk, after the base
 * class has prepared the drawing state. The read and write methods share one set of tag names, so
 * a field added to one needs its twin in the other.
 */
#include "GphDisk.h"

#include <GL/glu.h>

#include "GphAnimatedTexture.h"
#include "GphUtils.h"
#include "ShpRecordIo.h"

GphDisk::GphDisk(double outerRadius, double innerRadius, ShpCoord* location, GphAnimatedTexture* animation,
                 bool ownsAnimation)
    : GphObject(GRAPHIC_DISK, location, animation, ownsAnimation),
      _outer_radius(outerRadius),
      _inner_radius(innerRadius) {}

GphDisk::GphDisk() : GphObject(GRAPHIC_DISK) {}

// The members first get their header defaults, so _quadric is null here and the assignment only
// has to fill in the values.
GphDisk::GphDisk(const GphDisk& other) : GphObject(other) { *this = other; }

GphDisk& GphDisk::operator=(const GphDisk& other) {
  if (this != &other) {
    // _quadric is left out of the copy on purpose: each destructor deletes its own pointer, so a
    // shared quadric would be deleted twice.
    GphObject::operator=(other);
    _outer_radius = other._outer_radius;
    _inner_radius = other._inner_radius;
    _slices = other._slices;
    _loops = other._loops;
    _start_angle = other._start_angle;
    _sweep_angle = other._sweep_angle;
    for (int i = 0; i < 3; ++i) _normal[i] = other._normal[i];
  }
  return *this;
}

GphDisk::~GphDisk() { GphUtils::deleteQuadric(_quadric); }

void GphDisk::recomputeNormal() {
  // The disk lies in its own x-y plane; the rotations turn it with the matrix.
  _normal[0] = 0.0f;
  _normal[1] = 0.0f;
  // Without area there is no normal: radii 2 and 1 give (0, 0, 1), radii 2 and 2 give (0, 0, 0).
  _normal[2] = _outer_radius > _inner_radius ? 1.0f : 0.0f;
}

// The inner radius plays no part, as a hole does not shrink the outline.
bool GphDisk::isVisible() const { return isBoxVisible(_outer_radius, _outer_radius); }

int GphDisk::render() {
  if (!prepareSolidRendering()) return 0;
  // Must run before gluPartialDisk, because _quadric is null until the first drawing. The flag
  // tells whether there is an animation to texture the disk with.
  GphUtils::quadric(_quadric, _animation != nullptr);
  gluPartialDisk(_quadric, _inner_radius, _outer_radius, GphUtils::quadricSteps(_slices),
                 GphUtils::quadricSteps(_loops), _start_angle, _sweep_angle);
  return 0;
}

int GphDisk::read(std::ifstream& in) {
  return ShpRecordIo::readRecord(in, "</DISK>", [this, &in](const std::string& tag) {
    if (tag == "<OUTER_RADIUS>") return ShpRecordIo::readFieldResult(in, _outer_radius);
    if (tag == "<INNER_RADIUS>") return ShpRecordIo::readFieldResult(in, _inner_radius);
    if (tag == "<SLICES>") return ShpRecordIo::readFieldResult(in, _slices);
    if (tag == "<LOOPS>") return ShpRecordIo::readFieldResult(in, _loops);
    if (tag == "<START_ANGLE>") return ShpRecordIo::readFieldResult(in, _start_angle);
    if (tag == "<SWEEP_ANGLE>") return ShpRecordIo::readFieldResult(in, _sweep_angle);
    if (tag == "<BASE_GRAPHIC>") return GphObject::read(in);
    return ShpRecordIo::UNKNOWN_TAG;
  });
}

int GphDisk::write(std::ofstream& out) {
  ShpRecordIo::writeToken(out, "<DISK>");
  ShpRecordIo::writeField(out, "OUTER_RADIUS", _outer_radius);
  ShpRecordIo::writeField(out, "INNER_RADIUS", _inner_radius);
  ShpRecordIo::writeField(out, "SLICES", _slices);
  ShpRecordIo::writeField(out, "LOOPS", _loops);
  ShpRecordIo::writeField(out, "START_ANGLE", _start_angle);
  ShpRecordIo::writeField(out, "SWEEP_ANGLE", _sweep_angle);
  const int result = GphObject::write(out);
  // A failed base record ends the writing here, so the closing tag is missing from the output.
  if (result != 0) return result;
  ShpRecordIo::writeToken(out, "</DISK>");
  return 0;
}
