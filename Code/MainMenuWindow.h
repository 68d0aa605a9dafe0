#ifndef MAIN_MENU_WINDOW_H
#define MAIN_MENU_WINDOW_H

#include "UiWindow.h"

class GphAnimatedTexture;
class GphRect;
class KeyFocus;
class Profile;
class TrendoraApplication;
class UiButton;
class UiFont;
class UiTextBox;

// The main menu: the greeting of the current player and the seven buttons.
class MainMenuWindow : public UiWindow {
 public:
  explicit MainMenuWindow(TrendoraApplication& application);
  virtual ~MainMenuWindow();

  void setCurrentProfile(Profile* profile);
  // Resume is offered while the player has a saved game or a game runs.
  void updateControlSensitivities();
  // The current player's saved game is on disk.
  bool hasSavedGame() const;
  void buttonClick(int id) override;
  void keyPressed(char c) override;
  void extendedKeyPressed(std_extended_key_type key) override;
  void extendedKeyReleased(std_extended_key_type key) override;
  void joystickFunctionPressed(std_joystick_function_type function) override;
  // The screen, then the frame of a focused line of text.
  void render() override;
  const KeyFocus* getKeyFocus() const { return _key_focus; }
  void textBoxClick(int id) override;

  // The notice that Exit could not save the game: it takes the place of the
  // menu's buttons and offers going back (Escape) or quitting anyway (Q).
  void showSaveFailure();
  void hideSaveFailure();
  bool isSaveFailureShown() const { return _save_failure_shown; }
  UiTextBox* getSaveFailureMessage() const { return _save_failure_message; }
  UiTextBox* getSaveFailureBack() const { return _save_failure_back; }
  UiTextBox* getSaveFailureQuit() const { return _save_failure_quit; }

  // The getters return the stored pointers themselves, so a caller works on the live controls.
  UiTextBox* getWelcomeBox() const { return _welcome_box; }
  UiButton* getChoosePlayerButton() const { return _choose_player_button; }
  UiButton* getInstructionsButton() const { return _instructions_button; }
  UiButton* getOptionsButton() const { return _options_button; }
  UiButton* getNewGameButton() const { return _new_game_button; }
  UiButton* getResumeButton() const { return _resume_button; }
  UiButton* getHighScoresButton() const { return _high_scores_button; }
  UiButton* getExitButton() const { return _exit_button; }

 private:
  TrendoraApplication& _application;
  GphAnimatedTexture* _background_texture = nullptr;
  GphRect* _background = nullptr;
  Profile* _current_profile = nullptr;
  UiFont* _font = nullptr;
  UiTextBox* _welcome_box = nullptr;
  UiButton* _choose_player_button = nullptr;
  UiButton* _instructions_button = nullptr;
  UiButton* _options_button = nullptr;
  UiButton* _new_game_button = nullptr;
  UiButton* _resume_button = nullptr;
  UiButton* _high_scores_button = nullptr;
  UiButton* _exit_button = nullptr;
  KeyFocus* _key_focus = nullptr;
  UiTextBox* _save_failure_message = nullptr;
  UiTextBox* _save_failure_back = nullptr;
  UiTextBox* _save_failure_quit = nullptr;
  bool _save_failure_shown = false;
};

#endif
