/*
 * Declares a window that reports a chosen skill level to the application, which it holds by
 * reference and which must therefore outlive it.
 */
#ifndef SKILL_LEVEL_WINDOW_H
#define SKILL_LEVEL_WINDOW_H

#include "UiWindow.h"

class GphAnimatedTexture;
class GphRect;
class TrendoraApplication;
class UiButton;

// The dialog over the main menu that chooses easy, medium or hard.
class SkillLevelWindow : public UiWindow {
 public:
  explicit SkillLevelWindow(TrendoraApplication& application);
  virtual ~SkillLevelWindow();

  void buttonClick(int id) override;
  void keyPressed(char c) override;

  UiButton* getEasyButton() const { return _easy_button; }
  UiButton* getMediumButton() const { return _medium_button; }
  UiButton* getHardButton() const { return _hard_button; }

 private:
  TrendoraApplication& _application;
  GphAnimatedTexture* _background_texture = nullptr;
  GphRect* _background = nullptr;
  // The buttons are children of the window and are deleted through its child list, so pointers
  // from the getters end with the window.
  UiButton* _easy_button = nullptr;
  UiButton* _medium_button = nullptr;
  UiButton* _hard_button = nullptr;
};

#endif
