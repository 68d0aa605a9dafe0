/*
 * Shows the best eight results in a grid of text boxes, while a multimap owns every result of the
 * run. The constructor builds the controls and then reads the file or falls back to the built-in
 * table; the destructor writes the table back before it frees anything. Only loadScoresIntoTable()
 * fills the boxes, so it has to follow every change to the table.
 */
#include "HighScoreWindow.h"

#include <cstdio>

#include "ConfirmationWindow.h"
#include "GphAnimatedTexture.h"
#include "GphRect.h"
#include "HighScoreFile.h"
#include "KeyFocus.h"
#include "Score.h"
#include "ScreenBoxTable.h"
#include "ScreenBuilder.h"
#include "SysAllocation.h"
#include "SysLog.h"
#include "SysSystem.h"
#include "TrendoraApplication.h"
#include "TrendoraFont.h"
#include "UiButton.h"
#include "UiIcon.h"
#include "UiTextBox.h"

namespace {
const int RETURN_BUTTON_ID = 1;
const int RESET_BUTTON_ID = 26;
const int CHECKMARK_ID = 27;
// A box's id is 2 + 3 x row + column, so eight rows take 2 to 25, just below the reset button's
// 26. Another row would run into the ids of the reset button and the checkmark.
const int FIRST_BOX_ID = 2;
const double FIRST_ROW_Y =
    screen_table::worldY(screen_table::HIGHSCORES_ROW_TOP + screen_table::HIGHSCORES_ROW_HEIGHT / 2.0);
const double ROW_STEP = screen_table::HIGHSCORES_ROW_HEIGHT;
static_assert(HighScoreWindow::ROWS == screen_table::HIGHSCORES_ROW_COUNT, "one row of boxes per table row");

// Any value other than medium and hard is shown as easy.
char skillLetter(tr_skill_level_type skill) {
  // The skill dialog's own initials: Easy, Medium, Hard.
  if (skill == TR_SKILL_MEDIUM) return 'M';
  if (skill == TR_SKILL_HARD) return 'H';
  return 'E';
}

UiTextBox* createCell(AppBase& application, int id, double x, double y, double width, UiFont* font,
                      UiTextBox::ui_text_justification_type justification) {
  return SysAllocation::create<UiTextBox>(application, id, "", "", x, y, -10, width, ROW_STEP, font, "",
                                          justification, true);
}
}  // namespace

HighScoreWindow::HighScoreWindow(TrendoraApplication& application)
    : UiWindow(application, 0, true), _application(application) {
  ScreenBuilder::attachScreenBackground(*this, "highscores.pcx", _background_texture, _background);
  _font = SysAllocation::create<TrendoraFont>();
  _checkmark = SysAllocation::create<UiIcon>(application, CHECKMARK_ID, "checkmark2.pcx",
                                             screen_table::HIGHSCORES_MARK_X, 445, -10, 32, 32, true);
  _return_button =
      ScreenBuilder::createSheetButton(application, RETURN_BUTTON_ID, "returntomainmenubutton.pcx",
                                       "returntomainmenubutton.pcx", 0, 95, 0, 62, 172, 33, 314, 89, false);
  _reset_button =
      ScreenBuilder::createSheetButton(application, RESET_BUTTON_ID, "resethighscoresbutton.pcx",
                                       "resethighscoresbutton.pcx", 0, 95, 0, 62, 172, 33, 568, 89, false);
  addChild(_checkmark);
  addChild(_return_button);
  addChild(_reset_button);
  _key_focus = SysAllocation::create<KeyFocus>(std::vector<UiControl*>{_return_button, _reset_button}, 0);
  const screen_table::box_type* column_boxes = screen_table::HIGHSCORES_COLUMNS;
  for (int row = 0; row < ROWS; ++row)
    _name_boxes[row] =
        createCell(application, FIRST_BOX_ID + 3 * row, screen_table::centreX(column_boxes[0]),
                   FIRST_ROW_Y - ROW_STEP * row, column_boxes[0].w, _font, UiTextBox::UI_TEXT_JUSTIFY_LEFT);
  for (int row = 0; row < ROWS; ++row)
    _score_boxes[row] =
        createCell(application, FIRST_BOX_ID + 3 * row + 1, screen_table::centreX(column_boxes[1]),
                   FIRST_ROW_Y - ROW_STEP * row, column_boxes[1].w, _font, UiTextBox::UI_TEXT_JUSTIFY_RIGHT);
  for (int row = 0; row < ROWS; ++row)
    _level_boxes[row] =
        createCell(application, FIRST_BOX_ID + 3 * row + 2, screen_table::centreX(column_boxes[2]),
                   FIRST_ROW_Y - ROW_STEP * row, column_boxes[2].w, _font, UiTextBox::UI_TEXT_JUSTIFY_RIGHT);
  UiTextBox** columns[] = {_name_boxes, _score_boxes, _level_boxes};
  for (UiTextBox** column : columns)
    for (int row = 0; row < ROWS; ++row) addChild(column[row]);
  for (UiTextBox** column : columns)
    for (int row = 0; row < ROWS; ++row) column[row]->disable();
  // Stays hidden until addNewScore() has a row to point at.
  _checkmark->hide();
  // Comes last because it writes into the text boxes, which must exist by then.
  readScores();
}

