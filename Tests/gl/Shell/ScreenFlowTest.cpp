/*
 * Runs the real application from title screen to shutdown and checks which window is active after
 * each step. The fixture gives each test a fresh directory and a stored windowed setting, then
 * builds the application. Tests drive it by control number, key code or a direct call to its on...
 * handlers, and read results from the screens, the options, the log or files on disk. What must
 * outlive a run is checked by destroying the application and starting another in the same
 * directory. A game goes straight to the board only for a player marked as having played;
 * otherwise the instructions come first.
 */
#include <cstdio>
#include <functional>
#include <memory>

#include "DownloadWindow.h"
#include "GameWindow.h"
#include "HighScoreWindow.h"
#include "MainMenuWindow.h"
#include "OptionWindow.h"
#include "Options.h"
#include "Profile.h"
#include "ProfileWindow.h"
#include "Score.h"
#include "ShellTestSupport.h"
#include "SkillLevelWindow.h"
#include "TitleWindow.h"
#include "TutorialWindow.h"
#include "UiButton.h"
#include "UiCheckBox.h"
#include "UiIcon.h"
#include "UiSlider.h"
#include "UiTextBox.h"

namespace {

using shell_test::applicationFile;

// Matches may overlap, because the search goes on one character after the last hit: "aa" in "aaa"
// is found at 0 and 1 and gives 2. An empty part matches at each position and at the end, so it
// gives the text length plus one.
size_t countOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The whole application, started as the game starts it (in a window, so the
// test display keeps its size).
class ScreenFlowTest : public ::testing::Test {
 protected:
  // The order matters. The directory must be fresh before anything is written to it, and the
  // windowed setting must be stored before start(), because initialize() reads the options. The
  // next profile id is static and outlives a test, so it goes back to 0 to give the same ids
  // whichever tests ran before.
  void SetUp() override {
    shell_test::useFreshApplicationDirectory();
    ProfileWindow::setNextProfileId(0);
    _log = shell_test::captureLog();
    Options windowed;
    windowed.setFullscreen(false);
    ASSERT_EQ(windowed.write(true), 0);
    start();
  }
  // Destroys the application here, while the rest of the fixture still exists. After a test that
  // has already reset _app this does nothing.
  void TearDown() override { _app.reset(); }

  void start() {
    _app.reset(new TrendoraApplication());
    ASSERT_EQ(_app->initialize(), 0);
  }
  // Ends the program the way the game does, then starts it again.
  void restart() {
    // The old application must be gone before the new one is built, since players and scores are
    // stored at the end of a run. start() alone would construct the new object first and destroy
    // the old one afterwards, because reset() evaluates its argument before it deletes.
    _app.reset();
    ProfileWindow::setNextProfileId(0);
    start();
  }
  UiWindow* active() const { return _app->getActiveWindow(); }
  // Runs the event loop a fixed number of times so that the active screen is really drawn; a crash
  // while drawing would otherwise go unnoticed by tests that only click.
  void frames(int count) {
    for (int i = 0; i < count; ++i) _app->processEventLoop(16);
  }
  // Main menu -> new game -> skill, through the screens' own buttons.
  void chooseSkill(tr_skill_level_type skill) {
    // The answer's result is ignored on purpose: with no running or saved game there is no
    // question, and the skill screen is already up.
    _app->getMainMenuWindow()->buttonClick(6);
    // Over a saved or running game the menu asks first.
    shell_test::answerQuestion(*_app, true);
    ASSERT_EQ(active(), _app->getSkillLevelWindow());
    // Skill buttons are numbered from 2 in the order of the enum; button 4, for example, gives
    // TR_SKILL_HARD. Which screen follows depends on the player: the instructions if
    // hasPlayedGame() is false, otherwise the game.
    _app->getSkillLevelWindow()->buttonClick(2 + skill);
  }
  // Closes the title by calling its handler, so no key press is needed. A new application starts
  // on the title, so this is also needed after each restart() before the menu can be tested as the
  // active window.
  void toMenu() {
    _app->onTitleScreenClosed();
    ASSERT_EQ(active(), _app->getMainMenuWindow());
  }
  // Worked out anew on each call from the current player, so the path changes when another player
  // is chosen. There must be a current player and a live _app, as both are dereferenced.
  std::string saveFile() const { return applicationFile(_app->getCurrentProfile()->getSaveGameName()); }

  std::unique_ptr<TrendoraApplication> _app;
  // Names the captured log for readLog(). Reading does not use the log up, so a test can read it
  // before and after a step and compare.
  std::string _log;
};

TEST_F(ScreenFlowTest, StartShowsTheTitleWithEverythingLoadedBehindIt) {
  EXPECT_EQ(active(), _app->getTitleWindow());
  EXPECT_TRUE(_app->getTitleWindow()->getContinueButton()->isVisible());
  EXPECT_NE(_app->getDownloadWindow(), nullptr);
  EXPECT_EQ(_app->getCurrentProfile(), _app->getProfileWindow()->getCurrentProfile());
  EXPECT_EQ(_app->getMainMenuWindow()->getWelcomeBox()->getText(), "Welcome, Player 1!");
  EXPECT_EQ(_app->getApplicationWindow()->getWindowTitle(), "Trendora Boutique");
  const std::string log = shell_test::readLog(_log);
  EXPECT_NE(log.find("Reading options from: "), std::string::npos);
  EXPECT_NE(log.find("Initialized."), std::string::npos);
  // This comparison needs the two checks above it: find() returns npos, the largest value, for a
  // missing text, so a log without "Initialized." would pass here.
  EXPECT_LT(log.find("Reading options from: "), log.find("Initialized."));
  _app->getTitleWindow()->appKeyPressed('x');
  EXPECT_EQ(active(), _app->getMainMenuWindow());
}

TEST_F(ScreenFlowTest, EveryMenuEntryLeadsToItsScreenAndBack) {
  struct flow_case_type {
    const char* what;
    int button;
    // The screens have different classes; the return type UiWindow* lets all the lambdas share one
    // column and be compared with active(). They take the application as an argument, so the
    // window is looked up only when the row runs.
    std::function<UiWindow*(TrendoraApplication&)> screen;
    std::function<void(TrendoraApplication&)> leave;
  };
  // Each row starts and ends on the menu, and none starts a game, so the new game entry never has
  // to ask about discarding one. Code 27 is Escape.
  const flow_case_type cases[] = {
      {"choose player", 3, [](TrendoraApplication& a) { return a.getProfileWindow(); },
       [](TrendoraApplication& a) { a.getProfileWindow()->buttonClick(3); }},
      {"instructions", 4, [](TrendoraApplication& a) { return a.getTutorialWindow(); },
       [](TrendoraApplication& a) { a.getTutorialWindow()->buttonClick(2); }},
      {"options", 5, [](TrendoraApplication& a) { return a.getOptionWindow(); },
       [](TrendoraApplication& a) { a.getOptionWindow()->buttonClick(2); }},
      {"new game", 6, [](TrendoraApplication& a) { return a.getSkillLevelWindow(); },
       [](TrendoraApplication& a) { a.getSkillLevelWindow()->appKeyPressed(27); }},
      {"high scores", 8, [](TrendoraApplication& a) { return a.getHighScoreWindow(); },
       [](TrendoraApplication& a) { a.getHighScoreWindow()->buttonClick(1); }},
      {"options by Escape", 5, [](TrendoraApplication& a) { return a.getOptionWindow(); },
       [](TrendoraApplication& a) { a.getOptionWindow()->appKeyPressed(27); }},
      {"profiles by Escape", 3, [](TrendoraApplication& a) { return a.getProfileWindow(); },
       [](TrendoraApplication& a) { a.getProfileWindow()->appKeyPressed(27); }},
      {"instructions by Escape", 4, [](TrendoraApplication& a) { return a.getTutorialWindow(); },
       [](TrendoraApplication& a) { a.getTutorialWindow()->appKeyPressed(27); }},
      {"high scores by Escape", 8, [](TrendoraApplication& a) { return a.getHighScoreWindow(); },
       [](TrendoraApplication& a) { a.getHighScoreWindow()->appKeyPressed(27); }},
  };
  toMenu();
  for (const flow_case_type& c : cases) {
    SCOPED_TRACE(c.what);
    _app->getMainMenuWindow()->buttonClick(c.button);
    EXPECT_EQ(active(), c.screen(*_app));
    // Dialogs draw over the menu; every screen draws.
    frames(2);
    c.leave(*_app);
    EXPECT_EQ(active(), _app->getMainMenuWindow());
  }
  // Escape on the menu itself means exit, so a key press handled by both the screen and the menu
  // behind it would show up here.
  EXPECT_FALSE(_app->isQuitRequested());
  // Instructions from the menu offer the way back, not a game.
  _app->getMainMenuWindow()->buttonClick(4);
  EXPECT_TRUE(_app->getTutorialWindow()->getBackButton()->isVisible());
  EXPECT_FALSE(_app->getTutorialWindow()->getPlayButton()->isVisible());
}

TEST_F(ScreenFlowTest, ANewPlayersFirstGameGoesThroughTheInstructionsAndTheSecondDoesNot) {
  toMenu();
  // The same Profile object is watched through the whole test, to see exactly which step marks the
  // player as having played.
  Profile* player = _app->getCurrentProfile();
  ASSERT_FALSE(player->hasPlayedGame());
  chooseSkill(TR_SKILL_MEDIUM);
  ASSERT_EQ(active(), _app->getTutorialWindow());
  EXPECT_TRUE(_app->getTutorialWindow()->getPlayButton()->isVisible());
  // The menu button goes back without starting or marking the player.
  _app->getTutorialWindow()->buttonClick(3);
  EXPECT_EQ(active(), _app->getMainMenuWindow());
  EXPECT_FALSE(player->hasPlayedGame());
  EXPECT_FALSE(_app->isGameInProgress());

  chooseSkill(TR_SKILL_MEDIUM);
  // Button 4 is play, button 3 above went to the menu. Only play marks the player and starts the
  // game.
  _app->getTutorialWindow()->buttonClick(4);
  EXPECT_EQ(active(), _app->getGameWindow());
  EXPECT_TRUE(player->hasPlayedGame());
  EXPECT_TRUE(_app->isGameInProgress());
  EXPECT_EQ(_app->getGameWindow()->getSkillLevel(), TR_SKILL_MEDIUM);
  frames(3);

  // Back to the menu: the game stays, and resume is offered.
  _app->getGameWindow()->appKeyPressed(27);
  EXPECT_EQ(active(), _app->getMainMenuWindow());
  EXPECT_TRUE(_app->isGameInProgress());
  EXPECT_TRUE(_app->getMainMenuWindow()->getResumeButton()->isEnabled());
  _app->getMainMenuWindow()->buttonClick(7);
  EXPECT_EQ(active(), _app->getGameWindow());
  _app->getGameWindow()->buttonClick(GameWindow::MENU_BUTTON_ID);

  // A new game now discards the running one without saving it, once the
  // player has said so: keeping leaves it running.
  _app->getMainMenuWindow()->buttonClick(6);
  EXPECT_EQ(active(), _app->getConfirmationWindow());
  ASSERT_TRUE(shell_test::answerQuestion(*_app, false));
  EXPECT_EQ(active(), _app->getMainMenuWindow());
  EXPECT_TRUE(_app->isGameInProgress());
  _app->getMainMenuWindow()->buttonClick(6);
  ASSERT_TRUE(shell_test::answerQuestion(*_app, true));
  EXPECT_FALSE(_app->isGameInProgress());
  EXPECT_FALSE(SysSystem::doesFileExist(saveFile()));
  // The player is marked by now, so the skill button leads directly to the game and the
  // instructions are skipped.
  _app->getSkillLevelWindow()->buttonClick(4);
  EXPECT_EQ(active(), _app->getGameWindow());
  EXPECT_EQ(_app->getGameWindow()->getSkillLevel(), TR_SKILL_HARD);
}

TEST_F(ScreenFlowTest, EscapeOnTheInstructionsBeforeAFirstGameStartsIt) {
  toMenu();
  chooseSkill(TR_SKILL_EASY);
  // Here Escape means play, because the instructions were reached through the skill screen. When
  // they are opened from the menu the same key leads back to the menu.
  _app->getTutorialWindow()->appKeyPressed(27);
  EXPECT_EQ(active(), _app->getGameWindow());
  EXPECT_TRUE(_app->isGameInProgress());
}

TEST_F(ScreenFlowTest, ChoosingAnotherPlayerSavesTheGameUnderTheOldOneAndClearsTheBoard) {
  toMenu();
  Profile* first = _app->getCurrentProfile();
  // Marks the player as experienced so that chooseSkill() ends on the board and not on the
  // instructions.
  first->setHasPlayedGame(true);
  chooseSkill(TR_SKILL_EASY);
  ASSERT_TRUE(_app->isGameInProgress());
  _app->getGameWindow()->setScore(1234);
  _app->onGameWindowClosed();
  _app->getMainMenuWindow()->buttonClick(3);
  EXPECT_EQ(active(), _app->getProfileWindow());
  // The save and the clearing happen when the player screen opens, before another player is
  // picked, so the file belongs to the player who played.
  EXPECT_FALSE(_app->isGameInProgress());
  EXPECT_TRUE(SysSystem::doesFileExist(applicationFile(first->getSaveGameName())));

  // A new player has no saved game: resume is not offered.
  _app->getProfileWindow()->buttonClick(4);
  // Button 4 began a new player; the name is typed key by key and the carriage return ends the
  // entry. Button 3 then closes the screen with that player as the current one.
  for (char c : std::string("Bea\r")) _app->getProfileWindow()->appKeyPressed(c);
  _app->getProfileWindow()->buttonClick(3);
  EXPECT_EQ(active(), _app->getMainMenuWindow());
  EXPECT_EQ(_app->getCurrentProfile()->getName(), "Bea");
  EXPECT_EQ(_app->getMainMenuWindow()->getWelcomeBox()->getText(), "Welcome, Bea!");
  EXPECT_FALSE(_app->getMainMenuWindow()->getResumeButton()->isEnabled());
  // Clicking the disabled resume button must have no effect, even when the click is delivered
  // directly to the window.
  _app->getMainMenuWindow()->buttonClick(7);
  EXPECT_EQ(active(), _app->getMainMenuWindow());

  // Back to the first player: resume loads the saved game.
  _app->getMainMenuWindow()->buttonClick(3);
  _app->getProfileWindow()->textBoxClick(7);
  _app->getProfileWindow()->buttonClick(3);
  EXPECT_TRUE(_app->getMainMenuWindow()->getResumeButton()->isEnabled());
  _app->getMainMenuWindow()->buttonClick(7);
  EXPECT_EQ(active(), _app->getGameWindow());
  EXPECT_TRUE(_app->isGameInProgress());
  EXPECT_EQ(_app->getGameWindow()->getScore(), 1234);
}

TEST_F(ScreenFlowTest, AGameThatCannotBeSavedIsKeptWhenChoosingAnotherPlayer) {
  toMenu();
  _app->getCurrentProfile()->setHasPlayedGame(true);
  chooseSkill(TR_SKILL_EASY);
  _app->onGameWindowClosed();
  // A folder where the saved game goes makes the save fail.
  ASSERT_EQ(system(("mkdir -p '" + saveFile() + "/x'").c_str()), 0);
  _app->getMainMenuWindow()->buttonClick(3);
  EXPECT_EQ(active(), _app->getMainMenuWindow());
  EXPECT_TRUE(_app->isGameInProgress());
  EXPECT_NE(shell_test::readLog(_log).find("The game could not be saved"), std::string::npos);
}

TEST_F(ScreenFlowTest, AGameWithoutAPlayerIsKeptWhenChoosingAnotherPlayer) {
  toMenu();
  // Closing the player screen with a null profile leaves the application without a current player,
  // hence the empty name in the greeting. saveFile() must not be used from here on, since it
  // dereferences the profile.
  _app->onProfileWindowClosed(nullptr);
  EXPECT_EQ(_app->getMainMenuWindow()->getWelcomeBox()->getText(), "Welcome, !");
  _app->onStartNewGame(TR_SKILL_EASY);
  _app->onInstructionScreenClosed(true);
  ASSERT_TRUE(_app->isGameInProgress());
  _app->onGameWindowClosed();
  // Nobody to save for: the save fails, and the game and the menu stay.
  _app->getMainMenuWindow()->buttonClick(3);
  EXPECT_EQ(active(), _app->getMainMenuWindow());
  EXPECT_TRUE(_app->isGameInProgress());
  EXPECT_NE(shell_test::readLog(_log).find("The game could not be saved"), std::string::npos);
}

TEST_F(ScreenFlowTest, ExitSavesTheGameAndTheNextStartOffersResume) {
  toMenu();
  _app->getCurrentProfile()->setHasPlayedGame(true);
  chooseSkill(TR_SKILL_HARD);
  _app->getGameWindow()->setScore(4321);
  _app->onGameWindowClosed();
  _app->getMainMenuWindow()->appKeyPressed(27);
  EXPECT_TRUE(_app->isQuitRequested());
  // The file is already there when exit has been requested, before the application is destroyed by
  // restart().
  EXPECT_TRUE(SysSystem::doesFileExist(saveFile()));
  restart();
  // Stored players have played before.
  EXPECT_TRUE(_app->getCurrentProfile()->hasPlayedGame());
  EXPECT_TRUE(_app->getMainMenuWindow()->getResumeButton()->isEnabled());
  toMenu();
  _app->getMainMenuWindow()->buttonClick(7);
  EXPECT_EQ(active(), _app->getGameWindow());
  EXPECT_EQ(_app->getGameWindow()->getScore(), 4321);
  EXPECT_EQ(_app->getGameWindow()->getSkillLevel(), TR_SKILL_HARD);
}

// Closing the window (or a signal, which the loop sees the same way) ends
// the run like Exit: the game in progress is there at the next start.
TEST_F(ScreenFlowTest, ClosingTheWindowSavesTheGameInProgressLikeExit) {
  struct way_out_type {
    const char* what;
    bool quit;
    bool saved;
  };
  const way_out_type ways[] = {
      {"window closed", true, true},
      // An escaped exception also ends the loop; that board may be broken.
      {"loop ended without a quit", false, false},
  };
  for (const way_out_type& way : ways) {
    SCOPED_TRACE(way.what);
    // Each round needs a new application, because the round before ended in shutdown().
    restart();
    toMenu();
    _app->getCurrentProfile()->setHasPlayedGame(true);
    chooseSkill(TR_SKILL_MEDIUM);
    _app->getGameWindow()->setScore(2468);
    // Removes any save left by an earlier step or round, so that a file found below can only have
    // been written while this run was ending.
    std::remove(saveFile().c_str());
    if (way.quit) {
      // The quit goes through SDL's event queue and handleEvents(), the way a closed window
      // arrives, instead of calling an exit handler.
      SDL_Event quit = {};
      quit.type = SDL_QUIT;
      ASSERT_EQ(SDL_PushEvent(&quit), 0);
      _app->handleEvents();
      ASSERT_TRUE(_app->isQuitRequested());
    }
    // shutdown() is used and not reset(), because saveFile() in the next line still asks _app for
    // the current player.
    _app->shutdown();
    EXPECT_EQ(SysSystem::doesFileExist(saveFile()), way.saved);
    if (!way.saved) continue;
    restart();
    toMenu();
    _app->getMainMenuWindow()->buttonClick(7);
    EXPECT_EQ(active(), _app->getGameWindow());
    EXPECT_EQ(_app->getGameWindow()->getScore(), 2468);
    EXPECT_EQ(_app->getGameWindow()->getSkillLevel(), TR_SKILL_MEDIUM);
  }
}

TEST_F(ScreenFlowTest, ExitThatCannotSaveTellsThePlayerAndOffersBackOrQuit) {
  toMenu();
  _app->getCurrentProfile()->setHasPlayedGame(true);
  chooseSkill(TR_SKILL_EASY);
  _app->onGameWindowClosed();
  // A folder where the saved game goes makes every save fail, as a full disk does.
  ASSERT_EQ(system(("mkdir -p '" + saveFile() + "/x'").c_str()), 0);
  MainMenuWindow* menu = _app->getMainMenuWindow();
  struct way_back_type {
    const char* what;
    std::function<void()> back;
  };
  // Escape has two meanings on this screen: with the notice shown it goes back to the menu,
  // without it it asks to exit. Both ways back must leave the game running and the menu usable, so
  // the next round can click exit again.
  const way_back_type ways_back[] = {
      {"Escape", [&] { menu->appKeyPressed(27); }},
      {"back clicked", [&] { menu->textBoxClick(menu->getSaveFailureBack()->getControlId()); }},
  };
  for (const way_back_type& way : ways_back) {
    SCOPED_TRACE(way.what);
    menu->buttonClick(9);
    EXPECT_FALSE(_app->isQuitRequested()) << "the game is not given up unasked";
    EXPECT_TRUE(menu->isSaveFailureShown());
    EXPECT_TRUE(menu->getSaveFailureMessage()->isVisible());
    EXPECT_EQ(menu->getSaveFailureMessage()->getText(), "The game could not be saved!");
    EXPECT_TRUE(menu->getSaveFailureQuit()->isVisible());
    EXPECT_FALSE(menu->getNewGameButton()->isVisible()) << "no menu entry under the notice";
    menu->buttonClick(6);
    EXPECT_EQ(active(), menu) << "menu buttons do nothing meanwhile";
    frames(2);
    way.back();
    EXPECT_FALSE(menu->isSaveFailureShown());
    EXPECT_FALSE(menu->getSaveFailureMessage()->isVisible());
    EXPECT_TRUE(menu->getNewGameButton()->isVisible());
    EXPECT_TRUE(menu->getResumeButton()->isEnabled());
    EXPECT_TRUE(_app->isGameInProgress());
    EXPECT_FALSE(_app->isQuitRequested());
  }
  // Quit anyway: no second try at the end (the player has chosen).
  menu->appKeyPressed(27);
  ASSERT_TRUE(menu->isSaveFailureShown());
  menu->appKeyPressed('q');
  EXPECT_TRUE(_app->isQuitRequested());
  // Counted before shutdown(), so that another attempt at the end would show as a difference.
  // Three attempts have failed by now: exit clicked once for each of the two ways back, then
  // Escape. That gives 3, and shutdown() must not add a fourth.
  const size_t failures =
      countOf(shell_test::readLog(_log), "ERROR! The game in progress could not be saved");
  _app->shutdown();
  EXPECT_EQ(countOf(shell_test::readLog(_log), "ERROR! The game in progress could not be saved"), failures);
  EXPECT_EQ(failures, 3u);
}

TEST_F(ScreenFlowTest, AnUnsavedGameIsToldOnStandardErrorWhenTheLogCannotTakeIt) {
  struct log_case_type {
    const char* what;
    const char* log_path;
    bool on_standard_error;
  };
  // The writable case has to come first, since the second one leaves the log on /dev/full. That
  // device opens normally but refuses each write as if the disk were full, so is_open() holds and
  // the failure appears only when the message is written.
  const log_case_type cases[] = {{"log writable", nullptr, false}, {"log on a full disk", "/dev/full", true}};
  for (const log_case_type& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.log_path != nullptr) {
      game_log_file.close();
      // Closing can leave error flags on the stream; they are cleared so that the case starts from
      // a clean state.
      game_log_file.clear();
      game_log_file.open(c.log_path, std::ios::out | std::ios::trunc);
      ASSERT_TRUE(game_log_file.is_open());
    }
    testing::internal::CaptureStderr();
    TrendoraApplication::reportUnsavedGame();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("could not be saved") != std::string::npos, c.on_standard_error) << said;
  }
  // The stream outlives this test, so the log is captured again instead of being left on the full
  // device.
  _log = shell_test::captureLog();
}

