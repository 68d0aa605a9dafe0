/*
 * Places an object in the world and prepares OpenGL for it, leaving the vertices to subclasses
 * such as GphPoint and GphRect. Their render methods test visibility through isBoxVisible and then
 * call applyModelTransform; prepareSolidRendering bundles the check, transform, texture and
 * blending in one call. The static camera feeds both the transform and the visibility test, and
 * with a camera that test relies on the sizes computeVisibleRange stored earlier. Copies and
 * clones share the animation pointer without owning it, so the animation's owner has to outlive
 * them.
 */
#include "GphObject.h"

#include <GL/gl.h>

#include <cmath>

#include "GphAnimatedTexture.h"
#include "GphBillboard.h"
#include "GphCamera.h"
#include "GphCone.h"
#include "GphDisk.h"
#include "GphLight.h"
#include "GphPoint.h"
#include "GphRect.h"
#include "GphSphere.h"
#include "GphTexture.h"
#include "GphUtils.h"
#include "GphViewport.h"
#include "GphWindow.h"
#include "ShpRecordIo.h"
#include "SysAllocation.h"
#include "SysLog.h"

// One camera serves all objects. While it is null, positions are drawn relative to the origin and
// visibility is tested against the window.
GphCamera* GphObject::_camera = nullptr;

GphObject::GphObject(graphic_type type) : _type(type) { createLocation(); }

// Coordinates go into the object's own ShpCoord, so the caller keeps ownership of the location
// passed in. With a null location the freshly created one stays and no visible range is computed
// here.
GphObject::GphObject(graphic_type type, ShpCoord* location, GphAnimatedTexture* animation, bool ownsAnimation)
    : _type(type), _animation(animation), _owns_animation(ownsAnimation) {
  createLocation();
  if (location) {
    *_location = *location;
    computeVisibleRange();
  }
}

// The type given here is a placeholder that the assignment overwrites. createLocation has to run
// first because operator= writes through _location.
GphObject::GphObject(const GphObject& other) : _type(GRAPHIC_OBJECT) {
  createLocation();
  *this = other;
}

GphObject& GphObject::operator=(const GphObject& other) {
  if (this == &other) return *this;
  // An animation this object owned would be lost behind the shared pointer.
  if (_owns_animation && _animation != other._animation) delete _animation;
  // Taking over the type keeps clone working on copies, since clone picks the class from this
  // field.
  _type = other._type;
  _orientation_angle = other._orientation_angle;
  _orientation_x = other._orientation_x;
  _orientation_y = other._orientation_y;
  _orientation_z = other._orientation_z;
  _rotation_angle = other._rotation_angle;
  _rotational_axis_x = other._rotational_axis_x;
  _rotational_axis_y = other._rotational_axis_y;
  _rotational_axis_z = other._rotational_axis_z;
  _alpha = other._alpha;
  _animation = other._animation;
  _owns_animation = false;
  if (other._location) {
    *_location = *other._location;
    // The visible sizes are not copied from the source but worked out for this object from the
    // current camera or window.
    computeVisibleRange();
  }
  return *this;
}

GphObject::~GphObject() {
  if (_owns_animation) delete _animation;
  delete _location;
}

void GphObject::createLocation() { _location = SysAllocation::create<ShpCoord>(); }

void GphObject::moveTo(const ShpCoord& location) {
  *_location = location;
  computeVisibleRange();
}

void GphObject::translate(double dx, double dy, double dz) {
  _location->translate(dx, dy, dz);
  if (dz > 0) computeVisibleRange();
}

// Replaces the orientation, whereas rotate adds to the separate rotation angle. recomputeNormal is
// virtual and does nothing in this class, so a subclass with a normal can react.
void GphObject::orient(double angle, double x, double y, double z) {
  _orientation_angle = angle;
  _orientation_x = x;
  _orientation_y = y;
  _orientation_z = z;
  recomputeNormal();
}

void GphObject::getOrientation(double& angle, double& x, double& y, double& z) const {
  angle = _orientation_angle;
  x = _orientation_x;
  y = _orientation_y;
  z = _orientation_z;
}

double GphObject::getOrientationAngleInRadians() const { return _orientation_angle * M_PI / 180.0; }

// The sum is not wrapped: 350 followed by 20 is kept as 370, which glRotated accepts as degrees.
void GphObject::rotate(double angle) {
  _rotation_angle += angle;
  recomputeNormal();
}

void GphObject::setRotationAngle(double angle) {
  _rotation_angle = angle;
  recomputeNormal();
}

