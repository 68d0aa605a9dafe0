/*
 * Shows a label whose picture climbs 25 units per second from the first refresh, holds its opacity
 * for HOLD_MS, then fades until isDone() reports true.
 */
#include "BonusTag.h"

#include "GphAnimatedTexture.h"
#include "GphRect.h"
#include "ShpCoord.h"
#include "SysAllocation.h"

BonusTag::BonusTag(const std::string& image, int src_x, int src_y, double x, double y, int width, int height)
    : Sprite(), _elapsed(0), _done(false) {
  setAnchor(SPRITE_ANCHOR_TOP_LEFT);
  setSize(height, width, true);
  GphAnimatedTexture* texture =
      SysAllocation::create<GphAnimatedTexture>(image, true, src_x, src_y, width, height, false);
  ShpCoord location(x, y, -10.0);
  setGraphic(
      SysAllocation::create<GphRect>(width, height, &location, texture, true, GphObject::GRAPHIC_RECT));
  setPosition(x, y, -10.0);
}

BonusTag::~BonusTag() {
  delete _graphic;
  // Cleared so that code running later in destruction cannot meet a dangling pointer.
  _graphic = nullptr;
}

void BonusTag::refresh(unsigned int elapsed_ms, double elapsed_seconds) {
  if (_done || _graphic == nullptr) return;
  _elapsed += static_cast<int>(elapsed_ms);
  if (_elapsed > HOLD_MS) {
    // Alpha drops by 0.5 per second, so a 100 ms step takes off 0.05 and a fade from 1.0 lasts
    // about two seconds.
    const float alpha = _graphic->getAlpha() - static_cast<float>(0.5 * elapsed_seconds);
    if (alpha < 0.0f) {
      _graphic->setAlpha(0.0f);
      _done = true;
    } else {
      _graphic->setAlpha(alpha);
    }
  }
  // Only the picture rises; the tag keeps its own place.
  _graphic->translate(0.0, 25.0 * elapsed_seconds, 0.0);
}