TEST_F(ScreenFlowTest, ResumeWithoutASavedGameStaysOnTheMenu) {
  toMenu();
  // Calls the handler directly, past the disabled resume button, so the refusal is tested in the
  // application itself.
  _app->onResumeSavedGame();
  EXPECT_EQ(active(), _app->getMainMenuWindow());
  EXPECT_FALSE(_app->isGameInProgress());
  // A damaged saved game is refused the same way and kept.
  ASSERT_TRUE(test_env::writeFile(saveFile(), "not a saved game"));
  // The file appeared behind the menu's back. Without this update the resume button could still be
  // disabled, and the click would prove nothing about loading a damaged file.
  _app->getMainMenuWindow()->updateControlSensitivities();
  _app->getMainMenuWindow()->buttonClick(7);
  EXPECT_EQ(active(), _app->getMainMenuWindow());
  EXPECT_TRUE(SysSystem::doesFileExist(saveFile()));
}

TEST_F(ScreenFlowTest, GameOverShowsTheNewScoreInTheTable) {
  toMenu();
  _app->getCurrentProfile()->setHasPlayedGame(true);
  chooseSkill(TR_SKILL_HARD);
  // The new Score is handed over; the test neither keeps nor deletes it. Its level 12 and skill
  // TR_SKILL_HARD appear in the table as "12 H".
  _app->onGameOver(new Score("Player 1", 6500, 12, TR_SKILL_HARD), TR_SKILL_HARD);
  EXPECT_EQ(active(), _app->getHighScoreWindow());
  EXPECT_FALSE(_app->isGameInProgress());
  EXPECT_TRUE(_app->getHighScoreWindow()->getCheckmark()->isVisible());
  EXPECT_EQ(_app->getHighScoreWindow()->getLevelBox(1)->getText(), "12 H");
  frames(2);
  _app->getHighScoreWindow()->buttonClick(1);
  EXPECT_EQ(active(), _app->getMainMenuWindow());
  EXPECT_FALSE(_app->getMainMenuWindow()->getResumeButton()->isEnabled());
  // The table is stored at the end of the run.
  restart();
  EXPECT_EQ(_app->getHighScoreWindow()->getNameBox(1)->getText(), "Player 1");
}

