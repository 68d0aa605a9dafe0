#ifndef GPH_OBJECT_H
#define GPH_OBJECT_H

#include <fstream>

#include "ShpCoord.h"

class GphAnimatedTexture;
class GphCamera;

// Base of everything drawn in world space: a location, two rotations, an
// opacity and a picture, plus the size of the visible world area that the
// visibility tests use.
class GphObject {
 public:
  enum graphic_type {
    GRAPHIC_BILLBOARD = 0,
    GRAPHIC_CONE = 1,
    GRAPHIC_DISK = 2,
    GRAPHIC_LIGHT = 3,
    GRAPHIC_OBJECT = 4,
    GRAPHIC_POINT = 5,
    GRAPHIC_RECT = 6,
    GRAPHIC_SPHERE = 7,
    GRAPHIC_NONE = 8
  };

  explicit GphObject(graphic_type type);
  // The location's coordinates are copied; the animation is owned when
  // ownsAnimation is set.
  GphObject(graphic_type type, ShpCoord* location, GphAnimatedTexture* animation, bool ownsAnimation);
  // A copy shares the source's animation without owning it.
  GphObject(const GphObject& other);
  GphObject& operator=(const GphObject& other);
  virtual ~GphObject();

  virtual bool isVisible() const = 0;
  virtual int render() = 0;
  // Tagged record "<BASE_GRAPHIC>"; read is called after the opening tag.
  virtual int read(std::ifstream& in);
  virtual int write(std::ofstream& out);
  virtual void recomputeNormal() {}

  graphic_type getType() const { return _type; }
  const ShpCoord& getLocation() const { return *_location; }
  GphAnimatedTexture* getAnimation() const { return _animation; }
  // Does not change who owns the animation.
  void setAnimation(GphAnimatedTexture* animation) { _animation = animation; }
  bool ownsAnimation() const { return _owns_animation; }

  void moveTo(const ShpCoord& location);
  void translate(double dx, double dy, double dz);

  void orient(double angle, double x, double y, double z);
  void getOrientation(double& angle, double& x, double& y, double& z) const;
  double getOrientationAngle() const { return _orientation_angle; }
  double getOrientationAngleInRadians() const;
  void rotate(double angle);
  void setRotationAngle(double angle);
  double getRotationAngle() const { return _rotation_angle; }
  void setRotationalAxis(double x, double y, double z);
  void getRotationalAxis(double& x, double& y, double& z) const;

  // Clamped to 0..1.
  void setAlpha(float alpha);
  float getAlpha() const { return _alpha; }

  void computeVisibleRange();
  double getVisibleWidth() const { return _visible_width; }
  double getVisibleHeight() const { return _visible_height; }

  // A new object of the matching class, sharing the animation; null for
  // GRAPHIC_NONE and for types without a class.
  GphObject* clone() const;

  static void setCamera(GphCamera* camera) { _camera = camera; }
  static GphCamera* getCamera() { return _camera; }

 protected:
  // Transform common to every primitive: translate by the location relative
  // to the camera, then apply the two rotations.
  void applyModelTransform() const;
  // Whether a box of the given half extents around the location overlaps
  // the visible area, edges included.
  bool isBoxVisible(double halfLength, double halfWidth) const;
  // The set-up of the solid primitives: false when nothing is to be drawn;
  // otherwise transform, picture, blending and colour are in place.
  bool prepareSolidRendering() const;

  double _visible_width = 0.0;
  double _visible_height = 0.0;
  double _half_visible_width = 0.0;
  double _half_visible_height = 0.0;
  ShpCoord* _location = nullptr;
  graphic_type _type = GRAPHIC_NONE;
  GphAnimatedTexture* _animation = nullptr;
  double _orientation_angle = 0.0;
  double _orientation_x = 0.0;
  double _orientation_y = 0.0;
  double _orientation_z = 0.0;
  double _rotation_angle = 0.0;
  double _rotational_axis_x = 0.0;
  double _rotational_axis_y = 0.0;
  double _rotational_axis_z = 0.0;
  float _alpha = 1.0f;
  bool _owns_animation = false;

  static GphCamera* _camera;

 private:
  void createLocation();
};

#endif
