#ifndef UI_SLIDER_H
#define UI_SLIDER_H

#include <string>

#include "UiControl.h"

class GphRect;
class SndSoundEffect;
class UiIcon;

// A frame with a bar growing from the inner left edge whose length shows an
// integer value; a click inside the inner area sets the value and tells the
// parent sliderChanged(id, value).
class UiSlider : public UiControl {
 public:
  // Empty image names give no frame / an untextured bar. The value is stored
  // as given: call setValue() to size the bar.
  UiSlider(AppBase& application, int controlId, std::string normalFrameImage, std::string highlightFrameImage,
           std::string valueImage, double x, double y, double z, double width, double height, double border,
           int value, int minValue, int maxValue);
  virtual ~UiSlider();

  void render() override;
  void keyPressed(char) override {}
  void mouseMoved(double x, double y) override;
  void leftMouseButtonReleased(double x, double y) override;

  // One step of a sixteenth of the range up (+1) or down (-1), as a click
  // there would: the click sound and sliderChanged, unless the value is
  // already at that end.
  void stepValue(int direction);
  static const int KEY_STEPS = 16;

  // Clamps into [minimum, maximum] and sizes the bar.
  void setValue(int value);
  int getValue() const { return _value; }
  int getMinValue() const { return _min_value; }
  int getMaxValue() const { return _max_value; }
  // Moves the value into the new range where needed.
  void setMinValue(int minValue);
  void setMaxValue(int maxValue);
  void setSliderValueColor(float r, float g, float b);

  GphRect* getValueBar() const { return _value_bar; }
  double getBorder() const { return _border; }

 protected:
  UiIcon* _highlight_frame;
  UiIcon* _normal_frame;
  GphRect* _value_bar;
  SndSoundEffect* _click_sound;
  double _border;
  int _min_value;
  int _max_value;
  int _value;

 private:
  // Stretches the bar from the inner left edge over length units.
  void placeBar(double length);
  double getInnerWidth() const;
};

#endif