TEST_F(ScreenFlowTest, OptionChangesApplyAtOnceAndAreStoredWhenTheScreenCloses) {
  toMenu();
  _app->getMainMenuWindow()->buttonClick(5);
  OptionWindow* options = _app->getOptionWindow();
  EXPECT_FALSE(options->getFullscreenBox()->isChecked());
  options->getMusicSlider()->setValue(0);
  options->sliderChanged(7, 0);
  options->sliderChanged(8, 40);
  // These boxes switch things off: once they are checked, isSoundOn() and isVoicesOn() are both
  // false.
  options->getSoundOffBox()->check();
  options->checkBoxChanged(5, true);
  EXPECT_EQ(_app->getOptions()->getMusicVolume(), 0);
  EXPECT_EQ(_app->getOptions()->getSoundVolume(), 40);
  EXPECT_EQ(_app->getOptions()->getVoiceVolume(), 128);
  EXPECT_FALSE(_app->getOptions()->isSoundOn());
  EXPECT_FALSE(_app->getOptions()->isVoicesOn());
  // A second Options object reads the file itself. It still has music at 128 while the application
  // already uses 0, which shows that the change is live but not yet stored.
  Options stored;
  stored.read();
  EXPECT_EQ(stored.getMusicVolume(), 128);
  options->appKeyPressed(27);
  EXPECT_EQ(active(), _app->getMainMenuWindow());
  stored.read();
  EXPECT_EQ(stored.getMusicVolume(), 0);
  EXPECT_EQ(stored.getSoundVolume(), 40);
  EXPECT_FALSE(stored.isSoundOn());
  EXPECT_FALSE(stored.isVoicesOn());
  EXPECT_FALSE(stored.isFullscreen());
  // The next start uses them.
  restart();
  EXPECT_EQ(_app->getOptions()->getMusicVolume(), 0);
  EXPECT_FALSE(_app->getOptions()->isVoicesOn());
}

