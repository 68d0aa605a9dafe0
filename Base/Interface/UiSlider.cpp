/*
 * Shows an integer as the length of a bar and turns clicks and key steps into new values.
 * setValue() goes from value to bar and tells nobody; a mouse release goes from pointer to bar to
 * value and then notifies the parent. stepValue() builds on setValue() and adds the sound and the
 * notification. A parent can therefore call setValue() while handling sliderChanged() without
 * being called again.
 */
#include "UiSlider.h"

#include "GphAnimatedTexture.h"
#include "GphRect.h"
#include "SndSoundEffect.h"
#include "UiIcon.h"

namespace {

UiIcon* createFrame(AppBase& application, int controlId, const std::string& image, double x, double y,
                    double z, double width, double height) {
  if (image.empty()) return nullptr;
  return new UiIcon(application, controlId, image, x, y, z, width, height, false);
}

}  // namespace

UiSlider::UiSlider(AppBase& application, int controlId, std::string normalFrameImage,
                   std::string highlightFrameImage, std::string valueImage, double x, double y, double z,
                   double width, double height, double border, int value, int minValue, int maxValue)
    : UiControl(application, controlId),
      _highlight_frame(createFrame(application, controlId, highlightFrameImage, x, y, z, width, height)),
      _normal_frame(createFrame(application, controlId, normalFrameImage, x, y, z, width, height)),
      _value_bar(nullptr),
      _click_sound(SndSoundEffect::instance("menu_item_click1.ogg")),
      _border(border),
      _min_value(minValue),
      _max_value(maxValue),
      _value(value) {
  GphAnimatedTexture* fill = valueImage.empty() ? nullptr : new GphAnimatedTexture(valueImage, false, false);
  ShpCoord centre(x, y, z);
  // The bar starts at the full inner size whatever the value: width 200 and border 4 give 192.
  _value_bar = new GphRect(width - 2.0 * border, height - 2.0 * border, &centre, fill, fill != nullptr);
  setPosition(x, y, z);
  setSize(height, width, true);
}

UiSlider::~UiSlider() {
  SndSoundEffect::release(_click_sound);
  // The frames were never added as children, so the slider itself draws and deletes them.
  delete _highlight_frame;
  delete _normal_frame;
  delete _value_bar;
}

void UiSlider::render() {
  // A hidden slider draws nothing, like every other control.
  if (!isVisible()) return;
  UiIcon* frame = isHighlighted() && _highlight_frame != nullptr ? _highlight_frame : _normal_frame;
  renderIcon(frame);
  // The bar is not an icon, so renderIcon() cannot fade it. Setting the alpha on each draw also
  // restores it after enabling.
  _value_bar->setAlpha(isEnabled() ? 1.0f : DISABLED_ALPHA);
  _value_bar->render();
}

void UiSlider::mouseMoved(double x, double y) { updateHighlight(isAtCoordinate(x, y)); }

double UiSlider::getInnerWidth() const { return getWidth() - 2.0 * _border; }

// The bar is positioned by its centre, so length and centre must change together to hold the left
// end still. With left edge -100, border 4 and length 50 the centre is -71 and the bar runs from
// -96 to -46.
void UiSlider::placeBar(double length) {
  const ShpCoord& location = _value_bar->getLocation();
  _value_bar->setLength(length);
  _value_bar->moveTo(ShpCoord(getLeftEdge() + _border + length / 2.0, location.getY(), location.getZ()));
}

// Values are measured from the minimum, so the bar spans the inner width
// exactly from minimum to maximum whatever the range.
void UiSlider::setValue(int value) {
  if (value < _min_value) value = _min_value;
  if (value > _max_value) value = _max_value;
  _value = value;
  const int range = _max_value - _min_value;
  // For 10 to 30, value 15 and inner width 200 this gives 5 * 200 / 20 = 50. An empty range gives
  // length 0 instead of a division by zero.
  placeBar(range > 0 ? static_cast<double>(_value - _min_value) * getInnerWidth() / range : 0.0);
}

void UiSlider::leftMouseButtonReleased(double x, double) {
  const double innerLeft = getLeftEdge() + _border;
  const double innerRight = getRightEdge() - _border;
  if (x < innerLeft || x > innerRight) return;
  // Like a button: only a press that began on the slider sets it.
  if (!isLeftPressed()) return;
  if (_parent == nullptr || !isVisible() || !isEnabled()) return;
  restartSound(_click_sound);
  // The bar's end follows the pointer exactly; the value is truncated.
  const double offset = x - innerLeft;
  placeBar(offset);
  const double innerWidth = getInnerWidth();
  const double range = static_cast<double>(_max_value) - _min_value;
  // For 0 to 10 and inner width 200, a click 75 units in gives 3.75, stored as 3, while the bar
  // stays at 75; setValue(3) would draw 60. Truncating the distance from the minimum rounds down
  // for negative values too.
  _value = _min_value + (innerWidth > 0.0 ? static_cast<int>(range * offset / innerWidth) : 0);
  _parent->sliderChanged(getControlId(), _value);
}

void UiSlider::stepValue(int direction) {
  if (_parent == nullptr || !isVisible() || !isEnabled() || direction == 0) return;
  const int range = _max_value - _min_value;
  int step = range / KEY_STEPS;
  // A range of 100 steps by 6; a range of 10 would step by 0 and the keys would do nothing.
  if (step < 1) step = 1;
  const int before = _value;
  setValue(_value + (direction > 0 ? step : -step));
  if (_value == before) return;
  restartSound(_click_sound);
  _parent->sliderChanged(getControlId(), _value);
}

void UiSlider::setMinValue(int minValue) {
  // Stored first because setValue() measures the bar from it: value 3 raised to a new minimum of 5
  // gives an empty bar.
  _min_value = minValue;
  if (minValue > _value) setValue(minValue);
}

void UiSlider::setMaxValue(int maxValue) {
  _max_value = maxValue;
  if (maxValue < _value) setValue(maxValue);
}

void UiSlider::setSliderValueColor(float r, float g, float b) { _value_bar->setColor(r, g, b); }
