#ifndef TRENDORA_APPLICATION_H
#define TRENDORA_APPLICATION_H

#include <string>

#include "AppBase.h"
#include "TrendoraTypes.h"
#include "WindowSizeSetting.h"

class ConfirmationWindow;
class DownloadWindow;
class GameWindow;
class HighScoreWindow;
class MainMenuWindow;
class OptionWindow;
class Options;
class Profile;
class ProfileWindow;
class Score;
class SkillLevelWindow;
class SndManager;
class TitleWindow;
class TutorialWindow;

// The game's application object: owns the options, the sound manager and
// every screen, keeps one screen active and moves between them when a screen
// reports through one of the on... operations.
class TrendoraApplication : public AppBase {
 public:
  // Only nulls the members; processInitialize() builds everything.
  TrendoraApplication();
  virtual ~TrendoraApplication();

  void processInitialize() override;
  void processEventLoop(unsigned int ms) override;
  // After a window close, SIGTERM or SIGINT (any orderly quit) the game in
  // progress is saved as Exit saves it; not after an escaped exception.
  void processShutdown() override;
  // The active screen's next timed change (with the menu under a dialog).
  unsigned int millisecondsUntilChange() const override;

  Options* getOptions() const { return _options; }
  virtual bool isGameInProgress() const;
  // Redraws the screen without advancing time.
  void refresh();
  void enableLighting();
  void disableLighting();

  // Option changes, applied at once.
  virtual void onFullscreenToggled(bool on);
  // The player picked another window size: kept at once, and the window
  // takes it (when full screen, on going back to a window).
  virtual void onWindowSizeChosen(WindowSizeSetting::window_size_type size);
  WindowSizeSetting::window_size_type getWindowSize() const { return _window_size.get(); }
  virtual void onMusicToggled(bool on);
  virtual void onSoundToggled(bool on);
  virtual void onVoiceToggled(bool on);
  virtual void onMusicVolumeChanged(int volume);
  virtual void onSoundVolumeChanged(int volume);
  virtual void onVoiceVolumeChanged(int volume);

  // The screen flow.
  virtual void onTitleScreenClosed();
  virtual void onChoosePlayer();
  virtual void onViewInstructions();
  virtual void onChooseOptions();
  virtual void onStartNewGame();
  virtual void onResumeSavedGame();
  virtual void onViewHighScores();
  // Saves a game in progress and quits; when the save fails the main menu
  // tells the player and the game goes on until they choose.
  virtual void onExit();
  // The player quits although the game could not be saved.
  virtual void onQuitWithoutSaving();
  virtual void onStartNewGame(tr_skill_level_type skill);
  virtual void onSkillLevelWindowClosed();
  virtual void onInstructionScreenClosed(bool startGame);
  virtual void onGameWindowClosed();
  virtual void onGameOver(Score* score, tr_skill_level_type skill);
  virtual void onHighScoreScreenClosed();
  virtual void onProfileWindowClosed(Profile* profile);
  virtual void onOptionWindowClosed();
  virtual void onDownloadAddOns();
  virtual void onDownloadWindowClosed();

  // The screens, for tests and for each other.
  Profile* getCurrentProfile() const { return _current_profile; }
  SndManager* getSoundManager() const { return _sound_manager; }
  TitleWindow* getTitleWindow() const { return _title_window; }
  MainMenuWindow* getMainMenuWindow() const { return _main_menu_window; }
  OptionWindow* getOptionWindow() const { return _option_window; }
  SkillLevelWindow* getSkillLevelWindow() const { return _skill_level_window; }
  GameWindow* getGameWindow() const { return _game_window; }
  TutorialWindow* getTutorialWindow() const { return _tutorial_window; }
  ProfileWindow* getProfileWindow() const { return _profile_window; }
  HighScoreWindow* getHighScoreWindow() const { return _high_score_window; }
  DownloadWindow* getDownloadWindow() const { return _download_window; }
  // The question screens ask before a step that cannot be undone; built on
  // first use.
  ConfirmationWindow* getConfirmationWindow();

  // The files the game writes in the per-user folder (and so whose stale
  // temporaries it may remove).
  static bool isOwnDataFile(const std::string& name);
  // Removes what interrupted saves left behind; how many files went.
  static int removeStaleTemporaries();
  // Logs that the game in progress could not be saved; when the log cannot
  // take the line either, says it on standard error.
  static void reportUnsavedGame();

 private:
  // Starts decoding every picture of the game, on worker threads.
  static void preloadPictures();
  // Starts decoding every sound the screens load, on worker threads.
  static void preloadSounds();
  TrendoraApplication(const TrendoraApplication&) = delete;
  TrendoraApplication& operator=(const TrendoraApplication&) = delete;

  // Makes a screen the one that gets the events and the frames.
  void activate(UiWindow* window);
  // True for the dialogs drawn over the main menu.
  bool isDialog(const UiWindow* window) const;
  void moveCameraHome();
  // Gives the window the chosen size on this screen.
  void applyWindowSize();

  SndManager* _sound_manager = nullptr;
  Profile* _current_profile = nullptr;
  Options* _options = nullptr;
  WindowSizeSetting _window_size;
  TitleWindow* _title_window = nullptr;
  MainMenuWindow* _main_menu_window = nullptr;
  OptionWindow* _option_window = nullptr;
  SkillLevelWindow* _skill_level_window = nullptr;
  GameWindow* _game_window = nullptr;
  TutorialWindow* _tutorial_window = nullptr;
  ProfileWindow* _profile_window = nullptr;
  HighScoreWindow* _high_score_window = nullptr;
  DownloadWindow* _download_window = nullptr;
  // The way out already saved the game (or the player gave it up).
  bool _exit_save_settled = false;
  ConfirmationWindow* _confirmation_window = nullptr;
};

#endif
