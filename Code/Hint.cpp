/*
 * Draws a picture that bobs and pulses for a fixed time, computing height and brightness from the
 * total time elapsed, so the frame rate does not alter the motion.
 */
#include "Hint.h"

#include <cmath>

#include "GphAnimatedTexture.h"
#include "GphRect.h"
#include "ShpCoord.h"
#include "SysAllocation.h"

namespace {
const double PI = 3.14159265358979323846;
}  // namespace

Hint::Hint(const std::string& image_name, int src_x, int src_y, double x, double y, int width, int height)
    : Sprite(), _elapsed(0), _done(false), _rise(0.0) {
  setAnchor(SPRITE_ANCHOR_TOP_LEFT);
  setSize(height, width, false);
  GphAnimatedTexture* texture =
      SysAllocation::create<GphAnimatedTexture>(image_name, true, src_x, src_y, width, height, false);
  ShpCoord location(x, y, -10.0);
  setGraphic(
      SysAllocation::create<GphRect>(width, height, &location, texture, true, GphObject::GRAPHIC_RECT));
  setPosition(x, y, -10.0);
}

Hint::~Hint() {
  delete _graphic;
  _graphic = nullptr;
}

void Hint::refresh(unsigned int elapsed_ms, double) {
  if (_done) return;
  _elapsed += static_cast<int>(elapsed_ms);
  double rise = 0.0;
  float alpha = 1.0f;
  if (_elapsed >= SHOW_MS) {
    // The rise stays 0 and the alpha 1, so the last step puts the picture back at rest.
    _done = true;
  } else {
    // At 625 ms the phase is 125 / 500 = 0.25, giving a rise of about 8.5 pixels and an alpha of
    // about 0.91.
    const double phase = static_cast<double>(_elapsed % BOB_MS) / BOB_MS;
    rise = BOB_PX * std::sin(PI * phase);
    // Brightest at the top of each bob.
    alpha = static_cast<float>(0.7 + 0.3 * std::sin(PI * phase));
  }
  if (_graphic != nullptr) {
    // translate() adds to the current place, so only the change since the last frame is passed.
    _graphic->translate(0.0, rise - _rise, 0.0);
    _graphic->setAlpha(alpha);
  }
  _rise = rise;
}
