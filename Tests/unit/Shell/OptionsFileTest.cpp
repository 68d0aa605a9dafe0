/*
 * Pins down the byte layout of the options file and how Options copes with missing, short or
 * damaged content. A stored file is leading filler, four flag bytes in the order full screen,
 * music, sound, voices, then three volumes as a length byte followed by decimal digits, then
 * trailing filler. Some tests go through write and read on disk, others call encode and decode on
 * strings directly. The fixture removes the options file before each of its tests, so a fresh
 * Options starts from its defaults.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "DamagedBytes.h"
#include "Options.h"
#include "SysSystem.h"
#include "TestEnv.h"

namespace {

class OptionsFileTest : public ::testing::Test {
 protected:
  // The application directory name has to be set before the first getPath, so that the path
  // belongs to this test. Writing and then removing the file leaves no options from an earlier
  // test.
  void SetUp() override {
    SysSystem::instance()->setApplicationDirectoryName("TrendoraOptionsTest");
    test_env::writeFile(Options::getPath(), "");
    std::remove(Options::getPath().c_str());
  }

  // What follows the leading filler, up to the trailing filler.
  static std::string settingsOf(const std::string& bytes) {
    // The bytes must be at least as long as both fillers together: substr throws if the start lies
    // past the end, and a smaller total would wrap the unsigned count. With default settings 16
    // bytes remain.
    return bytes.substr(Options::LEADING_FILLER,
                        bytes.size() - Options::LEADING_FILLER - Options::TRAILING_FILLER);
  }

  static void expectDefaults(const Options& options) {
    EXPECT_TRUE(options.isFullscreen());
    EXPECT_TRUE(options.isMusicOn());
    EXPECT_TRUE(options.isSoundOn());
    EXPECT_TRUE(options.isVoicesOn());
    EXPECT_EQ(options.getMusicVolume(), 128);
    EXPECT_EQ(options.getSoundVolume(), 128);
    EXPECT_EQ(options.getVoiceVolume(), 128);
  }
};

TEST_F(OptionsFileTest, FirstStartWithoutFileKeepsDefaultsAndReportsFailure) {
  Options options;
  EXPECT_EQ(options.read(), -1);
  expectDefaults(options);
}

TEST_F(OptionsFileTest, DefaultSettingsAreStoredAsFourOnesAndThreeTimes128) {
  Options options;
  ASSERT_EQ(options.write(true), 0);
  const std::string bytes = test_env::readFile(Options::getPath());
  // Four flag bytes plus three volumes of one length byte and three digits each, as in "128", make
  // 16 bytes between the fillers.
  ASSERT_EQ(bytes.size(),
            static_cast<size_t>(Options::LEADING_FILLER + 4 + 3 * 4 + Options::TRAILING_FILLER));
  // The literal is split after each length byte because a hex escape takes in all hex digits that
  // follow; "\x03128" would be read as one oversized escape.
  EXPECT_EQ(settingsOf(bytes), std::string("\x01\x01\x01\x01\x03"
                                           "128\x03"
                                           "128\x03"
                                           "128"));
}

TEST_F(OptionsFileTest, FlagsGoFullScreenMusicSoundVoicesAndVolumesMusicSoundVoice) {
  Options options;
  options.setFullscreen(false);
  options.setMusicOn(true);
  options.setSoundOn(false);
  options.setVoicesOn(true);
  options.setMusicVolume(7);
  options.setSoundVolume(64);
  options.setVoiceVolume(0);
  // The length 11 is 4 flags + 2 for "7" + 3 for "64" + 2 for "0", each volume counted with its
  // length byte. It must be given because the first flag is a zero byte, which would otherwise end
  // the string at once.
  EXPECT_EQ(settingsOf(options.encode()), std::string("\x00\x01\x00\x01\x01"
                                                      "7\x02"
                                                      "64\x01"
                                                      "0",
                                                      11));
}

TEST_F(OptionsFileTest, RoundTripIncludingAVolumeOfZero) {
  Options written;
  written.setMusicOn(false);
  written.setVoicesOn(false);
  written.setMusicVolume(0);
  written.setSoundVolume(1);
  written.setVoiceVolume(99);
  ASSERT_EQ(written.write(true), 0);
  Options read;
  ASSERT_EQ(read.read(), 0);
  EXPECT_TRUE(read.isFullscreen());
  EXPECT_FALSE(read.isMusicOn());
  EXPECT_TRUE(read.isSoundOn());
  EXPECT_FALSE(read.isVoicesOn());
  EXPECT_EQ(read.getMusicVolume(), 0);
  EXPECT_EQ(read.getSoundVolume(), 1);
  EXPECT_EQ(read.getVoiceVolume(), 99);
}

TEST_F(OptionsFileTest, TwoWritesOfTheSameSettingsDifferOnlyInFiller) {
  // Different seeds give encode different filler, while the settings cut out between the fillers
  // must match byte for byte.
  std::srand(1);
  const std::string first = Options().encode();
  std::srand(2);
  const std::string second = Options().encode();
  ASSERT_EQ(first.size(), second.size());
  EXPECT_NE(first, second);
  EXPECT_EQ(settingsOf(first), settingsOf(second));
  // The loop variable is unsigned on purpose: as a signed char, a byte of 255 would be -1 and pass
  // the comparison.
  for (unsigned char c : first.substr(0, Options::LEADING_FILLER)) EXPECT_LT(c, 255);
}

TEST_F(OptionsFileTest, ShortFilesKeepTheDefaultsForWhatIsMissing) {
  const std::string filler(Options::LEADING_FILLER, '\x07');
  struct short_case_type {
    const char* what;
    // These bytes follow the leading filler. "Length without digits" announces three digits but
    // holds only "12", so the music volume stays 128; "music volume only" is complete with "50",
    // so 50 is taken although the file ends there.
    std::string settings;
    bool fullscreen;
    bool music;
    int music_volume;
    int sound_volume;
  };
  const short_case_type cases[] = {
      {"empty file", "", true, true, 128, 128},
      {"filler only", "", true, true, 128, 128},
      {"one flag", std::string("\x00", 1), false, true, 128, 128},
      {"flags, no volumes", std::string("\x00\x00\x01\x01", 4), false, false, 128, 128},
      {"length without digits",
       std::string("\x01\x01\x01\x01\x03"
                   "12",
                   7),
       true, true, 128, 128},
      {"music volume only",
       std::string("\x01\x01\x01\x01\x02"
                   "50",
                   7),
       true, true, 50, 128},
  };
  for (const short_case_type& c : cases) {
    SCOPED_TRACE(c.what);
    // Two cases have empty settings, so the label decides which of them goes without filler.
    const std::string bytes = std::string(c.what) == "empty file" ? "" : filler + c.settings;
    Options options;
    // A false result does not mean that nothing was applied: the values read before the end are
    // kept, as the checks below show.
    EXPECT_FALSE(options.decode(bytes));
    EXPECT_EQ(options.isFullscreen(), c.fullscreen);
    EXPECT_EQ(options.isMusicOn(), c.music);
    EXPECT_EQ(options.getMusicVolume(), c.music_volume);
    EXPECT_EQ(options.getSoundVolume(), c.sound_volume);
    EXPECT_EQ(options.getVoiceVolume(), 128);
  }
}

TEST_F(OptionsFileTest, VolumesThatAreNotVolumesAreIgnored) {
  const std::string filler(Options::LEADING_FILLER, '\x07');
  const std::string flags("\x01\x01\x01\x01", 4);
  struct damaged_case_type {
    const char* what;
    // One music volume with its length byte. "000000064" would be 64 as a number and is refused
    // for its nine digits, while a length of zero has no digits and leaves the value alone.
    std::string music_field;
  };
  const damaged_case_type cases[] = {
      {"letters", std::string("\x02"
                              "ab",
                              3)},
      {"above 128", std::string("\x03"
                                "200",
                                4)},
      {"too many digits", std::string("\x09"
                                      "000000064",
                                      10)},
      {"negative", std::string("\x02"
                               "-5",
                               3)},
      {"empty length keeps the value", std::string("\x00", 1)},
  };
  for (const damaged_case_type& c : cases) {
    SCOPED_TRACE(c.what);
    Options options;
    // The six bytes behind the damaged field are two good volumes, 40 for sound and 30 for voice.
    // They come out right only if decode moves past the refused field by its announced length.
    options.decode(filler + flags + c.music_field +
                   std::string("\x02"
                               "40\x02"
                               "30",
                               6));
    EXPECT_EQ(options.getMusicVolume(), 128);
    // Reading goes on behind the refused field.
    EXPECT_EQ(options.getSoundVolume(), 40);
    EXPECT_EQ(options.getVoiceVolume(), 30);
  }
}

TEST_F(OptionsFileTest, AFlagIsOnOnlyForTheByteOne) {
  Options options;
  // The flag bytes are 2, 1, 255 and 0, so a test for "not zero" would wrongly switch on full
  // screen and sound. The result is not checked, as the volumes are missing here.
  options.decode(std::string(Options::LEADING_FILLER, '\0') + std::string("\x02\x01\xff\x00", 4));
  EXPECT_FALSE(options.isFullscreen());
  EXPECT_TRUE(options.isMusicOn());
  EXPECT_FALSE(options.isSoundOn());
  EXPECT_FALSE(options.isVoicesOn());
}

TEST_F(OptionsFileTest, AFileThatCannotBeReplacedIsReportedAndTheSettingsStay) {
  // A folder where the file belongs cannot be replaced by a file.
  const std::string path = Options::getPath();
  // The inner folder keeps the path from being an empty directory, which would be easier to remove
  // or replace.
  ASSERT_EQ(system(("mkdir -p '" + path + "/inside'").c_str()), 0);
  Options options;
  options.setMusicVolume(77);
  EXPECT_EQ(options.write(false), -1);
  EXPECT_EQ(options.getMusicVolume(), 77);
  Options read;
  // The result does not matter here; what counts is that trying to read a folder leaves the
  // defaults in place.
  read.read();
  expectDefaults(read);
  // The folder has to go, because the std::remove in SetUp cannot delete a directory that still
  // has content.
  system(("rm -rf '" + path + "'").c_str());
}

}  // namespace

namespace {

// Random damage of every kind (cut short, bytes changed, bytes added) must
// never crash the reader or take a volume outside 0..128.
TEST(OptionsDamageTest, RandomlyDamagedFilesStayWithinTheFormat) {
  // A fixed seed makes the rand() sequence the same in each run, so a failing round can be
  // repeated.
  std::srand(7);
  Options source;
  // With the voice volume left at 128, the undamaged bytes hold both ends of the range and a value
  // between them.
  source.setMusicVolume(0);
  source.setSoundVolume(64);
  const std::string good = source.encode();
  for (int round = 0; round < 2000; ++round) {
    // A fresh object in each round keeps a value from one damaged input from carrying over into
    // the next.
    Options options;
    options.decode(test_env::damageBytes(good, round, 4));
    ASSERT_GE(options.getMusicVolume(), 0);
    ASSERT_LE(options.getMusicVolume(), 128);
    ASSERT_GE(options.getSoundVolume(), 0);
    ASSERT_LE(options.getSoundVolume(), 128);
    ASSERT_GE(options.getVoiceVolume(), 0);
    ASSERT_LE(options.getVoiceVolume(), 128);
  }
}

}  // namespace
