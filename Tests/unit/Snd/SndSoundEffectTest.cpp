/*
 * Exercises sound effects on a live mixer, checking each effect's own view of its state against
 * the channel it was given. Effects of one file share a counted sample, and started effects sit in
 * a queue: a finished one leaves it at refresh(), while stop() and release() take an effect out
 * directly. Both catalogs exist only while something is in them, and the base fixture's TearDown
 * expects them gone, so a test has to release what it creates or obtain it through make().
 */
#include "SndListener.h"
#include "SoundTestSupport.h"

namespace {

using sound_test::audioPath;
using sound_test::waitFor;
using sound_test::writeTone;

class SndSoundEffectTest : public sound_test::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    writeTone("short.ogg", 0.1);
    writeTone("long.ogg", 3.0);
    // A separate file gives a separate sample, which lets sounding() tell the two long tones apart
    // on the mixer.
    writeTone("other.ogg", 3.0, 660);
  }
  void TearDown() override {
    // The loop takes references because release() sets the caller's pointer to null. It has to run
    // before the base TearDown, which fails the test if an effect or sample is still alive.
    for (SndSoundEffect*& effect : _effects) SndSoundEffect::release(effect);
    SoundTest::TearDown();
  }
  // Effects made here are released after the test.
  SndSoundEffect* make(const std::string& name) {
    SndSoundEffect* effect = SndSoundEffect::instance(name);
    // A null from a failed load is stored as well, which is harmless because release() accepts
    // null.
    _effects.push_back(effect);
    return effect;
  }
  std::vector<SndSoundEffect*> _effects;
};

TEST_F(SndSoundEffectTest, TwoEffectsOfOneFileShareOneSampleAndFreeItWithTheCatalogs) {
  SndSoundEffect* first = SndSoundEffect::instance("long.ogg");
  SndSoundEffect* second = SndSoundEffect::instance("long.ogg");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_NE(first->getID(), second->getID());
  // Each effect is an object of its own with its own ID, but the sample belongs to the file: two
  // effects give one sample entry with a count of 2 and two effect entries.
  EXPECT_EQ(first->getSound(), second->getSound());
  EXPECT_EQ(first->getSound()->getReferenceCount(), 2);
  EXPECT_EQ(first->getFilename(), audioPath("long.ogg"));
  ASSERT_NE(SndSound::getCatalog(), nullptr);
  EXPECT_EQ(SndSound::getCatalog()->size(), 1u);
  EXPECT_EQ(SndSoundEffect::getCatalog()->size(), 2u);

  first->play();
  // The effect is released while it sounds. The queue holds plain pointers, so an entry left
  // behind would point at a deleted effect.
  SndSoundEffect::release(first);
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(second->getSound()->getReferenceCount(), 1);
  ASSERT_NE(SndSoundEffect::getSoundQueue(), nullptr);
  EXPECT_TRUE(SndSoundEffect::getSoundQueue()->empty()) << "a released effect stays queued";

  SndSoundEffect::release(second);
  EXPECT_EQ(second, nullptr);
  // The last release removes the catalogs and the queue altogether, so callers get null here and
  // not an empty container.
  EXPECT_EQ(SndSound::getCatalog(), nullptr);
  EXPECT_EQ(SndSoundEffect::getCatalog(), nullptr);
  EXPECT_EQ(SndSoundEffect::getSoundQueue(), nullptr);
}

TEST_F(SndSoundEffectTest, EmptyNameGivesNullWithoutCreatingCatalogs) {
  EXPECT_EQ(SndSoundEffect::instance(""), nullptr);
  EXPECT_EQ(SndSound::instance(""), nullptr);
  EXPECT_EQ(SndSoundEffect::getCatalog(), nullptr);
  EXPECT_EQ(SndSound::getCatalog(), nullptr);
  SndSoundEffect* none = nullptr;
  SndSoundEffect::release(none);
  EXPECT_EQ(none, nullptr);
}

TEST_F(SndSoundEffectTest, VolumeKeepsWithinZeroTo128AndReachesThePlayingChannel) {
  SndSoundEffect* effect = make("long.ogg");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->getVolume(), 128);
  effect->play();
  ASSERT_TRUE(effect->isPlaying());
  // The order of the rows matters, because a refused request keeps the last accepted value: 129
  // and -1 leave the 64 of the first row, and 1000 leaves the 0 of the row before it.
  const struct {
    int requested;
    int expected;
  } cases[] = {{64, 64}, {129, 64}, {-1, 64}, {128, 128}, {0, 0}, {1000, 0}};
  for (const auto& c : cases) {
    effect->setVolume(c.requested);
    EXPECT_EQ(effect->getVolume(), c.expected) << "after setVolume(" << c.requested << ")";
    EXPECT_EQ(Mix_Volume(effect->getChannel(), -1), c.expected) << "after setVolume(" << c.requested << ")";
  }
}

