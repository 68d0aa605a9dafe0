#include <string>
#include <vector>

#include "KeyFocus.h"
#include "MainMenuWindow.h"
#include "ShellTestSupport.h"
#include "SkillLevelWindow.h"
#include "UiButton.h"

// The main menu and the skill dialog without a mouse: a lit focus walks the
// buttons with the arrows, Tab and Shift-Tab or a pad, Enter, Space or the
// pad's first button press the focused one, Escape or the second go back.

namespace {

class MenuKeys : public shell_test::ShellTest {};

TEST_F(MenuKeys, TheFocusWalksTheMainMenuSkipsDisabledButtonsAndEnterPressesIt) {
  MainMenuWindow window(_app);
  window.updateControlSensitivities();
  ASSERT_FALSE(window.getResumeButton()->isEnabled()) << "no saved game, nothing running";
  const std::vector<std::string> none;

  window.appKeyPressed(13);
  EXPECT_EQ(_app.calls, none) << "the first Enter only shows the focus";
  EXPECT_EQ(window.getKeyFocus()->focused(), window.getNewGameButton()) << "it starts on New Game";
  EXPECT_TRUE(window.getNewGameButton()->isHighlighted());

  const struct {
    std::vector<std_extended_key_type> keys;
    UiButton* focused;
  } steps[] = {
      {{STD_KEY_RIGHT}, window.getHighScoresButton()},  // Resume is disabled: skipped
      {{STD_KEY_DOWN}, window.getExitButton()},
      {{STD_KEY_TAB}, window.getChoosePlayerButton()},  // round the row
      {{STD_KEY_LEFT}, window.getExitButton()},
      {{STD_KEY_SHIFT, STD_KEY_TAB}, window.getHighScoresButton()},
      {{STD_KEY_UP}, window.getNewGameButton()},
  };
  for (const auto& step : steps) {
    for (std_extended_key_type key : step.keys) window.appExtendedKeyPressed(key);
    window.appExtendedKeyReleased(STD_KEY_SHIFT);
    EXPECT_EQ(window.getKeyFocus()->focused(), step.focused);
    for (UiButton* button : {window.getChoosePlayerButton(), window.getInstructionsButton(),
                             window.getOptionsButton(), window.getNewGameButton(), window.getResumeButton(),
                             window.getHighScoresButton(), window.getExitButton()}) {
      EXPECT_EQ(button->isHighlighted(), button == step.focused) << "only the focused button is lit";
    }
  }
  window.appKeyPressed(13);
  EXPECT_EQ(_app.last(), "new game");
  EXPECT_FALSE(window.getNewGameButton()->isHighlighted()) << "the light goes out with the press";

  // A pad: the D-pad walks, the first button presses, the second goes back.
  window.appJoystickFunctionPressed(STD_JOYSTICK_RIGHT);  // shows the focus again
  window.appJoystickFunctionPressed(STD_JOYSTICK_LEFT);
  window.appJoystickFunctionPressed(STD_JOYSTICK_BUTTON_0);
  EXPECT_EQ(_app.last(), "options");
  window.appJoystickFunctionPressed(STD_JOYSTICK_BUTTON_1);
  EXPECT_EQ(_app.last(), "exit");
}

TEST_F(MenuKeys, ThePointerTakesTheLightAndTheNextKeyShowsTheFocusAgainBeforeItActs) {
  MainMenuWindow window(_app);
  window.updateControlSensitivities();
  // The middle of a button, in window pixels (y down from the top).
  const auto pointAt = [&window](const UiButton* button) {
    window.appMouseMoved((button->getLeftEdge() + button->getRightEdge()) / 2.0,
                         600.0 - (button->getTopEdge() + button->getBottomEdge()) / 2.0);
  };
  const std::vector<std::string> none;
  window.appKeyPressed(13);
  ASSERT_EQ(window.getKeyFocus()->focused(), window.getNewGameButton());

  pointAt(window.getOptionsButton());
  EXPECT_FALSE(window.getNewGameButton()->isHighlighted());
  window.appKeyPressed(13);
  EXPECT_EQ(_app.calls, none) << "a key after the pointer lit another button only shows the focus";
  EXPECT_TRUE(window.getNewGameButton()->isHighlighted()) << "where it was";
  EXPECT_FALSE(window.getOptionsButton()->isHighlighted());
  window.appExtendedKeyPressed(STD_KEY_RIGHT);
  EXPECT_EQ(window.getKeyFocus()->focused(), window.getHighScoresButton()) << "with the focus shown, keys walk";
  pointAt(window.getOptionsButton());
  window.appExtendedKeyPressed(STD_KEY_RIGHT);
  EXPECT_EQ(window.getKeyFocus()->focused(), window.getHighScoresButton()) << "the arrow only shows it again";
  window.appKeyPressed(13);
  EXPECT_EQ(_app.last(), "high scores");
}

TEST_F(MenuKeys, TheSkillDialogChoosesWithArrowsAndSpaceAndGoesBackWithEscape) {
  const struct {
    int rights;
    std::string call;
  } cases[] = {{0, "skill 0"}, {1, "skill 1"}, {2, "skill 2"}, {3, "skill 0"}};  // round the row
  for (const auto& c : cases) {
    SkillLevelWindow window(_app);
    window.appExtendedKeyPressed(STD_KEY_RIGHT);  // shows the focus on Easy
    for (int i = 0; i < c.rights; ++i) window.appExtendedKeyPressed(STD_KEY_RIGHT);
    window.appKeyPressed(' ');
    EXPECT_EQ(_app.last(), c.call) << c.rights << " steps right";
  }
  SkillLevelWindow window(_app);
  window.appExtendedKeyPressed(STD_KEY_DOWN);
  window.appKeyPressed(27);
  EXPECT_EQ(_app.last(), "skill closed");
  EXPECT_FALSE(window.getEasyButton()->isHighlighted());
}

}  // namespace
