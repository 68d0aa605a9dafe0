/*
 * Drives buttons and check boxes with mouse and key input and checks what their parent hears,
 * which sounds play and which icon is drawn. Input arrives either through the window, which passes
 * it on to its children, or straight at a control. The window records notifications as strings
 * such as "buttonClick 11"; take() hands them over and empties the record, and takePlayed()
 * likewise reports a sound once. Each step therefore sees only its own effects, provided the step
 * before it was drained.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GphAnimatedTexture.h"
#include "GphRect.h"
#include "GphTexture.h"
#include "UiButton.h"
#include "UiCheckBox.h"
#include "UiIcon.h"
#include "UiTestSupport.h"

namespace {

using ui_test::Probe;
using ui_test::RecordingWindow;
using ui_test::takePlayed;
using ui_test::TestApplication;
using Events = std::vector<std::string>;

// Gives each test its own application and recording window, so no event or child carries over from
// another test.
class Widgets : public ::testing::Test {
 protected:
  // Two-image button 100 x 50 centred at (400, 300): x 350..450, y 275..325.
  std::unique_ptr<Probe<UiButton>> makeButton() {
    auto button = std::make_unique<Probe<UiButton>>(_application, 11, "ui_normal.png", "ui_lit.png", 400.0,
                                                    300.0, -10.0, 100.0, 50.0, true);
    // The window gets a plain pointer; the caller keeps ownership through the returned unique_ptr.
    _window.addChild(button.get());
    return button;
  }

  // Declared before the window because the window is built from it; members are destroyed in
  // reverse order, so it also outlives the window.
  TestApplication _application;
  RecordingWindow _window{_application};
};

TEST_F(Widgets, AButtonReportsReleasesAndReturnKeysToItsParentWithTheClickSound) {
  auto button = makeButton();
  ASSERT_NE(button->clickSound(), nullptr);
  // A press alone must stay silent: both the notification and the sound wait for the release.
  _window.appLeftMouseButtonPressed(400.0, 300.0);
  EXPECT_TRUE(_window.take().empty());
  EXPECT_FALSE(takePlayed(button->clickSound()));

  // A different point from the press, but still inside the button, so the click counts.
  _window.appLeftMouseButtonReleased(440.0, 320.0);
  EXPECT_EQ(_window.take(), Events{"buttonClick 11"});
  EXPECT_TRUE(takePlayed(button->clickSound()));

  // Carriage return (13) and line feed (10) both click; space, escape (27) and letters do not.
  struct {
    char key;
    bool clicks;
  } const keys[] = {{13, true}, {10, true}, {' ', false}, {27, false}, {'a', false}};
  for (const auto& k : keys) {
    button->keyPressed(k.key);
    EXPECT_EQ(_window.take().size(), k.clicks ? 1u : 0u) << static_cast<int>(k.key);
    EXPECT_EQ(takePlayed(button->clickSound()), k.clicks) << static_cast<int>(k.key);
  }
}

// A click needs both halves on the control: a press dragged off, or a
// release that arrives from a press elsewhere (a carried item let go over
// the button), is no click. The same holds for check boxes.
TEST_F(Widgets, ButtonsAndCheckBoxesClickOnlyWhenPressAndReleaseAreBothOnThem) {
  auto button = makeButton();  // pixels x 350..450, y 275..325
  // The window takes y from the top, while controls count it from the bottom: a box centred at y
  // 100 covers 84 to 116, which is 600 - 116 = 484 to 600 - 84 = 516 in pixels.
  Probe<UiCheckBox> box(_application, 4, "ui_normal.png", "ui_lit.png", "ui_disabled.png", 100.0, 100.0,
                        -10.0, 32.0, 32.0);  // pixels x 84..116, y 484..516
  _window.addChild(&box);
  struct {
    const char* gesture;
    double press_x, press_y, release_x, release_y;
    const char* heard;
  } const cases[] = {
      {"press and release on the button", 400, 300, 440, 320, "buttonClick 11"},
      {"press on the button, release off it", 400, 300, 600, 300, nullptr},
      {"press off the button, release on it", 600, 300, 400, 300, nullptr},
      {"press on the box, release on the button", 100, 500, 400, 300, nullptr},
      {"press on the button, release on the box", 400, 300, 100, 500, nullptr},
      {"press and release on the box", 100, 500, 100, 500, "checkBoxChanged 4 1"},
  };
  // The cases share one button and one box. The last expects state 1, which also proves that no
  // earlier gesture toggled the box.
  for (const auto& c : cases) {
    _window.appLeftMouseButtonPressed(c.press_x, c.press_y);
    _window.appLeftMouseButtonReleased(c.release_x, c.release_y);
    // Only the notifications count; the window's own handlers hear the rest.
    Events heard;
    // take() also empties the record here, so nothing leaks into the next gesture.
    for (const std::string& event : _window.take())
      if (event.rfind("window ", 0) != 0) heard.push_back(event);
    EXPECT_EQ(heard, c.heard != nullptr ? Events{c.heard} : Events{}) << c.gesture;
  }
  // A release with no press before it (the press went to another screen).
  _window.appLeftMouseButtonReleased(400, 300);
  // Compared without the filter: not even the window's own handlers report this release.
  EXPECT_EQ(_window.take(), Events{});
  // The box is a local object, so it leaves the window's children while it is still alive.
  _window.removeChild(&box);
}

// Disabled controls keep their pictures but draw them faded, and lose a
// highlight they had.
TEST_F(Widgets, DisabledControlsDrawFadedAndDropTheirHighlight) {
  auto button = makeButton();
  // Highlighting first gives setEnabled(false) something to remove.
  button->mouseMoved(400.0, 300.0);
  ASSERT_TRUE(button->isHighlighted());
  button->setEnabled(false);
  EXPECT_FALSE(button->isHighlighted());
  // The alpha is read after a render(), so the check holds whether the fade is applied while
  // drawing or earlier.
  button->render();
  EXPECT_FLOAT_EQ(button->getNormalIcon()->getRectangle()->getAlpha(), UiControl::DISABLED_ALPHA);
  button->setEnabled(true);
  button->render();
  EXPECT_FLOAT_EQ(button->getNormalIcon()->getRectangle()->getAlpha(), 1.0f);
}

// This button has no disabled picture, so its normal icon stands in. Unlike the test above, the
// pointer arrives after the button is disabled and must neither highlight it nor play the rollover
// sound.
TEST_F(Widgets, ADisabledButtonDrawsItsNormalIconIgnoresInputAndNeverHighlights) {
  auto button = makeButton();
  button->disable();
  EXPECT_EQ(button->getCurrentIcon(), button->getNormalIcon());
  button->mouseMoved(400.0, 300.0);
  EXPECT_FALSE(button->isHighlighted());
  EXPECT_FALSE(takePlayed(button->rolloverSound()));
  ui_test::pressAndRelease(*button, 400.0, 300.0);
  button->keyPressed(13);
  EXPECT_TRUE(_window.take().empty());
  EXPECT_FALSE(takePlayed(button->clickSound()));
}

// The button is still a child of the window, so the silence comes from being hidden and not from a
// missing parent.
TEST_F(Widgets, AHiddenButtonDrawsNothingAndIgnoresClicks) {
  auto button = makeButton();
  button->hide();
  EXPECT_EQ(button->getCurrentIcon(), nullptr);
  ui_test::pressAndRelease(*button, 400.0, 300.0);
  button->mouseMoved(400.0, 300.0);
  EXPECT_TRUE(_window.take().empty());
  EXPECT_FALSE(button->isHighlighted());
}

// The button is never added to the window. Without a parent to notify, even the click sound is
// left out.
TEST_F(Widgets, AButtonWithoutParentIgnoresClicksAndKeysSilently) {
  Probe<UiButton> button(_application, 11, "ui_normal.png", "ui_lit.png", 400.0, 300.0, -10.0, 100.0, 50.0,
                         true);
  ui_test::pressAndRelease(button, 400.0, 300.0);
  button.keyPressed(13);
  EXPECT_FALSE(takePlayed(button.clickSound()));
  EXPECT_TRUE(_window.take().empty());
}

// The sound belongs to the change from outside to inside, not to being inside: the third move
// stays within the button and is silent, while the last one plays again because the pointer had
// left.
TEST_F(Widgets, TheRolloverSoundPlaysOncePerEntryIntoAButton) {
  auto button = makeButton();
  ASSERT_NE(button->rolloverSound(), nullptr);
  struct {
    double x, y;
    bool highlighted, played;
  } const moves[] = {
      {300.0, 300.0, false, false},  // outside
      {350.0, 325.0, true, true},    // onto the corner: edges count
      {400.0, 300.0, true, false},   // moving within
      {451.0, 300.0, false, false},  // leaving
      {449.0, 276.0, true, true},    // coming back
  };
  for (const auto& m : moves) {
    // The table counts y from the bottom like the button does, so it is flipped for the window:
    // 325 becomes 275.
    _window.appMouseMoved(m.x, 600.0 - m.y);
    EXPECT_EQ(button->isHighlighted(), m.highlighted) << m.x << "," << m.y;
    EXPECT_EQ(takePlayed(button->rolloverSound()), m.played) << m.x << "," << m.y;
  }
}

TEST_F(Widgets, AButtonDrawsHighlightThenDisabledThenNormalIcon) {
  UiButton button(_application, 11, "ui_normal.png", "ui_lit.png", "ui_disabled.png", 400.0, 300.0, -10.0,
                  100.0, 50.0, true);
  EXPECT_EQ(button.getCurrentIcon(), button.getNormalIcon());
  button.disable();
  ASSERT_NE(button.getDisabledIcon(), nullptr);
  EXPECT_EQ(button.getCurrentIcon(), button.getDisabledIcon());
  // Set directly, because mouse movement does not highlight a disabled button. The highlight icon
  // wins even while the button is disabled.
  button.highlight(true);
  EXPECT_EQ(button.getCurrentIcon(), button.getHighlightIcon());
  button.highlight(false);
  // The button is still disabled, but without a disabled icon it falls back to the normal one;
  // render() must cope with that as well.
  button.removeDisabledIcon();
  EXPECT_EQ(button.getDisabledIcon(), nullptr);
  EXPECT_EQ(button.getCurrentIcon(), button.getNormalIcon());
  button.render();
}

// Cells are given from the top of the sheet, while GphTexture counts y from the bottom, so y
// becomes rows - top - height. In a sheet of 128 rows, a top of 10 and a height of 33 would give
// 85.
TEST_F(Widgets, ASheetButtonCutsItsFramesFromTheTopOfTheSheetAndSharesItsAnchor) {
  UiButton button(_application, 3, "ui_sheet.png", "ui_sheet.png", "ui_sheet.png", 0, 10, 76, 10, 0, 43, 76,
                  33, 362.0, 154.0, -10.0, 76.0, 33.0, SPRITE_ANCHOR_TOP_LEFT, false);
  EXPECT_EQ(button.getAnchor(), SPRITE_ANCHOR_TOP_LEFT);
  EXPECT_EQ(button.getLeftEdge(), 362.0);
  // The anchor is the top left corner, so the bottom edge lies at 154 - 33 = 121.
  EXPECT_EQ(button.getBottomEdge(), 121.0);
  struct {
    UiIcon* icon;
    int x, y;
  } const frames[] = {{button.getNormalIcon(), 0, ui_test::SHEET_ROWS - 10 - 33},
                      {button.getHighlightIcon(), 76, ui_test::SHEET_ROWS - 10 - 33},
                      {button.getDisabledIcon(), 0, ui_test::SHEET_ROWS - 43 - 33}};
  for (const auto& f : frames) {
    ASSERT_NE(f.icon, nullptr);
    EXPECT_EQ(f.icon->getAnchor(), SPRITE_ANCHOR_TOP_LEFT);
    EXPECT_EQ(f.icon->getControlId(), 3);
    GphTexture* frame = f.icon->getTexture()->getCurrentFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getX(), f.x);
    EXPECT_EQ(frame->getY(), f.y);
    EXPECT_EQ(frame->getLength(), 76);
    EXPECT_EQ(frame->getWidth(), 33);
    // The picture covers the box: centred at (362 + 38, 154 - 16.5).
    EXPECT_EQ(f.icon->getRectangle()->getLocation().getX(), 400.0);
    EXPECT_EQ(f.icon->getRectangle()->getLocation().getY(), 137.5);
    EXPECT_EQ(f.icon->getRectangle()->getLength(), 76.0);
    EXPECT_EQ(f.icon->getRectangle()->getWidth(), 33.0);
  }
}

TEST_F(Widgets, SetButtonSizeSquaresTheIconPicturesButKeepsTheButtonsBox) {
  UiButton button(_application, 11, "ui_normal.png", "ui_lit.png", "ui_disabled.png", 400.0, 300.0, -10.0,
                  100.0, 50.0, true);
  // Sizes of 20 and 60 give pictures of 60 x 60, while the button still reports 100 x 50. Code
  // that lays out by the button's size does not see the change.
  button.setButtonSize(20.0, 60.0);
  for (UiIcon* icon : {button.getNormalIcon(), button.getHighlightIcon(), button.getDisabledIcon()}) {
    EXPECT_EQ(icon->getRectangle()->getLength(), 60.0);
    EXPECT_EQ(icon->getRectangle()->getWidth(), 60.0);
  }
  EXPECT_EQ(button.getWidth(), 100.0);
  EXPECT_EQ(button.getHeight(), 50.0);
}

// Follows the state through three toggles: the click checks the box, key 13 unchecks it and key 10
// checks it again, while 'x' does nothing. The number after the control id is the state after the
// toggle.
TEST_F(Widgets, ACheckBoxTogglesOnClicksAndReturnAndReportsTheNewState) {
  Probe<UiCheckBox> box(_application, 4, "ui_normal.png", "ui_lit.png", "ui_disabled.png", 400.0, 300.0,
                        -10.0, 32.0, 32.0);
  _window.addChild(&box);
  ui_test::pressAndRelease(box, 400.0, 300.0);
  EXPECT_TRUE(box.isChecked());
  EXPECT_TRUE(takePlayed(box.clickSound()));
  box.keyPressed(13);
  box.keyPressed(10);
  box.keyPressed('x');
  EXPECT_EQ(_window.take(), (Events{"checkBoxChanged 4 1", "checkBoxChanged 4 0", "checkBoxChanged 4 1"}));
  EXPECT_TRUE(takePlayed(box.clickSound()));

  // Setting the state directly is silent.
  box.uncheck();
  box.setCheckState(true);
  box.check();
  EXPECT_TRUE(_window.take().empty());
  EXPECT_FALSE(takePlayed(box.clickSound()));

  box.disable();
  ui_test::pressAndRelease(box, 400.0, 300.0);
  EXPECT_TRUE(box.isChecked());
  EXPECT_TRUE(_window.take().empty());
  _window.removeChild(&box);
  // Enabled again but already without a parent, so the ignored key is due to the missing parent.
  // The state itself stays put, not just the notification.
  box.enable();
  box.keyPressed(13);
  EXPECT_TRUE(box.isChecked());
}

TEST_F(Widgets, ACheckBoxHighlightsLikeAButtonAndDrawsItsHighlightBox) {
  UiCheckBox box(_application, 4, "ui_normal.png", "ui_lit.png", 400.0, 300.0, -10.0, 32.0, 32.0);
  EXPECT_NE(box.getCurrentBoxIcon(), nullptr);
  // The box covers x 384 to 416 and y 284 to 316, so this is its corner and edges count as inside;
  // x 417 is the first position out. Highlighting works without a parent, unlike clicking.
  box.mouseMoved(416.0, 284.0);
  EXPECT_TRUE(box.isHighlighted());
  box.render();
  box.mouseMoved(417.0, 300.0);
  EXPECT_FALSE(box.isHighlighted());
}

TEST_F(Widgets, TheSimpleCheckBoxPutsASquareMarkAtTheLeftEndOfTheBox) {
  UiCheckBox box(_application, 4, "ui_normal.png", "ui_lit.png", 400.0, 300.0, -10.0, 200.0, 32.0);
  UiIcon* mark = box.getCheckMarkIcon();
  // The box starts at 400 - 100 = 300, and the mark is as wide as the box is high, so its centre
  // lies 32 / 2 = 16 further right, at 316.
  EXPECT_EQ(mark->getX(), 400.0 - 100.0 + 16.0);
  EXPECT_EQ(mark->getWidth(), 32.0);
  EXPECT_EQ(mark->getHeight(), 32.0);
  EXPECT_EQ(box.getWidth(), 200.0);
}

// Fractions are cut off before the flip: 10.9 gives 10 where rounding would give 11, and the row
// is rows - 20 - 32. Subtracting 20.7 and 32.2 first and cutting afterwards would land one row
// lower, 75 instead of 76 in a sheet of 128 rows.
TEST_F(Widgets, TheSheetCheckBoxTruncatesItsCellAndAnchorsEveryIcon) {
  UiCheckBox box(_application, 4, "ui_sheet.png", "ui_sheet.png", "ui_sheet.png", 10.9, 20.7, 32.5, 32.2,
                 100.0, 200.0, -10.0, 32.0, 32.0, SPRITE_ANCHOR_TOP_LEFT);
  EXPECT_EQ(box.getAnchor(), SPRITE_ANCHOR_TOP_LEFT);
  GphTexture* frame = box.getCheckMarkIcon()->getTexture()->getCurrentFrame();
  EXPECT_EQ(frame->getX(), 10);
  EXPECT_EQ(frame->getY(), ui_test::SHEET_ROWS - 20 - 32);
  EXPECT_EQ(frame->getLength(), 32);
  EXPECT_EQ(box.getCheckMarkIcon()->getAnchor(), SPRITE_ANCHOR_TOP_LEFT);
  EXPECT_EQ(box.getCurrentBoxIcon()->getAnchor(), SPRITE_ANCHOR_TOP_LEFT);
}

}  // namespace
