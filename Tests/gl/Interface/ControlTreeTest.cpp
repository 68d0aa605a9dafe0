/*
 * Drives a window's app* entry points with pixel coordinates, keys and joystick codes and checks
 * which control in its child tree gets the event. Two logs tell the targets apart: the recording
 * controls append to the fixture's shared list, emptied by take(), while the window keeps its own,
 * emptied by _window.take(). An event that no child accepts shows up in the window's list, so an
 * empty list is as much a result as a full one. Since both calls empty what they return, each
 * expectation covers just the events since the previous call on that list. Other tests cover
 * focus, visibility flags and the parent and child links, which are plain pointers without
 * ownership.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiButton.h"
#include "UiIcon.h"
#include "UiTestSupport.h"

namespace {

using ui_test::RecordingWindow;
using ui_test::TestApplication;
using Events = std::vector<std::string>;

// A plain control that writes what reaches it into a shared list.
class RecordingControl : public UiControl {
 public:
  // The list is kept by reference, so it must outlive each call of a handler; controls that share
  // it give one common order of events.
  RecordingControl(AppBase& application, const std::string& name, Events& events)
      : UiControl(application, 0), _name(name), _events(events) {}

  // A char is promoted to int by std::to_string, so 'a' is logged as "97" and not as a letter.
  void keyPressed(char key) override { note("keyPressed " + std::to_string(key)); }
  void keyReleased(char key) override { note("keyReleased " + std::to_string(key)); }
  void extendedKeyPressed(std_extended_key_type key) override {
    note("extendedKeyPressed " + std::to_string(key));
  }
  void extendedKeyReleased(std_extended_key_type key) override {
    note("extendedKeyReleased " + std::to_string(key));
  }
  void joystickFunctionPressed(std_joystick_function_type f) override {
    note("joystickFunctionPressed " + std::to_string(f));
  }
  void joystickFunctionReleased(std_joystick_function_type f) override {
    note("joystickFunctionReleased " + std::to_string(f));
  }
  // The casts cut the fraction, which keeps the six decimals of std::to_string out of the log:
  // 100.0 becomes "100".
  void mouseMoved(double x, double y) override {
    note("mouseMoved " + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
  }
  // The button handlers drop the position, so their entries prove the target and the kind of event
  // but not the coordinates.
  void leftMouseButtonPressed(double, double) override { note("leftMouseButtonPressed"); }
  void leftMouseButtonReleased(double, double) override { note("leftMouseButtonReleased"); }
  void middleMouseButtonPressed(double, double) override { note("middleMouseButtonPressed"); }
  void middleMouseButtonReleased(double, double) override { note("middleMouseButtonReleased"); }
  void rightMouseButtonPressed(double, double) override { note("rightMouseButtonPressed"); }
  void rightMouseButtonReleased(double, double) override { note("rightMouseButtonReleased"); }

 private:
  void note(const std::string& what) { _events.push_back(_name + " " + what); }

  std::string _name;
  Events& _events;
};

// The window is built from the application, so _application has to be declared before it. Members
// die in reverse order, which destroys the controls in _controls before the window.
class ControlTree : public ::testing::Test {
 protected:
  // A 100 x 100 control centred at (x, y) in world coordinates.
  RecordingControl* addControl(const std::string& name, double x, double y) {
    // The vector owns the control and the window gets a plain pointer. The returned pointer stays
    // valid when the vector grows, because only the unique_ptr moves, not the control.
    _controls.push_back(std::make_unique<RecordingControl>(_application, name, _events));
    RecordingControl* control = _controls.back().get();
    control->setSize(100.0, 100.0, true);
    control->setPosition(x, y, -10.0);
    _window.addChild(control);
    return control;
  }

  // The caller owns the button. It dies at the end of the test body, before TearDown and while
  // still a child of the window, so these tests rely on a deleted control leaving its parent's
  // list.
  std::unique_ptr<UiButton> makeButton(int id, double x, double y) {
    auto button = std::make_unique<UiButton>(_application, id, "ui_normal.png", "ui_lit.png", x, y, -10.0,
                                             100.0, 100.0, true);
    _window.addChild(button.get());
    return button;
  }

  // A press and a release at the same window pixel.
  void clickAt(double x, double y) {
    _window.appLeftMouseButtonPressed(x, y);
    _window.appLeftMouseButtonReleased(x, y);
  }

  // Swapping with an empty list hands out the entries and leaves _events empty, while the
  // controls' references to it stay good.
  Events take() {
    Events taken;
    taken.swap(_events);
    return taken;
  }

  void TearDown() override {
    // The loop walks a copy of the child list, because removeChild changes the list itself and
    // would invalidate the iterators in use.
    for (UiControl* child :
         std::vector<UiControl*>(_window.getChildren().begin(), _window.getChildren().end())) {
      _window.removeChild(child);
    }
  }

  TestApplication _application;
  RecordingWindow _window{_application};
  std::vector<std::unique_ptr<RecordingControl>> _controls;
  Events _events;
};

// Window pixels have y down; the world has y up: pixel (x, y) is (x, 600 - y).
TEST_F(ControlTree, WindowPixelsConvertToWorldCoordinatesOfTheGameCamera) {
  struct {
    double pixel_x, pixel_y, world_x, world_y;
  } const cases[] = {{0, 0, 0, 600}, {799, 599, 799, 1}, {400, 300, 400, 300}, {12.5, 100, 12.5, 500}};
  for (const auto& c : cases) {
    // No case expects -1, so an output that the conversion leaves unwritten fails the check.
    double x = -1.0, y = -1.0;
    _window.convertClientCoordsToWorldCoords(c.pixel_x, c.pixel_y, x, y);
    EXPECT_DOUBLE_EQ(x, c.world_x) << c.pixel_x << "," << c.pixel_y;
    EXPECT_DOUBLE_EQ(y, c.world_y) << c.pixel_x << "," << c.pixel_y;
  }
}

// The first button spans x 250..350 and the second 300..400, so they share 300..350. Hit testing
// takes the first match in child order, and bringToTop moves a child to the end of that order, so
// it loses the shared strip to its sibling.
TEST_F(ControlTree, AClickInTheOverlapGoesToTheEarlierChildUntilItIsBroughtToTop) {
  auto first = makeButton(11, 300.0, 300.0);
  auto second = makeButton(12, 350.0, 300.0);
  // Pixel (325, 300) is world (325, 300), inside both.
  clickAt(325.0, 300.0);
  EXPECT_EQ(_window.take(), Events{"buttonClick 11"});

  first->bringToTop();
  EXPECT_EQ(_window.getChildren().back(), first.get());
  EXPECT_EQ(first->getParent(), &_window);
  clickAt(325.0, 300.0);
  EXPECT_EQ(_window.take(), Events{"buttonClick 12"});
  // Only the overlap changed hands.
  clickAt(260.0, 300.0);
  // x = 260 lies in the first button alone, so its place in the child order does not matter there.
  EXPECT_EQ(_window.take(), Events{"buttonClick 11"});
}

// The icon spans 200..400 and the button 250..350 on both axes. The icon is added first, so it
// would win the hit test if it took clicks at all.
TEST_F(ControlTree, ClicksGoThroughAnIconLyingOverAButton) {
  UiIcon icon(_application, 5, "ui_normal.png", 300.0, 300.0, -10.0, 200.0, 200.0, true);
  _window.addChild(&icon);
  auto button = makeButton(11, 300.0, 300.0);
  clickAt(300.0, 300.0);
  EXPECT_EQ(_window.take(), Events{"buttonClick 11"});
  // Where only the icon lies, the window itself gets the click.
  clickAt(210.0, 300.0);
  // The outer parentheses keep the commas of the braced list from being read as separators of
  // macro arguments.
  EXPECT_EQ(_window.take(),
            (Events{"window leftMouseButtonPressed", "window leftMouseButtonReleased 210 300"}));
}

// Pixel (100, 100) is world (100, 500) and pixel (500, 100) is world (500, 500), the centres of
// the two controls. Being disabled does not take a control out of hit testing, so it has to ignore
// input by itself; being hidden does, and the event falls through to the window.
TEST_F(ControlTree, ADisabledChildStillReceivesTheClickAndAHiddenOneDoesNot) {
  RecordingControl* disabled = addControl("disabled", 100.0, 500.0);
  RecordingControl* hidden = addControl("hidden", 500.0, 500.0);
  disabled->disable();
  hidden->hide();
  _window.appLeftMouseButtonReleased(100.0, 100.0);
  _window.appLeftMouseButtonReleased(500.0, 100.0);
  EXPECT_EQ(take(), Events{"disabled leftMouseButtonReleased"});
  EXPECT_EQ(_window.take(), Events{"window leftMouseButtonReleased 500 500"});
}

TEST_F(ControlTree, ADisabledButtonSwallowsTheClickWithoutNotifying) {
  auto button = makeButton(11, 300.0, 300.0);
  button->disable();
  clickAt(300.0, 300.0);
  // The window logs clicks that no child takes, so an empty list shows both that no buttonClick
  // was sent and that the click did not fall through.
  EXPECT_TRUE(_window.take().empty());
}

TEST_F(ControlTree, EachButtonEntryPointReachesTheMatchingHandlerOfTheChildOrTheWindow) {
  addControl("child", 100.0, 500.0);
  _window.appLeftMouseButtonPressed(100.0, 100.0);
  _window.appLeftMouseButtonReleased(100.0, 100.0);
  _window.appMiddleMouseButtonPressed(100.0, 100.0);
  _window.appMiddleMouseButtonReleased(100.0, 100.0);
  _window.appRightMouseButtonPressed(100.0, 100.0);
  _window.appRightMouseButtonReleased(100.0, 100.0);
  EXPECT_EQ(take(), (Events{"child leftMouseButtonPressed", "child leftMouseButtonReleased",
                            "child middleMouseButtonPressed", "child middleMouseButtonReleased",
                            "child rightMouseButtonPressed", "child rightMouseButtonReleased"}));
  // A press on the child and the release elsewhere go to different targets.
  _window.appLeftMouseButtonPressed(100.0, 100.0);
  // The target is looked up afresh for this event: nothing captures the mouse after a press. Pixel
  // (700, 100) is world (700, 500), outside the child's x range of 50..150.
  _window.appRightMouseButtonReleased(700.0, 100.0);
  EXPECT_EQ(take(), Events{"child leftMouseButtonPressed"});
  EXPECT_EQ(_window.take(), Events{"window rightMouseButtonReleased"});
}

// Moves skip the hit test: the far control is hidden, disabled and 600 units away in x, yet it is
// told first because it was added first. A control can thus notice that the pointer has left it.
TEST_F(ControlTree, MouseMovesReachEveryChildInOrderAndThenTheWindow) {
  RecordingControl* far = addControl("far", 700.0, 100.0);
  addControl("near", 100.0, 500.0);
  far->hide();
  far->disable();
  _window.appMouseMoved(100.0, 100.0);
  EXPECT_EQ(take(), (Events{"far mouseMoved 100 500", "near mouseMoved 100 500"}));
  EXPECT_EQ(_window.take(), Events{"window mouseMoved"});
}

// Giving b the focus takes it from a without a call on a. The window counts as focused as well
// while its child is, and clearing b does not hand the focus back to a.
TEST_F(ControlTree, FocusSettlesOnOneSiblingAndClearingItLeavesNone) {
  RecordingControl* a = addControl("a", 100.0, 100.0);
  RecordingControl* b = addControl("b", 300.0, 100.0);
  RecordingControl* c = addControl("c", 500.0, 100.0);
  a->setFocus(true);
  b->setFocus(true);
  EXPECT_FALSE(a->hasFocus());
  EXPECT_TRUE(b->hasFocus());
  EXPECT_FALSE(c->hasFocus());
  EXPECT_EQ(_window.getFocusChild(), b);
  EXPECT_TRUE(_window.hasFocus());

  b->setFocus(false);
  EXPECT_EQ(_window.getFocusChild(), nullptr);
  for (UiControl* control :
       {static_cast<UiControl*>(a), static_cast<UiControl*>(b), static_cast<UiControl*>(c)}) {
    EXPECT_FALSE(control->hasFocus());
  }
}

TEST_F(ControlTree, AGrandchildHasTheFocusOnlyWhileItsParentHasIt) {
  RecordingControl* parent = addControl("parent", 100.0, 100.0);
  RecordingControl grandchild(_application, "grandchild", _events);
  parent->addChild(&grandchild);
  // The claim is remembered but has no effect while the parent lacks the focus: hasFocus() is
  // false and the parent names no focus child. Focusing the parent then makes it count without a
  // second call on the grandchild.
  grandchild.setFocus(true);
  EXPECT_FALSE(grandchild.hasFocus());
  EXPECT_EQ(parent->getFocusChild(), nullptr);
  parent->setFocus(true);
  EXPECT_TRUE(grandchild.hasFocus());
  EXPECT_EQ(parent->getFocusChild(), &grandchild);
  // The grandchild is a local and the parent belongs to the fixture and lives longer, so the link
  // is cut before the local dies.
  parent->removeChild(&grandchild);
  EXPECT_EQ(grandchild.getParent(), nullptr);
}

TEST_F(ControlTree, KeysAndJoystickGoToTheFocusChildOrElseToTheWindow) {
  // A child without the focus is present to show that keys are not offered to children in turn;
  // with no focus child they go straight to the window.
  addControl("other", 100.0, 100.0);
  RecordingControl* focused = addControl("focused", 300.0, 100.0);
  _window.appKeyPressed('a');
  _window.appExtendedKeyPressed(STD_KEY_HOME);
  _window.appJoystickFunctionPressed(STD_JOYSTICK_BUTTON_2);
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(_window.take(), (Events{"window keyPressed 97", "window extendedKeyPressed 10",
                                    "window joystickFunctionPressed 6"}));

  focused->setFocus(true);
  _window.appKeyPressed('a');
  _window.appKeyReleased('b');
  _window.appExtendedKeyPressed(STD_KEY_LEFT);
  _window.appExtendedKeyReleased(STD_KEY_RIGHT);
  _window.appJoystickFunctionPressed(STD_JOYSTICK_UP);
  _window.appJoystickFunctionReleased(STD_JOYSTICK_DOWN);
  EXPECT_EQ(take(), (Events{"focused keyPressed 97", "focused keyReleased 98", "focused extendedKeyPressed 4",
                            "focused extendedKeyReleased 5", "focused joystickFunctionPressed 2",
                            "focused joystickFunctionReleased 3"}));
  // The window gets no copy of keys that went to the focus child.
  EXPECT_TRUE(_window.take().empty());
}

TEST_F(ControlTree, ActivationEntryPointsReachTheWindowItself) {
  _window.appActivated();
  _window.appDeactivated();
  _window.appMinimized();
  _window.appRestored();
  EXPECT_EQ(_window.take(),
            (Events{"window activated", "window deactivated", "window minimized", "window restored"}));
}

TEST_F(ControlTree, HidingAControlLeavesItsChildrensOwnFlags) {
  RecordingControl* parent = addControl("parent", 100.0, 100.0);
  RecordingControl child(_application, "child", _events);
  parent->addChild(&child);
  // isVisible() reports a control's own flag and ignores its ancestors, so true does not mean that
  // the control can be seen. Showing the window again therefore needs no repair of flags further
  // down.
  _window.hide();
  EXPECT_FALSE(_window.isVisible());
  EXPECT_TRUE(parent->isVisible());
  EXPECT_TRUE(child.isVisible());
  parent->removeChild(&child);
}

TEST_F(ControlTree, AControlDeletedWhileAttachedLeavesNoDanglingPointers) {
  auto parent = std::make_unique<RecordingControl>(_application, "parent", _events);
  RecordingControl child(_application, "child", _events);
  _window.addChild(parent.get());
  parent->addChild(&child);
  // The parent dies in the middle of the tree, so its destruction has to cut links both ways: out
  // of the window's list above and out of the child's parent pointer below.
  parent.reset();
  EXPECT_TRUE(_window.getChildren().empty());
  EXPECT_EQ(child.getParent(), nullptr);
}

TEST_F(ControlTree, RemovingAChildThatIsNotThereStillClearsItsParent) {
  RecordingControl stranger(_application, "stranger", _events);
  RecordingControl* member = addControl("member", 100.0, 100.0);
  // setParent sets just the pointer on the child's side; no child list gets the stranger. Removal
  // through the window, which is not even the parent named here, still resets that pointer and
  // leaves the window's real member in place.
  stranger.setParent(member);
  _window.removeChild(&stranger);
  EXPECT_EQ(stranger.getParent(), nullptr);
  EXPECT_EQ(_window.getChildren().size(), 1u);
}

}  // namespace