HighScoreWindow::~HighScoreWindow() {
  // Must run before deleteScores(), as it encodes the scores that are freed there.
  writeScores();
  // It was given pointers to both buttons, so it goes while they still exist.
  delete _key_focus;
  deleteScores();
  ScreenBuilder::deleteChildren(*this);
  // The text boxes were given this font, so it is freed after deleteChildren().
  delete _font;
  ScreenBuilder::detachBackground(*this, _background_texture, _background);
}

std::string HighScoreWindow::getPath() {
  SysSystem* system = SysSystem::instance();
  return system->getApplicationDirectory() + system->getDirectoryDelimiter() + "highscores.dat";
}

// Clearing the map leaves no freed pointers behind, so the table can be filled again, as a reset
// does.
void HighScoreWindow::deleteScores() {
  for (auto& entry : _scores) delete entry.second;
  _scores.clear();
}

// Takes ownership of the score, which is deleted with the table; the caller must not delete it. A
// null score is ignored.
void HighScoreWindow::addNewScore(Score* score) {
  if (score == nullptr) return;
  // A multimap puts an equal key after the entries already there.
  score_table_type::iterator added = _scores.insert(std::make_pair(score->getScore(), score));
  loadScoresIntoTable();
  int row = 0;
  // The place in the map is the row on screen. Added to the built-in table, a result of 5000
  // points lands behind Dottie's equal 5000 in row 3, Fifi moves down to row 4 and Trixie drops
  // out of view but stays in the map.
  for (score_table_type::iterator it = _scores.begin(); it != added && row < ROWS; ++it) ++row;
  // A result below the eighth row is kept without a mark.
  if (row < ROWS) {
    _checkmark->setPosition(_checkmark->getX(), FIRST_ROW_Y - ROW_STEP * row, _checkmark->getZ());
    _checkmark->show();
  }
}

// Adds to the table without clearing it, so the table must be empty first: a reset calls
// deleteScores() before this, and a failed read has inserted nothing. The eight entries are as
// many as a file needs to decode again.
void HighScoreWindow::createInitialScores() {
  struct initial_score_type {
    const char* name;
    int points;
    int level;
  };
  static const initial_score_type INITIAL_SCORES[] = {
      {"Bella", 7000, 5}, {"Coco", 6000, 4}, {"Dottie", 5000, 4}, {"Fifi", 4000, 3},
      {"Gigi", 3000, 3},  {"Lulu", 2000, 2}, {"Mimi", 1000, 1},   {"Trixie", 100, 1},
  };
  for (const initial_score_type& entry : INITIAL_SCORES)
    _scores.insert(std::make_pair(
        entry.points, SysAllocation::create<Score>(entry.name, entry.points, entry.level, TR_SKILL_EASY)));
}

