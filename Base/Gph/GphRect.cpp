/*
 * Draws a rectangle through OpenGL or by SDL surface calls, and render chooses between them on
 * each call from the window's mode. Size setters keep the half extents in step and mark the normal
 * stale, and the OpenGL path renews it just before drawing. That path also shares the last sent
 * alpha with other drawing through the window, to save colour calls. Software drawing takes no
 * account of rotation, alpha or corner colours.
 */
#include "GphRect.h"

#include <GL/gl.h>
#include <SDL.h>

#include <algorithm>

#include "GphAnimatedTexture.h"
#include "GphCamera.h"
#include "GphImage.h"
#include "GphTexture.h"
#include "GphWindow.h"
#include "ShpRecordIo.h"

namespace {

void setRgb(float* target, float r, float g, float b) {
  target[0] = r;
  target[1] = g;
  target[2] = b;
}

struct Corner {
  double x;
  double y;
  float s;
  float t;
  const float* color;
};

}  // namespace

GphRect::GphRect(double length, double width, ShpCoord* location, GphAnimatedTexture* animation,
                 bool ownsAnimation, GphObject::graphic_type type)
    : GphObject(type, location, animation, ownsAnimation) {
  setLength(length);
  setWidth(width);
  recomputeNormal();
  _normal_outdated = true;
}

GphRect::GphRect(GphObject::graphic_type type) : GphObject(type) {
  recomputeNormal();
  _normal_outdated = true;
}

GphRect::GphRect(const GphRect& other) : GphObject(other) { copyRectMembers(other); }

GphRect& GphRect::operator=(const GphRect& other) {
  if (this != &other) {
    GphObject::operator=(other);
    copyRectMembers(other);
  }
  return *this;
}

// Takes only this class's own members; the callers copy the base part first. The stale flag
// travels with the normal, so a copy recomputes exactly when its source would.
void GphRect::copyRectMembers(const GphRect& other) {
  _length = other._length;
  _width = other._width;
  _half_length = other._half_length;
  _half_width = other._half_width;
  _reverse_triangle_direction = other._reverse_triangle_direction;
  std::copy(other._upper_left_color, other._upper_left_color + 3, _upper_left_color);
  std::copy(other._upper_right_color, other._upper_right_color + 3, _upper_right_color);
  std::copy(other._lower_left_color, other._lower_left_color + 3, _lower_left_color);
  std::copy(other._lower_right_color, other._lower_right_color + 3, _lower_right_color);
  std::copy(other._normal, other._normal + 3, _normal);
  std::copy(other._fill_color, other._fill_color + 3, _fill_color);
  _normal_outdated = other._normal_outdated;
}

// A zero length or width makes the normal a zero vector, so a size change makes the stored one
// stale.
void GphRect::setLength(double length) {
  _length = length;
  _half_length = length / 2.0;
  _normal_outdated = true;
}

void GphRect::setWidth(double width) {
  _width = width;
  _half_width = width / 2.0;
  _normal_outdated = true;
}

void GphRect::setColor(float r, float g, float b) {
  setRgb(_upper_left_color, r, g, b);
  setRgb(_upper_right_color, r, g, b);
  setRgb(_lower_left_color, r, g, b);
  setRgb(_lower_right_color, r, g, b);
  _fill_color[0] = int(r * 255);
  _fill_color[1] = int(g * 255);
  _fill_color[2] = int(b * 255);
}

void GphRect::setUpperLeftColor(float r, float g, float b) { setRgb(_upper_left_color, r, g, b); }
void GphRect::setUpperRightColor(float r, float g, float b) { setRgb(_upper_right_color, r, g, b); }
void GphRect::setLowerLeftColor(float r, float g, float b) { setRgb(_lower_left_color, r, g, b); }
void GphRect::setLowerRightColor(float r, float g, float b) { setRgb(_lower_right_color, r, g, b); }

void GphRect::recomputeNormal() {
  const bool flat = _length == 0.0 || _width == 0.0;
  setRgb(_normal, 0.0f, 0.0f, flat ? 0.0f : 1.0f);
  _normal_outdated = false;
}

bool GphRect::isVisible() const { return isBoxVisible(_half_length, _half_width); }

