/*
 * Checks the score file by filling a table, writing or encoding it, and reading it back into an
 * empty table. The results are compared as text or by their number of rows. Tables hold raw Score
 * pointers, which ScoreTable deletes at the end of its scope, including those that a read has
 * added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HighScoreFile.h"
#include "Score.h"
#include "TestEnv.h"

namespace {

// Owns the scores of a table.
struct ScoreTable {
  // Ordered by points with the highest first; equal points keep separate entries.
  HighScoreFile::table_type scores;
  ~ScoreTable() {
    for (auto& entry : scores) delete entry.second;
  }
  void add(const std::string& name, int points, int level, tr_skill_level_type skill) {
    scores.insert(std::make_pair(points, new Score(name, points, level, skill)));
  }
};

// Gives "name points level skill;" for each entry in table order, so one string comparison checks
// both fields and order. The points come from the key, not from the Score.
std::string rows(const HighScoreFile::table_type& scores) {
  std::string out;
  for (const auto& entry : scores)
    out += entry.second->getName() + " " + std::to_string(entry.first) + " " +
           std::to_string(entry.second->getLevel()) + " " + std::to_string(entry.second->getSkillLevel()) +
           ";";
  return out;
}

// The table screen keeps the file through this class alone, without a window.
TEST(HighScoreFileTest, WritesTheBestEightAndReadsThemBackInOrder) {
  const std::string path = test_env::makeTempDirectory("scores") + "/highscores.dat";
  ScoreTable table;
  const char* names[] = {"Ada", "Bo", "Cy", "Di", "Ed", "Flo", "Gus", "Hal", "Ivy", "Jo"};
  int points = 1000;
  // The 90 are taken off before each add, so Ada gets 910, Bo 820 and Jo, the tenth, 100.
  for (const char* name : names) table.add(name, points -= 90, 3, TR_SKILL_HARD);
  // Same points as Cy but added later, so it must come after him. With eleven entries, Hal (280),
  // Ivy (190) and Jo (100) fall off the end.
  table.add("Tie", 730, 12, TR_SKILL_MEDIUM);
  ASSERT_EQ(HighScoreFile::write(path, table.scores), 0);
  ScoreTable read;
  ASSERT_EQ(HighScoreFile::read(path, read.scores), 0);
  EXPECT_EQ(rows(read.scores),
            "Ada 910 3 2;Bo 820 3 2;Cy 730 3 2;Tie 730 12 1;Di 640 3 2;Ed 550 3 2;Flo 460 3 2;Gus 370 3 2;");
}

TEST(HighScoreFileTest, ReadTellsAMissingFileFromADamagedOneAndAddsNothingThen) {
  const std::string folder = test_env::makeTempDirectory("scores");
  ScoreTable good;
  // The first row has 0 points and still counts as a record.
  for (int row = 0; row < HighScoreFile::RECORDS; ++row) good.add("P", 100 * row, 1, TR_SKILL_EASY);
  const std::string bytes = HighScoreFile::encode(good.scores);
  struct read_case_type {
    const char* what;
    // Only tested for null; what goes into the file is the bytes field.
    const char* contents;  // null: no file
    std::string bytes;
    int result;
  };
  const read_case_type cases[] = {
      {"no file", nullptr, "", HighScoreFile::MISSING},
      {"empty", "", "", HighScoreFile::DAMAGED},
      {"cut before the last record ends", "", bytes.substr(0, bytes.size() - 5771 - 1),
       HighScoreFile::DAMAGED},
      {"whole", "", bytes, 0},
  };
  int number = 0;
  for (const read_case_type& c : cases) {
    SCOPED_TRACE(c.what);
    // A new name for each case, so "no file" cannot find one that another case wrote.
    const std::string path = folder + "/highscores" + std::to_string(++number) + ".dat";
    if (c.contents != nullptr) {
      ASSERT_TRUE(test_env::writeFile(path, c.bytes));
    }
    ScoreTable read;
    EXPECT_EQ(HighScoreFile::read(path, read.scores), c.result);
    EXPECT_EQ(read.scores.size(), c.result == 0 ? 8u : 0u);
  }
}

}  // namespace
