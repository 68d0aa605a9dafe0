/*
 * Owns one picture and moves it by the time of each frame, up in the first half of BOB_MS and down
 * in the second, until isDone turns true.
 */
#include "Hint.h"

#include "GphAnimatedTexture.h"
#include "GphRect.h"
#include "ShpCoord.h"
#include "SysAllocation.h"

Hint::Hint(const std::string& image_name, int src_x, int src_y, double x, double y, int width, int height)
    : Sprite(), _elapsed(0), _done(false) {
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

void Hint::refresh(unsigned int elapsed_ms, double elapsed_seconds) {
  if (_done) return;
  _elapsed += static_cast<int>(elapsed_ms);
  double step = 0.0;
  // At 40 units a second, about 0.4 s lifts the picture some 16 units; the frame that reaches 800
  // ms only ends the bob.
  if (_elapsed <= BOB_MS / 2 - 1) {
    step = 40.0 * elapsed_seconds;
  } else if (_elapsed <= BOB_MS - 1) {
    step = -40.0 * elapsed_seconds;
  } else {
    _done = true;
    return;
  }
  if (_graphic != nullptr) _graphic->translate(0.0, step, 0.0);
}
