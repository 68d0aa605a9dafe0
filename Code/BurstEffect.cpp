/*
 * Shows one icon that the effect owns, at an opacity worked out from the elapsed time.
 */
#include "BurstEffect.h"

#include "UiIcon.h"

BurstEffect::BurstEffect(AppBase& application, const std::string& image, double x, double y)
    : _image(image), _icon(new UiIcon(application, 0, image, x, y, -10.0, SIZE, SIZE, true)), _elapsed(0) {}

BurstEffect::~BurstEffect() { delete _icon; }

void BurstEffect::refresh(unsigned int elapsed_ms) {
  // Time stops counting once the effect is done, so the counter cannot wrap and show the burst
  // again.
  _elapsed = isDone() ? _elapsed : _elapsed + elapsed_ms;
  _icon->setAlpha(getAlpha());
}

float BurstEffect::getAlpha() const {
  if (_elapsed <= HOLD_MS) return 1.0f;
  if (isDone()) return 0.0f;
  // At 550 ms this gives 1 - 250 / 500 = 0.5.
  return 1.0f - static_cast<float>(_elapsed - HOLD_MS) / FADE_MS;
}

void BurstEffect::render() {
  if (!isDone()) _icon->render();
}
