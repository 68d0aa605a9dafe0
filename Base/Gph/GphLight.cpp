/*
 * Holds the settings of one OpenGL light, sends them to OpenGL in render() and stores them as a
 * tagged text record. Position, colours and spot direction are optional arrays owned by the light,
 * where null means not set. Such a field is neither written to the record nor sent to OpenGL.
 * Copying, reading and deleting all rely on the same fixed lengths, four floats for each array but
 * the spot direction, which has three.
 */
#include "GphLight.h"

#include <GL/gl.h>

#include <algorithm>
#include <climits>

#include "GphUtils.h"
#include "GphWindow.h"
#include "ShpRecordIo.h"
#include "SysAllocation.h"

namespace {

// Reads a field of count floats into target, creating it when missing.
int readArrayField(std::istream& in, float*& target, int count) {
  // The array is zeroed, so a new one never holds undefined values if the read fails. The nothrow
  // form returns null on failure, which is what the next test needs.
  if (!target) {
    target = new (std::nothrow) float[count]();
    if (!target) SysAllocation::exitOnFailedAllocation();
  }
  return ShpRecordIo::readFieldValues(in, target, count) ? 0 : -1;
}

void writeArrayField(std::ostream& out, const std::string& name, const float* values, int count) {
  // An unset array leaves no field behind, so it is still unset when the record is read into a new
  // light.
  if (values) ShpRecordIo::writeFieldValues(out, name, values, count);
}

// OpenGL guarantees at least eight lights, numbered consecutively from GL_LIGHT0.
bool isLightName(unsigned int id) { return id >= GL_LIGHT0 && id < GL_LIGHT0 + 8; }

}  // namespace

// The id is stored unchecked; render() tests it before use.
GphLight::GphLight(unsigned int lightId, ShpCoord* location, GphAnimatedTexture* animation,
                   bool ownsAnimation)
    : GphObject(GRAPHIC_LIGHT, location, animation, ownsAnimation), _light_id(lightId) {}

GphLight::GphLight() : GphObject(GRAPHIC_LIGHT), _light_id(GL_LIGHT0) {}

GphLight::GphLight(const GphLight& other) : GphObject(other) { copyLightMembers(other); }

GphLight& GphLight::operator=(const GphLight& other) {
  if (this != &other) {
    GphObject::operator=(other);
    copyLightMembers(other);
  }
  return *this;
}

GphLight::~GphLight() { deleteArrays(); }

// Makes target a separate copy of source, or frees it when source is null. An existing array is
// reused without a size check, so a field must be given the same count in every call.
void GphLight::assign(float*& target, const float* source, int count) {
  if (!source) {
    delete[] target;
    target = nullptr;
    return;
  }
  if (!target) {
    target = new (std::nothrow) float[count];
    if (!target) SysAllocation::exitOnFailedAllocation();
  }
  std::copy(source, source + count, target);
}

// The arrays are copied by value, never shared, because each light deletes its own.
void GphLight::copyLightMembers(const GphLight& other) {
  _active = other._active;
  _light_id = other._light_id;
  assign(_position, other._position, 4);
  assign(_ambient_color, other._ambient_color, 4);
  assign(_diffuse_color, other._diffuse_color, 4);
  assign(_specular_color, other._specular_color, 4);
  assign(_spot_direction, other._spot_direction, 3);
  _spot_exponent = other._spot_exponent;
  _spot_angle = other._spot_angle;
}

// With a null source assign() only deletes and nulls, so the counts play no part and a second call
// does no harm.
void GphLight::deleteArrays() {
  assign(_position, nullptr, 4);
  assign(_ambient_color, nullptr, 4);
  assign(_diffuse_color, nullptr, 4);
  assign(_specular_color, nullptr, 4);
  assign(_spot_direction, nullptr, 3);
}

