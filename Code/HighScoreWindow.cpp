#include "HighScoreWindow.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "AtomicFile.h"
#include "ConfirmationWindow.h"
#include "GphAnimatedTexture.h"
#include "GphRect.h"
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
const int FIRST_BOX_ID = 2;
const double FIRST_ROW_Y =
    screen_table::worldY(screen_table::HIGHSCORES_ROW_TOP + screen_table::HIGHSCORES_ROW_HEIGHT / 2.0);
const double ROW_STEP = screen_table::HIGHSCORES_ROW_HEIGHT;
static_assert(HighScoreWindow::ROWS == screen_table::HIGHSCORES_ROW_COUNT, "one row of boxes per table row");

// Filler blocks of the file, in bytes.
const int FILLER_START = 4762;
const int FILLER_AFTER_NAME = 4388;
const int FILLER_AFTER_POINTS = 2678;
const int FILLER_AFTER_LEVEL = 567;
const int FILLER_AFTER_SKILL = 8302;
const int FILLER_END = 5771;

// How a text field is disguised: its length byte carries an offset, each
// character is shifted by base + step x position (mod 256).
struct field_shift_type {
  int offset;
  int base;
  int step;
};
const field_shift_type NAME_SHIFT = {37, 71, 3};
const field_shift_type POINTS_SHIFT = {53, 89, 7};
const field_shift_type LEVEL_SHIFT = {41, 101, 5};

// A number's text never needs more than "-2147483648".
const unsigned int MAX_NUMBER_DIGITS = 11;
// A whole table of long names stays far below this.
const std::size_t MAX_FILE_SIZE = 1 << 20;

void appendFiller(std::string& bytes, int count) {
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>(std::rand() % 255));
}

void appendField(std::string& bytes, std::string text, const field_shift_type& shift) {
  // The length byte must hold length + offset.
  const std::string::size_type longest = static_cast<std::string::size_type>(255 - shift.offset);
  if (text.size() > longest) text.erase(longest);
  bytes.push_back(static_cast<char>(text.size() + shift.offset));
  for (std::string::size_type i = 0; i < text.size(); ++i)
    bytes.push_back(
        static_cast<char>((static_cast<unsigned char>(text[i]) + shift.base + shift.step * i) % 256));
}

// Reads the bytes of a file in order without ever going past their end.
class ScoreReader {
 public:
  explicit ScoreReader(const std::string& bytes) : _bytes(bytes) {}

  bool skip(std::string::size_type count) {
    if (_bytes.size() - _pos < count) return false;
    _pos += count;
    return true;
  }
  bool byte(unsigned int& value) {
    if (_pos >= _bytes.size()) return false;
    value = static_cast<unsigned char>(_bytes[_pos++]);
    return true;
  }
  bool field(const field_shift_type& shift, std::string& text) {
    unsigned int length = 0;
    if (!byte(length) || length < static_cast<unsigned int>(shift.offset)) return false;
    length -= shift.offset;
    if (_bytes.size() - _pos < length) return false;
    text.clear();
    for (unsigned int i = 0; i < length; ++i) {
      const int stored = static_cast<unsigned char>(_bytes[_pos + i]);
      text.push_back(
          static_cast<char>(((stored - shift.base - shift.step * static_cast<int>(i)) % 256 + 256) % 256));
    }
    _pos += length;
    return true;
  }

 private:
  const std::string& _bytes;
  std::string::size_type _pos = 0;
};

// Decimal text (as "%d" writes it) into value; an empty text keeps it.
bool parseNumber(const std::string& text, int& value) {
  if (text.empty()) return true;
  if (text.size() > MAX_NUMBER_DIGITS) return false;
  std::string::size_type start = text[0] == '-' ? 1 : 0;
  if (start == text.size() || text.find_first_not_of("0123456789", start) != std::string::npos) return false;
  const long long parsed = std::atoll(text.c_str());
  if (parsed < -2147483647LL - 1 || parsed > 2147483647LL) return false;
  value = static_cast<int>(parsed);
  return true;
}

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
  _checkmark->hide();
  readScores();
}

HighScoreWindow::~HighScoreWindow() {
  writeScores();
  delete _key_focus;
  deleteScores();
  ScreenBuilder::deleteChildren(*this);
  delete _font;
  ScreenBuilder::detachBackground(*this, _background_texture, _background);
}

std::string HighScoreWindow::getPath() {
  SysSystem* system = SysSystem::instance();
  return system->getApplicationDirectory() + system->getDirectoryDelimiter() + "highscores.dat";
}

void HighScoreWindow::deleteScores() {
  for (auto& entry : _scores) delete entry.second;
  _scores.clear();
}

void HighScoreWindow::addNewScore(Score* score) {
  if (score == nullptr) return;
  // A multimap puts an equal key after the entries already there.
  score_table_type::iterator added = _scores.insert(std::make_pair(score->getScore(), score));
  loadScoresIntoTable();
  int row = 0;
  for (score_table_type::iterator it = _scores.begin(); it != added && row < ROWS; ++it) ++row;
  if (row < ROWS) {
    _checkmark->setPosition(_checkmark->getX(), FIRST_ROW_Y - ROW_STEP * row, _checkmark->getZ());
    _checkmark->show();
  }
}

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