TEST_F(SndSoundEffectTest, SoundVolumeReachesEveryEffect) {
  SndSoundEffect* first = make("long.ogg");
  SndSoundEffect* second = make("other.ogg");
  SndSoundEffect::setSoundVolume(40);
  EXPECT_EQ(first->getVolume(), 40);
  EXPECT_EQ(second->getVolume(), 40);
  // 200 is above 128, so it is refused for every effect and the earlier 40 stays.
  SndSoundEffect::setSoundVolume(200);
  EXPECT_EQ(first->getVolume(), 40);
  EXPECT_EQ(second->getVolume(), 40);
}

TEST_F(SndSoundEffectTest, SoundSwitchOffRefusesPlayButLetsPlayingSoundsFinish) {
  SndSoundEffect* before = make("long.ogg");
  SndSoundEffect* after = make("other.ogg");
  before->play();
  SndSoundEffect::setSoundOn(false);
  EXPECT_FALSE(SndSoundEffect::isSoundOn());
  // A refused play() takes neither a channel nor a queue entry, so the queue below still counts
  // just the effect started before the switch.
  after->play();
  EXPECT_FALSE(after->isPlaying());
  EXPECT_EQ(after->getChannel(), -1);
  EXPECT_FALSE(sound_test::sounding("other.ogg"));
  EXPECT_TRUE(before->isPlaying());
  EXPECT_TRUE(sound_test::sounding("long.ogg"));
  EXPECT_EQ(SndSoundEffect::getSoundQueue()->size(), 1u);
}

TEST_F(SndSoundEffectTest, FinishedOneShotReportsPlayingUntilTheNextRefresh) {
  SndSoundEffect* effect = make("short.ogg");
  effect->play();
  const int channel = effect->getChannel();
  ASSERT_NE(channel, -1);
  // The wait asks the mixer and not the effect, whose isPlaying() stays true until refresh() and
  // would run into the timeout.
  ASSERT_TRUE(waitFor([&] { return Mix_Playing(channel) == 0; }));
  EXPECT_TRUE(effect->isPlaying());
  SndSoundEffect::refresh();
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_EQ(effect->getChannel(), -1);
  EXPECT_TRUE(SndSoundEffect::getSoundQueue()->empty());
}

TEST_F(SndSoundEffectTest, RefreshKeepsSoundsThatStillPlay) {
  SndSoundEffect* looping = make("short.ogg");
  looping->setLooping(true);
  looping->play();
  SndSoundEffect* long_one = make("long.ogg");
  long_one->play();
  SDL_Delay(300);  // longer than one pass of the short sample
  // One effect still sounds because it loops and the other because its 3 s outlast the delay, so
  // refresh() may drop neither.
  SndSoundEffect::refresh();
  EXPECT_TRUE(looping->isPlaying());
  EXPECT_TRUE(long_one->isPlaying());
  EXPECT_EQ(SndSoundEffect::getSoundQueue()->size(), 2u);
}

TEST_F(SndSoundEffectTest, StopWithFadeReportsStoppedAtOnceWhileTheChannelFades) {
  SndSoundEffect* effect = make("long.ogg");
  effect->play();
  // The number has to be read before stop(), which sets the effect's channel to -1 at once
  // although the mixer goes on fading there.
  const int channel = effect->getChannel();
  effect->stop(500);
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_EQ(effect->getChannel(), -1);
  EXPECT_TRUE(SndSoundEffect::getSoundQueue()->empty());
  EXPECT_EQ(Mix_FadingChannel(channel), MIX_FADING_OUT);
  EXPECT_TRUE(Mix_Playing(channel));
  EXPECT_TRUE(waitFor([&] { return Mix_Playing(channel) == 0; }, 3000)) << "the fade never ended";
}

TEST_F(SndSoundEffectTest, StopWithoutFadeHaltsTheChannel) {
  SndSoundEffect* effect = make("long.ogg");
  effect->play();
  const int channel = effect->getChannel();
  effect->stop(0);
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_FALSE(Mix_Playing(channel));
}

// A finished one-shot keeps its channel number until the next refresh; by
// then another effect may have been given that channel.
TEST_F(SndSoundEffectTest, FinishedEffectLeavesAnotherEffectOnItsOldChannelAlone) {
  SndSoundEffect* finished = make("short.ogg");
  finished->play();
  const int channel = finished->getChannel();
  ASSERT_TRUE(waitFor([&] { return Mix_Playing(channel) == 0; }));
  SndSoundEffect* successor = make("long.ogg");
  // The volume of 90 marks the successor's channel: had the finished effect's setVolume(10)
  // reached it, the mixer would report 10.
  successor->setVolume(90);
  successor->play();
  // This is the precondition for the rest: on different channels the checks below would pass
  // without testing anything.
  ASSERT_EQ(successor->getChannel(), channel) << "the mixer picks the lowest free channel";

  finished->setVolume(10);
  EXPECT_EQ(Mix_Volume(channel, -1), 90);
  finished->pause();
  EXPECT_FALSE(Mix_Paused(channel));
  finished->stop(0);
  EXPECT_TRUE(Mix_Playing(channel));
  EXPECT_TRUE(successor->isPlaying());

  finished->play();  // restarting must not take over the successor's channel
  EXPECT_NE(finished->getChannel(), channel);
  EXPECT_TRUE(sound_test::sounding("long.ogg"));
}