void GphObject::setRotationalAxis(double x, double y, double z) {
  _rotational_axis_x = x;
  _rotational_axis_y = y;
  _rotational_axis_z = z;
}

void GphObject::getRotationalAxis(double& x, double& y, double& z) const {
  x = _rotational_axis_x;
  y = _rotational_axis_y;
  z = _rotational_axis_z;
}

// An alpha set here cannot equal 2.0, the value GphPoint and GphRect pass to setCurrentAlpha to
// mark the colour held by OpenGL as unknown.
void GphObject::setAlpha(float alpha) {
  if (alpha > 1.0f) alpha = 1.0f;
  if (alpha < 0.0f) alpha = 0.0f;
  _alpha = alpha;
}

// Prefers the extent of the camera's viewport and falls back to the window size in pixels. With
// neither at hand the sizes keep their earlier values, zero at first. A viewport from -400 to 400
// gives a width of 800 and a half width of 400.
void GphObject::computeVisibleRange() {
  if (!_location) return;
  const GphViewport* viewport = _camera ? _camera->getViewport() : nullptr;
  if (viewport) {
    // The game's viewport never changes its extent, so the first answer stays.
    if (_visible_width == 0.0 || _visible_height == 0.0) {
      _visible_width = viewport->getWorldRight() - viewport->getWorldLeft();
      _visible_height = viewport->getWorldTop() - viewport->getWorldBottom();
    }
  } else if (const GphWindow* window = GphWindow::instance()) {
    _visible_width = window->getWidth();
    _visible_height = window->getHeight();
  }
  _half_visible_width = _visible_width / 2.0;
  _half_visible_height = _visible_height / 2.0;
}

// Discards the previous modelview matrix, so nothing set there earlier survives. The camera enters
// only as an offset: an object at x 120 with the camera at 100 is drawn at 20. OpenGL applies the
// last transform to the vertices first, so the rotation acts before the orientation, and the
// translation comes last; swapping the calls would change the result.
void GphObject::applyModelTransform() const {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  double cx = 0.0, cy = 0.0, cz = 0.0;
  if (_camera) _camera->getLocation().getCoord(cx, cy, cz);
  glTranslated(_location->getX() - cx, _location->getY() - cy, _location->getZ() - cz);
  if (_orientation_angle != 0.0 || _orientation_x != 0.0 || _orientation_y != 0.0 || _orientation_z != 0.0) {
    glRotated(_orientation_angle, _orientation_x, _orientation_y, _orientation_z);
  }
  if (_rotation_angle != 0.0 || _rotational_axis_x != 0.0 || _rotational_axis_y != 0.0 ||
      _rotational_axis_z != 0.0) {
    glRotated(_rotation_angle, _rotational_axis_x, _rotational_axis_y, _rotational_axis_z);
  }
}

// Tests overlap separately across and up, ignoring depth and both rotations. With the camera at x
// 0 and a half visible width of 400, a box of half length 10 still counts at x 410 and no longer
// at 411.
bool GphObject::isBoxVisible(double halfLength, double halfWidth) const {
  const double x = _location->getX();
  const double y = _location->getY();
  if (_camera) {
    const double cx = _camera->getLocation().getX();
    const double cy = _camera->getLocation().getY();
    return x + halfLength >= cx - _half_visible_width && cx + _half_visible_width >= x - halfLength &&
           y + halfWidth >= cy - _half_visible_height && cy + _half_visible_height >= y - halfWidth;
  }
  // Software drawing: against the window, rows counted from the top.
  const GphWindow* window = GphWindow::instance();
  if (!window) return false;
  // World y grows upwards while rows grow downwards: in a window 600 high, y 100 becomes row 500.
  const int row = int(window->getHeight() - y);
  return x + halfLength >= 0 && x - halfLength <= window->getWidth() && row + halfWidth >= 0 &&
         row - halfWidth <= window->getHeight();
}

bool GphObject::prepareSolidRendering() const {
  GphWindow* window = GphWindow::instance();
  if (!window || !window->usingOpenGL() || !isVisible() || _alpha < 0.005f) return false;
  applyModelTransform();
  const GphTexture* frame = _animation ? _animation->getCurrentFrame() : nullptr;
  if (frame) {
    window->enableTexturing();
    frame->prepareForRendering();
  } else {
    window->disableTexturing();
  }
  // Even an opaque object is blended when its picture uses a mode other than GL_DECAL.
  if (_alpha < 0.995f || (frame && frame->getTexturingMode() != GL_DECAL)) {
    window->enableBlending();
  } else {
    window->disableBlending();
  }
  glColor4f(1.0f, 1.0f, 1.0f, _alpha);
  // Has to match the alpha just given to glColor4f, because GphRect compares against it to decide
  // whether to send its colour again.
  window->setCurrentAlpha(_alpha);
  return true;
}

