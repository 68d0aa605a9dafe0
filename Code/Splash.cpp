/*
 * Fills a particle system with square drops thrown in random directions, then moves, removes and
 * draws them. The constructor adds the drops, updateParticles() deletes each one once it is done,
 * and render() sends the remaining ones to OpenGL as textured triangles. Both walks cast the
 * particles to SplashDrop unchecked, so nothing else may be added to the list.
 */
#include "Splash.h"

#include <cstdlib>
#include <list>

#include <GL/gl.h>

#include "GphAnimatedTexture.h"
#include "GphCamera.h"
#include "GphTexture.h"
#include "GphWindow.h"
#include "ShpCoord.h"
#include "SplashDrop.h"
#include "SysAllocation.h"

Splash::Splash(double x, double y, double z) : GphParticleSystem() {
  for (int i = 0; i < DROP_COUNT; ++i) {
    // Speeds in steps of 5 pixels per second, 0 to 95 either way.
    double vx = 0.2 * 250.0 * (rand() % 20) / 10.0;
    double vy = 0.2 * 250.0 * (rand() % 20) / 10.0;
    // 8 to 16 pixels, used for both width and height.
    const double size = rand() % 9 + 8;
    // Each axis flips on its own, so drops spread into all four quadrants.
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
      // Unlink before deleting, so the list never holds a dangling pointer.
      removeParticle(drop);
      delete drop;
    }
  }
}

namespace {

// One corner of a drop as it is sent: world position less the camera.
struct Corner {
  double x, y;
  float s, t;
  const float* color;
};

}  // namespace

int Splash::render() {
  GphWindow* window = GphWindow::instance();
  // Without an OpenGL window, the base class does the drawing.
  if (window == nullptr || !window->usingOpenGL()) return GphParticleSystem::render();
  double cx = 0.0, cy = 0.0, cz = 0.0;
  if (GphCamera* camera = GphObject::getCamera()) camera->getLocation().getCoord(cx, cy, cz);
  const bool lighting = window->isLightingEnabled();
  bool matrix_loaded = false;
  bool drawing = false;
  // Meaningful only once drawing is true, which is why that flag is tested first below.
  unsigned int texture = 0;
  for (GphObject* particle : getParticles()) {
    SplashDrop* drop = static_cast<SplashDrop*>(particle);
    // Skipped drops change no OpenGL state, so an open run continues past them.
    if (!drop->isVisible() || drop->getAlpha() < 0.005f || drop->getAnimation() == nullptr) continue;
    const GphTexture* frame = drop->getAnimation()->getCurrentFrame();
    if (frame == nullptr) continue;
    if (!drawing || frame->getTextureId() != texture) {
      // A new picture: finish the run, bind it as each drop would, go on.
      if (drawing) glEnd();
      if (!matrix_loaded) {
        // Every drop is placed in the vertices: one matrix for all of them.
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        matrix_loaded = true;
      }
      window->enableTexturing();
      frame->prepareForRendering();
      texture = frame->getTextureId();
      glBegin(GL_TRIANGLES);
      drawing = true;
    }
    if (drop->getAlpha() < 0.995f || frame->getTexturingMode() != GL_DECAL) {
      // Blending switches only between runs of triangles.
      if (!window->isBlendingEnabled()) {
        glEnd();
        window->enableBlending();
        glBegin(GL_TRIANGLES);
      }
    } else if (window->isBlendingEnabled()) {
      glEnd();
      window->disableBlending();
      glBegin(GL_TRIANGLES);
    }
    const ShpCoord& at = drop->getLocation();
    const double x = at.getX() - cx, y = at.getY() - cy, z = at.getZ() - cz;
    // The location is the drop's centre: at x 100 with length 16, it spans 92 to 108.
    const double left = x - drop->getLength() / 2.0, right = left + drop->getLength();
    const double bottom = y - drop->getWidth() / 2.0, top = bottom + drop->getWidth();
    const Corner lower_left{left, bottom, frame->getLeft(), frame->getBottom(), drop->getLowerLeftColor()};
    const Corner lower_right{right, bottom, frame->getRight(), frame->getBottom(),
                             drop->getLowerRightColor()};
    const Corner upper_left{left, top, frame->getLeft(), frame->getTop(), drop->getUpperLeftColor()};
    const Corner upper_right{right, top, frame->getRight(), frame->getTop(), drop->getUpperRightColor()};
    // Both orders wind counterclockwise with y up; they differ in the diagonal that splits the
    // square.
    const Corner* forward[6] = {&lower_left, &upper_right, &upper_left,
                                &lower_left, &lower_right, &upper_right};
    const Corner* reversed[6] = {&lower_right, &upper_left,  &lower_left,
                                 &lower_right, &upper_right, &upper_left};
    const Corner* const* order = drop->isTriangleDirectionReversed() ? reversed : forward;
    if (lighting) drop->recomputeNormal();
    for (int i = 0; i < 6; ++i) {
      // OpenGL keeps the current normal, so one call at the start of each triangle is enough.
      if (lighting && (i == 0 || i == 3)) glNormal3fv(drop->getNormal());
      const Corner& corner = *order[i];
      // Colour also persists between vertices: without vertex colouring, it is sent only when the
      // alpha differs from the window's recorded value.
      if (drop->getAlpha() != window->getCurrentAlpha() || window->isVertexColoringOn()) {
        glColor4f(corner.color[0], corner.color[1], corner.color[2], drop->getAlpha());
        window->setCurrentAlpha(drop->getAlpha());
      }
      glTexCoord2f(corner.s, corner.t);
      // Must come last, because glVertex takes the colour, normal and texture coordinate current
      // at that moment.
      glVertex3d(corner.x, corner.y, z);
    }
  }
  // No run was opened if every drop was skipped, and glEnd needs a matching glBegin.
  if (drawing) glEnd();
  return 0;
}