// The place is taken relative to the camera, so a rectangle and camera moving together give the
// same place. Each call appends 16 numbers and 12 colour components, then one or six for the
// picture.
void GphRect::describeLook(std::vector<double>& look) const {
  double cx = 0.0, cy = 0.0, cz = 0.0;
  if (_camera) _camera->getLocation().getCoord(cx, cy, cz);
  look.insert(look.end(),
              {isVisible() ? 1.0 : 0.0, _location->getX() - cx, _location->getY() - cy, _location->getZ() - cz,
               _orientation_angle, _orientation_x, _orientation_y, _orientation_z, _rotation_angle,
               _rotational_axis_x, _rotational_axis_y, _rotational_axis_z, _length, _width, _alpha,
               _reverse_triangle_direction ? 1.0 : 0.0});
  for (const float* colour : {_upper_left_color, _upper_right_color, _lower_left_color, _lower_right_color})
    look.insert(look.end(), colour, colour + 3);
  const GphTexture* frame = _animation ? _animation->getCurrentFrame() : nullptr;
  if (frame == nullptr) {
    // An animation without a frame gives -1 and no animation gives 0, so the two states compare as
    // different.
    look.push_back(_animation ? -1.0 : 0.0);
    return;
  }
  look.insert(look.end(), {double(frame->getTextureId()), double(frame->getTexturingMode()), frame->getLeft(),
                           frame->getRight(), frame->getTop(), frame->getBottom()});
}

int GphRect::render() {
  const GphWindow* window = GphWindow::instance();
  if (!window || !isVisible()) return 0;
  if (!window->usingOpenGL()) {
    renderSoftware();
  } else if (_alpha >= 0.005f) {
    renderOpenGL();
  }
  return 0;
}

void GphRect::optimizeForStaticObject() { render(); }

void GphRect::renderOpenGL() {
  GphWindow* window = GphWindow::instance();
  const bool lighting = window->isLightingEnabled();
  applyModelTransform();
  if (_normal_outdated) recomputeNormal();
  // Corners lie around the origin because the model transform has already moved it to the
  // location: a length of 4 runs from -2 to 2.
  const double left = -_half_length;
  const double right = left + _length;
  const double bottom = -_half_width;
  const double top = bottom + _width;

  if (!_animation) {
    window->disableTexturing();
    // No object has this alpha, so the next textured rectangle sends its colour.
    window->setCurrentAlpha(2.0f);
    glBegin(GL_QUADS);
    if (lighting) glNormal3fv(_normal);
    glVertex3d(left, bottom, 0.0);
    glVertex3d(right, bottom, 0.0);
    glVertex3d(right, top, 0.0);
    glVertex3d(left, top, 0.0);
    glEnd();
    return;
  }

  window->enableTexturing();
  _animation->prepareForRendering();
  const GphTexture* frame = _animation->getCurrentFrame();
  // Without a frame there are no texture coordinates to draw with.
  if (!frame) return;
  // Blending is left off only for a practically opaque rectangle in decal mode; in another mode
  // the texture's alpha may have to reach the blend.
  if (_alpha < 0.995f || frame->getTexturingMode() != GL_DECAL) {
    window->enableBlending();
  } else {
    window->disableBlending();
  }

  const Corner lower_left{left, bottom, frame->getLeft(), frame->getBottom(), _lower_left_color};
  const Corner lower_right{right, bottom, frame->getRight(), frame->getBottom(), _lower_right_color};
  const Corner upper_left{left, top, frame->getLeft(), frame->getTop(), _upper_left_color};
  const Corner upper_right{right, top, frame->getRight(), frame->getTop(), _upper_right_color};
  // Both triangles counter-clockwise: front faces under back-face culling.
  const Corner* forward[6] = {&lower_left, &upper_right, &upper_left,
                              &lower_left, &lower_right, &upper_right};
  const Corner* reversed[6] = {&lower_right, &upper_left,  &lower_left,
                               &lower_right, &upper_right, &upper_left};
  // Colours are interpolated within each triangle, so with differing corner colours the choice of
  // diagonal changes the shading.
  const Corner* const* order = _reverse_triangle_direction ? reversed : forward;

  glBegin(GL_TRIANGLES);
  for (int i = 0; i < 6; ++i) {
    if (lighting && (i == 0 || i == 3)) glNormal3fv(_normal);
    const Corner& corner = *order[i];
    // With vertex colouring off, a colour goes out only when the alpha changes, and the first
    // corner's colour then serves the rest. With it on, each corner sends its own.
    if (_alpha != window->getCurrentAlpha() || window->isVertexColoringOn()) {
      glColor4f(corner.color[0], corner.color[1], corner.color[2], _alpha);
      window->setCurrentAlpha(_alpha);
    }
    glTexCoord2f(corner.s, corner.t);
    glVertex3d(corner.x, corner.y, 0.0);
  }
  glEnd();
}

