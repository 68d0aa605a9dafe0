/*
 * Keeps a box, given by an anchor point, a size and a depth, in step with the graphic that draws
 * it. The position, size and anchor setters store their values and then call
 * computeGraphicCoordinate(), which turns the anchor point into the box centre and moves the
 * graphic there; translate() shifts both by the same amount instead. The edge getters and the
 * centre use the same two side helpers, so they agree on where the box lies. The graphic may be
 * null, and the drawing methods then do nothing or give a neutral answer.
 */
#include "Sprite.h"

#include <algorithm>

#include "GphRect.h"
#include "ShpCoord.h"
#include "ShpRecordIo.h"
#include "SysLog.h"

Sprite::Sprite()
    : _id(0),
      _x(0.0),
      _y(0.0),
      _z(0.0),
      _height(0.0),
      _width(0.0),
      _half_height(0.0),
      _half_width(0.0),
      _original_x(0.0),
      _original_y(0.0),
      _original_z(0.0),
      _anchor(SPRITE_ANCHOR_CENTER),
      _active(true),
      _graphic(nullptr) {}

// Delegating to the default constructor first gives the fields defined values before assignment()
// overwrites them.
Sprite::Sprite(const Sprite& other) : Sprite() { assignment(other); }

Sprite& Sprite::operator=(const Sprite& other) {
  // Without this test, self-assignment would replace the graphic with a clone of itself and lose
  // the pointer to the old one.
  if (this != &other) assignment(other);
  return *this;
}

Sprite::~Sprite() {}

void Sprite::setPosition(double x, double y, double z) {
  _x = _original_x = x;
  _y = _original_y = y;
  _z = _original_z = z;
  computeGraphicCoordinate();
}

void Sprite::setPosition(const ShpCoord& position) {
  setPosition(position.getX(), position.getY(), position.getZ());
}

void Sprite::setX(double x) {
  // Only this axis gets a new original value; the originals of y and z keep what they had.
  _x = _original_x = x;
  computeGraphicCoordinate();
}

void Sprite::setY(double y) {
  _y = _original_y = y;
  computeGraphicCoordinate();
}

void Sprite::setZ(double z) {
  _z = _original_z = z;
  computeGraphicCoordinate();
}

void Sprite::getPosition(double& x, double& y, double& z) const {
  x = _x;
  y = _y;
  z = _z;
}

const ShpCoord& Sprite::getPosition() const {
  // With a graphic, the reference follows that graphic and is valid only as long as it lives.
  if (_graphic != nullptr) return _graphic->getLocation();
  // Callers should not ask a sprite without a graphic; answer with the box
  // centre rather than crash.
  static ShpCoord centre;
  // These start at the anchor position because computeCentre() leaves them alone for an unknown
  // anchor. The static result is shared by all sprites without a graphic, so the next such call
  // overwrites it; copy the value to keep it.
  double x = _x, y = _y;
  computeCentre(x, y);
  centre.setCoord(x, y, _z);
  return centre;
}

void Sprite::translate(double dx, double dy, double dz) {
  _x += dx;
  _y += dy;
  _z += dz;
  // The shift is the same for the anchor point and the centre, so the centre need not be worked
  // out again.
  if (_graphic != nullptr) _graphic->translate(dx, dy, dz);
}

void Sprite::resetToOriginalPosition() { setPosition(_original_x, _original_y, _original_z); }

void Sprite::getOriginalPosition(double& x, double& y, double& z) const {
  x = _original_x;
  y = _original_y;
  z = _original_z;
}

void Sprite::setSize(double height, double width, bool square) {
  _height = height;
  _width = width;
  _half_height = height * 0.5;
  _half_width = width * 0.5;
  // Without a graphic the numbers above are all there is to update. A graphic attached later does
  // not get its length and width from here until setSize() is called again.
  if (_graphic == nullptr) return;
  if (square) {
    const double side = std::max(height, width);
    _graphic->setLength(side);
    _graphic->setWidth(side);
  } else {
    // The graphic's length runs horizontally and its width vertically, so the two values cross
    // over here.
    _graphic->setLength(width);
    _graphic->setWidth(height);
  }
  // The centre depends on the half sizes unless the anchor is the middle. A top-left anchor keeps
  // its corner fixed, and the graphic has to move as the box grows.
  computeGraphicCoordinate();
}

void Sprite::getSize(double& height, double& width) const {
  height = _height;
  width = _width;
}

void Sprite::getHalfSize(double& halfHeight, double& halfWidth) const {
  halfHeight = _half_height;
  halfWidth = _half_width;
}

// Which side of the box the anchor lies on: -1 left (bottom), 0 middle,
// +1 right (top). Unknown anchors count as the centre.
namespace {

int horizontalSide(sprite_anchor_type anchor) {
  switch (anchor) {
    case SPRITE_ANCHOR_TOP_LEFT:
    case SPRITE_ANCHOR_BOTTOM_LEFT:
    case SPRITE_ANCHOR_LEFT:
      return -1;
    case SPRITE_ANCHOR_BOTTOM_RIGHT:
    case SPRITE_ANCHOR_TOP_RIGHT:
    case SPRITE_ANCHOR_RIGHT:
      return 1;
    default:
      return 0;
  }
}

int verticalSide(sprite_anchor_type anchor) {
  switch (anchor) {
    case SPRITE_ANCHOR_TOP_LEFT:
    case SPRITE_ANCHOR_TOP_RIGHT:
    case SPRITE_ANCHOR_TOP:
      return 1;
    case SPRITE_ANCHOR_BOTTOM_LEFT:
    case SPRITE_ANCHOR_BOTTOM_RIGHT:
    case SPRITE_ANCHOR_BOTTOM:
      return -1;
    default:
      return 0;
  }
}

bool isKnownAnchor(sprite_anchor_type anchor) {
  // Relies on the anchor values running without gaps from TOP_LEFT to BOTTOM. An anchor added
  // outside that range would be refused by computeCentre().
  return anchor >= SPRITE_ANCHOR_TOP_LEFT && anchor <= SPRITE_ANCHOR_BOTTOM;
}

}  // namespace

