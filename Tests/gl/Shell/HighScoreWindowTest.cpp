/*
 * Drives a HighScoreWindow with clicks, keys and new scores, then checks the rows shown, the mark
 * beside the latest ranked score and the file left behind. Constructing a window loads the table
 * from the file at getPath() or falls back to eight built-in entries; destroying it writes the
 * table back. Tests therefore put file contents in place before opening a window, and end its
 * scope before looking at the result. Since the file outlives a window, loops that need the
 * built-in table delete it on each pass.
 */
#include <filesystem>
#include <functional>
#include <memory>

#include "HighScoreWindow.h"
#include "Score.h"
#include "ShellTestSupport.h"
#include "UiButton.h"
#include "UiIcon.h"
#include "UiTextBox.h"

namespace {

class HighScoreWindowTest : public shell_test::ShellTest {
 protected:
  std::unique_ptr<HighScoreWindow> open() {
    return std::unique_ptr<HighScoreWindow>(new HighScoreWindow(_app));
  }

  // Reads the texts from the top row down out of the name boxes, not out of getScores(), which can
  // hold more entries than there are rows.
  static std::vector<std::string> shownNames(const HighScoreWindow& window) {
    std::vector<std::string> result;
    for (int row = 0; row < HighScoreWindow::ROWS; ++row) result.push_back(window.getNameBox(row)->getText());
    return result;
  }
  static void expectBuiltInTable(const HighScoreWindow& window) {
    EXPECT_EQ(shownNames(window), (std::vector<std::string>{"Bella", "Coco", "Dottie", "Fifi", "Gigi", "Lulu",
                                                            "Mimi", "Trixie"}));
    EXPECT_EQ(window.getScoreBox(0)->getText(), "7000");
    // A level box joins the level number and a letter for the skill: E for easy, M for medium, H
    // for hard.
    EXPECT_EQ(window.getLevelBox(0)->getText(), "5 E");
    EXPECT_EQ(window.getScoreBox(7)->getText(), "100");
    EXPECT_EQ(window.getLevelBox(7)->getText(), "1 E");
  }
};

TEST_F(HighScoreWindowTest, WithoutAFileTheBuiltInTableIsShownAndTheMarkHidden) {
  auto window = open();
  expectBuiltInTable(*window);
  EXPECT_EQ(window->getScores().size(), 8u);
  EXPECT_FALSE(window->getCheckmark()->isVisible());
  EXPECT_FALSE(window->getNameBox(0)->isEnabled());
}

TEST_F(HighScoreWindowTest, NewScoresAreMarkedAtTheirRow) {
  struct new_score_case_type {
    const char* what;
    int points;
    // Counted from 0 at the top; -1 stands for a score that ranks below the visible rows.
    int row;
  };
  // With 7000, 6000 and 5000 at the top of the built-in table, Anna's 5000 lands behind Bella,
  // Coco and Dottie in row 3. A tie with Trixie's 100 makes her ninth, one past the last row.
  const new_score_case_type cases[] = {
      {"best of all", 9000, 0},
      {"equal to Dottie goes after her", 5000, 3},
      {"equal to Trixie goes after her", 100, -1},
      {"between Lulu and Mimi", 1500, 6},
  };
  for (const new_score_case_type& c : cases) {
    SCOPED_TRACE(c.what);
    // The window of the previous pass wrote its table, with Anna in it, when it was destroyed.
    // Left in place, that file would replace the built-in table this case starts from.
    std::remove(HighScoreWindow::getPath().c_str());
    auto window = open();
    window->addNewScore(new Score("Anna", c.points, 3, TR_SKILL_MEDIUM));
    // The list keeps a ninth entry even when it has no row to be shown in.
    EXPECT_EQ(window->getScores().size(), 9u);
    if (c.row < 0) {
      EXPECT_FALSE(window->getCheckmark()->isVisible());
      EXPECT_EQ(window->getNameBox(7)->getText(), "Trixie");
    } else {
      EXPECT_TRUE(window->getCheckmark()->isVisible());
      // Rows are 40 apart and y grows upwards: row 0 is at 400, row 3 at 280 and row 6 at 160.
      EXPECT_DOUBLE_EQ(window->getCheckmark()->getY(), 400.0 - 40.0 * c.row);
      EXPECT_EQ(window->getNameBox(c.row)->getText(), "Anna");
      EXPECT_EQ(window->getScoreBox(c.row)->getText(), std::to_string(c.points));
      EXPECT_EQ(window->getLevelBox(c.row)->getText(), "3 M");
    }
  }
}

TEST_F(HighScoreWindowTest, ALowScoreLeavesTheMarkWhereItWas) {
  auto window = open();
  window->addNewScore(new Score("First", 6500, 2, TR_SKILL_EASY));
  window->addNewScore(new Score("Low", 5, 1, TR_SKILL_EASY));
  EXPECT_TRUE(window->getCheckmark()->isVisible());
  // 6500 ranks just behind Bella's 7000, so its mark is in row 1 at 400 - 40 = 360. The 5 points
  // that follow come tenth and neither move nor hide it.
  EXPECT_DOUBLE_EQ(window->getCheckmark()->getY(), 360.0);
  EXPECT_EQ(window->getScores().size(), 10u);
}

TEST_F(HighScoreWindowTest, Level12OnHardReads12H) {
  auto window = open();
  window->addNewScore(new Score("Hera", 99999, 12, TR_SKILL_HARD));
  EXPECT_EQ(window->getLevelBox(0)->getText(), "12 H");
}

TEST_F(HighScoreWindowTest, ResetRestoresTheBuiltInTableAndHidesTheMark) {
  auto window = open();
  window->addNewScore(new Score("Anna", 8000, 6, TR_SKILL_HARD));
  window->addNewScore(new Score("Bea", 7500, 6, TR_SKILL_HARD));
  // 26 is the control id of the reset button. The click just opens the question; the table changes
  // once that is answered with yes.
  window->buttonClick(26);
  EXPECT_EQ(window->getScores().size(), 10u) << "nothing goes before the answer";
  ASSERT_TRUE(shell_test::answerQuestion(_app, true));
  expectBuiltInTable(*window);
  EXPECT_EQ(window->getScores().size(), 8u);
  EXPECT_FALSE(window->getCheckmark()->isVisible());
  EXPECT_TRUE(_app.calls.empty());
}

TEST_F(HighScoreWindowTest, ReturnButtonAndEscapeHideTheMarkAndClose) {
  // 1 is the control id of the return button and 27 the key code of Escape; they reach the window
  // through different calls.
  const int ways[] = {1, 27};
  for (int way : ways) {
    SCOPED_TRACE(way);
    std::remove(HighScoreWindow::getPath().c_str());
    auto window = open();
    window->addNewScore(new Score("Anna", 8000, 6, TR_SKILL_HARD));
    // Drops anything recorded so far, so that the comparison below sees the closing call alone.
    _app.calls.clear();
    if (way == 1) {
      window->buttonClick(1);
    } else {
      window->appKeyPressed(27);
    }
    EXPECT_EQ(_app.calls, std::vector<std::string>{"high scores closed"});
    EXPECT_FALSE(window->getCheckmark()->isVisible());
  }
  // Other keys do nothing.
  auto window = open();
  _app.calls.clear();
  window->appKeyPressed('q');
  EXPECT_TRUE(_app.calls.empty());
}

TEST_F(HighScoreWindowTest, TheTableIsWrittenAtTheEndAndReadBackInOrder) {
  {
    // The three additions make eleven scores, of which eight survive the file: Lulu, Mimi and
    // Trixie drop off the end. The newcomer with 7000 points stays behind Bella, who had them
    // first.
    auto window = open();
    window->addNewScore(new Score("", 9100, 9, TR_SKILL_HARD));
    window->addNewScore(new Score("Ünï \x7f~", 7000, 7, TR_SKILL_MEDIUM));
    window->addNewScore(new Score(std::string(230, 'L'), 6500, 0, TR_SKILL_EASY));
    // Adding scores leaves the disk alone; the write comes when the window is destroyed at the end
    // of this scope.
    EXPECT_FALSE(SysSystem::doesFileExist(HighScoreWindow::getPath()));
  }
  const std::string bytes = test_env::readFile(HighScoreWindow::getPath());
  auto window = open();
  ASSERT_EQ(window->getScores().size(), 8u);
  struct expected_type {
    std::string name;
    int points, level;
    tr_skill_level_type skill;
  };
  // Empty names come back as one space; names too long for their length byte are cut.
  const expected_type expected[] = {
      {" ", 9100, 9, TR_SKILL_HARD},           {"Bella", 7000, 5, TR_SKILL_EASY},
      {"Ünï \x7f~", 7000, 7, TR_SKILL_MEDIUM}, {std::string(218, 'L'), 6500, 0, TR_SKILL_EASY},
      {"Coco", 6000, 4, TR_SKILL_EASY},        {"Dottie", 5000, 4, TR_SKILL_EASY},
      {"Fifi", 4000, 3, TR_SKILL_EASY},        {"Gigi", 3000, 3, TR_SKILL_EASY},
  };
  int row = 0;
  // The container is walked in ranking order, so counting rows alongside also proves that ties
  // keep their order through the file.
  for (const auto& entry : window->getScores()) {
    SCOPED_TRACE(row);
    EXPECT_EQ(entry.second->getName(), expected[row].name);
    EXPECT_EQ(entry.second->getScore(), expected[row].points);
    EXPECT_EQ(entry.second->getLevel(), expected[row].level);
    EXPECT_EQ(entry.second->getSkillLevel(), expected[row].skill);
    ++row;
  }
  // Names and numbers are not stored as plain text.
  EXPECT_EQ(bytes.find("Bella"), std::string::npos);
  EXPECT_EQ(bytes.find("7000"), std::string::npos);
}

TEST_F(HighScoreWindowTest, TheFileHasTheFixedLayoutAroundItsRecords) {
  auto window = open();
  const std::string bytes = window->encodeScores();
  // Eight records of "Bella".."Trixie" with 4-digit or 3-digit points, 1-digit levels.
  std::size_t texts = 0;
  for (const auto& entry : window->getScores())
    texts += entry.second->getName().size() + std::to_string(entry.second->getScore()).size() +
             std::to_string(entry.second->getLevel()).size();
  // A record takes three length bytes (name, points, level), fillers of 4388, 2678 and 567 bytes
  // behind those texts, one skill byte and another 8302 bytes of filler: 15939 bytes besides its
  // texts. Eight records between 4762 leading and 5771 trailing bytes make 138045, to which the
  // texts are added.
  EXPECT_EQ(bytes.size(), 4762u + 8u * (3u + 4388u + 2678u + 567u + 1u + 8302u) + texts + 5771u);
  // The loop variable has to be unsigned: in a signed char a byte of 255 would be -1 and pass the
  // check.
  for (unsigned char c : bytes.substr(0, 4762)) ASSERT_LT(c, 255);
}

TEST_F(HighScoreWindowTest, DamagedOrShortFilesGiveTheBuiltInTable) {
  std::string good;
  {
    auto window = open();
    // 9999 puts Anna first, so record 0 has a four-letter name, four digits of points and one
    // digit of level. The offsets used for the damage below depend on these lengths.
    window->addNewScore(new Score("Anna", 9999, 4, TR_SKILL_HARD));
    good = window->encodeScores();
  }
  // The first record starts right after the leading filler.
  const std::size_t first = 4762;
  struct damage_case_type {
    const char* what;
    std::string bytes;
  };
  // Each cut ends the data at a different stage of reading. For example, first + 3 leaves the
  // length byte and two of Anna's four letters, while the last cut removes the trailing filler,
  // the last record's filler and the skill byte before it.
  std::vector<damage_case_type> cases = {
      {"empty", ""},
      {"only filler", good.substr(0, first)},
      {"cut inside the first name", good.substr(0, first + 3)},
      {"cut inside the fifth record", good.substr(0, good.size() / 2)},
      {"cut before the last skill", good.substr(0, good.size() - 5771 - 8302 - 1)},
  };
  std::string low_length = good;
  low_length[first] = 2;  // below the name offset
  cases.push_back({"name length below its offset", low_length});
  std::string long_length = good;
  long_length[first] = static_cast<char>(255);
  // Just 100 bytes remain from the length byte on, fewer than the name it now announces.
  cases.push_back({"name longer than the file", long_length.substr(0, first + 100)});
  std::string bad_skill = good;
  // Walks record 0 field by field: length and name (1 + 4), filler, length and points (1 + 4),
  // filler, length and level (1 + 1), filler. The next byte is the skill.
  bad_skill[first + 1 + 4 + 4388 + 1 + 4 + 2678 + 1 + 1 + 567] = 7;
  cases.push_back({"skill out of range", bad_skill});
  std::string bad_digit = good;
  // Skips the length byte of the points and flips a single bit in their first stored digit.
  bad_digit[first + 1 + 4 + 4388 + 1] ^= 0x40;
  cases.push_back({"points that are not digits", bad_digit});
  const std::string log = shell_test::captureLog();
  for (const damage_case_type& c : cases) {
    SCOPED_TRACE(c.what);
    // Has to precede the constructor, which does the reading. It also replaces the table that the
    // window of the previous pass wrote on its way out.
    ASSERT_TRUE(test_env::writeFile(HighScoreWindow::getPath(), c.bytes));
    HighScoreWindow window(_app);
    expectBuiltInTable(window);
    EXPECT_EQ(window.getScores().size(), 8u);
  }
  EXPECT_NE(shell_test::readLog(log).find("Damaged high scores"), std::string::npos);
  // The undamaged file reads back.
  ASSERT_TRUE(test_env::writeFile(HighScoreWindow::getPath(), good));
  HighScoreWindow window(_app);
  EXPECT_EQ(window.getNameBox(0)->getText(), "Anna");
  EXPECT_EQ(window.getLevelBox(0)->getText(), "4 H");
}

TEST_F(HighScoreWindowTest, AFolderInPlaceOfTheFileGivesTheBuiltInTableAndAWriteFailure) {
  // Creating a folder x below the path turns the path itself into a folder that is not empty, so
  // it can be neither opened for writing nor simply removed.
  ASSERT_EQ(system(("mkdir -p '" + HighScoreWindow::getPath() + "/x'").c_str()), 0);
  const std::string log = shell_test::captureLog();
  {
    auto window = open();
    // Unlike a file that cannot be read, a folder does not stop the window from trying to write,
    // so the failure appears in the log when this scope ends.
    expectBuiltInTable(*window);
  }
  EXPECT_NE(shell_test::readLog(log).find("Failed to write high scores to: "), std::string::npos);
}

TEST_F(HighScoreWindowTest, AFileThatCannotBeReadIsNeverWrittenOver) {
  for (const shell_test::unreadable_file_type& file : shell_test::unreadableFiles()) {
    SCOPED_TRACE(file.what);
    std::filesystem::remove(HighScoreWindow::getPath());
    ASSERT_TRUE(file.make(HighScoreWindow::getPath()));
    const std::string log = shell_test::captureLog();
    {
      auto window = open();
      EXPECT_TRUE(window->isFileUnreadable());
      expectBuiltInTable(*window);
      // Makes the table differ from the file, so a write at the end of the scope would show.
      window->addNewScore(new Score("Nina", 9000, 6, TR_SKILL_HARD));
    }
    EXPECT_TRUE(file.unchanged(HighScoreWindow::getPath()));
    const std::string logged = shell_test::readLog(log);
    EXPECT_NE(logged.find("ERROR! Cannot read high scores from " + HighScoreWindow::getPath()),
              std::string::npos)
        << logged;
    // Not even an attempt to write is logged, which is stricter than finding the file unchanged.
    EXPECT_EQ(logged.find("Writing high scores to: "), std::string::npos) << logged;
  }
}

}  // namespace

