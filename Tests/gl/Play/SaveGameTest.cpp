/*
 * Saves and resumes games through GameWindow's saveGame and loadGame, then compares the file's
 * bytes, the log and the board with what each step should leave. The fixture starts a fresh game
 * on a profile of its own and notes the log's length, so later checks can look at new lines alone.
 * Tests of good files reset the window between saving and loading, which shows that the state came
 * from disk. Tests of refused files leave the window as it is, because the running game must
 * survive the failed load. Byte offsets are worked out from the current item, whose record has no
 * fixed length.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "GiftBox.h"
#include "PlayTestSupport.h"
#include "TestEnv.h"
#include "UiButton.h"

namespace play_test {
namespace {

// Adds the save file of one profile to a started game. The path is asked for afresh on each use
// and depends on the profile, so a test that altered the profile midway would look at another
// file.
class SaveGame : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    // The id is set before path() is first used, so the file removed next belongs to the profile
    // that the tests save and load. Without the removal, a file left by an earlier test would be
    // there for the missing-file test to load.
    profile.setId(7);
    std::filesystem::remove(path());
    startGame();
    colour = outfitColour();
    mark = logText().size();
  }
  std::string path() const { return GameWindow::saveGamePath(&profile); }
  std::string bytes() const { return test_env::readFile(path()); }
  // The index is stored as decimal text, so the record grows with its digits as well as with the
  // image name. Index 12 with an 8-character name gives 1 + 2 + 1 + 8 = 12 bytes.
  static size_t recordSize(const Item* item) {
    return 1 + std::to_string(item->getIndex()).size() + 1 + item->getImageName().size();
  }
  // Offset of the score's length byte.
  size_t scoreOffset() const { return 473 + 2 + recordSize(window->getCurrentItem()); }

  int colour = 0;
  size_t mark = 0;
};

TEST_F(SaveGame, FreshGameHasTheDocumentedSizeAndLoadsBack) {
  Item* current = window->getCurrentItem();
  ASSERT_NE(current, nullptr);
  ASSERT_EQ(window->saveGame(&profile), 0);
  const std::string file = bytes();
  // In file order: leading filler, level, skill, item record, score length, the one digit of score
  // 0, outfits left, one byte for each of six empty shelves, 12 for each of ten bare dolls, and
  // trailing filler. The sum holds for an empty board and a one-digit score.
  EXPECT_EQ(file.size(), 473u + 1 + 1 + recordSize(current) + 1 + 1 + 1 + 6 + 10 * 12 + 4388);
  EXPECT_EQ(file[473], 1) << "level";
  EXPECT_EQ(file[474], TR_SKILL_EASY);
  // The literal is split after \x01 because a hex escape takes in every hex digit that follows,
  // and the digit 0 would become part of it.
  EXPECT_EQ(file.substr(scoreOffset(), 3), std::string("\x01"
                                                       "0\x0a",
                                                       3))
      << "score 0, ten outfits";
  EXPECT_FALSE(std::filesystem::exists(path() + ".tmp"));
  EXPECT_NE(logSince(mark).find("Writing save game file: " + path()), std::string::npos);
  EXPECT_NE(logSince(mark).find("Saved game file written."), std::string::npos);
  EXPECT_TRUE(window->isGameInProgress()) << "the game goes on";

  window->reset();
  ASSERT_EQ(window->loadGame(&profile), 0);
  EXPECT_EQ(window->getLevel(), 1);
  EXPECT_EQ(window->getSkillLevel(), TR_SKILL_EASY);
  EXPECT_EQ(window->getScore(), 0);
  EXPECT_EQ(window->getRemainingOutfits(), 10);
  EXPECT_EQ(window->getCurrentItem(), current);
  EXPECT_TRUE(window->isGameInProgress());
  EXPECT_FALSE(window->isGameOverShown());
  EXPECT_EQ(window->getProfile(), &profile);
  EXPECT_NE(logSince(mark).find("Saved game file read. Resuming game..."), std::string::npos);
}

// Uses the first doll but one and both a low and the last shelf, so that a shift in the order of
// places would show. The empty shelf 1 and the missing shoes check that nothing extra is loaded.
TEST_F(SaveGame, BoardAndScoreSurviveTheRoundTrip) {
  putOnShelf(2, piece(TR_HAT, colour));
  putOnShelf(6, piece(TR_SHOES, colour));
  dressAllButShoes(9, colour);
  window->setScore(4250);
  window->setRemainingOutfits(7);
  ASSERT_EQ(window->saveGame(&profile), 0);
  EXPECT_EQ(bytes().substr(scoreOffset(), 5),
            "\x04"
            "4250");

  window->reset();
  ASSERT_EQ(window->loadGame(&profile), 0);
  EXPECT_EQ(window->getScore(), 4250);
  EXPECT_EQ(window->getRemainingOutfits(), 7);
  ASSERT_TRUE(shelf(2)->containsItem());
  EXPECT_TRUE(
      shelf(2)->getItem()->matches(piece(TR_HAT, colour)->getImageName(), piece(TR_HAT, colour)->getIndex()));
  EXPECT_TRUE(shelf(6)->containsItem());
  EXPECT_FALSE(shelf(1)->containsItem());
  for (tr_clothing_type kind : {TR_HAT, TR_TOP, TR_BOTTOM}) EXPECT_NE(doll(9)->getClothing(kind), nullptr);
  EXPECT_EQ(doll(9)->getClothing(TR_SHOES), nullptr);
}

TEST_F(SaveGame, GameSavedWhileTheLastOutfitFliesLoadsAtTheNextLevel) {
  // Level 6 is dealt for its gift box, while the level shown stays 1. That is why finishing the
  // outfit leads to level 2 and not 7.
  dealLevel(6);
  window->setRemainingOutfits(1);
  window->setScore(300);
  putOnDoll(1, piece(TR_SHOES, colour));
  offer(powerUp<GiftBox>());
  drag(window->getCurrentItem(), dollCentreX(doll(1)), dollCentreY(doll(1)));
  ASSERT_EQ(window->getRemainingOutfits(), 0);
  int bag = 0;
  // The points in the bag are added up before saving, since the save empties the bag. They are not
  // yet in the score of 300, so the loaded score has to be 300 plus this sum.
  for (Clothing* flying : window->getBaggedClothing()) bag += flying->getPoints();
  ASSERT_GT(bag, 0);
  ASSERT_EQ(window->saveGame(&profile), 0);
  // Saving finished the level on the screen too.
  EXPECT_EQ(window->getLevel(), 2);
  EXPECT_TRUE(window->getBaggedClothing().empty());

  window->reset();
  ASSERT_EQ(window->loadGame(&profile), 0);
  EXPECT_EQ(window->getLevel(), 2);
  EXPECT_EQ(window->getScore(), 300 + bag);
  EXPECT_GT(window->getRemainingOutfits(), 0);
  EXPECT_NE(window->getCurrentItem(), nullptr);
}

// Full dolls, six occupied shelves and a hat in the item slot leave no place for the current item.
// Such a file is valid, so the load returns 0 and the end of the game shows on the screen instead.
TEST_F(SaveGame, BoardWithoutMovesLoadsIntoGameOver) {
  dressEveryDollFully();
  for (int n = 1; n <= 6; ++n) putOnShelf(n, piece(TR_HAT, colour));
  offer(piece(TR_HAT, colour));
  ASSERT_EQ(window->saveGame(&profile), 0);
  window->reset();
  ASSERT_EQ(window->loadGame(&profile), 0);
  EXPECT_TRUE(window->isGameOverShown());
  EXPECT_EQ(window->getGameOverTime(), 0u);
  EXPECT_FALSE(window->getHintButton()->isEnabled());
  EXPECT_FALSE(window->getUndoButton()->isEnabled());
  EXPECT_EQ(window->getSavedState(), nullptr);
}

TEST_F(SaveGame, MissingFileIsRefusedAndNothingChanges) {
  putOnShelf(3, piece(TR_TOP, colour));
  window->setScore(90);
  EXPECT_EQ(window->loadGame(&profile), -1);
  EXPECT_NE(logSince(mark).find("Failed to open save game file for read: " + path()), std::string::npos);
  EXPECT_EQ(window->getScore(), 90);
  EXPECT_TRUE(shelf(3)->containsItem());
  EXPECT_TRUE(window->isGameInProgress());
}

TEST_F(SaveGame, DamagedOrTruncatedFilesAreRefusedAndTheScreenStaysAsItWas) {
  putOnShelf(2, piece(TR_HAT, colour));
  dressAllButShoes(4, colour);
  window->setScore(4250);
  ASSERT_EQ(window->saveGame(&profile), 0);
  const std::string good = bytes();
  // Taken while the item just saved is still the current one, because the offset depends on that
  // item's record.
  const size_t score_at = scoreOffset();
  const size_t data_end = good.size() - 4388;

  // With score 4250, score_at holds the length 4, the digits fill score_at + 1 to + 4, and the
  // outfits left stand at score_at + 5. Writing to score_at + 2 therefore turns 4250 into 4x50,
  // and a cut there keeps just the length and the 4. The item record starts at 475, so a cut at
  // 478 leaves three bytes of it. Each function takes its copy by value, which keeps the good
  // bytes intact for the next case.
  const struct {
    const char* what;
    std::function<std::string(std::string)> damage;
  } cases[] = {
      {"empty file", [](std::string) { return std::string(); }},
      {"only filler", [](std::string b) { return b.substr(0, 473); }},
      {"cut in the item record", [](std::string b) { return b.substr(0, 478); }},
      {"cut in the score", [&](std::string b) { return b.substr(0, score_at + 2); }},
      {"cut in the dolls", [&](std::string b) { return b.substr(0, data_end - 5); }},
      {"cut in the trailing filler", [&](std::string b) { return b.substr(0, data_end + 100); }},
      {"one byte short", [](std::string b) { return b.substr(0, b.size() - 1); }},
      {"a byte too many", [](std::string b) { return b + "x"; }},
      {"level 0", [](std::string b) { return b.replace(473, 1, 1, '\0'); }},
      {"unknown skill", [](std::string b) { return b.replace(474, 1, 1, '\3'); }},
      {"score not a number",
       [&](std::string b) {
         b[score_at + 2] = 'x';
         return b;
       }},
      {"score too long",
       [&](std::string b) {
         b[score_at] = 40;
         return b;
       }},
      {"no outfits to make",
       [&](std::string b) {
         b[score_at + 5] = 0;
         return b;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(test_env::writeFile(path(), c.damage(good)));
    // Moved forward in each round, or the error logged for an earlier case would satisfy the check
    // for this one.
    mark = logText().size();
    EXPECT_EQ(window->loadGame(&profile), -1);
    EXPECT_NE(logSince(mark).find("ERROR! "), std::string::npos);
    EXPECT_EQ(window->getScore(), 4250);
    EXPECT_EQ(window->getLevel(), 1);
    EXPECT_TRUE(shelf(2)->containsItem());
    EXPECT_NE(doll(4)->getClothing(TR_BOTTOM), nullptr);
    EXPECT_TRUE(window->isGameInProgress());
    EXPECT_TRUE(std::filesystem::exists(path())) << "the file is kept";
  }
  // The undamaged file still loads.
  ASSERT_TRUE(test_env::writeFile(path(), good));
  EXPECT_EQ(window->loadGame(&profile), 0);
}

// Something other than a saved game standing at the file's name: resuming
// must neither wait on it nor take it in, and the game on the screen stays.
TEST_F(SaveGame, WhatIsNotAPlainFileIsRefusedWithoutWaiting) {
  putOnShelf(2, piece(TR_HAT, colour));
  dressAllButShoes(4, colour);
  window->setScore(4250);
  ASSERT_EQ(window->saveGame(&profile), 0);
  const std::string good = bytes();
  const std::string refused =
      "ERROR! Save game file is not a plain file, cannot be read or is too big, not loaded: ";
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string log_line;
  };
  // The first three can be found at the path but are turned down with the shared message; the
  // third adds 2 << 20, or 2,097,152, zero bytes to a good game. The link to itself never
  // resolves, so it fails at the open and logs a different line.
  const Case cases[] = {
      {"a pipe nobody writes to", [&] { ASSERT_EQ(::mkfifo(path().c_str(), 0600), 0); }, refused + path()},
      {"a folder",
       [&] {
         std::filesystem::create_directory(path());
         test_env::writeFile(path() + "/inside", good);
       },
       refused + path()},
      {"a saved game with megabytes behind it",
       [&] { test_env::writeFile(path(), good + std::string(2 << 20, '\0')); }, refused + path()},
      {"a link to itself", [&] { std::filesystem::create_symlink(path(), path()); },
       "Failed to open save game file for read: " + path()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears whatever the previous case made, including a folder with a file in it, which a plain
    // remove would not delete.
    std::filesystem::remove_all(path());
    c.make();
    mark = logText().size();
    // Nothing on the refusing path draws, so the load may run beside the test.
    std::future<int> loading = std::async(std::launch::async, [&] { return window->loadGame(&profile); });
    // The async policy starts the load on its own thread at once. A deferred load would not run
    // during this wait, and the status would never become ready.
    if (loading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      // Free the stuck reader before failing, so the test can end.
      const int writer = ::open(path().c_str(), O_WRONLY | O_NONBLOCK);
      // Opening the write end releases a reader blocked in open, and closing it gives that reader
      // end of file. O_NONBLOCK makes the open fail instead of blocking when no reader is there.
      if (writer >= 0) ::close(writer);
      // The load uses the window, so its thread has to finish before the next case or the teardown
      // touches it.
      loading.wait();
      ADD_FAILURE() << "resuming waited on the file";
      continue;
    }
    // get() also orders the two threads: the reads of score, shelf and doll below happen after the
    // load has ended.
    EXPECT_EQ(loading.get(), -1);
    EXPECT_NE(logSince(mark).find(c.log_line), std::string::npos) << logSince(mark);
    EXPECT_EQ(logSince(mark).find("Saved game file read."), std::string::npos);
    EXPECT_EQ(window->getScore(), 4250);
    EXPECT_EQ(window->getLevel(), 1);
    EXPECT_TRUE(shelf(2)->containsItem());
    EXPECT_NE(doll(4)->getClothing(TR_BOTTOM), nullptr);
    EXPECT_TRUE(window->isGameInProgress());
    // symlink_status looks at the name itself. Following the link to itself, as exists() does,
    // would end in an error.
    EXPECT_TRUE(std::filesystem::symlink_status(path()).type() != std::filesystem::file_type::not_found)
        << "what stood there is kept";
  }
  // The last case leaves a link to itself, through which no file could be written.
  std::filesystem::remove_all(path());
  ASSERT_TRUE(test_env::writeFile(path(), good));
  EXPECT_EQ(window->loadGame(&profile), 0) << "the real file still loads";
}

// Names in the save folder other than the saved game itself (temporaries).
std::vector<std::string> strayFiles(const std::string& save_path) {
  std::vector<std::string> stray;
  const std::filesystem::path save(save_path);
  for (const auto& entry : std::filesystem::directory_iterator(save.parent_path())) {
    const std::string name = entry.path().filename().string();
    // rfind with start 0 matches only at the beginning of the name, so "game.tmp" counts as stray
    // beside a save named "game", while the save itself is left out by the path comparison.
    if (name.rfind(save.filename().string(), 0) == 0 && entry.path() != save) stray.push_back(name);
  }
  return stray;
}

TEST_F(SaveGame, WrittenFileLeavesNoTemporaryBehind) {
  ASSERT_EQ(window->saveGame(&profile), 0);
  ASSERT_EQ(window->saveGame(&profile), 0) << "replacing a saved game";
  EXPECT_TRUE(strayFiles(path()).empty());
}

TEST_F(SaveGame, FailedWriteKeepsThePreviousSavedGame) {
  ASSERT_EQ(window->saveGame(&profile), 0);
  const std::string before = bytes();
  const std::filesystem::path folder = std::filesystem::path(path()).parent_path();
  // A sibling of the save folder, so moving the folder aside is a plain rename and the saved game
  // travels with it.
  const std::filesystem::path aside = folder.string() + "-aside";
  struct Case {
    const char* what;
    std::function<void()> obstruct;
    std::function<void()> restore;
    std::string log_line;
  };
  const Case cases[] = {
      {"a plain file stands where the folder goes",
       [&] {
         std::filesystem::rename(folder, aside);
         test_env::writeFile(folder.string(), "not a folder");
       },
       [&] {
         std::filesystem::remove(folder);
         std::filesystem::rename(aside, folder);
       },
       "Failed to open save game file for write: " + path()},
      {"a folder stands where the file goes",
       [&] {
         std::filesystem::rename(path(), path() + ".kept");
         std::filesystem::create_directory(path());
         test_env::writeFile(path() + "/inside", "x");
       },
       [&] {
         std::filesystem::remove_all(path());
         std::filesystem::rename(path() + ".kept", path());
       },
       "ERROR! Failed to write save game file: " + path()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t log_mark = logText().size();
    c.obstruct();
    // Makes the new game differ from the one on disk, so a file that was replaced despite the
    // failure would not equal the earlier bytes.
    window->setScore(777);
    // The checks up to restore() are EXPECTs on purpose: an ASSERT would leave the test with the
    // folder or the saved game still moved away.
    EXPECT_EQ(window->saveGame(&profile), -1);
    EXPECT_NE(logSince(log_mark).find(c.log_line), std::string::npos) << logSince(log_mark);
    EXPECT_EQ(logSince(log_mark).find("Saved game file written."), std::string::npos);
    // True in the second case alone. In the first, the path runs through a plain file and nothing
    // is found there.
    if (std::filesystem::is_directory(path())) {
      EXPECT_TRUE(std::filesystem::exists(path() + "/inside")) << "what stood there is untouched";
    }
    // Has to come before the last checks: the saved game is back at its path only now, and its
    // ".kept" name would count as a stray file.
    c.restore();
    EXPECT_EQ(bytes(), before);
    EXPECT_TRUE(strayFiles(path()).empty());
    EXPECT_TRUE(window->isGameInProgress()) << "the game goes on";
  }
}

}  // namespace
}  // namespace play_test
