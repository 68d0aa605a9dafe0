/*
 * Checks SndManager with an open audio device and with none. On the normal path, switches and
 * volumes set on the manager must reach the sound effects and the music; without a device, the
 * same calls must do nothing harmful. Losing the device changes the SDL audio driver for the whole
 * process, so the fixture's TearDown sets up the dummy driver and the manager again after each
 * test.
 */
#include "SndListener.h"
#include "SoundTestSupport.h"

namespace {

class SndManagerTest : public sound_test::SoundTest {
 protected:
  // Closes the device and makes every later open fail, as on a machine
  // without sound; the device is back after the test.
  void loseTheDevice() {
    sound_test::audio().manager().shutdown();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL reads this variable when the audio subsystem starts, so it is set between the quit and
    // the new start. That start is meant to fail, hence its result is not checked.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SDL_InitSubSystem(SDL_INIT_AUDIO);
  }
  // The device is opened again before the base class cleans up, so that its TearDown finds the
  // usual state.
  void TearDown() override {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
    ASSERT_EQ(sound_test::audio().manager().initialize(sound_test::CHANNELS), 0);
    SoundTest::TearDown();
  }
};

TEST_F(SndManagerTest, OpenDeviceHasItsChannelsAndTheDefaultListener) {
  EXPECT_TRUE(SndManager::isInitialized());
  // An argument of -1 only asks for the number of channels and changes nothing.
  EXPECT_EQ(Mix_AllocateChannels(-1), sound_test::CHANNELS);
  ShpCoord forward, up;
  SndManager::getListener()->getOrientation(forward, up);
  EXPECT_EQ(SndManager::getListener()->getLocation(), ShpCoord(0.0, 0.0, 0.0));
  EXPECT_EQ(forward, ShpCoord(0.0, 0.0, -1.0));
  EXPECT_EQ(up, ShpCoord(0.0, 1.0, 0.0));
  EXPECT_NE(sound_test::readLog().find("SDL_mixer audio device opened"), std::string::npos);
}

TEST_F(SndManagerTest, SwitchesAndVolumesReachEffectsAndMusic) {
  sound_test::writeTone("tone.ogg", 0.2);
  // The effect exists before the volume is set, so the check of 77 shows that the change reaches
  // effects already loaded.
  SndSoundEffect* effect = SndSoundEffect::instance("tone.ogg");
  SndManager& manager = sound_test::audio().manager();
  manager.setSoundVolume(77);
  manager.setMusicVolume(55);
  manager.setSoundOn(false);
  manager.setMusicOn(false);
  EXPECT_EQ(effect->getVolume(), 77);
  EXPECT_EQ(SndMusic::getVolume(), 55);
  EXPECT_FALSE(SndSoundEffect::isSoundOn());
  EXPECT_FALSE(SndMusic::isMusicOn());
  SndSoundEffect::release(effect);
}

TEST_F(SndManagerTest, WithoutADeviceEverythingStaysSilentAndNothingFails) {
  sound_test::writeTone("tone.ogg", 0.2);
  loseTheDevice();
  EXPECT_FALSE(SndManager::isInitialized()) << "a closed device still counts as open";
  EXPECT_EQ(sound_test::audio().manager().initialize(sound_test::CHANNELS), -1);
  EXPECT_FALSE(SndManager::isInitialized());
  const std::string log = sound_test::readLog();
  EXPECT_NE(log.find("Failed to initialize SDL_mixer library at CD quality (44.1 KHz)"), std::string::npos);
  EXPECT_NE(log.find("Trying the more standard 22050 Hz instead..."), std::string::npos);
  // The line break at the end tells this final message apart from the first one, which goes on
  // with "at CD quality".
  EXPECT_NE(log.find("Failed to initialize SDL_mixer library\n"), std::string::npos);

  EXPECT_EQ(SndSoundEffect::instance("tone.ogg"), nullptr);
  SndMusic music("tone.ogg");
  EXPECT_EQ(music.read(), 0) << "no device is not a failure of the file";
  EXPECT_EQ(music.getMusic(), nullptr);
  // No music was loaded, so these calls run with a null music pointer and must simply return.
  music.play();
  music.pause();
  music.resume();
  music.stop(100);
  EXPECT_FALSE(music.isPlaying());
  // The volume is remembered even though there is no device to apply it to.
  SndMusic::setVolume(10);
  EXPECT_EQ(SndMusic::getVolume(), 10);
  SndSoundEffect::refresh();
}

}  // namespace
