/*
 * Checks how a slider turns values into the length of a bar and clicks into values. A value maps
 * linearly from the range minimum..maximum onto the inner width, and a click maps back the same
 * way with the result truncated to an integer. The bar's left end stays at the inner left edge, so
 * its centre moves as it grows. Clicks are mostly sent straight to the slider, which notifies its
 * parent window; setValue changes the slider silently.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GphRect.h"
#include "UiSlider.h"
#include "UiTestSupport.h"

namespace {

using ui_test::Probe;
using ui_test::RecordingWindow;
using ui_test::takePlayed;
using ui_test::TestApplication;
using Events = std::vector<std::string>;

// The options dialog's volume slider: 256 x 32, border 6, range 0..128,
// centred at (400, 300): inner area x 278..522 (244 wide).
const double INNER_LEFT = 278.0;
// The edges are 400 - 128 + 6 = 278 and 400 + 128 - 6 = 522.
const double INNER_RIGHT = 522.0;

class VolumeSlider : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last three arguments are the value, the minimum and the maximum.
    _slider =
        std::make_unique<Probe<UiSlider>>(_application, 21, "ui_normal.png", "ui_lit.png", "ui_normal.png",
                                          400.0, 300.0, -10.0, 256.0, 32.0, 6.0, 0, 0, 128);
    _window.addChild(_slider.get());
  }
  void TearDown() override { _slider.reset(); }

  double barLength() const { return _slider->getValueBar()->getLength(); }
  // The bar's location is its centre, so half the length is taken off to get the left end: 339 -
  // 61 = 278 for value 64.
  double barLeftEnd() const { return _slider->getValueBar()->getLocation().getX() - barLength() / 2.0; }

  TestApplication _application;
  RecordingWindow _window{_application};
  std::unique_ptr<Probe<UiSlider>> _slider;
};

TEST_F(VolumeSlider, SetValueClampsAndGrowsTheBarFromTheInnerLeftEdge) {
  // One step is worth 244 / 128 = 1.90625 units, so 64 gives 122. Values outside the range are
  // clamped before the bar is laid out: 200 is drawn as 128 and -5 as 0.
  struct {
    int value, stored;
    double length;
  } const cases[] = {{64, 64, 122.0}, {128, 128, 244.0}, {200, 128, 244.0},
                     {0, 0, 0.0},     {-5, 0, 0.0},      {1, 1, 1.90625}};
  for (const auto& c : cases) {
    _slider->setValue(c.value);
    EXPECT_EQ(_slider->getValue(), c.stored) << c.value;
    EXPECT_DOUBLE_EQ(barLength(), c.length) << c.value;
    EXPECT_DOUBLE_EQ(barLeftEnd(), INNER_LEFT) << c.value;
    EXPECT_EQ(_slider->getValueBar()->getLocation().getY(), 300.0);
  }
  EXPECT_TRUE(_window.take().empty());
}

// 61 of 244 units is a quarter of the range, 32. One unit is 128 / 244 = 0.52 of a step and is cut
// to 0. Both inner edges count as inside.
TEST_F(VolumeSlider, AClickInsideSetsTheValueFromItsDistanceToTheInnerLeftEdge) {
  struct {
    double x;
    int value;
  } const clicks[] = {{INNER_LEFT + 61.0, 32}, {INNER_LEFT, 0}, {INNER_RIGHT, 128}, {INNER_LEFT + 1.0, 0}};
  for (const auto& c : clicks) {
    // The y of 9999 is far outside the box: the slider looks at x alone and leaves the full hit
    // test to its caller.
    ui_test::pressAndRelease(*_slider, c.x, 9999.0);
    EXPECT_EQ(_slider->getValue(), c.value) << c.x;
    // The bar ends exactly at the click, not at the truncated value.
    EXPECT_DOUBLE_EQ(barLength(), c.x - INNER_LEFT) << c.x;
    EXPECT_DOUBLE_EQ(barLeftEnd(), INNER_LEFT) << c.x;
    EXPECT_EQ(_window.take(), Events{"sliderChanged 21 " + std::to_string(c.value)}) << c.x;
    EXPECT_TRUE(takePlayed(_slider->clickSound()));
  }
}

TEST_F(VolumeSlider, ClicksInTheBorderDoNothing) {
  _slider->setValue(64);
  // 272 and 528 are the outer edges of the box; the other two points lie half a unit beyond the
  // inner edges.
  for (double x : {INNER_LEFT - 0.5, 272.0, INNER_RIGHT + 0.5, 528.0}) {
    ui_test::pressAndRelease(*_slider, x, 300.0);
    EXPECT_EQ(_slider->getValue(), 64) << x;
    EXPECT_DOUBLE_EQ(barLength(), 122.0) << x;
  }
  EXPECT_TRUE(_window.take().empty());
  EXPECT_FALSE(takePlayed(_slider->clickSound()));
}

TEST_F(VolumeSlider, ADisabledHiddenOrParentlessSliderIgnoresClicks) {
  _slider->setValue(10);
  _slider->disable();
  ui_test::pressAndRelease(*_slider, 400.0, 300.0);
  // Each obstacle is lifted before the next is set up, so a click is refused for one reason at a
  // time.
  _slider->enable();
  _slider->hide();
  ui_test::pressAndRelease(*_slider, 400.0, 300.0);
  _slider->show();
  _window.removeChild(_slider.get());
  ui_test::pressAndRelease(*_slider, 400.0, 300.0);
  EXPECT_EQ(_slider->getValue(), 10);
  EXPECT_TRUE(_window.take().empty());
  EXPECT_FALSE(takePlayed(_slider->clickSound()));
}

TEST_F(VolumeSlider, NewLimitsPullTheValueIntoTheRange) {
  _slider->setValue(64);
  _slider->setMaxValue(100);
  EXPECT_EQ(_slider->getValue(), 64);
  _slider->setMaxValue(50);
  EXPECT_EQ(_slider->getValue(), 50);
  EXPECT_EQ(_slider->getMaxValue(), 50);
  EXPECT_DOUBLE_EQ(barLength(), 244.0);
  // Widening the range again does not bring back the earlier 64; the value stays at the 50 it was
  // pulled to.
  _slider->setMaxValue(128);
  _slider->setMinValue(40);
  EXPECT_EQ(_slider->getValue(), 50);
  _slider->setMinValue(60);
  EXPECT_EQ(_slider->getValue(), 60);
  EXPECT_EQ(_slider->getMinValue(), 60);
}

TEST_F(VolumeSlider, MovingThePointerHighlightsTheSliderOverItsWholeBox) {
  // Unlike clicks, highlighting includes the border: 272 is the outer left edge, 400 - 128, and
  // still counts, while 271 does not.
  _window.appMouseMoved(272.0, 300.0);
  EXPECT_TRUE(_slider->isHighlighted());
  EXPECT_TRUE(takePlayed(_slider->rolloverSound()));
  _slider->render();
  _window.appMouseMoved(271.0, 300.0);
  EXPECT_FALSE(_slider->isHighlighted());
}

TEST(Slider, TheConstructorStoresTheValueAsGiven) {
  TestApplication application;
  UiSlider slider(application, 2, "", "", "", 400.0, 300.0, -10.0, 256.0, 32.0, 6.0, 300, 0, 128);
  // 300 lies above the maximum of 128: clamping happens in the setters, not here.
  EXPECT_EQ(slider.getValue(), 300);
  // Without a value picture the bar is drawn in its colour.
  EXPECT_EQ(slider.getValueBar()->getAnimation(), nullptr);
  slider.setSliderValueColor(0.5f, 1.0f, 0.0f);
  // 0.5 * 255 = 127.5 is cut to 127, not rounded.
  EXPECT_EQ(slider.getValueBar()->getFillColor()[0], 127);
  slider.render();
}

TEST(Slider, ARangeNotStartingAtZeroSpansTheInnerWidth) {
  TestApplication application;
  RecordingWindow window(application);
  UiSlider slider(application, 2, "", "", "", 400.0, 300.0, -10.0, 256.0, 32.0, 6.0, 10, 10, 20);
  window.addChild(&slider);
  slider.setValue(20);
  EXPECT_DOUBLE_EQ(slider.getValueBar()->getLength(), 244.0);
  // The minimum is subtracted first: (15 - 10) / (20 - 10) of 244 is 122. A click adds it back, so
  // the left edge gives 10 and not 0.
  slider.setValue(15);
  EXPECT_DOUBLE_EQ(slider.getValueBar()->getLength(), 122.0);
  ui_test::pressAndRelease(slider, INNER_RIGHT, 300.0);
  EXPECT_EQ(slider.getValue(), 20);
  ui_test::pressAndRelease(slider, INNER_LEFT, 300.0);
  EXPECT_EQ(slider.getValue(), 10);
  EXPECT_EQ(window.take(), (Events{"sliderChanged 2 20", "sliderChanged 2 10"}));
  window.removeChild(&slider);
}

TEST(Slider, AnEmptyRangeGivesNoBarRatherThanADivisionByZero) {
  TestApplication application;
  UiSlider slider(application, 2, "", "", "", 400.0, 300.0, -10.0, 256.0, 32.0, 6.0, 5, 5, 5);
  slider.setValue(7);
  EXPECT_EQ(slider.getValue(), 5);
  // With equal limits the share would be 0 / 0, so the length has to be set to zero without
  // dividing.
  EXPECT_EQ(slider.getValueBar()->getLength(), 0.0);
}

}  // namespace
