#ifndef GPH_LIGHT_H
#define GPH_LIGHT_H

#include "GphObject.h"

// One OpenGL light. Position, colours and spot direction are optional:
// only those that were set are passed to OpenGL.
class GphLight : public GphObject {
 public:
  GphLight(unsigned int lightId, ShpCoord* location, GphAnimatedTexture* animation, bool ownsAnimation);
  GphLight();
  GphLight(const GphLight& other);
  GphLight& operator=(const GphLight& other);
  ~GphLight() override;

  // A light is "visible" while it is switched on.
  bool isVisible() const override { return _active; }
  int render() override;
  // Tagged record "<LIGHT>"; read is called after the opening tag.
  int read(std::ifstream& in) override;
  int write(std::ofstream& out) override;

  void activate() { _active = true; }
  void deactivate() { _active = false; }
  bool isActive() const { return _active; }
  void setLightId(unsigned int id) { _light_id = id; }
  unsigned int getLightId() const { return _light_id; }

  // Each copies four floats (three for the direction); null removes it.
  void setPosition(const float* position) { assign(_position, position, 4); }
  void setAmbientColor(const float* color) { assign(_ambient_color, color, 4); }
  void setDiffuseColor(const float* color) { assign(_diffuse_color, color, 4); }
  void setSpecularColor(const float* color) { assign(_specular_color, color, 4); }
  void setSpotDirection(const float* direction) { assign(_spot_direction, direction, 3); }
  const float* getPosition() const { return _position; }
  const float* getAmbientColor() const { return _ambient_color; }
  const float* getDiffuseColor() const { return _diffuse_color; }
  const float* getSpecularColor() const { return _specular_color; }
  const float* getSpotDirection() const { return _spot_direction; }
  void setSpotExponent(float exponent) { _spot_exponent = exponent; }
  float getSpotExponent() const { return _spot_exponent; }
  void setSpotAngle(float angle) { _spot_angle = angle; }
  float getSpotAngle() const { return _spot_angle; }

 private:
  static void assign(float*& target, const float* source, int count);
  void copyLightMembers(const GphLight& other);
  void deleteArrays();

  bool _active = false;
  unsigned int _light_id = 0;
  float* _position = nullptr;
  float* _ambient_color = nullptr;
  float* _diffuse_color = nullptr;
  float* _specular_color = nullptr;
  float* _spot_direction = nullptr;
  float _spot_exponent = 0.0f;
  float _spot_angle = 180.0f;
};

#endif
