#ifndef SPLASH_H
#define SPLASH_H

#include "GphParticleSystem.h"

// The burst of droplets where bleach is poured.
class Splash : public GphParticleSystem {
 public:
  static constexpr int DROP_COUNT = 80;

  Splash(double x, double y, double z);
  virtual ~Splash();

  // Moves every drop and deletes those that have shrunk away.
  void updateParticles(double elapsed_seconds) override;
  // Draws every drop in as few batches as their pictures allow: one matrix,
  // and one run of triangles per stretch of drops on the same texture.
  int render() override;
  bool isDone() const { return getNumberOfParticles() == 0; }
};

#endif
