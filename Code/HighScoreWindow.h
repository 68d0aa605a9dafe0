#ifndef HIGH_SCORE_WINDOW_H
#define HIGH_SCORE_WINDOW_H

#include <string>

#include "HighScoreFile.h"
#include "UiWindow.h"

class GphAnimatedTexture;
class GphRect;
class KeyFocus;
class Score;
class TrendoraApplication;
class TrendoraFont;
class UiButton;
class UiIcon;
class UiTextBox;

// The table of the best eight results. Every score of the run is kept; the
// best eight are shown and stored in "highscores.dat" (HighScoreFile).
class HighScoreWindow : public UiWindow {
 public:
  typedef HighScoreFile::table_type score_table_type;
  static const int ROWS = HighScoreFile::RECORDS;

  explicit HighScoreWindow(TrendoraApplication& application);
  virtual ~HighScoreWindow();

  void addNewScore(Score* score);
  void createInitialScores();
  void loadScoresIntoTable();
  void readScores();
  // Never over a file that was there but could not be read: its scores
  // would be lost for the built-in ones.
  void writeScores();
  bool isFileUnreadable() const { return _file_unreadable; }

  // Escape goes back; Enter, Space, the arrows, Tab and a pad work the focus.
  void keyPressed(char c) override;
  void extendedKeyPressed(std_extended_key_type key) override;
  void extendedKeyReleased(std_extended_key_type key) override;
  void joystickFunctionPressed(std_joystick_function_type function) override;
  const KeyFocus* getKeyFocus() const { return _key_focus; }
  void buttonClick(int id) override;

  // The file's bytes for the first eight entries, with fresh filler.
  std::string encodeScores() const;
  // Inserts the eight records the bytes hold; false (and nothing inserted)
  // when they are damaged or short.
  bool decodeScores(const std::string& bytes);
  static std::string getPath();

  const score_table_type& getScores() const { return _scores; }
  UiButton* getReturnButton() const { return _return_button; }
  UiButton* getResetButton() const { return _reset_button; }
  UiIcon* getCheckmark() const { return _checkmark; }
  UiTextBox* getNameBox(int row) const { return _name_boxes[row]; }
  UiTextBox* getScoreBox(int row) const { return _score_boxes[row]; }
  UiTextBox* getLevelBox(int row) const { return _level_boxes[row]; }

 private:
  void deleteScores();

  TrendoraApplication& _application;
  GphAnimatedTexture* _background_texture = nullptr;
  GphRect* _background = nullptr;
  score_table_type _scores;
  TrendoraFont* _font = nullptr;
  UiButton* _return_button = nullptr;
  UiButton* _reset_button = nullptr;
  UiIcon* _checkmark = nullptr;
  UiTextBox* _name_boxes[ROWS] = {};
  UiTextBox* _score_boxes[ROWS] = {};
  UiTextBox* _level_boxes[ROWS] = {};
  bool _file_unreadable = false;
  KeyFocus* _key_focus = nullptr;
};

#endif