int GphLight::render() {
  const GphWindow* window = GphWindow::instance();
  // An id read from a record may name no light at all.
  if (!window || !window->usingOpenGL() || !isLightName(_light_id)) return 0;
  const GLenum light = _light_id;
  if (!_active) {
    // OpenGL keeps a light enabled until told otherwise, so an inactive one has to be switched off
    // explicitly.
    glDisable(light);
    return 0;
  }
  // The position is given relative to the light's location.
  applyModelTransform();
  // OpenGL transforms the position and the spot direction by the modelview matrix in force at the
  // call, so the transform must come first. A skipped null array leaves the value OpenGL already
  // has for this light number.
  if (_position) glLightfv(light, GL_POSITION, _position);
  if (_ambient_color) glLightfv(light, GL_AMBIENT, _ambient_color);
  if (_diffuse_color) glLightfv(light, GL_DIFFUSE, _diffuse_color);
  if (_specular_color) glLightfv(light, GL_SPECULAR, _specular_color);
  if (_spot_direction) glLightfv(light, GL_SPOT_DIRECTION, _spot_direction);
  // OpenGL rejects an exponent outside 0 to 128 and would keep the old one. Here 200 is sent as
  // 128, and below a spot angle of 120 is sent as 180.
  glLightf(light, GL_SPOT_EXPONENT, std::clamp(_spot_exponent, 0.0f, 128.0f));
  // OpenGL accepts 0 to 90 degrees or exactly 180 (no spot).
  glLightf(light, GL_SPOT_CUTOFF, _spot_angle >= 0.0f && _spot_angle <= 90.0f ? _spot_angle : 180.0f);
  glEnable(light);
  return 0;
}

// Fields are matched by tag, so their order is free, and one that is absent keeps the value the
// light had before.
int GphLight::read(std::ifstream& in) {
  return ShpRecordIo::readRecord(in, "</LIGHT>", [this, &in](const std::string& tag) {
    if (tag == "<ACTIVE>") return ShpRecordIo::readFieldResult(in, _active);
    if (tag == "<ID>") {
      // Exactly the ids the writer can give: no sign, at most the largest
      // unsigned value (a negative one would come back as another number).
      long long id = 0;
      const int result = ShpRecordIo::readFieldResult(in, id);
      if (result != 0 || id < 0 || id > static_cast<long long>(UINT_MAX)) return -1;
      // With 32-bit unsigned values, -1 and 4294967296 have been refused by now. An id of 5 is
      // accepted although it names no light, and render() then does nothing.
      _light_id = static_cast<unsigned int>(id);
      return 0;
    }
    if (tag == "<POSITION>") return readArrayField(in, _position, 4);
    if (tag == "<AMBIENT_COLOR>") return readArrayField(in, _ambient_color, 4);
    if (tag == "<DIFFUSE_COLOR>") return readArrayField(in, _diffuse_color, 4);
    if (tag == "<SPECULAR_COLOR>") return readArrayField(in, _specular_color, 4);
    if (tag == "<SPOT_DIRECTION>") return readArrayField(in, _spot_direction, 3);
    if (tag == "<SPOT_EXPONENT>") return ShpRecordIo::readFieldResult(in, _spot_exponent);
    if (tag == "<SPOT_ANGLE>") return ShpRecordIo::readFieldResult(in, _spot_angle);
    if (tag == "<BASE_GRAPHIC>") return GphObject::read(in);
    return ShpRecordIo::UNKNOWN_TAG;
  });
}

int GphLight::write(std::ofstream& out) {
  ShpRecordIo::writeToken(out, "<LIGHT>");
  // The field names here must match the tags that read() compares with.
  ShpRecordIo::writeField(out, "ACTIVE", _active ? 1 : 0);
  ShpRecordIo::writeField(out, "ID", _light_id);
  writeArrayField(out, "POSITION", _position, 4);
  writeArrayField(out, "AMBIENT_COLOR", _ambient_color, 4);
  writeArrayField(out, "DIFFUSE_COLOR", _diffuse_color, 4);
  writeArrayField(out, "SPECULAR_COLOR", _specular_color, 4);
  writeArrayField(out, "SPOT_DIRECTION", _spot_direction, 3);
  ShpRecordIo::writeField(out, "SPOT_EXPONENT", _spot_exponent);
  ShpRecordIo::writeField(out, "SPOT_ANGLE", _spot_angle);
  // The base part is nested inside the light's record. If it fails, the closing token is not
  // written and the record stays incomplete, so the caller has to heed the result.
  const int result = GphObject::write(out);
  if (result != 0) return result;
  ShpRecordIo::writeToken(out, "</LIGHT>");
  return 0;
}