void HighScoreWindow::loadScoresIntoTable() {
  int row = 0;
  for (score_table_type::const_iterator it = _scores.begin(); it != _scores.end() && row < ROWS;
       ++it, ++row) {
    const Score* score = it->second;
    char level[32];
    std::snprintf(level, sizeof(level), "%d %c", score->getLevel(), skillLetter(score->getSkillLevel()));
    _name_boxes[row]->setText(score->getName());
    _score_boxes[row]->setText(std::to_string(score->getScore()));
    _level_boxes[row]->setText(level);
  }
}

std::string HighScoreWindow::encodeScores() const {
  std::string bytes;
  appendFiller(bytes, FILLER_START);
  int row = 0;
  for (score_table_type::const_iterator it = _scores.begin(); it != _scores.end() && row < ROWS;
       ++it, ++row) {
    const Score* score = it->second;
    appendField(bytes, score->getName(), NAME_SHIFT);
    appendFiller(bytes, FILLER_AFTER_NAME);
    appendField(bytes, std::to_string(score->getScore()), POINTS_SHIFT);
    appendFiller(bytes, FILLER_AFTER_POINTS);
    appendField(bytes, std::to_string(score->getLevel()), LEVEL_SHIFT);
    appendFiller(bytes, FILLER_AFTER_LEVEL);
    bytes.push_back(static_cast<char>(score->getSkillLevel()));
    appendFiller(bytes, FILLER_AFTER_SKILL);
  }
  appendFiller(bytes, FILLER_END);
  return bytes;
}

bool HighScoreWindow::decodeScores(const std::string& bytes) {
  ScoreReader reader(bytes);
  if (!reader.skip(FILLER_START)) return false;
  std::vector<Score*> read;
  int points = 0, level = 0;
  bool damaged = false;
  for (int row = 0; row < ROWS && !damaged; ++row) {
    std::string name, points_text, level_text;
    unsigned int skill = 0;
    damaged = !reader.field(NAME_SHIFT, name) || !reader.skip(FILLER_AFTER_NAME) ||
              !reader.field(POINTS_SHIFT, points_text) || !parseNumber(points_text, points) ||
              !reader.skip(FILLER_AFTER_POINTS) || !reader.field(LEVEL_SHIFT, level_text) ||
              !parseNumber(level_text, level) || !reader.skip(FILLER_AFTER_LEVEL) || !reader.byte(skill) ||
              skill > TR_SKILL_HARD || !reader.skip(FILLER_AFTER_SKILL);
    if (damaged) break;
    if (name.empty()) name = " ";
    read.push_back(
        SysAllocation::create<Score>(name, points, level, static_cast<tr_skill_level_type>(skill)));
  }
  if (damaged) {
    for (Score* score : read) delete score;
    return false;
  }
  for (Score* score : read) _scores.insert(std::make_pair(score->getScore(), score));
  return true;
}

void HighScoreWindow::readScores() {
  const std::string path = getPath();
  SYS_LOG("Reading high scores from: " << path);
  std::string bytes;
  const int result = AtomicFile::read(path, bytes, MAX_FILE_SIZE);
  _file_unreadable = result == AtomicFile::READ_FAILED;
  if (result == AtomicFile::READ_MISSING) {
    createInitialScores();
  } else if (_file_unreadable) {
    SYS_LOG("ERROR! Cannot read high scores from "
            << path << "; using the built-in table and leaving the file alone");
    createInitialScores();
  } else {
    if (result != 0 || !decodeScores(bytes)) {
      SYS_LOG("ERROR! Damaged high scores in " << path << "; using the built-in table");
      createInitialScores();
    }
  }
  loadScoresIntoTable();
}

void HighScoreWindow::writeScores() {
  const std::string path = getPath();
  if (_file_unreadable) {
    SYS_LOG("Not writing high scores over the unreadable " << path);
    return;
  }
  SYS_LOG("Writing high scores to: " << path);
  if (AtomicFile::write(path, encodeScores()) != 0) SYS_LOG("Failed to write high scores to: " << path);
}

void HighScoreWindow::keyPressed(char c) {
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

void HighScoreWindow::buttonClick(int id) {
  if (id == RETURN_BUTTON_ID) {
    _checkmark->hide();
    _application.onHighScoreScreenClosed();
  } else if (id == RESET_BUTTON_ID) {
    // Every result of every player would go: asked once, keeping is the default.
    _application.getConfirmationWindow()->ask("Reset the high scores?", "The table starts afresh.",
                                              ConfirmationWindow::CONFIRM_RESET, this,
                                              [this](bool confirmed) {
                                                _key_focus->resume();
                                                if (!confirmed) return;
                                                _checkmark->hide();
                                                deleteScores();
                                                createInitialScores();
                                                loadScoresIntoTable();
                                              });
  }
  _return_button->highlight(false);
  _reset_button->highlight(false);
}