void GphRect::renderSoftware() {
  SDL_Surface* screen = SDL_GetVideoSurface();
  const GphWindow* window = GphWindow::instance();
  if (!screen || !window) return;
  // Turns a centre measured up from the window's bottom into a top left corner measured down. In a
  // window 600 high, a centre at y 100 with half width 20 gives 600 - 100 - 20 = 480.
  const int x = int(_location->getX() - _half_length);
  const int y = int(window->getHeight() - _location->getY() - _half_width);
  if (!_animation) {
    SDL_Rect area{Sint16(x), Sint16(y), Uint16(int(_length)), Uint16(int(_width))};
    SDL_FillRect(
        screen, &area,
        SDL_MapRGB(screen->format, Uint8(_fill_color[0]), Uint8(_fill_color[1]), Uint8(_fill_color[2])));
    return;
  }
  const GphTexture* frame = _animation->getCurrentFrame();
  GphImage* image = frame ? frame->getImage() : nullptr;
  if (!image || !image->getSurface()) return;
  const bool whole = frame->getX() == 0 && frame->getY() == 0 &&
                     unsigned(frame->getLength()) == image->getLength() &&
                     unsigned(frame->getWidth()) == image->getWidth();
  // Cells count rows from the bottom, surfaces from the top.
  SDL_Rect cell{Sint16(frame->getX()), Sint16(int(image->getWidth()) - frame->getY() - frame->getWidth()),
                Uint16(frame->getLength()), Uint16(frame->getWidth())};
  SDL_Rect target{Sint16(x), Sint16(y), 0, 0};
  // A result of -2 means the surface's video memory was lost. The image is restored and the blit
  // tried once more; target is refilled first because SDL writes the clipped rectangle back into
  // it.
  if (SDL_BlitSurface(image->getSurface(), whole ? nullptr : &cell, screen, &target) == -2) {
    image->restoreSurface();
    target = SDL_Rect{Sint16(x), Sint16(y), 0, 0};
    if (image->getSurface()) SDL_BlitSurface(image->getSurface(), whole ? nullptr : &cell, screen, &target);
  }
}

// Sizes are read straight into the members, so each half extent is renewed here instead of by the
// setters. That happens even after a failed read, which keeps the pair consistent.
int GphRect::read(std::ifstream& in) {
  return ShpRecordIo::readRecord(in, "</RECT>", [this, &in](const std::string& tag) {
    if (tag == "<LENGTH>") {
      const int result = ShpRecordIo::readFieldResult(in, _length);
      _half_length = _length / 2.0;
      return result;
    }
    if (tag == "<WIDTH>") {
      const int result = ShpRecordIo::readFieldResult(in, _width);
      _half_width = _width / 2.0;
      return result;
    }
    if (tag == "<BASE_GRAPHIC>") return GphObject::read(in);
    return ShpRecordIo::UNKNOWN_TAG;
  });
}

// Corner colours, fill colour and triangle direction are not part of the record, so reading leaves
// them untouched. If the base part fails, its result is returned and the closing tag is not
// written.
int GphRect::write(std::ofstream& out) {
  ShpRecordIo::writeToken(out, "<RECT>");
  ShpRecordIo::writeField(out, "LENGTH", _length);
  ShpRecordIo::writeField(out, "WIDTH", _width);
  const int result = GphObject::write(out);
  if (result != 0) return result;
  ShpRecordIo::writeToken(out, "</RECT>");
  return 0;
}
