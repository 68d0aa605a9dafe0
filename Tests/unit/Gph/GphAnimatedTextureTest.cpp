/*
 * Checks the frame clock, frame storage and copying of GphAnimatedTexture. Time reaches the clock
 * through nextFrame(), which collects milliseconds in a tick and moves on by at most one frame per
 * call, while setCurrentFrameIndex() jumps to a frame and clears the tick. Frames sit in a map
 * keyed by index, and the current index decides which frame supplies the picture and its size. The
 * tests build their animations with framesOf(), whose empty textures are enough for all of this.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GphAnimatedTexture.h"
#include "GphTexture.h"

namespace {

// Frames without pictures: the clock does not need any.
GphAnimatedTexture framesOf(unsigned int count, unsigned int period) {
  GphAnimatedTexture animation;
  // Frames get the indices 0, 1, 2 and so on, which the tests below rely on when they fetch them
  // with at().
  for (unsigned int i = 0; i < count; ++i) animation.addFrame(new GphTexture());
  animation.setMillisecondsPerFrame(period);
  return animation;
}

// One run of the clock: the steps are passed to nextFrame() in order, and `frame` and `tick` are
// the state expected after the last of them.
struct ClockCase {
  const char* label;
  unsigned int frames;
  unsigned int start_frame;
  std::vector<unsigned int> steps;
  unsigned int frame;
  unsigned int tick;
};

// Readable (and stable) case names in test listings.
void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.label; }

class GphFrameClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(GphFrameClock, AdvancesAtMostOneFramePerCallAndKeepsTheSurplus) {
  const ClockCase& c = GetParam();
  GphAnimatedTexture animation = framesOf(c.frames, 100);
  // Must come before the steps, because choosing a frame resets the tick.
  animation.setCurrentFrameIndex(c.start_frame);
  for (unsigned int ms : c.steps) animation.nextFrame(ms);
  EXPECT_EQ(animation.getCurrentFrameIndex(), c.frame);
  EXPECT_EQ(animation.getCurrentTick(), c.tick);
}

// With a period of 100, a step of 250 moves one frame and leaves 150. A following step of 0 uses
// 100 of that and leaves 50, which is too little for a third move. A tick of 99 stays on its
// frame, while exactly 100 moves on with nothing left. Without frames the tick does not build up
// either.
INSTANTIATE_TEST_SUITE_P(Steps, GphFrameClock,
                         ::testing::Values(ClockCase{"LargeStepAdvancesOnce", 5, 0, {250}, 1, 150},
                                           ClockCase{"SurplusCatchesUpNextCall", 5, 0, {250, 0}, 2, 50},
                                           ClockCase{"SurplusUsedUp", 5, 0, {250, 0, 0}, 2, 50},
                                           ClockCase{"ShortStepsAddUp", 5, 0, {40, 40, 19}, 0, 99},
                                           ClockCase{"ExactPeriod", 5, 0, {40, 60}, 1, 0},
                                           ClockCase{"WrapsAfterTheLastFrame", 3, 2, {100}, 0, 0},
                                           ClockCase{"NoFramesStaysAtZero", 0, 0, {100, 100}, 0, 0}),
                         [](const ::testing::TestParamInfo<ClockCase>& info) {
                           // The label becomes part of the test name, so it must be unique and
                           // made of letters and digits, without spaces.
                           return std::string(info.param.label);
                         });

TEST(GphAnimatedTexture, FrameSelectionIsClampedToTheLastFrameAndResetsTheTick) {
  const struct {
    unsigned int frames, requested, selected;
  } cases[] = {{5, 7, 4}, {5, 2, 2}, {5, 5, 4}, {0, 3, 0}};
  for (const auto& c : cases) {
    GphAnimatedTexture animation = framesOf(c.frames, 100);
    // 60 ms is less than the period, so the frame stays but the tick is no longer zero, and the
    // reset below has something to clear.
    animation.nextFrame(60);
    animation.setCurrentFrameIndex(c.requested);
    EXPECT_EQ(animation.getCurrentFrameIndex(), c.selected) << c.frames << " frames, asked " << c.requested;
    EXPECT_EQ(animation.getCurrentTick(), 0u);
  }
}

TEST(GphAnimatedTexture, SingleFrameIsCurrentWhateverTheIndex) {
  GphAnimatedTexture animation = framesOf(2, 1);
  GphTexture* first = animation.getFrames().at(0);
  GphTexture* second = animation.getFrames().at(1);
  animation.setCurrentFrameIndex(1);
  EXPECT_EQ(animation.getCurrentFrame(), second);
  // Leaves one frame, at index 0, after index 1 had been selected; the remaining frame must still
  // be found.
  animation.removeFrame(second);
  EXPECT_EQ(animation.getNumberOfFrames(), 1u);
  EXPECT_EQ(animation.getCurrentFrame(), first);
  animation.removeFrame(first);
  // With no frames left, the current frame is null and the length falls back to 0.
  EXPECT_EQ(animation.getCurrentFrame(), nullptr);
  EXPECT_EQ(animation.getLength(), 0);
}

TEST(GphAnimatedTexture, RemovedFrameLeavesOtherIndicesAndANewFrameOverwritesNone) {
  GphAnimatedTexture animation = framesOf(3, 1);
  GphTexture* first = animation.getFrames().at(0);
  GphTexture* last = animation.getFrames().at(2);
  animation.removeFrame(first);
  // Only the address of the removed frame is used from here on, never its contents.
  EXPECT_FALSE(animation.hasFrame(first));
  // Indices are not closed up: the remaining frames keep 1 and 2.
  EXPECT_EQ(animation.getFrames().count(0), 0u);
  EXPECT_EQ(animation.getFrames().at(2), last);

  auto* added = new GphTexture();
  animation.addFrame(added);
  EXPECT_EQ(animation.getNumberOfFrames(), 3u);
  EXPECT_TRUE(animation.hasFrame(last));
  EXPECT_TRUE(animation.hasFrame(added));
  // Two frames remain, so an index taken from their count would be 2 and would replace `last`. The
  // new frame has to go above the highest index in use.
  EXPECT_EQ(animation.getFrames().rbegin()->second, added);

  // This texture lives on the stack and was never added, so removing it must change nothing.
  GphTexture stranger;
  animation.removeFrame(&stranger);
  EXPECT_EQ(animation.getNumberOfFrames(), 3u);
}

TEST(GphAnimatedTexture, CopyHasItsOwnFramesAndTheSameClock) {
  GphAnimatedTexture source = framesOf(3, 100);
  // 130 ms at a period of 100 gives frame 1 with 30 ms left over, the clock the copy must show.
  source.nextFrame(130);
  GphTexture* first = source.getFrames().at(0);
  first->changeSubimage(1, 2, 30, 40);
  {
    GphAnimatedTexture copy(source);
    EXPECT_EQ(copy.getNumberOfFrames(), 3u);
    EXPECT_FALSE(copy.hasFrame(first));
    EXPECT_EQ(copy.getFrames().at(0)->getLength(), 30);
    EXPECT_EQ(copy.getCurrentFrameIndex(), 1u);
    EXPECT_EQ(copy.getCurrentTick(), 30u);
    EXPECT_EQ(copy.getMillisecondsPerFrame(), 100u);

    GphAnimatedTexture assigned = framesOf(1, 5);
    // The target already has one frame and a period of 5, so assignment has to replace existing
    // contents, not just fill an empty object.
    assigned = copy;
    EXPECT_EQ(assigned.getNumberOfFrames(), 3u);
    EXPECT_EQ(assigned.getCurrentFrame()->getLength(), 0) << "frame 1 is current, and it has no picture";
  }
  // Both copies have been destroyed by now. The source's frame must have survived that with its
  // size intact, which shared frames would put at risk.
  EXPECT_EQ(source.getFrames().at(0), first);
  EXPECT_EQ(first->getWidth(), 40);
}

TEST(GphAnimatedTexture, LengthAndWidthAreTheCurrentFramesRectangle) {
  GphAnimatedTexture animation = framesOf(2, 1);
  // The last two arguments are length and width. Only frame 1 gets a size, so reading frame 0 by
  // mistake would not give 48 and 24.
  animation.getFrames().at(1)->changeSubimage(0, 0, 48, 24);
  animation.setCurrentFrameIndex(1);
  EXPECT_EQ(animation.getLength(), 48);
  EXPECT_EQ(animation.getWidth(), 24);
}

}  // namespace
