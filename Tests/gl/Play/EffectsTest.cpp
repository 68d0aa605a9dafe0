/*
 * Tests the short-lived visual effects by themselves, without a game window: the rising bonus tag,
 * the splash with its drops, and the colour tooltips. Time is fed in by hand in fixed steps
 * through refresh() or update(), and after the steps the position, transparency, frame or
 * remaining time is compared with a formula. Where the exact last step depends on rounding, a
 * small margin is left around the expected end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "BonusTag.h"
#include "GphAnimatedTexture.h"
#include "GphRect.h"
#include "ShpCoord.h"
#include "Splash.h"
#include "SplashDrop.h"
#include "TooltipManager.h"

namespace {

// Lets the tests write colour lists as plain numbers.
std::list<tr_color_type> colours(std::initializer_list<int> values) {
  std::list<tr_color_type> list;
  for (int value : values) list.push_back(static_cast<tr_color_type>(value));
  return list;
}

TEST(BonusTagEffect, HoldsHalfASecondThenRisesAndFadesForTwoSeconds) {
  BonusTag tag("bonus_tags.pcx", 46, 0, 220.0, 363.0, 46, 30);
  ASSERT_NE(tag.getGraphic(), nullptr);
  const double start_y = tag.getGraphic()->getLocation().getY();
  // Thirty steps of 100 ms cover 3 seconds, which is longer than the tag lives.
  for (int step = 1; step <= 30; ++step) {
    tag.refresh(100, 0.1);
    const int elapsed = 100 * step;
    if (elapsed <= 500) {
      EXPECT_FLOAT_EQ(tag.getAlpha(), 1.0f) << elapsed;
    } else if (!tag.isDone()) {
      // Half of the opacity goes per second after the hold: at 1500 ms the value is 1 - 0.5 * 1 =
      // 0.5.
      EXPECT_NEAR(tag.getAlpha(), 1.0 - 0.5 * (elapsed - 500) / 1000.0, 1e-4) << elapsed;
    }
    if (!tag.isDone()) {
      // The picture climbs 2.5 per step from the first refresh on, so it is already rising while
      // the opacity still holds.
      EXPECT_NEAR(tag.getGraphic()->getLocation().getY() - start_y, 2.5 * step, 1e-9);
    }
    // The end is due at 2500 ms; the gap between 2400 and 2600 leaves that step open to rounding.
    if (elapsed <= 2400) {
      EXPECT_FALSE(tag.isDone()) << elapsed;
    }
    if (elapsed >= 2600) {
      EXPECT_TRUE(tag.isDone()) << elapsed;
    }
  }
  EXPECT_FLOAT_EQ(tag.getAlpha(), 0.0f);
  // The tag's own place never changes; once done nothing moves.
  EXPECT_DOUBLE_EQ(tag.getY(), 363.0);
  const double final_y = tag.getGraphic()->getLocation().getY();
  tag.refresh(100, 0.1);
  EXPECT_DOUBLE_EQ(tag.getGraphic()->getLocation().getY(), final_y);
}

TEST(SplashEffect, EightyDropsFlyOutInStepsOfFiveAndAreGoneWithinHalfASecond) {
  // A fixed seed makes the random directions and sizes repeat from run to run.
  srand(99);
  Splash splash(300.0, 200.0, -10.0);
  ASSERT_EQ(splash.getNumberOfParticles(), 80u);
  int left = 0, right = 0, up = 0, down = 0;
  for (GphObject* particle : splash.getParticles()) {
    SplashDrop* drop = static_cast<SplashDrop*>(particle);
    for (double v : {drop->getVelocityX(), drop->getVelocityY()}) {
      EXPECT_LE(std::fabs(v), 95.0);
      // A remainder of 0 means a whole multiple of 5, whatever the sign.
      EXPECT_DOUBLE_EQ(std::fmod(std::fabs(v), 5.0), 0.0) << v;
    }
    const double size = drop->getLength();
    EXPECT_GE(size, 8.0);
    EXPECT_LE(size, 16.0);
    // The rate grows with the size: a drop of 8 shrinks by 14.4 per second, one of 16 by 28.8.
    EXPECT_DOUBLE_EQ(drop->getShrinkRate(), -1.8 * size);
    // The comparison adds 1 when it is true and 0 otherwise, so these are counts per direction.
    left += drop->getVelocityX() < 0;
    right += drop->getVelocityX() > 0;
    down += drop->getVelocityY() < 0;
    up += drop->getVelocityY() > 0;
  }
  EXPECT_GT(left, 0);
  EXPECT_GT(right, 0);
  EXPECT_GT(up, 0);
  EXPECT_GT(down, 0);
  double elapsed = 0.0;
  // The 2-second limit ends the loop even if the splash never finishes; the check below then
  // fails.
  while (!splash.isDone() && elapsed < 2.0) {
    splash.update(0.01);
    elapsed += 0.01;
  }
  EXPECT_TRUE(splash.isDone());
  // The largest drop lasts (16 - 2) / (1.8 * 16) seconds.
  EXPECT_LE(elapsed, 14.0 / 28.8 + 0.02);
}

TEST(SplashEffect, DropFallsUnderGravityAndStepsThroughItsFramesAsItShrinks) {
  ShpCoord where(100.0, 100.0, -10.0);
  SplashDrop drop(50.0, 40.0, 8.0, 8.0, &where);
  ASSERT_NE(drop.getAnimation(), nullptr);
  EXPECT_EQ(drop.getAnimation()->getNumberOfFrames(), 16u);
  EXPECT_EQ(drop.getAnimation()->getCurrentFrameIndex(), 0u);

  drop.update(0.01);
  EXPECT_EQ(drop.getAnimation()->getCurrentFrameIndex(), 1u) << "the first update shows frame 1";
  EXPECT_NEAR(drop.getLocation().getX(), 100.5, 1e-9);
  // The drop moves with its old speed first, 40 * 0.01 = 0.4, and just then loses 1.6 of that
  // speed to gravity.
  EXPECT_NEAR(drop.getLocation().getY(), 100.4, 1e-9);
  EXPECT_NEAR(drop.getVelocityY(), 40.0 - 1.6, 1e-9);
  // One step takes off 1.8 * 8 * 0.01 = 0.144.
  EXPECT_NEAR(drop.getLength(), 8.0 - 0.144, 1e-9);
  EXPECT_DOUBLE_EQ(drop.getWidth(), drop.getLength());

  // From now on one frame further each time the whole-pixel size drops.
  unsigned int frame = 1;
  // The size is 7.856 by now, so counting starts at 7, and falling below 7 brings up frame 2.
  int whole = static_cast<int>(drop.getLength());
  double lived = 0.01;
  while (!drop.isDone()) {
    drop.update(0.01);
    lived += 0.01;
    const int now = static_cast<int>(drop.getLength());
    if (now < whole) ++frame;
    whole = now;
    EXPECT_EQ(drop.getAnimation()->getCurrentFrameIndex(), frame);
  }
  // A drop of size s lasts (s - 2) / (1.8 s) seconds.
  EXPECT_NEAR(lived, 6.0 / 14.4, 0.011);
}

TEST(Tooltips, ShowEachColourOnceInColourOrder) {
  TooltipManager tips;
  tips.displayTooltips(300.0, 400.0, colours({5, 2, 5}));
  EXPECT_EQ(tips.getColors(), colours({2, 5}));
  EXPECT_GT(tips.getRowCentreY(0), tips.getRowCentreY(1)) << "colour 2 above colour 5";
  // Rows are 22 high, so the middle of the first one lies 11 below the top of the list.
  EXPECT_DOUBLE_EQ(tips.getRowCentreY(0), 400.0 - 11.0);
  // Nothing is compared here; drawing just has to run through.
  tips.render();

  tips.displayTooltips(300.0, 400.0, colours({}));
  EXPECT_TRUE(tips.getColors().empty());
  tips.render();  // draws nothing
}

TEST(Tooltips, ListStaysInsideTheWindow) {
  const struct {
    double x, y;
    int count;
  } cases[] = {{700.0, 300.0, 1}, {10.0, 300.0, 3},   {400.0, 20.0, 3}, {400.0, 5.0, 18},
               {400.0, 599.0, 2}, {400.0, 590.0, 18}, {799.0, 0.0, 4}};
  TooltipManager tips;
  for (const auto& c : cases) {
    std::list<tr_color_type> list;
    for (int i = 0; i < c.count; ++i) list.push_back(static_cast<tr_color_type>(i));
    tips.displayTooltips(c.x, c.y, list);
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y << " x " << c.count);
    // The left edge is capped at 672: a point at 700 gives 672, while one at 10 stays.
    EXPECT_DOUBLE_EQ(tips.getX(), std::min(c.x, 672.0));
    EXPECT_LE(tips.getY() + 2.0, 600.0) << "top edge";
    EXPECT_GE(tips.getY() - 22.0 * c.count, 0.0) << "bottom edge";
    // True when the list fits both below the point and above it. Three rows at y 300 reach down to
    // 234 and up to 370 and qualify; at y 20 they would end at -46, so the position is not
    // checked.
    const bool room_below = c.y - 22.0 * c.count >= 0.0 && c.y + 22.0 * c.count + 4.0 <= 598.0;
    if (room_below) {
      EXPECT_DOUBLE_EQ(tips.getY(), c.y) << "hangs down from the point";
    }
  }
  // A list near the bottom hangs upwards from the point instead.
  tips.displayTooltips(400.0, 20.0, colours({1, 2, 3}));
  // The bottom edge sits on the point: 66 of height puts the top at 86.
  EXPECT_DOUBLE_EQ(tips.getY() - 22.0 * 3, 20.0);
}

TEST(Tooltips, ShowForTwoSecondsAndANewListRestartsTheTime) {
  TooltipManager tips;
  tips.displayTooltips(100.0, 300.0, colours({3}));
  tips.refresh(1500, 1.5);
  EXPECT_FALSE(tips.getColors().empty());
  tips.displayTooltips(100.0, 300.0, colours({4, 7}));
  // Half a second was left for the first list; the new one gets its full 2 seconds.
  EXPECT_DOUBLE_EQ(tips.getTimeLeft(), 2.0);
  tips.refresh(1500, 1.5);
  // Three seconds have passed since the first list appeared, so this fails if the old time ran on.
  EXPECT_EQ(tips.getColors(), colours({4, 7}));
  tips.refresh(500, 0.5);
  EXPECT_TRUE(tips.getColors().empty());
  EXPECT_DOUBLE_EQ(tips.getTimeLeft(), 0.0);

  tips.displayTooltips(100.0, 300.0, colours({3}));
  tips.clear();
  EXPECT_TRUE(tips.getColors().empty());
}

}  // namespace