// Rows without an entry are not cleared, so a table of fewer than ROWS results would leave old
// text in the boxes below it.
void HighScoreWindow::loadScoresIntoTable() {
  int row = 0;
  for (score_table_type::const_iterator it = _scores.begin(); it != _scores.end() && row < ROWS;
       ++it, ++row) {
    const Score* score = it->second;
    char level[32];
    // Level and skill share one box: level 4 on easy reads "4 E".
    std::snprintf(level, sizeof(level), "%d %c", score->getLevel(), skillLetter(score->getSkillLevel()));
    _name_boxes[row]->setText(score->getName());
    _score_boxes[row]->setText(std::to_string(score->getScore()));
    _level_boxes[row]->setText(level);
  }
}

std::string HighScoreWindow::encodeScores() const { return HighScoreFile::encode(_scores); }

bool HighScoreWindow::decodeScores(const std::string& bytes) { return HighScoreFile::decode(bytes, _scores); }

// Results are added to what the table already holds, so it should be empty on entry, as it is in
// the constructor.
void HighScoreWindow::readScores() {
  const std::string path = getPath();
  SYS_LOG("Reading high scores from: " << path);
  const int result = HighScoreFile::read(path, _scores);
  // Remembered for writeScores(), which may not run until the window is destroyed.
  _file_unreadable = result == HighScoreFile::UNREADABLE;
  if (_file_unreadable) {
    SYS_LOG("ERROR! Cannot read high scores from "
            << path << "; using the built-in table and leaving the file alone");
  } else if (result == HighScoreFile::DAMAGED) {
    // Unlike an unreadable file, a damaged one is replaced at the next write.
    SYS_LOG("ERROR! Damaged high scores in " << path << "; using the built-in table");
  }
  // A missing file also ends here, without an error in the log, as on a first start.
  if (result != 0) createInitialScores();
  loadScoresIntoTable();
}

void HighScoreWindow::writeScores() {
  const std::string path = getPath();
  if (_file_unreadable) {
    SYS_LOG("Not writing high scores over the unreadable " << path);
    return;
  }
  SYS_LOG("Writing high scores to: " << path);
  // A failure is only logged, because the destructor that calls this has no way to report it.
  if (HighScoreFile::write(path, _scores) != 0) SYS_LOG("Failed to write high scores to: " << path);
}

void HighScoreWindow::keyPressed(char c) {
  // The focus sees the key first; the screen closes only on an Escape (27) that the focus did not
  // use.
  if (_key_focus->pressKey(c) || c != 27) return;
  _key_focus->clear();
  _checkmark->hide();
  _application.onHighScoreScreenClosed();
}

void HighScoreWindow::extendedKeyPressed(std_extended_key_type key) { _key_focus->extendedKeyPressed(key); }

void HighScoreWindow::extendedKeyReleased(std_extended_key_type key) { _key_focus->extendedKeyReleased(key); }

void HighScoreWindow::joystickFunctionPressed(std_joystick_function_type function) {
  KeyFocus::padPressed(*this, function);
}

// The reset goes through a callback that captures this window, so the window must still exist when
// the question is answered.
void HighScoreWindow::buttonClick(int id) {
  if (id == RETURN_BUTTON_ID) {
    _checkmark->hide();
    _application.onHighScoreScreenClosed();
  } else if (id == RESET_BUTTON_ID) {
    // Every result of every player would go: asked once, keeping is the default.
    _application.getConfirmationWindow()->ask("Reset the high scores?", "The table starts afresh.",
                                              ConfirmationWindow::CONFIRM_RESET, this,
                                              [this](bool confirmed) {
                                                // Runs for either answer, which is why it stands
                                                // before the early return.
                                                _key_focus->resume();
                                                if (!confirmed) return;
                                                // The marked result is about to be deleted, so the
                                                // mark would point at a built-in one.
                                                _checkmark->hide();
                                                // The old results go first, or the built-in ones
                                                // would be mixed in among them. The file itself
                                                // changes only when writeScores() next runs.
                                                deleteScores();
                                                createInitialScores();
                                                loadScoresIntoTable();
                                              });
  }
  _return_button->highlight(false);
  _reset_button->highlight(false);
}
