#ifndef CONFIRMATION_WINDOW_H
#define CONFIRMATION_WINDOW_H

#include <functional>
#include <string>

#include "UiWindow.h"

class GphAnimatedTexture;
class GphRect;
class KeyFocus;
class TrendoraApplication;
class TrendoraFont;
class UiButton;
class UiTextBox;

// The question asked once before a step that cannot be undone (deleting a
// player, resetting the scores, a new game over a saved one). It is drawn
// over the screen that asked, which is dimmed; the safe answer is the
// default: the focus opens on it, so Return keeps things as they are, as
// Escape does, unless the player walks the focus over to the action.
class ConfirmationWindow : public UiWindow {
 public:
  enum action_type { CONFIRM_DELETE, CONFIRM_RESET, CONFIRM_START };
  // True when the player chose the step; the screen that asked is active
  // again when it runs.
  typedef std::function<void(bool confirmed)> answer_type;

  explicit ConfirmationWindow(TrendoraApplication& application);
  virtual ~ConfirmationWindow();

  // Shows the two lines and the action's button over `behind` and makes
  // this the active screen until the player answers.
  void ask(const std::string& question, const std::string& detail, action_type action, UiWindow* behind,
           answer_type answer);
  // Whether a line of text fits the panel in the dialog's font.
  bool fitsOnALine(const std::string& text) const;
  // The screen the question was asked from, drawn under it; null when none
  // is open.
  UiWindow* getBehind() const { return _behind; }

  void buttonClick(int id) override;
  void keyPressed(char c) override;
  // Left, Right and Tab walk between the two answers; a pad as well.
  void extendedKeyPressed(std_extended_key_type key) override;
  void extendedKeyReleased(std_extended_key_type key) override;
  void joystickFunctionPressed(std_joystick_function_type function) override;
  const KeyFocus* getKeyFocus() const { return _key_focus; }

  UiButton* getKeepButton() const { return _keep_button; }
  // The button of the step being asked about.
  UiButton* getActionButton() const;
  UiTextBox* getQuestionBox() const { return _question_box; }
  UiTextBox* getDetailBox() const { return _detail_box; }

 private:
  void finish(bool confirmed);

  TrendoraApplication& _application;
  GphAnimatedTexture* _background_texture = nullptr;
  GphRect* _background = nullptr;
  TrendoraFont* _font = nullptr;
  UiTextBox* _question_box = nullptr;
  UiTextBox* _detail_box = nullptr;
  UiButton* _keep_button = nullptr;
  UiButton* _action_buttons[3] = {};
  action_type _action = CONFIRM_DELETE;
  UiWindow* _behind = nullptr;
  answer_type _answer;
  KeyFocus* _key_focus = nullptr;
};

#endif
