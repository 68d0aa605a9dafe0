#ifndef BURST_EFFECT_H
#define BURST_EFFECT_H

#include <string>

class AppBase;
class UiIcon;

// A bright burst where a power-up acted (a bleach splash, a gift box
// opening): shown at full strength for a moment, then faded out.
class BurstEffect {
 public:
  static constexpr unsigned int HOLD_MS = 300;
  static constexpr unsigned int FADE_MS = 500;
  static constexpr int SIZE = 128;

  // Centred on (x, y), world coordinates.
  BurstEffect(AppBase& application, const std::string& image, double x, double y);
  ~BurstEffect();

  void refresh(unsigned int elapsed_ms);
  void render();
  bool isDone() const { return _elapsed >= HOLD_MS + FADE_MS; }
  unsigned int getElapsed() const { return _elapsed; }
  float getAlpha() const;
  const std::string& getImage() const { return _image; }

 private:
  BurstEffect(const BurstEffect&) = delete;
  BurstEffect& operator=(const BurstEffect&) = delete;

  std::string _image;
  UiIcon* _icon;
  unsigned int _elapsed;
};

#endif