// The four edges follow from the anchor side. With a top-left anchor at (10, 50), height 20 and
// width 40, left is 10, right 50, top 50 and bottom 30.
double Sprite::getLeftEdge() const {
  const int side = horizontalSide(_anchor);
  return side < 0 ? _x : (side > 0 ? _x - _width : _x - _half_width);
}

double Sprite::getRightEdge() const {
  const int side = horizontalSide(_anchor);
  return side < 0 ? _x + _width : (side > 0 ? _x : _x + _half_width);
}

double Sprite::getTopEdge() const {
  const int side = verticalSide(_anchor);
  return side > 0 ? _y : (side < 0 ? _y + _height : _y + _half_height);
}

double Sprite::getBottomEdge() const {
  const int side = verticalSide(_anchor);
  return side > 0 ? _y - _height : (side < 0 ? _y : _y - _half_height);
}

void Sprite::setAnchor(sprite_anchor_type anchor) {
  _anchor = anchor;
  computeGraphicCoordinate();
}

void Sprite::setAlpha(float alpha) {
  if (_graphic != nullptr) _graphic->setAlpha(alpha);
}

float Sprite::getAlpha() const { return _graphic != nullptr ? _graphic->getAlpha() : 1.0f; }

GphAnimatedTexture* Sprite::getAnimation() const {
  return _graphic != nullptr ? _graphic->getAnimation() : nullptr;
}

void Sprite::render() {
  if (_graphic != nullptr) _graphic->render();
}

void Sprite::describeLook(std::vector<double>& look) const {
  // The leading 1 or 0 tells a sprite with a graphic from one without, whatever numbers the
  // graphic adds.
  look.push_back(_graphic != nullptr ? 1.0 : 0.0);
  if (_graphic != nullptr) _graphic->describeLook(look);
}

bool Sprite::isVisible() const { return _graphic != nullptr && _graphic->isVisible(); }

int Sprite::load(std::ifstream& in) {
  // The values go into locals first, so a damaged record returns -1 with the sprite unchanged.
  double x = 0.0, y = 0.0, z = 0.0, height = 0.0, width = 0.0;
  int active = 0;
  if (!ShpRecordIo::readValue(in, x) || !ShpRecordIo::readValue(in, y) || !ShpRecordIo::readValue(in, z) ||
      !ShpRecordIo::readValue(in, height) || !ShpRecordIo::readValue(in, width) ||
      !ShpRecordIo::readValue(in, active)) {
    SYS_LOG("ERROR! Damaged sprite record");
    return -1;
  }
  _height = height;
  _width = width;
  _half_height = height * 0.5;
  _half_width = width * 0.5;
  // Any number other than 1 loads as inactive.
  _active = active == 1;
  // Comes after the half sizes, which the centre calculation needs. It also makes the loaded
  // position the original one, since the record holds no separate original.
  setPosition(x, y, z);
  std::string closing;
  // Takes the closing tag off the stream so that the next read starts behind this record; its text
  // is not compared.
  ShpRecordIo::readToken(in, closing);
  return 0;
}

int Sprite::save(std::ofstream& out) {
  // The order of the fields must match load(). The id, the anchor and the original position are
  // not written.
  out << "<SPRITE> " << _x << " " << _y << " " << _z << " " << _height << " " << _width << " "
      << (_active ? 1 : 0) << " </SPRITE>" << std::endl;
  return 0;
}

void Sprite::assignment(const Sprite& other) {
  _id = other._id;
  _x = other._x;
  _y = other._y;
  _z = other._z;
  _height = other._height;
  _width = other._width;
  _half_height = other._half_height;
  _half_width = other._half_width;
  _original_x = other._original_x;
  _original_y = other._original_y;
  _original_z = other._original_z;
  _anchor = other._anchor;
  _active = other._active;
  // A clone lets the two sprites move and fade their graphics independently.
  _graphic = other._graphic != nullptr ? static_cast<GphRect*>(other._graphic->clone()) : nullptr;
}

bool Sprite::computeCentre(double& x, double& y) const {
  if (!isKnownAnchor(_anchor)) return false;
  const int horizontal = horizontalSide(_anchor);
  const int vertical = verticalSide(_anchor);
  // A left anchor has the centre half a width to its right, and a top anchor half a height below.
  // The top-left anchor at (10, 50) with height 20 and width 40 gives the centre (30, 40).
  x = horizontal < 0 ? _x + _half_width : (horizontal > 0 ? _x - _half_width : _x);
  y = vertical > 0 ? _y - _half_height : (vertical < 0 ? _y + _half_height : _y);
  return true;
}

void Sprite::computeGraphicCoordinate() {
  double x = 0.0, y = 0.0;
  // For an unknown anchor the graphic stays where it was.
  if (_graphic == nullptr || !computeCentre(x, y)) return;
  _graphic->moveTo(ShpCoord(x, y, _z));
}
