#ifndef GPH_RECT_H
#define GPH_RECT_H

#include <vector>

#include "GphObject.h"

// An axis-aligned rectangle centred on its location, length across and
// width up, drawn as two textured triangles with a colour per corner, or as
// a plain quad when it has no picture.
class GphRect : public GphObject {
 public:
  GphRect(double length, double width, ShpCoord* location, GphAnimatedTexture* animation, bool ownsAnimation,
          GphObject::graphic_type type = GRAPHIC_RECT);
  explicit GphRect(GphObject::graphic_type type = GRAPHIC_RECT);
  GphRect(const GphRect& other);
  GphRect& operator=(const GphRect& other);
  ~GphRect() override = default;

  bool isVisible() const override;
  int render() override;
  // Appends numbers that differ whenever render() would draw something else:
  // whether it shows, place, turns, size, alpha, corner colours, the texture
  // and its cell.
  void describeLook(std::vector<double>& look) const;
  // Tagged record "<RECT>"; read is called after the opening tag.
  int read(std::ifstream& in) override;
  int write(std::ofstream& out) override;
  void recomputeNormal() override;

  void setLength(double length);
  void setWidth(double width);
  double getLength() const { return _length; }
  double getWidth() const { return _width; }

  // All four corners, and the fill colour of software drawing.
  void setColor(float r, float g, float b);
  void setUpperLeftColor(float r, float g, float b);
  void setUpperRightColor(float r, float g, float b);
  void setLowerLeftColor(float r, float g, float b);
  void setLowerRightColor(float r, float g, float b);
  const float* getUpperLeftColor() const { return _upper_left_color; }
  const float* getUpperRightColor() const { return _upper_right_color; }
  const float* getLowerLeftColor() const { return _lower_left_color; }
  const float* getLowerRightColor() const { return _lower_right_color; }
  const int* getFillColor() const { return _fill_color; }
  const float* getNormal() const { return _normal; }

  // Splits along the lower-right to upper-left diagonal instead.
  void reverseTriangleDirection(bool reverse) { _reverse_triangle_direction = reverse; }
  bool isTriangleDirectionReversed() const { return _reverse_triangle_direction; }
  void optimizeForStaticObject();

 private:
  void copyRectMembers(const GphRect& other);
  void renderOpenGL();
  void renderSoftware();

  double _length = 0.0;
  double _width = 0.0;
  double _half_length = 0.0;
  double _half_width = 0.0;
  bool _reverse_triangle_direction = false;
  float _upper_left_color[3] = {1.0f, 1.0f, 1.0f};
  float _upper_right_color[3] = {1.0f, 1.0f, 1.0f};
  float _lower_left_color[3] = {1.0f, 1.0f, 1.0f};
  float _lower_right_color[3] = {1.0f, 1.0f, 1.0f};
  float _normal[3] = {0.0f, 0.0f, 0.0f};
  int _fill_color[3] = {255, 255, 255};
  bool _normal_outdated = true;
};

#endif