TEST_F(ScreenFlowTest, TheFullScreenBoxSwitchesTheWindowAndTheSettingFollowsWhatIsShown) {
  toMenu();
  _app->getMainMenuWindow()->buttonClick(5);
  OptionWindow* options = _app->getOptionWindow();
  // The fixture starts in a window, so going to true and then to false makes both rounds a real
  // change.
  const bool switches[] = {true, false};
  for (bool on : switches) {
    SCOPED_TRACE(on);
    options->getFullscreenBox()->setCheckState(on);
    options->checkBoxChanged(3, on);
    GphWindow* window = _app->getApplicationWindow();
    // Compared with the window and not with the requested value, because a display may refuse full
    // screen. The setting and the box must then both show what the window really does.
    EXPECT_EQ(_app->getOptions()->isFullscreen(), window->isFullScreen());
    EXPECT_EQ(options->getFullscreenBox()->isChecked(), window->isFullScreen());
    ASSERT_NE(window->getCamera(), nullptr);
    // The camera must exist and stand at the same point after a switch in either direction, or the
    // screens would be drawn out of place.
    EXPECT_EQ(window->getCamera()->getLocation(), ShpCoord(400.0, 300.0, 0.0));
    frames(1);
  }
}

TEST_F(ScreenFlowTest, TheAddOnDialogOpensOverTheMenuAndClosesWithEscape) {
  toMenu();
  _app->onDownloadAddOns();
  EXPECT_EQ(active(), _app->getDownloadWindow());
  frames(1);
  _app->getDownloadWindow()->appKeyPressed(27);
  EXPECT_EQ(active(), _app->getMainMenuWindow());
}

