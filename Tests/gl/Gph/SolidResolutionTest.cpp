#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "GphCone.h"
#include "GphDisk.h"
#include "GphSphere.h"
#include "GphWindow.h"
#include "ShpCoord.h"

// A damaged record can give a solid any number of stacks or loops; drawing
// one must stay a frame's work, not billions of triangles.
namespace {

// How many feedback values one drawing produces; -1 when they overflow a
// buffer with room for the most a bounded solid needs.
int feedbackValues(const std::function<void()>& draw) {
  std::vector<GLfloat> buffer(2000000);
  glFeedbackBuffer(GLsizei(buffer.size()), GL_3D, buffer.data());
  glRenderMode(GL_FEEDBACK);
  draw();
  return glRenderMode(GL_RENDER);
}

struct SolidCase {
  const char* what;
  std::function<std::unique_ptr<GphObject>(ShpCoord*)> make;
};

const int HUGE_STEPS = 100000;

TEST(SolidResolution, HugeStackAndLoopCountsAreDrawnAtABoundedResolution) {
  ASSERT_NE(GphWindow::instance(), nullptr);
  if (!GphWindow::instance()->usingOpenGL()) GTEST_SKIP() << "solids are drawn with OpenGL only";
  const SolidCase cases[] = {
      {"cone with huge stacks",
       [](ShpCoord* at) {
         auto cone = std::make_unique<GphCone>(2.0, 4.0, 3.0, at, nullptr, false);
         cone->setResolution(16, HUGE_STEPS);
         return std::unique_ptr<GphObject>(std::move(cone));
       }},
      {"disk with huge loops",
       [](ShpCoord* at) {
         auto disk = std::make_unique<GphDisk>(4.0, 1.0, at, nullptr, false);
         disk->setResolution(16);
         disk->setLoops(HUGE_STEPS);
         return std::unique_ptr<GphObject>(std::move(disk));
       }},
      {"sphere with huge slices and stacks",
       [](ShpCoord* at) {
         auto sphere = std::make_unique<GphSphere>(4.0, at, nullptr, false);
         sphere->setResolution(HUGE_STEPS, HUGE_STEPS);
         return std::unique_ptr<GphObject>(std::move(sphere));
       }},
  };
  for (const SolidCase& c : cases) {
    ShpCoord centre(400, 300, -10);
    std::unique_ptr<GphObject> solid = c.make(&centre);
    ASSERT_TRUE(solid->isVisible()) << c.what;
    const int values = feedbackValues([&solid]() { solid->render(); });
    EXPECT_GT(values, 0) << c.what;
  }
}

}  // namespace
