#ifndef GPH_VIEWPORT_H
#define GPH_VIEWPORT_H

class GphCamera;

// Turns the camera's position into a projection and into the rectangle of
// world coordinates that is visible.
class GphViewport {
 public:
  virtual ~GphViewport() = default;

  virtual void updateViewingVolume() = 0;
  virtual void updateWorldLocation() = 0;
  virtual double getConversionRatio() = 0;

  // The camera whose location the world rectangle follows; set it before
  // constructing a viewport.
  static void setCamera(GphCamera* camera) { _camera = camera; }
  static GphCamera* getCamera() { return _camera; }

  void setScreenLocation(int x, int y, int width, int height);
  void getScreenLocation(int& x, int& y, int& width, int& height) const;
  void setFrontClippingPlane(double plane);
  double getFrontClippingPlane() const { return _front_clipping_plane; }
  void setRearClippingPlane(double plane);
  double getRearClippingPlane() const { return _rear_clipping_plane; }

  double getWorldLeft() const { return _world_left; }
  double getWorldRight() const { return _world_right; }
  double getWorldTop() const { return _world_top; }
  double getWorldBottom() const { return _world_bottom; }
  double getWidthToHeight() const { return _width_to_height; }
  double getHeightToWidth() const { return _height_to_width; }
  int getWidth() const { return _width; }
  int getHeight() const { return _height; }

 protected:
  GphViewport(int x, int y, int width, int height, double frontClippingPlane, double rearClippingPlane);

  void updateAll();
  // Stores the rectangle with its halves and ratios and sets the OpenGL viewport.
  void storeScreenLocation(int x, int y, int width, int height);
  // Sets the world rectangle around the camera, truncated towards zero, with
  // the given half extents.
  void placeWorldRectangle(double halfWidth, double halfHeight);

  double _world_left = 0.0;
  double _world_right = 0.0;
  double _world_top = 0.0;
  double _world_bottom = 0.0;
  double _width_to_height = 0.0;
  double _height_to_width = 0.0;
  int _width = 0;
  int _height = 0;
  int _half_width = 0;
  int _half_height = 0;
  int _screen_x = 0;
  int _screen_y = 0;
  double _front_clipping_plane = 0.0;
  double _rear_clipping_plane = 0.0;

  static GphCamera* _camera;

 private:
  GphViewport(const GphViewport&) = delete;
  GphViewport& operator=(const GphViewport&) = delete;
};

#endif