namespace {

// Every way out of the question but the action button keeps the table.
TEST_F(HighScoreWindowTest, TheResetQuestionKeepsTheTableUnlessTheResetButtonIsChosen) {
  struct {
    const char* answer;
    std::function<void(ConfirmationWindow&)> give;
    bool resets;
  } const cases[] = {
      {"Escape", [](ConfirmationWindow& q) { q.appKeyPressed(27); }, false},
      {"Return", [](ConfirmationWindow& q) { q.appKeyPressed(13); }, false},
      {"Keep", [](ConfirmationWindow& q) { q.buttonClick(q.getKeepButton()->getControlId()); }, false},
      {"Reset", [](ConfirmationWindow& q) { q.buttonClick(q.getActionButton()->getControlId()); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    std::remove(HighScoreWindow::getPath().c_str());
    auto window = open();
    window->addNewScore(new Score("Anna", 8000, 6, TR_SKILL_HARD));
    // The question remembers the active window as the one behind it and returns there, so the
    // table must be active before the click.
    _app.setActiveWindow(window.get());
    window->buttonClick(26);
    ConfirmationWindow* question = _app.getConfirmationWindow();
    ASSERT_EQ(_app.getActiveWindow(), question);
    EXPECT_EQ(question->getBehind(), window.get());
    EXPECT_EQ(question->getQuestionBox()->getText(), "Reset the high scores?");
    c.give(*question);
    EXPECT_EQ(_app.getActiveWindow(), window.get()) << "back on the table";
    EXPECT_EQ(question->getBehind(), nullptr);
    // Anna's 8000 beats Bella's 7000, so a kept table has nine entries with Anna on top, and a
    // reset one has eight with Bella.
    EXPECT_EQ(window->getScores().size(), c.resets ? 8u : 9u);
    EXPECT_EQ(window->getNameBox(0)->getText(), c.resets ? "Bella" : "Anna");
    // The window is destroyed at the end of this pass; the application must not go on pointing at
    // it.
    _app.setActiveWindow(nullptr);
  }
}

}  // namespace
