#include <SDL_mixer.h>

#include <cstring>

#include "SndPreloader.h"
#include "SoundTestSupport.h"

namespace {

using sound_test::audioPath;

class SndPreloadTest : public sound_test::SoundTest {
 protected:
  void TearDown() override {
    SndPreloader::finish();
    SoundTest::TearDown();
  }
};

size_t count(const std::string& text, const std::string& part) {
  size_t found = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
  return found;
}

// A sample decoded by a worker is the same sample the main thread decodes,
// and an effect made from it plays at once the first time it is asked to.
TEST_F(SndPreloadTest, PreloadedSoundIsTheSameSampleAndPlaysAtOnce) {
  sound_test::writeTone("late.ogg", 0.3);
  sound_test::writeTone("plain.ogg", 0.3);
  SndSoundEffect::preload({"late.ogg"});
  SndSoundEffect* late = SndSoundEffect::instance("late.ogg");
  SndSound* plain = SndSound::instance(audioPath("plain.ogg"));
  ASSERT_NE(late, nullptr);
  ASSERT_NE(plain, nullptr);
  late->play();
  EXPECT_TRUE(late->isPlaying()) << "the first play of a preloaded line sounds at once";
  ASSERT_NE(late->getChannel(), -1);
  EXPECT_EQ(Mix_Playing(late->getChannel()), 1);

  SndSound* shared = SndSound::instance(audioPath("late.ogg"));
  ASSERT_NE(shared, nullptr);
  EXPECT_FALSE(shared->isPending());
  Mix_Chunk* decoded = shared->getSound();
  ASSERT_NE(decoded, nullptr);
  ASSERT_EQ(decoded->alen, plain->getSound()->alen);
  EXPECT_EQ(std::memcmp(decoded->abuf, plain->getSound()->abuf, decoded->alen), 0);
  SndSound::release(shared);
  SndSound::release(plain);
  SndSoundEffect::release(late);
}

// Files a worker cannot decode fail as they would without preloading:
// instance gives null and the usual lines are logged.
TEST_F(SndPreloadTest, PreloadedFilesThatCannotLoadAreRefusedAsBefore) {
  test_env::writeFile(audioPath("noise.ogg"), std::string(4096, 'x'));
  const struct {
    const char* name;
    bool refused_by_instance;
  } cases[] = {{"missing.ogg", true}, {"noise.ogg", false}};
  SndSoundEffect::preload({"missing.ogg", "noise.ogg"});
  for (const auto& c : cases) {
    SndSoundEffect* effect = SndSoundEffect::instance(c.name);
    if (c.refused_by_instance) {
      EXPECT_EQ(effect, nullptr) << c.name;
    } else if (effect != nullptr) {
      // A damaged file's failure shows when it is first needed: silence.
      effect->play();
      EXPECT_FALSE(effect->isPlaying()) << c.name;
      SndSoundEffect::release(effect);
    }
    EXPECT_NE(sound_test::readLog().find("ERROR! Failed to load " + audioPath(c.name)), std::string::npos)
        << c.name;
  }
}

// Shutting down while workers still decode waits for them and frees what
// nobody took; a sample made afterwards is decoded the plain way.
TEST_F(SndPreloadTest, FinishWaitsForWorkersAndLaterLoadsStillWork) {
  std::vector<std::string> names;
  for (int i = 0; i < 12; ++i) {
    names.push_back("many" + std::to_string(i) + ".ogg");
    sound_test::writeTone(names.back(), 0.5);
  }
  SndSoundEffect::preload(names);
  SndPreloader::finish();
  EXPECT_FALSE(SndPreloader::isQueued(audioPath(names[0])));
  SndSoundEffect* effect = SndSoundEffect::instance(names[3]);
  ASSERT_NE(effect, nullptr);
  effect->play();
  EXPECT_TRUE(effect->isPlaying());
  SndSoundEffect::release(effect);
}

class SndNoDeviceTest : public sound_test::SoundTest {
 protected:
  void TearDown() override {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
    ASSERT_EQ(sound_test::audio().manager().initialize(sound_test::CHANNELS), 0);
    SoundTest::TearDown();
  }
};

// Without a device nothing is decoded and the log says so once, not once
// per file.
TEST_F(SndNoDeviceTest, NothingLoadsAndOneLineIsLogged) {
  const char* names[] = {"a.ogg", "b.ogg", "c.ogg", "missing.ogg"};
  for (const char* name : names) {
    if (std::string(name) != "missing.ogg") sound_test::writeTone(name, 0.2);
  }
  sound_test::audio().manager().shutdown();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SDL_InitSubSystem(SDL_INIT_AUDIO);
  ASSERT_EQ(sound_test::audio().manager().initialize(sound_test::CHANNELS), -1);
  const size_t mark = sound_test::readLog().size();

  SndSoundEffect::preload({"a.ogg", "b.ogg"});
  for (const char* name : names) {
    EXPECT_EQ(SndSoundEffect::instance(name), nullptr) << name;
    EXPECT_EQ(SndSound::instance(audioPath(name)), nullptr) << name;
  }
  EXPECT_FALSE(SndPreloader::isQueued(audioPath("a.ogg")));
  const std::string log = sound_test::readLog().substr(mark);
  EXPECT_EQ(count(log, "\n"), 1u) << log;
  EXPECT_EQ(count(log, "No audio device: sounds are not loaded"), 1u) << log;
}

}  // namespace
