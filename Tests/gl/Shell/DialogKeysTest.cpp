/*
 * Feeds keys, characters and pad functions to the shell's windows and checks which control has the
 * focus, which one is lit and what was reported to the application. Input describes one such
 * event, and send() plays it as a press and release on the window's own handlers. Most tests walk
 * a table of steps through a single window, so each row starts from the focus and settings the row
 * before it left, and reordering rows changes their meaning. Controls without a lit look are
 * checked by reading a pixel of the frame drawn round them.
 */
#include <GL/gl.h>

#include <string>
#include <vector>

#include "ConfirmationWindow.h"
#include "HighScoreWindow.h"
#include "KeyFocus.h"
#include "MainMenuWindow.h"
#include "OptionWindow.h"
#include "Options.h"
#include "Profile.h"
#include "ProfileWindow.h"
#include "ShellTestSupport.h"
#include "TitleWindow.h"
#include "TutorialWindow.h"
#include "UiButton.h"
#include "UiCheckBox.h"
#include "UiSlider.h"
#include "UiTextBox.h"

// The dialogs without a mouse: the focus walks every kind of control with
// the arrows, Tab, Shift-Tab or a pad, skipping what is disabled or hidden;
// Enter, Space or the pad's first button work the focused control as a
// click would, a focused slider moves with Left and Right, and Escape or
// the pad's second button go back.

