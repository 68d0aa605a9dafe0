/*
 * Draws one point in its own colour through OpenGL; in software mode render does nothing and
 * reports success. GphObject supplies the location, alpha, transform and visibility test, and its
 * record is nested inside the point's own.
 */
#include "GphPoint.h"

#include <GL/gl.h>

#include <algorithm>

#include "GphWindow.h"
#include "ShpRecordIo.h"

GphPoint::GphPoint(ShpCoord* location, GphAnimatedTexture* animation, bool ownsAnimation)
    : GphObject(GRAPHIC_POINT, location, animation, ownsAnimation) {}

GphPoint::GphPoint() : GphObject(GRAPHIC_POINT) {}

GphPoint::GphPoint(const GphPoint& other) : GphObject(other) { setColor(other._color); }

GphPoint& GphPoint::operator=(const GphPoint& other) {
  if (this != &other) {
    GphObject::operator=(other);
    setColor(other._color);
  }
  return *this;
}

// The array must hold at least three floats, as its length cannot be checked here.
void GphPoint::setColor(const float* color) {
  if (color) std::copy(color, color + 3, _color);
}

// With half extents of zero the test is made for the location itself, edges included.
bool GphPoint::isVisible() const { return isBoxVisible(0.0, 0.0); }

int GphPoint::render() {
  GphWindow* window = GphWindow::instance();
  if (!window || !window->usingOpenGL() || !isVisible() || _alpha < 0.005f) return 0;
  applyModelTransform();
  window->disableTexturing();
  if (_alpha < 0.995f) {
    window->enableBlending();
  } else {
    window->disableBlending();
  }
  glBegin(GL_POINTS);
  glColor4f(_color[0], _color[1], _color[2], _alpha);
  // The vertex sits at the origin because applyModelTransform has already moved the origin to the
  // location.
  glVertex3d(0.0, 0.0, 0.0);
  glEnd();
  // The colour held by OpenGL is no longer the one rectangles rely on.
  window->setCurrentAlpha(2.0f);
  return 0;
}

int GphPoint::read(std::ifstream& in) {
  return ShpRecordIo::readRecord(in, "</POINT>", [this, &in](const std::string& tag) {
    // readFieldValues reports success as true, while the record callback signals it with 0, hence
    // the conversion.
    if (tag == "<COLOR>") return ShpRecordIo::readFieldValues(in, _color, 3) ? 0 : -1;
    if (tag == "<BASE_GRAPHIC>") return GphObject::read(in);
    return ShpRecordIo::UNKNOWN_TAG;
  });
}

int GphPoint::write(std::ofstream& out) {
  ShpRecordIo::writeToken(out, "<POINT>");
  ShpRecordIo::writeFieldValues(out, "COLOR", _color, 3);
  const int result = GphObject::write(out);
  if (result != 0) return result;
  ShpRecordIo::writeToken(out, "</POINT>");
  return 0;
}
