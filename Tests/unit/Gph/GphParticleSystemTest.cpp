/*
 * Exercises how a particle system owns, copies, removes, draws and moves the objects it holds. Two
 * kinds of particle feed it: rectangles with a one-frame animation for cloning and moving, and
 * probes that count their drawings and deletions. Particles are handed over as raw heap pointers,
 * so a test deletes one itself only after taking it out of the system.
 */
#include <gtest/gtest.h>

#include "GphAnimatedTexture.h"
#include "GphParticleSystem.h"
#include "GphRect.h"
#include "GphTexture.h"

namespace {

class StillSystem : public GphParticleSystem {
 public:
  void updateParticles(double seconds) override { updated_with = seconds; }
  // Starts at a value that no test passes, so an update that never arrived can be told from one
  // with a real time.
  double updated_with = -1.0;
};

// A particle that reports what it was asked and when it goes.
class Probe : public GphObject {
 public:
  // The counter belongs to the test; with the default null pointer the probe goes uncounted.
  Probe(bool visible, int result, int* deleted = nullptr)
      : GphObject(GRAPHIC_NONE), _visible(visible), _result(result), _deleted(deleted) {}
  ~Probe() override {
    if (_deleted) ++*_deleted;
  }
  bool isVisible() const override { return _visible; }
  int render() override {
    ++renders;
    return _result;
  }
  int renders = 0;

 private:
  bool _visible;
  int _result;
  int* _deleted;
};

// The final true makes the rectangle own its animation, which is what sets an original apart from
// its clones in the copy test.
GphRect* pictureRect(double x) {
  ShpCoord location(x, 0, -10);
  auto* animation = new GphAnimatedTexture();
  animation->addFrame(new GphTexture());
  return new GphRect(10, 10, &location, animation, true);
}

TEST(GphParticleSystem, EmptySystemIsInvisibleAndDrawsNothing) {
  StillSystem system;
  EXPECT_FALSE(system.isVisible());
  EXPECT_EQ(system.render(), 0);
}

TEST(GphParticleSystem, CopyClonesEveryParticleSharingTheirPictures) {
  StillSystem source;
  for (double x : {1.0, 2.0, 3.0}) source.addParticle(pictureRect(x));
  {
    StillSystem copy(source);
    ASSERT_EQ(copy.getNumberOfParticles(), 3u);
    auto original = source.getParticles().begin();
    for (GphObject* particle : copy.getParticles()) {
      EXPECT_NE(particle, *original);
      EXPECT_EQ(particle->getType(), GphObject::GRAPHIC_RECT);
      EXPECT_EQ(particle->getLocation(), (*original)->getLocation());
      EXPECT_EQ(particle->getAnimation(), (*original)->getAnimation());
      EXPECT_FALSE(particle->ownsAnimation());
      ++original;
    }
    StillSystem assigned;
    // One particle is already there, so a count of 3 after the assignment means it was replaced;
    // appending would give 4.
    assigned.addParticle(pictureRect(9));
    assigned = copy;
    EXPECT_EQ(assigned.getNumberOfParticles(), 3u);
  }
  // The copies are gone; the originals' pictures are still theirs.
  for (GphObject* particle : source.getParticles()) {
    EXPECT_EQ(particle->getAnimation()->getNumberOfFrames(), 1u);
  }
}

TEST(GphParticleSystem, RemoveGivesTheParticleBackAndIgnoresStrangers) {
  StillSystem system;
  int deleted = 0;
  auto* kept = new Probe(false, 0, &deleted);
  auto* removed = new Probe(false, 0, &deleted);
  system.addParticle(kept);
  system.addParticle(removed);
  Probe stranger(false, 0);
  system.removeParticle(&stranger);
  EXPECT_EQ(system.getNumberOfParticles(), 2u);

  system.removeParticle(removed);
  EXPECT_EQ(system.getNumberOfParticles(), 1u);
  EXPECT_FALSE(system.hasParticle(removed));
  EXPECT_TRUE(system.hasParticle(kept));
  // Removal only hands the pointer back: the count stays 0 until the test deletes the probe
  // itself.
  EXPECT_EQ(deleted, 0);
  delete removed;
  EXPECT_EQ(deleted, 1);
}

TEST(GphParticleSystem, RenderStopsAtTheFirstFailureAndVisibilityNeedsOneParticle) {
  StillSystem system;
  auto* first = new Probe(false, 0);
  auto* failing = new Probe(true, 3);
  auto* last = new Probe(false, 0);
  system.addParticle(first);
  system.addParticle(failing);
  system.addParticle(last);
  EXPECT_TRUE(system.isVisible());
  // The 3 is the second probe's own result, passed on unchanged; the third probe is then never
  // asked to draw.
  EXPECT_EQ(system.render(), 3);
  EXPECT_EQ(first->renders, 1);
  EXPECT_EQ(failing->renders, 1);
  EXPECT_EQ(last->renders, 0);
  system.removeParticle(failing);
  delete failing;
  EXPECT_FALSE(system.isVisible());
}

TEST(GphParticleSystem, SetParticlesDeletesTheOldOnesAndOwnsTheNew) {
  StillSystem system;
  int deleted = 0;
  system.addParticle(new Probe(false, 0, &deleted));
  system.addParticle(new Probe(false, 0, &deleted));
  system.setParticles({new Probe(false, 0, &deleted)});
  // The two old probes are gone at once; the new one makes the third deletion when the system is
  // cleared.
  EXPECT_EQ(deleted, 2);
  EXPECT_EQ(system.getNumberOfParticles(), 1u);
  system.clearParticles();
  EXPECT_EQ(deleted, 3);
  EXPECT_EQ(system.getNumberOfParticles(), 0u);
}

TEST(GphParticleSystem, UpdateAndTranslateReachEveryParticle) {
  StillSystem system;
  system.addParticle(pictureRect(1));
  system.addParticle(pictureRect(5));
  system.update(0.25);
  EXPECT_DOUBLE_EQ(system.updated_with, 0.25);
  system.translate(10, 2, 0);
  // The offset is added to each location: 1 + 10 = 11 and 5 + 10 = 15, while z stays at -10.
  EXPECT_EQ(system.getParticles().front()->getLocation(), ShpCoord(11, 2, -10));
  EXPECT_EQ(system.getParticles().back()->getLocation(), ShpCoord(15, 2, -10));
}

}  // namespace
