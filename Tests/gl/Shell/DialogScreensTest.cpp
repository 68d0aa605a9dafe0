/*
 * Builds the title, menu, skill, instruction, option and add-on screens on a recording application
 * and checks what they report to it. The tests feed in button ids, key codes or mouse clicks, and
 * the application notes each resulting call as a short text in _app.calls. That list grows through
 * a test, so it is cleared where only the next action should count, or compared whole at the end
 * to check the order too. Key 27 is Escape.
 */
#include <memory>

#include "DownloadWindow.h"
#include "MainMenuWindow.h"
#include "OptionWindow.h"
#include "Options.h"
#include "Profile.h"
#include "ShellTestSupport.h"
#include "SkillLevelWindow.h"
#include "TitleWindow.h"
#include "TutorialWindow.h"
#include "UiButton.h"
#include "UiCheckBox.h"
#include "UiSlider.h"
#include "UiTextBox.h"

namespace {

using shell_test::RecordingApplication;

class DialogScreensTest : public shell_test::ShellTest {};

// A click as the player makes it: window pixels at the centre of a control.
void clickAt(UiWindow& window, double worldX, double worldY) {
  // Window pixels count down from the top and world coordinates up from the bottom, so y is turned
  // over in the 600 high window: world 312 becomes pixel 288.
  window.appMouseMoved(worldX, 600.0 - worldY);
  window.appLeftMouseButtonPressed(worldX, 600.0 - worldY);
  window.appLeftMouseButtonReleased(worldX, 600.0 - worldY);
}

TEST_F(DialogScreensTest, OptionsScreenShowsTheFirstStartSettings) {
  OptionWindow window(_app);
  // Default-made Options stand for a first start: full screen on, nothing muted and the three
  // volumes at their maximum of 128.
  window.setOptions(Options());
  EXPECT_TRUE(window.getFullscreenBox()->isChecked());
  EXPECT_FALSE(window.getMusicOffBox()->isChecked());
  EXPECT_FALSE(window.getSoundOffBox()->isChecked());
  EXPECT_FALSE(window.getVoicesOffBox()->isChecked());
  UiSlider* sliders[] = {window.getMusicSlider(), window.getSoundSlider(), window.getVoiceSlider()};
  for (UiSlider* slider : sliders) {
    EXPECT_EQ(slider->getValue(), 128);
    EXPECT_EQ(slider->getMaxValue(), 128);
  }
  // Showing settings sends nothing back.
  EXPECT_TRUE(_app.calls.empty());
}

TEST_F(DialogScreensTest, OptionsScreenReportsEveryBoxAndSlider) {
  struct control_case_type {
    int id;
    bool checked;
    int value;
    std::vector<std::string> calls;
  };
  // Ids 3 to 6 are boxes and 7 to 9 sliders; the field a control does not use is left at false or
  // 0. Apart from full screen the boxes mean "off", so checking box 4 reports "music off".
  // Checking box 5 is left to the next test because it makes two calls.
  const control_case_type cases[] = {
      {3, true, 0, {"fullscreen on"}},     {3, false, 0, {"fullscreen off"}},
      {4, true, 0, {"music off"}},         {4, false, 0, {"music on"}},
      {5, false, 0, {"sound on"}},         {6, true, 0, {"voices off"}},
      {6, false, 0, {"voices on"}},        {7, false, 0, {"music volume 0"}},
      {8, false, 64, {"sound volume 64"}}, {9, false, 128, {"voice volume 128"}},
  };
  for (const control_case_type& c : cases) {
    SCOPED_TRACE(c.id);
    // A new window for each case keeps one box from affecting the next, as the sound box does with
    // the voices box. Clearing after the window is built leaves only the calls of the change
    // itself.
    OptionWindow window(_app);
    _app.calls.clear();
    if (c.id <= 6) {
      window.checkBoxChanged(c.id, c.checked);
    } else {
      window.sliderChanged(c.id, c.value);
    }
    EXPECT_EQ(_app.calls, c.calls);
  }
}

TEST_F(DialogScreensTest, SoundOffAlsoSwitchesVoicesOffUntilTheirBoxIsUnchecked) {
  OptionWindow window(_app);
  window.setOptions(Options());
  // Clicked as the player does: the box toggles and notifies.
  clickAt(window, 547, 312);
  ASSERT_TRUE(window.getSoundOffBox()->isChecked());
  // One click makes two reports in this order, and the voices box is locked as well as checked.
  EXPECT_EQ(_app.calls, (std::vector<std::string>{"sound off", "voices off"}));
  EXPECT_TRUE(window.getVoicesOffBox()->isChecked());
  EXPECT_FALSE(window.getVoicesOffBox()->isEnabled());
  _app.calls.clear();
  clickAt(window, 547, 312);
  // Switching sound back on only unlocks the voices box. It stays checked and no "voices on" is
  // sent, so the player has to uncheck it to hear voices again.
  EXPECT_EQ(_app.calls, std::vector<std::string>{"sound on"});
  EXPECT_TRUE(window.getVoicesOffBox()->isEnabled());
  EXPECT_TRUE(window.getVoicesOffBox()->isChecked());
  // A file with sound off shows the voices box disabled at once.
  Options silent;
  silent.setSoundOn(false);
  window.setOptions(silent);
  EXPECT_FALSE(window.getVoicesOffBox()->isEnabled());
}

TEST_F(DialogScreensTest, OptionsScreenClosesWithItsButtonOrEscapeAndCanLockFullScreen) {
  OptionWindow window(_app);
  window.buttonClick(2);
  window.appKeyPressed(27);
  window.appKeyPressed('x');
  // The button and Escape each close once; the 'x' adds no third entry.
  EXPECT_EQ(_app.calls, (std::vector<std::string>{"options closed", "options closed"}));
  window.disallowFullscreen();
  EXPECT_FALSE(window.getFullscreenBox()->isEnabled());
}

TEST_F(DialogScreensTest, TitleClosesOnAnyKeyEvenBeforeItIsReady) {
  TitleWindow window(_app);
  EXPECT_FALSE(window.getContinueButton()->isVisible());
  // The key is pressed while the continue button is still hidden, so closing by key does not
  // depend on ready(), which only brings up the button.
  window.appKeyPressed('a');
  EXPECT_EQ(_app.last(), "title closed");
  window.ready();
  EXPECT_TRUE(window.getContinueButton()->isVisible());
  _app.calls.clear();
  window.buttonClick(2);
  EXPECT_EQ(_app.calls, std::vector<std::string>{"title closed"});
}

TEST_F(DialogScreensTest, MainMenuButtonsReportTheirOperations) {
  const std::vector<std::pair<int, std::string>> buttons = {
      {3, "choose player"}, {4, "instructions"}, {5, "options"}, {6, "new game"},
      {7, "resume"},        {8, "high scores"},  {9, "exit"},
  };
  MainMenuWindow window(_app);
  for (const auto& button : buttons) {
    SCOPED_TRACE(button.second);
    _app.calls.clear();
    window.buttonClick(button.first);
    EXPECT_EQ(_app.calls, std::vector<std::string>{button.second});
  }
  // Of the two keys tried, 'q' reports nothing and Escape does the same as the exit button.
  _app.calls.clear();
  window.appKeyPressed('q');
  EXPECT_TRUE(_app.calls.empty());
  window.appKeyPressed(27);
  EXPECT_EQ(_app.calls, std::vector<std::string>{"exit"});
}

TEST_F(DialogScreensTest, MainMenuGreetsThePlayerAndOffersResumeOnlyWithAGame) {
  MainMenuWindow window(_app);
  Profile anna;
  anna.setName("Anna");
  anna.setId(4);
  window.setCurrentProfile(&anna);
  EXPECT_EQ(window.getWelcomeBox()->getText(), "Welcome, Anna!");
  EXPECT_FALSE(window.getResumeButton()->isEnabled());
  // The file name carries the profile's id, 4. One byte of content is enough to enable the button,
  // so the menu does not need a readable game at this point.
  ASSERT_TRUE(test_env::writeFile(shell_test::applicationFile("save4.dat"), "x"));
  window.updateControlSensitivities();
  EXPECT_TRUE(window.getResumeButton()->isEnabled());
  // The file has to go before the next check, so that only the running game can keep the button
  // enabled.
  std::remove(shell_test::applicationFile("save4.dat").c_str());
  _app.game_in_progress = true;
  window.updateControlSensitivities();
  EXPECT_TRUE(window.getResumeButton()->isEnabled());
  Profile nameless;
  _app.game_in_progress = false;
  // Choosing a profile updates the resume button by itself: it was enabled before, and with no
  // game running it goes off without a call to updateControlSensitivities. An empty name is put
  // into the greeting as it is.
  window.setCurrentProfile(&nameless);
  EXPECT_EQ(window.getWelcomeBox()->getText(), "Welcome, !");
  EXPECT_FALSE(window.getResumeButton()->isEnabled());
}

TEST_F(DialogScreensTest, SkillDialogReportsTheChosenSkillOrItsClosing) {
  SkillLevelWindow window(_app);
  // The skill sent is the button id less 2, so 2, 3 and 4 give 0, 1 and 2. The 'a' leaves no entry
  // between them and the closing.
  window.buttonClick(2);
  window.buttonClick(3);
  window.buttonClick(4);
  window.appKeyPressed('a');
  window.appKeyPressed(27);
  EXPECT_EQ(_app.calls, (std::vector<std::string>{"skill 0", "skill 1", "skill 2", "skill closed"}));
}

TEST_F(DialogScreensTest, InstructionsOfferBackOrPlayAndTheMenuButtonNeverStarts) {
  TutorialWindow window(_app);
  EXPECT_TRUE(window.getBackButton()->isVisible());
  EXPECT_FALSE(window.getPlayButton()->isVisible());
  window.initialize(true);
  window.setSkillLevel(TR_SKILL_HARD);
  EXPECT_FALSE(window.getBackButton()->isVisible());
  EXPECT_TRUE(window.getPlayButton()->isVisible());
  EXPECT_EQ(window.getSkillLevel(), TR_SKILL_HARD);
  // The word after "closed" tells whether play starts. With initialize(true) button 3 gives "off",
  // while button 4 and Escape give "on". After initialize(false) both button 2 and Escape give
  // "off", so Escape follows the mode set last.
  window.buttonClick(3);
  window.buttonClick(4);
  window.appKeyPressed(27);
  window.initialize(false);
  window.buttonClick(2);
  window.appKeyPressed(27);
  EXPECT_EQ(_app.calls, (std::vector<std::string>{"instructions closed off", "instructions closed on",
                                                  "instructions closed on", "instructions closed off",
                                                  "instructions closed off"}));
}

TEST_F(DialogScreensTest, AddOnDialogHidesItsCloseButtonAfterTheFirstEventButEscapeAlwaysCloses) {
  DownloadWindow window(_app);
  EXPECT_TRUE(window.getCloseButton()->isVisible());
  EXPECT_FALSE(window.getProgressSlider()->isEnabled());
  EXPECT_FALSE(window.hasFile("shoes.png"));
  window.buttonClick(2);
  EXPECT_EQ(_app.calls, std::vector<std::string>{"add-ons closed"});
  // The button goes away with its first click, but Escape afterwards still reports a second
  // closing. The size of 1 in between shows that 'a' is ignored.
  EXPECT_FALSE(window.getCloseButton()->isVisible());
  window.appKeyPressed('a');
  EXPECT_EQ(_app.calls.size(), 1u);
  window.appKeyPressed(27);
  EXPECT_EQ(_app.calls, (std::vector<std::string>{"add-ons closed", "add-ons closed"}));
  EXPECT_FALSE(window.getCloseButton()->isVisible());
}

TEST_F(DialogScreensTest, EveryScreenDrawsWithoutTheApplication) {
  TitleWindow title(_app);
  MainMenuWindow menu(_app);
  SkillLevelWindow skill(_app);
  TutorialWindow tutorial(_app);
  OptionWindow options(_app);
  DownloadWindow download(_app);
  // All six screens exist at once and take turns with the one graphics window. Nothing is
  // compared: the test passes if each can be refreshed, drawn and flipped without an assertion or
  // crash.
  UiWindow* screens[] = {&title, &menu, &skill, &tutorial, &options, &download};
  for (UiWindow* screen : screens) {
    GphWindow::instance()->clearScreen();
    screen->refresh(16);
    screen->render();
    GphWindow::instance()->flip();
  }
}

}  // namespace
