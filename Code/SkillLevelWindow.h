/*
 * Declares a window that keeps three button pointers, a background and a key focus, and takes
 * clicks, keys and joystick input through overrides. The getters hand out the stored pointers
 * without a check.
 */
#ifndef SKILL_LEVEL_WINDOW_H
#define SKILL_LEVEL_WINDOW_H

#include "UiWindow.h"

class GphAnimatedTexture;
class GphRect;
class KeyFocus;
class TrendoraApplication;
class UiButton;

// The dialog over the main menu that chooses easy, medium or hard.
class SkillLevelWindow : public UiWindow {
 public:
  explicit SkillLevelWindow(TrendoraApplication& application);
  virtual ~SkillLevelWindow();

  void buttonClick(int id) override;
  void keyPressed(char c) override;
  void extendedKeyPressed(std_extended_key_type key) override;
  void extendedKeyReleased(std_extended_key_type key) override;
  void joystickFunctionPressed(std_joystick_function_type function) override;
  const KeyFocus* getKeyFocus() const { return _key_focus; }

  UiButton* getEasyButton() const { return _easy_button; }
  UiButton* getMediumButton() const { return _medium_button; }
  UiButton* getHardButton() const { return _hard_button; }

 private:
  // Held by reference, so the application must outlive this window.
  TrendoraApplication& _application;
  // These pointers start as null, so a getter called before its member is set returns null.
  GphAnimatedTexture* _background_texture = nullptr;
  GphRect* _background = nullptr;
  UiButton* _easy_button = nullptr;
  UiButton* _medium_button = nullptr;
  UiButton* _hard_button = nullptr;
  KeyFocus* _key_focus = nullptr;
};

#endif
