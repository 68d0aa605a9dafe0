#include "Splash.h"

#include <cstdlib>
#include <list>

#include "ShpCoord.h"
#include "SplashDrop.h"
#include "SysAllocation.h"

Splash::Splash(double x, double y, double z) : GphParticleSystem() {
  for (int i = 0; i < DROP_COUNT; ++i) {
    // Speeds in steps of 5 pixels per second, 0 to 95 either way.
    double vx = 0.2 * 250.0 * (rand() % 20) / 10.0;
    double vy = 0.2 * 250.0 * (rand() % 20) / 10.0;
    const double size = rand() % 9 + 8;
    if (rand() % 2 == 0) vx = -vx;
    if (rand() % 2 == 0) vy = -vy;
    ShpCoord location(x, y, z);
    addParticle(SysAllocation::create<SplashDrop>(vx, vy, size, size, &location));
  }
}

Splash::~Splash() {}

void Splash::updateParticles(double elapsed_seconds) {
  // Finished drops leave the list while we walk it: step past each drop
  // before it may be removed, which leaves the others' places valid.
  const std::list<GphObject*>& drops = getParticles();
  for (auto next = drops.begin(); next != drops.end();) {
    SplashDrop* drop = static_cast<SplashDrop*>(*next);
    ++next;
    drop->update(elapsed_seconds);
    if (drop->isDone()) {
      removeParticle(drop);
      delete drop;
    }
  }
}
