/*
 * Tests how sound files become shared samples: which files are refused, how references are
 * counted, and how a sample is written to and read from a text record. SndSound keeps loaded
 * samples in a catalog by path, and the catalog is null when none is loaded. Because of that, a
 * null catalog shows that a refusal left nothing behind. Every instance a test obtains must be
 * released, or the check in the base fixture's teardown fails.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "SoundTestSupport.h"

namespace {

using sound_test::audioPath;

class SndSoundTest : public sound_test::SoundTest {};

// Each entry makes a damaged or hostile file at the given path.
struct BadFile {
  const char* what;
  // Gets the full path; "missing" leaves it without a file.
  std::function<void(const std::string&)> make;
};

TEST_F(SndSoundTest, UnloadableFilesAreRefusedWithLogLinesAndNoCatalog) {
  const BadFile cases[] = {
      {"missing", [](const std::string&) {}},
      {"empty", [](const std::string& path) { test_env::writeFile(path, ""); }},
      {"not a sound", [](const std::string& path) { test_env::writeFile(path, std::string(4096, 'x')); }},
      {"truncated header",
       [](const std::string& path) { test_env::writeFile(path, sound_test::tone(0.5).substr(0, 40)); }},
      {"a folder", [](const std::string& path) { mkdir(path.c_str(), 0700); }},
      // Opening a pipe would wait for a writer for ever.
      {"a pipe", [](const std::string& path) { mkfifo(path.c_str(), 0600); }},
      // The mixer would decode these; only Ogg files are ours.
      {"a WAV file", [](const std::string& path) { test_env::writeFile(path, sound_test::waveFile()); }},
      {"a WAV header claiming gigabytes",
       [](const std::string& path) { test_env::writeFile(path, sound_test::waveHeader(0xFFFFFFF0u)); }},
      {"Ogg magic further in",
       [](const std::string& path) { test_env::writeFile(path, "ID3" + sound_test::tone(0.2)); }},
      {"absurdly large",
       [](const std::string& path) {
         // The stream is a temporary, closed at the end of this statement, so the four bytes are
         // in the file before its length changes. With the right first bytes, only the size is
         // left as a reason to refuse it.
         std::ofstream(path) << "OggS";
         // Extends the file to one byte over the limit without writing that much data.
         truncate(path.c_str(), SndSound::MAX_FILE_SIZE + 1);
       }},
  };
  int index = 0;
  for (const BadFile& c : cases) {
    // A new name each time, so the log lines looked for below cannot be those of an earlier case.
    const std::string name = "bad" + std::to_string(index++) + ".ogg";
    c.make(audioPath(name));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(SndSoundEffect::instance(name), nullptr) << c.what;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.what;
    // A failed load must leave neither an entry nor an empty catalog.
    EXPECT_EQ(SndSound::getCatalog(), nullptr) << c.what;
    EXPECT_EQ(SndSoundEffect::getCatalog(), nullptr) << c.what;
    const std::string log = sound_test::readLog();
    EXPECT_NE(log.find("ERROR! Failed to load " + audioPath(name)), std::string::npos) << c.what;
    EXPECT_NE(log.find("Failed to read sound: " + audioPath(name)), std::string::npos) << c.what;
    EXPECT_NE(log.find("Failed to instantiate SndSound for: " + audioPath(name)), std::string::npos)
        << c.what;
  }
}

TEST_F(SndSoundTest, ReleaseCountsReferencesDown) {
  sound_test::writeTone("tone.ogg", 0.2);
  SndSound* first = SndSound::instance(audioPath("tone.ogg"));
  // The same path gives the same object again and raises its count to 2, without a second sample.
  SndSound* second = SndSound::instance(audioPath("tone.ogg"));
  ASSERT_EQ(first, second);
  EXPECT_EQ(first->getReferenceCount(), 2);
  EXPECT_NE(first->getSound(), nullptr);
  // The caller's pointer is set to null, while second still points to the live sample.
  SndSound::release(first);
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(second->getReferenceCount(), 1);
  EXPECT_NE(SndSound::getCatalog(), nullptr);
  // The last reference frees the sample, and the catalog goes with its last entry.
  SndSound::release(second);
  EXPECT_EQ(SndSound::getCatalog(), nullptr);
}

class SndSoundRecordTest : public sound_test::SoundTest {
 protected:
  // Reads a record whose opening tag "<SOUND>" the caller has already taken.
  static SndSound* readRecord(const std::string& text) {
    const std::string path = test_env::makeTempDirectory("record") + "/sound.txt";
    test_env::writeFile(path, text);
    std::ifstream in(path);
    // Reading one word takes "<SOUND>" and stops at the line end, which is where instance() takes
    // over the stream.
    std::string opening;
    in >> opening;
    return SndSound::instance(in);
  }
};

TEST_F(SndSoundRecordTest, WrittenRecordReadsBackAsTheSharedSample) {
  sound_test::writeTone("tone.ogg", 0.2);
  SndSound* sound = SndSound::instance(audioPath("tone.ogg"));
  const std::string path = test_env::makeTempDirectory("record") + "/sound.txt";
  {
    // The inner block closes the stream, so the whole record is on disk before it is compared.
    std::ofstream out(path);
    EXPECT_EQ(sound->write(out), 0);
  }
  EXPECT_EQ(test_env::readFile(path),
            "<SOUND>\n<FILENAME>\n" + audioPath("tone.ogg") + "\n</FILENAME>\n</SOUND>\n");
  // The sample is still loaded, so the record leads to the same object and adds a reference. Both
  // pointers need their own release.
  SndSound* read_back = readRecord(test_env::readFile(path));
  EXPECT_EQ(read_back, sound);
  EXPECT_EQ(sound->getReferenceCount(), 2);
  SndSound::release(read_back);
  SndSound::release(sound);
}

TEST_F(SndSoundRecordTest, DamagedOrForeignRecordsAreRefused) {
  sound_test::writeTone("tone.ogg", 0.2);
  // This file is a valid tone, so only its place outside the sound folder can get it refused.
  // Likewise "../Audio/tone.ogg" leads back to a good file and is refused for the way it is
  // written.
  const std::string outside = test_env::makeTempDirectory("outside") + "/tone.ogg";
  test_env::writeFile(outside, sound_test::tone(0.2));
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"ends early", "<SOUND>\n<FILENAME>\n" + audioPath("tone.ogg") + "\n"},
      {"wrong tag", "<SOUND>\n<NAME>\n" + audioPath("tone.ogg") + "\n</NAME>\n</SOUND>\n"},
      {"missing closing tag", "<SOUND>\n<FILENAME>\n" + audioPath("tone.ogg") + "\n</FILENAME>\n<EXTRA>\n"},
      {"outside the sound folder", "<SOUND>\n<FILENAME>\n" + outside + "\n</FILENAME>\n</SOUND>\n"},
      {"climbs out of it",
       "<SOUND>\n<FILENAME>\n" + audioPath("../Audio/tone.ogg") + "\n</FILENAME>\n</SOUND>\n"},
      {"the folder itself", "<SOUND>\n<FILENAME>\n" + audioPath("") + "\n</FILENAME>\n</SOUND>\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readRecord(c.text), nullptr) << c.what;
    // Also holds where the file name is good and the fault comes after it, as with the missing
    // closing tag: tone.ogg must not stay loaded.
    EXPECT_EQ(SndSound::getCatalog(), nullptr) << c.what;
  }
}

}  // namespace
