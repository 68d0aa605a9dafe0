#ifndef TUTORIAL_WINDOW_H
#define TUTORIAL_WINDOW_H

#include "TrendoraTypes.h"
#include "UiWindow.h"

class GphAnimatedTexture;
class GphRect;
class KeyFocus;
class TrendoraApplication;
class UiButton;

// The instructions: opened from the menu (back button) or before a new
// player's first game (play button, the chosen skill remembered).
class TutorialWindow : public UiWindow {
 public:
  explicit TutorialWindow(TrendoraApplication& application);
  virtual ~TutorialWindow();

  // Can be called again on a window that already exists; it switches the visible button and the
  // answer given on closing.
  void initialize(bool startsGame);
  bool startsGame() const { return _starts_game; }
  // Only stored here: neither the buttons nor the closing call use it, so fetch it through
  // getSkillLevel.
  void setSkillLevel(tr_skill_level_type skill) { _skill_level = skill; }
  tr_skill_level_type getSkillLevel() const { return _skill_level; }

  void buttonClick(int id) override;
  // Escape goes back; Enter, Space, the arrows, Tab and a pad work the
  // focus along the bottom row, the page turn included.
  void keyPressed(char c) override;
  void extendedKeyPressed(std_extended_key_type key) override;
  void extendedKeyReleased(std_extended_key_type key) override;
  void joystickFunctionPressed(std_joystick_function_type function) override;
  const KeyFocus* getKeyFocus() const { return _key_focus; }

  UiButton* getBackButton() const { return _back_button; }
  UiButton* getPlayButton() const { return _play_button; }
  UiButton* getMenuButton() const { return _menu_button; }
  UiButton* getCreditsButton() const { return _credits_button; }
  UiButton* getRulesButton() const { return _rules_button; }
  bool showsCredits() const { return _shows_credits; }

 private:
  TrendoraApplication& _application;
  GphAnimatedTexture* _background_texture = nullptr;
  GphRect* _background = nullptr;
  UiButton* _back_button = nullptr;
  UiButton* _play_button = nullptr;
  UiButton* _menu_button = nullptr;
  UiButton* _credits_button = nullptr;
  UiButton* _rules_button = nullptr;
  bool _shows_credits = false;

  // The rules page or the credits page.
  void showPage(bool credits);
  bool _starts_game = false;
  tr_skill_level_type _skill_level = TR_SKILL_EASY;
  KeyFocus* _key_focus = nullptr;
};

#endif
