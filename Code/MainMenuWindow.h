/*
 * Declares a window that holds a greeting box, the menu buttons and a background, and gets clicks
 * and key presses through overrides of UiWindow. It keeps a reference to the application and a
 * pointer to the current profile beside its controls.
 */
#ifndef MAIN_MENU_WINDOW_H
#define MAIN_MENU_WINDOW_H

#include "UiWindow.h"

// Forward declarations are enough because these types appear here only as pointers or references.
class GphAnimatedTexture;
class GphRect;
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
  void buttonClick(int id) override;
  void keyPressed(char c) override;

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
  // A reference cannot be rebound, so the application must outlive this window.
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
};

#endif