namespace {

using shell_test::ShellTest;

// One input: an extended key, a character or a pad function.
struct Input {
  // Tells send() which enum or character type the plain int in value came from, and so which pair
  // of handlers gets it.
  enum kind_type { EXTENDED, CHARACTER, PAD } kind;
  int value;
};
Input ext(std_extended_key_type key) { return {Input::EXTENDED, key}; }
Input chr(char c) { return {Input::CHARACTER, c}; }
Input pad(std_joystick_function_type function) { return {Input::PAD, function}; }

// Delivers both halves of an input to the same window, even if the press has already closed it or
// handed the keys to another one. Tests thus also cover a release that arrives late.
void send(UiWindow& window, const Input& input) {
  switch (input.kind) {
    case Input::EXTENDED:
      // Shift stays held for the keys after it; the step lets it go.
      window.appExtendedKeyPressed(static_cast<std_extended_key_type>(input.value));
      if (input.value != STD_KEY_SHIFT)
        window.appExtendedKeyReleased(static_cast<std_extended_key_type>(input.value));
      break;
    case Input::CHARACTER:
      window.appKeyPressed(static_cast<char>(input.value));
      window.appKeyReleased(static_cast<char>(input.value));
      break;
    case Input::PAD:
      window.appJoystickFunctionPressed(static_cast<std_joystick_function_type>(input.value));
      window.appJoystickFunctionReleased(static_cast<std_joystick_function_type>(input.value));
      break;
  }
}

// Only the focused control is lit, and it is lit.
void expectOnlyLit(const std::vector<UiControl*>& controls, const UiControl* focused,
                   const std::string& where) {
  // When the focused control is a text box, the loop still requires each other control in the list
  // to be dark.
  for (const UiControl* control : controls) {
    if (dynamic_cast<const UiTextBox*>(control) != nullptr) continue;  // no lit look
    EXPECT_EQ(control->isHighlighted(), control == focused)
        << where << ": control " << control->getControlId();
  }
}

class DialogKeys : public ShellTest {
 protected:
  // The pixel of the drawn screen at a window pixel (y down).
  static void readPixel(UiWindow& window, int x, int y, unsigned char rgb[3]) {
    // The pixel is read before flip(), since the back buffer's contents are undefined after a
    // swap. OpenGL counts rows from the bottom, so window row 0 becomes row 599 of the 600.
    GphWindow* screen = GphWindow::instance();
    screen->clearScreen();
    window.render();
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, 599 - y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    screen->flip();
  }
};

TEST_F(DialogKeys, TheOptionsWalkTopDownSkipADisabledSwitchAndMoveAFocusedSliderWithLeftAndRight) {
  OptionWindow window(_app);
  _app.setActiveWindow(&window);
  Options options;
  options.setSoundOn(true);
  options.setMusicVolume(100);
  options.setVoiceVolume(100);
  window.setOptions(options);
  // Listed in the order in which the focus walks them, from the top slider to Close and round
  // again.
  const std::vector<UiControl*> all = {
      window.getMusicSlider(),   window.getMusicOffBox(),   window.getSoundSlider(),
      window.getSoundOffBox(),   window.getVoiceSlider(),   window.getVoicesOffBox(),
      window.getFullscreenBox(), window.getWindowSizeBox(), window.getCloseButton()};
  // Read after setOptions, so a later difference comes from the key presses and not from applying
  // the options.
  const std::string size_before = window.getWindowSizeBox()->getText();

  const struct {
    std::vector<Input> inputs;
    UiControl* focused;
    std::string call;  // the last report to the application, "" for none new
  } steps[] = {
      {{chr(13)}, window.getMusicSlider(), ""},  // the first press only shows the focus
      {{ext(STD_KEY_RIGHT)}, window.getMusicSlider(), "music volume 108"},
      {{ext(STD_KEY_LEFT), ext(STD_KEY_LEFT)}, window.getMusicSlider(), "music volume 92"},
      {{ext(STD_KEY_DOWN)}, window.getMusicOffBox(), ""},
      {{ext(STD_KEY_TAB)}, window.getSoundSlider(), ""},
      {{ext(STD_KEY_DOWN), chr(' ')}, window.getSoundOffBox(), "voices off"},  // sound off silences voices
      // The voices switch is now disabled: walked over both ways.
      {{ext(STD_KEY_DOWN), ext(STD_KEY_DOWN)}, window.getFullscreenBox(), ""},
      {{ext(STD_KEY_UP)}, window.getVoiceSlider(), ""},
      {{ext(STD_KEY_SHIFT), ext(STD_KEY_TAB)}, window.getSoundOffBox(), ""},
      {{chr(13)}, window.getSoundOffBox(), "sound on"},
      {{pad(STD_JOYSTICK_DOWN), pad(STD_JOYSTICK_RIGHT)}, window.getVoiceSlider(), "voice volume 108"},
      {{pad(STD_JOYSTICK_DOWN), pad(STD_JOYSTICK_DOWN), pad(STD_JOYSTICK_DOWN)},
       window.getWindowSizeBox(),
       ""},
      {{ext(STD_KEY_LEFT), ext(STD_KEY_RIGHT)}, window.getWindowSizeBox(), ""},  // no slider: a walk
      {{pad(STD_JOYSTICK_BUTTON_0)}, window.getWindowSizeBox(), "window size 1"},
      {{ext(STD_KEY_DOWN)}, window.getCloseButton(), ""},
      {{ext(STD_KEY_DOWN)}, window.getMusicSlider(), ""},  // round to the top
  };
  // One Right adds 8 to a slider: 100 becomes 108, and two Lefts bring it to 92. With sound off,
  // two Downs from the sound switch pass the voice slider and land on fullscreen, as the voices
  // switch is skipped. Once sound is back on, the same switch counts again, which is why three
  // Downs are needed from the voice slider to the window size.
  for (const auto& step : steps) {
    const size_t before = _app.calls.size();
    for (const Input& input : step.inputs) send(window, input);
    // Ends a Shift held by this step, or the next step's Tab would walk backwards.
    window.appExtendedKeyReleased(STD_KEY_SHIFT);
    const std::string where = "at control " + std::to_string(step.focused->getControlId());
    EXPECT_EQ(window.getKeyFocus()->focused(), step.focused)
        << where << " got "
        << (window.getKeyFocus()->focused() ? window.getKeyFocus()->focused()->getControlId() : -1);
    // last() is consulted only if this step added a report; otherwise it would return one from an
    // earlier step.
    EXPECT_EQ(_app.calls.size() > before ? _app.last() : std::string(), step.call) << where;
    expectOnlyLit(all, step.focused, where);
  }
  // Still the value from the third step: the Left and Right presses sent later went to other
  // controls.
  EXPECT_EQ(window.getMusicSlider()->getValue(), 92);
  EXPECT_NE(window.getWindowSizeBox()->getText(), size_before) << "Enter on the size picks the next one";

  // The walk ended on the music slider at the top, so one Up goes round to Close.
  send(window, ext(STD_KEY_UP));
  send(window, chr(13));
  EXPECT_EQ(_app.last(), "options closed") << "Close pressed with Enter";
  send(window, pad(STD_JOYSTICK_BUTTON_1));
  EXPECT_EQ(_app.last(), "options closed") << "the pad's second button goes back";
}

TEST_F(DialogKeys, ASliderStopsAtItsEndsWithoutReportingAgain) {
  OptionWindow window(_app);
  _app.setActiveWindow(&window);
  Options options;
  options.setMusicVolume(125);
  window.setOptions(options);
  send(window, ext(STD_KEY_DOWN));  // shows the focus on the music slider
  // From 125 a full step would reach 133, so the value stops at 128 and is reported once. The
  // second Right changes nothing and reports nothing. Left then takes a whole step from the end,
  // to 120.
  const struct {
    std_extended_key_type key;
    int value;
    size_t reports;
  } steps[] = {{STD_KEY_RIGHT, 128, 1}, {STD_KEY_RIGHT, 128, 0}, {STD_KEY_LEFT, 120, 1}};
  for (const auto& step : steps) {
    const size_t before = _app.calls.size();
    send(window, ext(step.key));
    EXPECT_EQ(window.getMusicSlider()->getValue(), step.value);
    EXPECT_EQ(_app.calls.size() - before, step.reports) << "to " << step.value;
  }
}

TEST_F(DialogKeys, APlayerIsMadeAndNamedWithKeysAloneAndTheFocusedRowIsFramed) {
  ProfileWindow window(_app);
  _app.setActiveWindow(&window);
  ASSERT_EQ(window.getProfiles().size(), 1u);
  // The first key shows the focus on Done without moving it. The Ups then walk backwards and
  // finally go round from the top row to Done.
  const struct {
    std::vector<Input> inputs;
    UiControl* focused;
  } steps[] = {
      {{ext(STD_KEY_TAB)}, window.getDoneButton()},   // shown where it starts
      {{ext(STD_KEY_UP)}, window.getRenameButton()},  // Delete is off with one player
      {{ext(STD_KEY_UP)}, window.getNewButton()},
      {{ext(STD_KEY_UP)}, window.getNameBox(1)},  // the empty rows are skipped
      {{ext(STD_KEY_UP)}, window.getDoneButton()},
  };
  for (const auto& step : steps) {
    for (const Input& input : step.inputs) send(window, input);
    EXPECT_EQ(window.getKeyFocus()->focused(), step.focused) << "control " << step.focused->getControlId();
  }
  // Two Ups lead from Done to New, because Delete is still disabled and skipped with a single
  // player.
  send(window, ext(STD_KEY_UP));
  send(window, ext(STD_KEY_UP));
  ASSERT_EQ(window.getKeyFocus()->focused(), window.getNewButton());
  send(window, chr(13));
  ASSERT_EQ(window.getProfiles().size(), 2u);
  UiTextBox* row = window.getNameBox(2);
  ASSERT_TRUE(row->hasFocus()) << "the new row takes the keys";
  for (char c : std::string("Ann")) send(window, chr(c));
  // While the row is being edited, Left belongs to the text: the cursor moves from the end of
  // "Ann" to before its last n, and the e typed there makes "Anen".
  send(window, ext(STD_KEY_LEFT));  // the cursor, not the focus
  send(window, chr('e'));
  send(window, chr(13));
  EXPECT_FALSE(row->hasFocus());
  EXPECT_EQ(window.getCurrentProfile()->getName(), "Anen");
  EXPECT_EQ(window.getKeyFocus()->focused(), window.getDoneButton()) << "off the buttons that were off";

  // A row has no lit look: a frame in the game's pink is drawn round it.
  send(window, ext(STD_KEY_UP));
  // Four Ups are needed this time. With two players Delete is enabled, so the walk is Delete,
  // Rename, New and then the second row.
  send(window, ext(STD_KEY_UP));
  send(window, ext(STD_KEY_UP));
  send(window, ext(STD_KEY_UP));
  ASSERT_EQ(window.getKeyFocus()->focused(), row);
  unsigned char rgb[3] = {};
  // Beside the right edge: the selection mark stands over the left one.
  readPixel(window, static_cast<int>(row->getRightEdge()) + 3, 600 - static_cast<int>(row->getY()), rgb);
  // Each channel may differ by 12 from the frame's colour, so red, 0xe0 or 224, passes from 212 to
  // 236.
  EXPECT_NEAR(rgb[0], 0xe0, 12);
  EXPECT_NEAR(rgb[1], 0x45, 12);
  EXPECT_NEAR(rgb[2], 0x7b, 12);
  // Moves the focus to the first row. The choice of player follows only with the Enter after it,
  // and that is the player reported when the window closes.
  send(window, ext(STD_KEY_UP));
  send(window, chr(13));
  EXPECT_EQ(window.getCurrentNumber(), 1) << "Enter on a row chooses it";

  send(window, pad(STD_JOYSTICK_BUTTON_1));
  EXPECT_EQ(_app.last(), "profiles closed");
  EXPECT_EQ(_app.closed_profile->getName(), "Player 1");
}

TEST_F(DialogKeys, TheQuestionStartsOnTheSafeAnswerAndTheActionTakesAStepOver) {
  HighScoreWindow behind(_app);
  ConfirmationWindow* question = _app.getConfirmationWindow();
  const struct {
    std::vector<Input> inputs;
    bool confirmed;
  } cases[] = {
      {{chr(13)}, false},
      {{chr(' ')}, false},
      {{pad(STD_JOYSTICK_BUTTON_0)}, false},
      {{ext(STD_KEY_RIGHT), chr(27)}, false},
      {{ext(STD_KEY_RIGHT), pad(STD_JOYSTICK_BUTTON_1)}, false},
      {{ext(STD_KEY_RIGHT), ext(STD_KEY_LEFT), chr(13)}, false},
      {{ext(STD_KEY_RIGHT), chr(13)}, true},
      {{ext(STD_KEY_TAB), chr(' ')}, true},
      {{pad(STD_JOYSTICK_LEFT), pad(STD_JOYSTICK_BUTTON_0)}, true},  // round the pair
  };
  // The question is asked anew in each round, so every case starts on the keep button whatever the
  // one before it did.
  for (const auto& c : cases) {
    // Counted, not just noted, because the release of the answering key still reaches the question
    // and must not answer a second time.
    int answers = 0;
    bool confirmed = false;
    question->ask("Reset the high scores?", "The table starts afresh.", ConfirmationWindow::CONFIRM_RESET,
                  &behind, [&](bool yes) {
                    ++answers;
                    confirmed = yes;
                  });
    // The focus is visible before any key, unlike in the options, so a single Right already moves
    // to the action button.
    EXPECT_EQ(question->getKeyFocus()->focused(), question->getKeepButton()) << "shown at once";
    EXPECT_TRUE(question->getKeepButton()->isHighlighted());
    for (const Input& input : c.inputs) send(*question, input);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(confirmed, c.confirmed);
    EXPECT_EQ(_app.getActiveWindow(), &behind);
    EXPECT_FALSE(question->getKeepButton()->isHighlighted());
    EXPECT_FALSE(question->getActionButton()->isHighlighted());
  }
}

TEST_F(DialogKeys, TheHighScoresReachResetWhichAsksAndGoBackWithEscape) {
  HighScoreWindow window(_app);
  _app.setActiveWindow(&window);
  // The first Right only brings the focus into view on Return; the second one moves it to Reset.
  send(window, ext(STD_KEY_RIGHT));
  EXPECT_EQ(window.getKeyFocus()->focused(), window.getReturnButton());
  send(window, ext(STD_KEY_RIGHT));
  EXPECT_EQ(window.getKeyFocus()->focused(), window.getResetButton());
  send(window, pad(STD_JOYSTICK_BUTTON_0));
  EXPECT_EQ(_app.getConfirmationWindow()->getBehind(), &window) << "the reset is asked about";
  EXPECT_FALSE(window.getResetButton()->isHighlighted()) << "the question has the keys";
  // Declines the reset, so the high score window gets the keys back with its focus where it was
  // left.
  ASSERT_TRUE(shell_test::answerQuestion(_app, false));
  EXPECT_EQ(window.getKeyFocus()->focused(), window.getResetButton()) << "back where it was";
  EXPECT_TRUE(window.getResetButton()->isHighlighted());
  send(window, chr(27));
  EXPECT_EQ(_app.last(), "high scores closed");
}

TEST_F(DialogKeys, HowToPlayTurnsItsPagesWithTheFocusAndGoesBack) {
  TutorialWindow window(_app);
  _app.setActiveWindow(&window);
  // Credits and rules are two sides of one page turn: pressing either button hides it and shows
  // the other, and the focus passes to the one now visible. Enter and the pad button can therefore
  // turn back and forth without a walk.
  const struct {
    std::vector<Input> inputs;
    UiControl* focused;
    bool credits;
  } steps[] = {
      {{ext(STD_KEY_RIGHT)}, window.getBackButton(), false},     // starts on the way out
      {{ext(STD_KEY_RIGHT)}, window.getCreditsButton(), false},  // Play is hidden
      {{chr(13)}, window.getRulesButton(), true},  // the page turns; the focus stays on the turn
      {{pad(STD_JOYSTICK_BUTTON_0)}, window.getCreditsButton(), false},
      {{pad(STD_JOYSTICK_RIGHT)}, window.getMenuButton(), false},
  };
  for (const auto& step : steps) {
    for (const Input& input : step.inputs) send(window, input);
    EXPECT_EQ(window.getKeyFocus()->focused(), step.focused) << "control " << step.focused->getControlId();
    EXPECT_EQ(window.showsCredits(), step.credits);
    EXPECT_TRUE(step.focused->isHighlighted());
  }
  send(window, pad(STD_JOYSTICK_BUTTON_1));
  EXPECT_EQ(_app.last(), "instructions closed off");

  // With true, Play joins the walk, and closing through it reports "on" where going back reported
  // "off".
  window.initialize(true);
  send(window, ext(STD_KEY_RIGHT));
  EXPECT_EQ(window.getKeyFocus()->focused(), window.getPlayButton()) << "before a first game: Play";
  send(window, chr(13));
  EXPECT_EQ(_app.last(), "instructions closed on");
}

TEST_F(DialogKeys, TheTitleGoesOnWithAnyPadButtonButNotWithTheStick) {
  TitleWindow window(_app);
  const struct {
    std_joystick_function_type function;
    bool goes_on;
  } cases[] = {{STD_JOYSTICK_LEFT, false},
               {STD_JOYSTICK_DOWN, false},
               {STD_JOYSTICK_BUTTON_0, true},
               {STD_JOYSTICK_BUTTON_3, true},
               {STD_JOYSTICK_BUTTON_9, true}};
  for (const auto& c : cases) {
    // Emptied for each function, so a "title closed" from an earlier button cannot count for this
    // one.
    _app.calls.clear();
    window.appJoystickFunctionPressed(c.function);
    EXPECT_EQ(_app.last() == "title closed", c.goes_on) << "function " << c.function;
  }
}

TEST_F(DialogKeys, TheFailedSaveNoticeStartsOnGoingBackAndItsAnswersAreFramed) {
  MainMenuWindow window(_app);
  _app.setActiveWindow(&window);
  window.showSaveFailure();
  // The notice has its focus as soon as it is shown, so the first Right already moves on, to Quit,
  // and the second goes round to Back.
  EXPECT_EQ(window.getKeyFocus()->focused(), window.getSaveFailureBack());
  send(window, ext(STD_KEY_RIGHT));
  EXPECT_EQ(window.getKeyFocus()->focused(), window.getSaveFailureQuit()) << "the hidden buttons are skipped";
  send(window, ext(STD_KEY_RIGHT));
  EXPECT_EQ(window.getKeyFocus()->focused(), window.getSaveFailureBack());
  unsigned char rgb[3] = {};
  UiTextBox* back = window.getSaveFailureBack();
  // Looks three pixels above the box, where the frame runs. World y points up and window y down,
  // so a top edge at 400 gives window row 197, which readPixel turns into OpenGL row 402.
  readPixel(window, static_cast<int>(back->getX()), 600 - static_cast<int>(back->getTopEdge()) - 3, rgb);
  EXPECT_NEAR(rgb[0], 0xe0, 12);
  EXPECT_NEAR(rgb[1], 0x45, 12);
  EXPECT_NEAR(rgb[2], 0x7b, 12);
  send(window, chr(13));
  EXPECT_FALSE(window.isSaveFailureShown()) << "Enter on Back goes back";
  // With the notice gone, the focus is on no control at all, not on one of the menu's buttons.
  EXPECT_EQ(window.getKeyFocus()->focused(), nullptr);
}

}  // namespace
