/*
 * Plays short generated tracks through SndMusic on the dummy audio device and checks both its own
 * answers and the state of SDL_mixer. The mixer has a single music stream, so tracks compete for
 * it. The volume and the music switch are static and shared by all tracks; the base fixture sets
 * them back after each test.
 */
#include <chrono>

#include "SoundTestSupport.h"

namespace {

using sound_test::waitFor;

class SndMusicTest : public sound_test::SoundTest {
 protected:
  void SetUp() override {
    // Must come first: it makes the fresh resource folder that the tones are written into.
    SoundTest::SetUp();
    // Four seconds outlast the waits in these tests, while the 0.3 seconds of the other track run
    // out during them.
    sound_test::writeTone("long.ogg", 4.0);
    sound_test::writeTone("short.ogg", 0.3, 660);
  }
};

TEST_F(SndMusicTest, PlayNeverInterruptsPlayingMusicButStartsAfterStop) {
  SndMusic long_track("long.ogg");
  SndMusic short_track("short.ogg");
  ASSERT_NE(long_track.getMusic(), nullptr);
  long_track.play();
  ASSERT_TRUE(long_track.isPlaying());
  short_track.play();
  long_track.play();
  // Had either call taken over the stream, the music would be over by now.
  SDL_Delay(700);
  EXPECT_TRUE(long_track.isPlaying());

  // Without a fade the stream ends at once, which leaves it free for the other track.
  long_track.stop(0);
  EXPECT_FALSE(long_track.isPlaying());
  short_track.play();
  EXPECT_TRUE(short_track.isPlaying());
  EXPECT_TRUE(waitFor([&] { return !short_track.isPlaying(); })) << "a track that does not loop played on";
}

TEST_F(SndMusicTest, LoopingTrackPlaysOnPastItsEnd) {
  SndMusic track("short.ogg");
  track.setLooping(true);
  track.play();
  // More than twice the track's 0.3 seconds, so without looping it would be over.
  SDL_Delay(800);
  EXPECT_TRUE(track.isPlaying());
}

TEST_F(SndMusicTest, VolumeKeepsWithinZeroTo128AndSilencesWithoutStopping) {
  SndMusic track("long.ogg");
  track.play();
  SndMusic::setVolume(200);
  EXPECT_EQ(SndMusic::getVolume(), 128);
  // A negative volume is ignored, not raised to 0, so the 128 stays. Too high a value is cut to
  // 128 instead.
  SndMusic::setVolume(-5);
  EXPECT_EQ(SndMusic::getVolume(), 128);
  SndMusic::setVolume(0);
  EXPECT_EQ(SndMusic::getVolume(), 0);
  // An argument of -1 only asks for the mixer's volume and does not change it.
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  EXPECT_TRUE(track.isPlaying());
}

TEST_F(SndMusicTest, SwitchOffRefusesPlayAndHidesMusicLeftPlaying) {
  SndMusic track("long.ogg");
  track.play();
  SndMusic::setMusicOn(false);
  EXPECT_FALSE(SndMusic::isMusicOn());
  EXPECT_FALSE(track.isPlaying());
  EXPECT_TRUE(Mix_PlayingMusic()) << "switching off alone does not stop the stream";
  SndMusic::setVolume(30);
  EXPECT_EQ(SndMusic::getVolume(), 30);
  EXPECT_EQ(Mix_VolumeMusic(-1), 128) << "the switch is off, so the stream keeps its volume";

  // Stops the stream directly, so music heard after the next play() could only come from that
  // call.
  Mix_HaltMusic();
  track.play();
  EXPECT_FALSE(Mix_PlayingMusic());

  SndMusic::setMusicOn(true);
  track.play();
  EXPECT_TRUE(track.isPlaying());
  EXPECT_EQ(Mix_VolumeMusic(-1), 30) << "the volume chosen while off applies when music starts";
}

TEST_F(SndMusicTest, FadingMusicStillPlaysAndFreeingItDoesNotWaitForTheFade) {
  auto* track = new SndMusic("long.ogg");
  track->play();
  track->stop(3000);
  EXPECT_TRUE(track->isPlaying());
  EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);
  // With the switch off isPlaying() gives false, yet the fading stream is still there and deleting
  // the track has to end it.
  SndMusic::setMusicOn(false);
  const auto start = std::chrono::steady_clock::now();
  delete track;
  // Mix_FreeMusic waits for a fade-out to finish, which would take most of the 3 seconds here, so
  // the stream must be halted before it is freed.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(SndMusicTest, UnloadableMusicStaysSilent) {
  test_env::writeFile(sound_test::audioPath("garbage.ogg"), std::string(2048, 'g'));
  std::filesystem::create_directories(sound_test::audioPath("folder.ogg"));
  // The mixer picks its reader by the name and would stream this WAV file;
  // only Ogg files are ours, whatever they are called.
  test_env::writeFile(sound_test::audioPath("wave.wav"), sound_test::waveFile(44100));
  for (const char* name : {"missing.ogg", "garbage.ogg", "folder.ogg", "wave.wav"}) {
    SndMusic track(name);
    EXPECT_EQ(track.read(), -1) << name;
    EXPECT_EQ(track.getMusic(), nullptr) << name;
    // With no music loaded these three calls must do nothing.
    track.play();
    track.pause();
    track.resume();
    EXPECT_FALSE(track.isPlaying()) << name;
    EXPECT_NE(sound_test::readLog().find("ERROR! Failed to load music file!"), std::string::npos);
  }
}

TEST_F(SndMusicTest, PauseAndResumeTheStream) {
  SndMusic track("long.ogg");
  track.play();
  track.pause();
  EXPECT_TRUE(Mix_PausedMusic());
  EXPECT_TRUE(track.isPlaying()) << "paused music is still the current music";
  track.resume();
  EXPECT_FALSE(Mix_PausedMusic());
}

}  // namespace
