#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "GphWindow.h"
#include "PlayBoard.h"
#include "Splash.h"

namespace {

::testing::Environment* const board = ::testing::AddGlobalTestEnvironment(new play_board::BoardEnvironment);

std::vector<unsigned char> drawn(const std::function<void()>& draw) {
  GphWindow::instance()->clearScreen();
  draw();
  glFinish();
  std::vector<unsigned char> pixels(800 * 600 * 4);
  glReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// The splash drawn in batches shows exactly what its drops drawn one by one
// show, at its start and as the drops shrink through their pictures.
TEST(SplashBatch, DrawsTheSamePixelsAsItsDropsOneByOne) {
  std::srand(77);
  Splash splash(400.0, 300.0, -10.0);
  const double steps[] = {0.0, 0.05, 0.1, 0.1, 0.1};
  int drawn_steps = 0;
  for (double step : steps) {
    splash.update(step);
    if (splash.isDone()) break;
    const std::vector<unsigned char> one_by_one = drawn([&] { splash.GphParticleSystem::render(); });
    const std::vector<unsigned char> batched = drawn([&] { splash.render(); });
    size_t lit = 0;
    for (size_t i = 0; i < one_by_one.size(); i += 4) lit += one_by_one[i] + one_by_one[i + 1] > 0;
    EXPECT_GT(lit, 100u) << "the drops show at step " << drawn_steps;
    EXPECT_TRUE(one_by_one == batched) << "at step " << drawn_steps;
    ++drawn_steps;
  }
  EXPECT_GE(drawn_steps, 3);
}

}  // namespace