// The casts are unchecked, so _type must name the object's real class. The caller owns the result,
// and has to expect null.
GphObject* GphObject::clone() const {
  switch (_type) {
    case GRAPHIC_BILLBOARD:
      return SysAllocation::create<GphBillboard>(static_cast<const GphBillboard&>(*this));
    case GRAPHIC_CONE:
      return SysAllocation::create<GphCone>(static_cast<const GphCone&>(*this));
    case GRAPHIC_DISK:
      return SysAllocation::create<GphDisk>(static_cast<const GphDisk&>(*this));
    case GRAPHIC_LIGHT:
      return SysAllocation::create<GphLight>(static_cast<const GphLight&>(*this));
    case GRAPHIC_POINT:
      return SysAllocation::create<GphPoint>(static_cast<const GphPoint&>(*this));
    case GRAPHIC_RECT:
      return SysAllocation::create<GphRect>(static_cast<const GphRect&>(*this));
    case GRAPHIC_SPHERE:
      return SysAllocation::create<GphSphere>(static_cast<const GphSphere&>(*this));
    case GRAPHIC_NONE:
      return nullptr;
    default:
      SYS_LOG("ERROR! Unsupported object type!");
      return nullptr;
  }
}

// Each tag is handled by itself, so the fields may come in a different order from the one write
// uses. A result other than zero from a nested record is passed on.
int GphObject::read(std::ifstream& in) {
  return ShpRecordIo::readRecord(in, "</BASE_GRAPHIC>", [this, &in](const std::string& tag) {
    if (tag == "<ORIENT_ANGLE>") return ShpRecordIo::readFieldResult(in, _orientation_angle);
    if (tag == "<ORIENT_X>") return ShpRecordIo::readFieldResult(in, _orientation_x);
    if (tag == "<ORIENT_Y>") return ShpRecordIo::readFieldResult(in, _orientation_y);
    if (tag == "<ORIENT_Z>") return ShpRecordIo::readFieldResult(in, _orientation_z);
    if (tag == "<ANGLE>") return ShpRecordIo::readFieldResult(in, _rotation_angle);
    if (tag == "<AXIS_X>") return ShpRecordIo::readFieldResult(in, _rotational_axis_x);
    if (tag == "<AXIS_Y>") return ShpRecordIo::readFieldResult(in, _rotational_axis_y);
    if (tag == "<AXIS_Z>") return ShpRecordIo::readFieldResult(in, _rotational_axis_z);
    if (tag == "<ALPHA>") return ShpRecordIo::readFieldResult(in, _alpha);
    if (tag == "<COORD>") {
      const int result = _location->read(in);
      if (result == 0) computeVisibleRange();
      return result;
    }
    if (tag == "<ANIMATED_TEXTURE>") {
      // An animation that is already set is read into and keeps its present ownership; one created
      // here belongs to this object.
      if (!_animation) {
        _animation = SysAllocation::create<GphAnimatedTexture>();
        _owns_animation = true;
      }
      return _animation->read(in);
    }
    return ShpRecordIo::UNKNOWN_TAG;
  });
}

// Stops at the first failing part and returns its result, in which case the closing tag is not
// written.
int GphObject::write(std::ofstream& out) {
  ShpRecordIo::writeToken(out, "<BASE_GRAPHIC>");
  ShpRecordIo::writeField(out, "ORIENT_ANGLE", _orientation_angle);
  ShpRecordIo::writeField(out, "ORIENT_X", _orientation_x);
  ShpRecordIo::writeField(out, "ORIENT_Y", _orientation_y);
  ShpRecordIo::writeField(out, "ORIENT_Z", _orientation_z);
  ShpRecordIo::writeField(out, "ANGLE", _rotation_angle);
  ShpRecordIo::writeField(out, "AXIS_X", _rotational_axis_x);
  ShpRecordIo::writeField(out, "AXIS_Y", _rotational_axis_y);
  ShpRecordIo::writeField(out, "AXIS_Z", _rotational_axis_z);
  ShpRecordIo::writeField(out, "ALPHA", _alpha);
  int result = _location->write(out);
  if (result == 0 && _animation) result = _animation->write(out);
  if (result != 0) return result;
  ShpRecordIo::writeToken(out, "</BASE_GRAPHIC>");
  return 0;
}