TEST_F(SndSoundEffectTest, PauseAndResumeTouchOnlyTheEffectsOwnChannel) {
  SndSoundEffect* idle = make("short.ogg");
  SndSoundEffect* playing = make("long.ogg");
  playing->play();
  const int channel = playing->getChannel();
  // An effect that never played has channel -1, which Mix_Pause takes to mean all channels.
  // pause() must therefore do nothing for it.
  idle->pause();
  EXPECT_FALSE(Mix_Paused(channel)) << "an idle effect paused every channel";
  playing->pause();
  EXPECT_TRUE(Mix_Paused(channel));
  SndSoundEffect::refresh();
  EXPECT_TRUE(playing->isPlaying()) << "a paused effect counts as playing";
  playing->resume();
  EXPECT_FALSE(Mix_Paused(channel));
}

TEST_F(SndSoundEffectTest, EffectPlayedTwiceAndReleasedLeavesNoQueueEntry) {
  SndSoundEffect* keeper = make("other.ogg");
  keeper->play();
  SndSoundEffect* twice = SndSoundEffect::instance("long.ogg");
  twice->play();
  // Each play() adds an entry even for the same effect, so one from the keeper and two from here
  // make 3. Releasing the effect has to remove both of its entries, not just the first one found.
  twice->play();
  EXPECT_EQ(SndSoundEffect::getSoundQueue()->size(), 3u);
  SndSoundEffect::release(twice);
  EXPECT_EQ(SndSoundEffect::getSoundQueue()->size(), 1u);
  EXPECT_EQ(SndSoundEffect::getSoundQueue()->front(), keeper);
  // refresh() goes through the queue, so it would meet a deleted effect if an entry had stayed
  // behind.
  SndSoundEffect::refresh();
  EXPECT_TRUE(keeper->isPlaying());
}

TEST_F(SndSoundEffectTest, DistanceFadeRunsFromFullAtMinimumToOnePercentAtMaximum) {
  SndManager::getListener()->setLocation(ShpCoord(100.0, 100.0, 0.0));
  // With d as the larger of the x and y offsets from the listener, the expected values follow 1 -
  // (d - min) / (max - min), kept between 0.01 and 1. For the last row d is 700 - 100 = 600,
  // giving 1 - (600 - 200) / (1000 - 200) = 0.5. The listener stands away from the origin, so
  // using the effect's bare coordinates would give other results.
  const struct {
    double min_distance, max_distance;
    ShpCoord location;
    double fade;
  } cases[] = {
      {0.0, 1000.0, ShpCoord(1100.0, 100.0), 0.01},       // exactly the maximum
      {0.0, 1000.0, ShpCoord(100.0, -900.0), 0.01},       // below the listener
      {0.0, 1000.0, ShpCoord(5000.0, 100.0), 0.01},       // beyond the maximum
      {0.0, 1000.0, ShpCoord(100.0, 100.0), 1.0},         // at the listener
      {0.0, 1000.0, ShpCoord(600.0, 100.0), 0.5},         // halfway
      {0.0, 1000.0, ShpCoord(-400.0, 300.0), 0.5},        // the larger of x and y counts
      {0.0, 1000.0, ShpCoord(100.0, 100.0, 900.0), 1.0},  // depth is ignored
      {200.0, 1000.0, ShpCoord(300.0, 100.0), 1.0},       // exactly the minimum
      {200.0, 1000.0, ShpCoord(150.0, 200.0), 1.0},       // inside the minimum
      {200.0, 1000.0, ShpCoord(700.0, 100.0), 0.5},       // halfway between
  };
  SndSoundEffect* effect = make("long.ogg");
  for (const auto& c : cases) {
    SndSoundEffect::setMinDistance(c.min_distance);
    SndSoundEffect::setMaxDistance(c.max_distance);
    effect->setLocation(c.location);
    EXPECT_TRUE(effect->hasLocation());
    EXPECT_DOUBLE_EQ(effect->getDistanceFade(), c.fade)
        << "at (" << c.location.getX() << ", " << c.location.getY() << ") with range " << c.min_distance
        << " to " << c.max_distance;
  }
  // The base TearDown resets the two distances but not the listener, and the next test's numbers
  // count from the default location.
  SndManager::getListener()->setLocation(ShpCoord());
}

TEST_F(SndSoundEffectTest, DistanceFadeScalesThePlayingChannelsVolume) {
  SndSoundEffect* effect = make("long.ogg");
  effect->setVolume(100);
  effect->setLocation(ShpCoord(500.0, 0.0));
  effect->play();
  // 100 x 0.5 gives 50. Moving the effect to the maximum distance then gives 100 x 0.01 = 1 on the
  // same channel, without another play().
  EXPECT_EQ(Mix_Volume(effect->getChannel(), -1), 50);
  effect->setLocation(ShpCoord(1000.0, 0.0));
  EXPECT_EQ(Mix_Volume(effect->getChannel(), -1), 1);
  effect->setVolume(60);
  EXPECT_EQ(Mix_Volume(effect->getChannel(), -1), 0) << "60 x 0.01 truncates to 0";
}

}  // namespace
