// The high-score file, read and written as the table screen does: whatever
// is accepted is eight rows, best first, each with a name and a known skill;
// the file written for it reads back to the same table.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "HighScoreFile.h"
#include "HighScoreWindow.h"
#include "Score.h"

using fuzz_support::check;

namespace {

typedef HighScoreFile::table_type table_type;

// Owns the scores it holds.
class Table {
 public:
  Table() = default;
  ~Table() {
    for (auto& entry : _scores) delete entry.second;
  }
  table_type& scores() { return _scores; }
  const table_type& scores() const { return _scores; }

 private:
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;
  table_type _scores;
};

std::string describe(const table_type& table) {
  std::ostringstream out;
  for (const auto& entry : table)
    out << entry.first << " " << entry.second->getLevel() << " " << entry.second->getSkillLevel() << " "
        << entry.second->getName() << " | ";
  return out.str();
}

void checkTable(const table_type& scores) {
  check(scores.size() == static_cast<size_t>(HighScoreWindow::ROWS), "the table has its eight rows",
        describe(scores));
  int previous = 0;
  bool first = true;
  for (const auto& entry : scores) {
    const Score* score = entry.second;
    check(entry.first == score->getScore(), "a row is filed under its own score");
    check(first || entry.first <= previous, "best first", describe(scores));
    check(!score->getName().empty(), "every row has a name", describe(scores));
    check(score->getSkillLevel() >= TR_SKILL_EASY && score->getSkillLevel() <= TR_SKILL_HARD,
          "every skill is a known one", describe(scores));
    previous = entry.first;
    first = false;
  }
}

void add(Table& table, Score* score) { table.scores().insert(std::make_pair(score->getScore(), score)); }

// Tables the game writes: the built-in one, and ones with a few finished games.
std::vector<std::string> seeds() {
  fuzz_support::QuietApplication application;
  HighScoreWindow window(application);
  std::vector<std::string> out;
  out.push_back(window.encodeScores());
  Table table;
  for (const auto& entry : window.getScores())
    add(table, new Score(entry.second->getName(), entry.first, entry.second->getLevel(),
                         entry.second->getSkillLevel()));
  add(table, new Score("Anna", 123456, 12, TR_SKILL_HARD));
  add(table, new Score("B", 0, 1, TR_SKILL_MEDIUM));
  out.push_back(HighScoreFile::encode(table.scores()));
  add(table, new Score("A long player name", 2147483647, 255, TR_SKILL_EASY));
  out.push_back(HighScoreFile::encode(table.scores()));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The seeds come from the table screen itself; the fuzzing needs no window.
  fuzz_support::initialize(std::getenv("TRENDORA_FUZZ_SEEDS") != nullptr);
  fuzz_support::writeSeedsIfAsked(seeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = HighScoreWindow::getPath();
  fuzz_support::writeFile(path, fuzz_support::bytesOf(data, size));
  Table read;
  const int result = HighScoreFile::read(path, read.scores());
  if (result != 0) {
    check(result == HighScoreFile::DAMAGED, "a file that is there is read or refused as damaged");
    check(read.scores().empty(), "a refused file adds no row");
    return 0;
  }
  checkTable(read.scores());
  const std::string first = describe(read.scores());
  check(HighScoreFile::write(path, read.scores()) == 0, "the table is written");
  Table again;
  check(HighScoreFile::read(path, again.scores()) == 0, "the written table is read");
  check(describe(again.scores()) == first, "the written table reads back the same",
        first + " / " + describe(again.scores()));
  return 0;
}
