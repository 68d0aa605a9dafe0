// The high-score table: whatever is read (or put in place of a damaged file)
// is eight rows, best first, each with a name and a known skill; the file
// the table writes when it closes reads back to the same table.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "HighScoreWindow.h"
#include "Score.h"

using fuzz_support::check;

namespace {

fuzz_support::QuietApplication* application = nullptr;

std::string describe(const HighScoreWindow& table) {
  std::ostringstream out;
  for (const auto& entry : table.getScores())
    out << entry.first << " " << entry.second->getLevel() << " " << entry.second->getSkillLevel() << " "
        << entry.second->getName() << " | ";
  return out.str();
}

void checkTable(const HighScoreWindow& table) {
  const auto& scores = table.getScores();
  check(scores.size() == static_cast<size_t>(HighScoreWindow::ROWS), "the table has its eight rows",
        describe(table));
  int previous = 0;
  bool first = true;
  for (const auto& entry : scores) {
    const Score* score = entry.second;
    check(entry.first == score->getScore(), "a row is filed under its own score");
    check(first || entry.first <= previous, "best first", describe(table));
    check(!score->getName().empty(), "every row has a name", describe(table));
    check(score->getSkillLevel() >= TR_SKILL_EASY && score->getSkillLevel() <= TR_SKILL_HARD,
          "every skill is a known one", describe(table));
    previous = entry.first;
    first = false;
  }
}

std::unique_ptr<HighScoreWindow> openTable() {
  return std::unique_ptr<HighScoreWindow>(new HighScoreWindow(*application));
}

// Tables the game writes: the built-in one, and ones with a few finished games.
std::vector<std::string> seeds() {
  std::vector<std::string> out;
  auto table = openTable();
  out.push_back(table->encodeScores());
  table->addNewScore(new Score("Anna", 123456, 12, TR_SKILL_HARD));
  table->addNewScore(new Score("B", 0, 1, TR_SKILL_MEDIUM));
  out.push_back(table->encodeScores());
  table->addNewScore(new Score("A long player name", 2147483647, 255, TR_SKILL_EASY));
  out.push_back(table->encodeScores());
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::initialize(true);
  application = new fuzz_support::QuietApplication();
  // Keeps the table's pictures loaded, so each table opened later shares them.
  static HighScoreWindow* keeper = new HighScoreWindow(*application);
  (void)keeper;
  fuzz_support::writeSeedsIfAsked(seeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The table reads its file when it opens and writes it when it closes.
  fuzz_support::writeFile(HighScoreWindow::getPath(), fuzz_support::bytesOf(data, size));
  std::string first;
  {
    auto table = openTable();
    checkTable(*table);
    first = describe(*table);
  }
  {
    auto table = openTable();
    check(describe(*table) == first, "the written table reads back the same",
          first + " / " + describe(*table));
  }
  return 0;
}