TEST_F(ScreenFlowTest, ProfilesAreStoredAtTheEndOfTheRun) {
  toMenu();
  _app->getMainMenuWindow()->buttonClick(3);
  _app->getProfileWindow()->buttonClick(4);
  for (char c : std::string("Anna\r")) _app->getProfileWindow()->appKeyPressed(c);
  _app->getProfileWindow()->buttonClick(3);
  // Ends the run without starting another, so the files can be read as they were left. _app is
  // null from here on; the paths come from static functions.
  _app.reset();
  // The text is compared exactly and relies on SetUp() setting the next id to 0: Player 1 is
  // stored after 0 and Anna after 1.
  EXPECT_EQ(test_env::readFile(ProfileWindow::getPath()), "2\n2\n2\n0\nPlayer 1\n1\nAnna\n");
  EXPECT_TRUE(SysSystem::doesFileExist(HighScoreWindow::getPath()));
}

// Without a file the game asks for full screen; a display that cannot give
// it still gets the game, in a window, and the settings say what is shown.
TEST(FirstStartTest, FullScreenByDefaultOrAWindowWhenItCannotBeSet) {
  shell_test::useFreshApplicationDirectory();
  ProfileWindow::setNextProfileId(0);
  const std::string log = shell_test::captureLog();
  std::unique_ptr<TrendoraApplication> app(new TrendoraApplication());
  ASSERT_EQ(app->initialize(), 0);
  ASSERT_NE(app->getApplicationWindow(), nullptr);
  EXPECT_EQ(app->getOptions()->isFullscreen(), app->getApplicationWindow()->isFullScreen());
  // Whether full screen works depends on the display the test runs on, so the log message is
  // required only when the game fell back to a window.
  if (!app->getApplicationWindow()->isFullScreen()) {
    EXPECT_NE(shell_test::readLog(log).find("starting in a window"), std::string::npos);
  }
  EXPECT_EQ(app->getOptions()->getMusicVolume(), 128);
  EXPECT_TRUE(app->getOptions()->isVoicesOn());
}

}  // namespace
