/*
 * Runs AtomicFile against real files in temporary folders: writing from a string or through a
 * callback, reading up to a size limit, and clearing what interrupted writes left. Success and
 * failure are judged from outside, by the returned number, the bytes on disk and the number of
 * names in the folder. The tests share no state, because each makes a folder of its own.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>

#include "AtomicFile.h"
#include "TestEnv.h"

namespace {

// Names in a folder, so a left-over temporary file shows.
std::size_t entriesIn(const std::string& folder) {
  std::size_t count = 0;
  // The iterator skips "." and ".." and does not descend, so a folder counts as one entry whatever
  // it holds.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    (void)entry;
    ++count;
  }
  return count;
}

TEST(AtomicFileTest, ReplacesTheWholeFileAndLeavesNoTemporary) {
  const std::string folder = test_env::makeTempDirectory("atomic");
  const std::string path = folder + "/data.dat";
  ASSERT_TRUE(test_env::writeFile(path, "an old and much longer content"));
  // The length of 9 is given because the text has a null byte in it: without it the string would
  // end after "new".
  EXPECT_EQ(AtomicFile::write(path, std::string("new\0bytes", 9)), 0);
  EXPECT_EQ(test_env::readFile(path), std::string("new\0bytes", 9));
  // One entry is data.dat itself; a temporary left beside it would make two.
  EXPECT_EQ(entriesIn(folder), 1u);
}

TEST(AtomicFileTest, CreatesAMissingFileWithOrdinaryPermissions) {
  const std::string folder = test_env::makeTempDirectory("atomic");
  const std::string path = folder + "/fresh.dat";
  ASSERT_EQ(AtomicFile::write(path, "x"), 0);
  const auto permissions = std::filesystem::status(path).permissions();
  // Only the owner's bits are checked; what group and others may do is left open.
  EXPECT_NE(permissions & std::filesystem::perms::owner_read, std::filesystem::perms::none);
  EXPECT_NE(permissions & std::filesystem::perms::owner_write, std::filesystem::perms::none);
}

TEST(AtomicFileTest, FailuresKeepTheOldFileAndRemoveTheTemporary) {
  // The two cases fail for different reasons: in one the callback returns false, in the other it
  // returns true but the target cannot be replaced.
  struct failure_case_type {
    const char* what;
    bool target_is_folder;
    bool writer_gives_up;
  };
  const failure_case_type cases[] = {
      {"writer gives up", false, true},
      {"a folder stands where the file goes", true, false},
  };
  for (const failure_case_type& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string folder = test_env::makeTempDirectory("atomic");
    const std::string path = folder + "/data.dat";
    if (c.target_is_folder) {
      // The target path itself becomes a folder with something in it. The count below still sees
      // one entry, since it stays at the top level.
      std::filesystem::create_directories(path + "/inside");
    } else {
      ASSERT_TRUE(test_env::writeFile(path, "good old data"));
    }
    // Some bytes are already written when the callback gives up, so the old content survives only
    // if they went somewhere other than the target.
    const int result = AtomicFile::write(path, [&](std::ofstream& out) {
      out << "half of the new dat";
      return !c.writer_gives_up;
    });
    EXPECT_EQ(result, -1);
    // The one entry is the old file in the first case and the folder in the way in the second.
    EXPECT_EQ(entriesIn(folder), 1u);
    if (!c.target_is_folder) {
      EXPECT_EQ(test_env::readFile(path), "good old data");
    }
  }
}

TEST(AtomicFileTest, ReadingGivesTheWholeFileOrRefusesWhatIsNotAPlainFile) {
  const std::string folder = test_env::makeTempDirectory("atomic");
  const std::string plain = folder + "/plain.dat";
  const std::string big = folder + "/big.dat";
  const std::string pipe = folder + "/pipe.dat";
  const std::string sub = folder + "/folder.dat";
  ASSERT_TRUE(test_env::writeFile(plain, std::string("a\0b", 3)));
  // 5000 bytes are more than the limit of 4096 passed to read() below.
  ASSERT_TRUE(test_env::writeFile(big, std::string(5000, 'x')));
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  ASSERT_TRUE(std::filesystem::create_directory(sub));
  // A file that is there but gives an I/O error (for root too).
  const std::string failing = folder + "/failing.dat";
  // On Linux this opens as a file, but reading from its start touches address 0, which is not
  // mapped, so the read itself fails.
  ASSERT_EQ(::symlink("/proc/self/mem", failing.c_str()), 0);
  struct read_case_type {
    const char* what;
    std::string path;
    int result;
    std::string bytes;
  };
  const read_case_type cases[] = {
      {"plain file", plain, 0, std::string("a\0b", 3)},
      {"missing file", folder + "/missing.dat", -1, ""},
      {"bigger than the limit", big, -2, ""},
      {"a pipe nobody writes to", pipe, -2, ""},
      {"a folder", sub, -2, ""},
      // There but unreadable is not missing: callers must not treat it as a first start.
      {"an I/O error", failing, AtomicFile::READ_FAILED, ""},
      {"a missing folder on the way", plain + "/inside.dat", AtomicFile::READ_MISSING, ""},
  };
  for (const read_case_type& c : cases) {
    SCOPED_TRACE(c.what);
    // The old text must be gone even after a refusal: the failing cases expect an empty string,
    // not "stale".
    std::string bytes = "stale";
    // The read runs on a thread of its own, so one that blocks on the pipe shows as a timeout. The
    // lambda holds c and bytes by reference, so it has to finish before this round of the loop
    // ends.
    std::future<int> reading =
        std::async(std::launch::async, [&]() { return AtomicFile::read(c.path, bytes, 4096); });
    if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      // Free the stuck reader before failing, so the test can end.
      const int writer = ::open(c.path.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
      reading.wait();
      ADD_FAILURE() << "the read waited for a writer";
      continue;
    }
    EXPECT_EQ(reading.get(), c.result);
    EXPECT_EQ(bytes, c.bytes);
  }
}

TEST(AtomicFileTest, AMissingFolderIsAFailure) {
  const std::string folder = test_env::makeTempDirectory("atomic");
  // Several folders on the way are missing. The write must fail without making even the first of
  // them.
  EXPECT_EQ(AtomicFile::write(folder + "/no/such/folder/file.dat", "x"), -1);
  EXPECT_FALSE(std::filesystem::exists(folder + "/no"));
}

// What an interrupted write leaves behind carries mkstemp's six letters and
// digits after the target's name; nothing else may be taken for one.
TEST(AtomicFileTest, StaleTemporariesOfOurFilesAreRemovedAndNothingElse) {
  const std::string folder = test_env::makeTempDirectory("atomic");
  // A name goes only if it is an accepted target, then ".tmp-", then exactly six letters or
  // digits. The other rows each break one part of this.
  struct entry_case_type {
    const char* name;
    bool removed;
  };
  const entry_case_type cases[] = {
      {"profiles.dat.tmp-Ab3xQ9", true},
      {"highscores.dat.tmp-000000", true},
      {"save12.dat.tmp-zzzzzz", true},
      {"profiles.dat", false},
      {"profiles.dat.tmp-Ab3xQ", false},    // five characters
      {"profiles.dat.tmp-Ab3xQ9Z", false},  // seven
      {"profiles.dat.tmp-Ab3x.9", false},   // not a letter or digit
      {"notes.txt.tmp-Ab3xQ9", false},      // not one of our files
      {".tmp-Ab3xQ9", false},
  };
  // All of these are plain files, so the name alone decides which of them go.
  for (const entry_case_type& c : cases) ASSERT_TRUE(test_env::writeFile(folder + "/" + c.name, "x"));
  // Only plain files: a folder or a link of that name is not something write() made.
  ASSERT_TRUE(std::filesystem::create_directory(folder + "/game.dat.tmp-Folder"));
  // "Folder" and "Linked" are six letters each and game.dat is an accepted target, so only their
  // kind can spare these two entries.
  const std::string outside = test_env::makeTempDirectory("outside") + "/keep.dat";
  ASSERT_TRUE(test_env::writeFile(outside, "keep"));
  ASSERT_EQ(::symlink(outside.c_str(), (folder + "/game.dat.tmp-Linked").c_str()), 0);

  // Decides by the name in front of ".tmp-" whether a temporary belongs to us. The bare
  // ".tmp-Ab3xQ9" has nothing in front and so matches no target.
  const auto ours = [](const std::string& target) {
    return target == "profiles.dat" || target == "highscores.dat" || target == "save12.dat" ||
           target == "game.dat";
  };
  // Three is the number of rows marked true; the folder and the link are not counted.
  EXPECT_EQ(AtomicFile::removeStaleTemporaries(folder, ours), 3);
  for (const entry_case_type& c : cases)
    EXPECT_EQ(std::filesystem::exists(folder + "/" + c.name), !c.removed) << c.name;
  EXPECT_TRUE(std::filesystem::is_directory(folder + "/game.dat.tmp-Folder"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder + "/game.dat.tmp-Linked"));
  EXPECT_EQ(test_env::readFile(outside), "keep");
  // A folder that does not exist gives 0 removed files, not an error.
  EXPECT_EQ(AtomicFile::removeStaleTemporaries(folder + "/missing", ours), 0);
}

}  // namespace
