#ifndef SPRITE_H
#define SPRITE_H

#include <fstream>
#include <vector>

class GphAnimatedTexture;
class GphRect;
class ShpCoord;

// Which point of a sprite's box its position denotes. World y grows upwards,
// so "top" is the larger y.
enum sprite_anchor_type {
  SPRITE_ANCHOR_TOP_LEFT = 0,
  SPRITE_ANCHOR_BOTTOM_LEFT = 1,
  SPRITE_ANCHOR_BOTTOM_RIGHT = 2,
  SPRITE_ANCHOR_TOP_RIGHT = 3,
  SPRITE_ANCHOR_CENTER = 4,
  SPRITE_ANCHOR_LEFT = 5,
  SPRITE_ANCHOR_RIGHT = 6,
  SPRITE_ANCHOR_TOP = 7,
  SPRITE_ANCHOR_BOTTOM = 8
};

// A 2-D box in world coordinates with an anchor point, a depth, an id and an
// optional rectangle graphic that is kept centred on the box. Every control,
// window and board object is one.
class Sprite {
 public:
  Sprite();
  // Both go through the virtual assignment(), so subclasses copy their part.
  Sprite(const Sprite& other);
  Sprite& operator=(const Sprite& other);
  // The graphic is not deleted here: its owner (or a subclass) does that.
  virtual ~Sprite();

  void setID(int id) { _id = id; }
  int getID() const { return _id; }

  // Sets the current and the original position and re-places the graphic.
  virtual void setPosition(double x, double y, double z);
  void setPosition(const ShpCoord& position);
  void setX(double x);
  void setY(double y);
  void setZ(double z);
  double getX() const { return _x; }
  double getY() const { return _y; }
  double getZ() const { return _z; }
  void getPosition(double& x, double& y, double& z) const;
  // The graphic's location (the box centre), not the anchor position. Only
  // valid on a sprite that has a graphic.
  const ShpCoord& getPosition() const;

  // Moves the sprite and its graphic; the original position stays.
  void translate(double dx, double dy, double dz);
  void resetToOriginalPosition();
  void getOriginalPosition(double& x, double& y, double& z) const;

  // Height first. With square set, an attached graphic becomes a square of
  // the larger side; otherwise it takes the box's size.
  void setSize(double height, double width, bool square);
  void getSize(double& height, double& width) const;
  void getHalfSize(double& halfHeight, double& halfWidth) const;
  double getWidth() const { return _width; }
  double getHeight() const { return _height; }
  double getHalfWidth() const { return _half_width; }
  double getHalfHeight() const { return _half_height; }

  double getLeftEdge() const;
  double getRightEdge() const;
  double getTopEdge() const;
  double getBottomEdge() const;

  void setAnchor(sprite_anchor_type anchor);
  sprite_anchor_type getAnchor() const { return _anchor; }

  void activate() { _active = true; }
  void deactivate() { _active = false; }
  void setActiveFlag(bool active) { _active = active; }
  bool isActive() const { return _active; }

  // Stores the pointer only; the graphic follows the box from the next
  // position, size or anchor change.
  void setGraphic(GphRect* graphic) { _graphic = graphic; }
  GphRect* getGraphic() const { return _graphic; }

  // Forwarded to the graphic; 1.0 without one.
  void setAlpha(float alpha);
  float getAlpha() const;
  GphAnimatedTexture* getAnimation() const;

  virtual void render();
  // Appends numbers that differ whenever render() would draw something else
  // (see GphRect::describeLook); one number without a graphic.
  void describeLook(std::vector<double>& look) const;
  // The graphic's own visibility test; false without a graphic.
  virtual bool isVisible() const;
  // The sprite record: load() expects "<SPRITE>" to be read already. Both 0.
  virtual int load(std::ifstream& in);
  virtual int save(std::ofstream& out);
  // Copies everything but gives this sprite a clone of the other's graphic
  // (or none). The previous graphic pointer is overwritten, not deleted.
  virtual void assignment(const Sprite& other);

 protected:
  // Moves the graphic to the box centre at depth _z.
  void computeGraphicCoordinate();
  // The box centre for the current anchor; false for an unknown anchor.
  bool computeCentre(double& x, double& y) const;

  int _id;
  double _x, _y, _z;
  double _height, _width;
  double _half_height, _half_width;
  double _original_x, _original_y, _original_z;
  sprite_anchor_type _anchor;
  bool _active;
  GphRect* _graphic;
};

#endif
