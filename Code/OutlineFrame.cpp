#include "OutlineFrame.h"

#include <GL/gl.h>

#include "GphCamera.h"
#include "GphObject.h"
#include "GphWindow.h"

namespace {
// Depth of the screens' sprites.
const double DEPTH = -10.0;
}  // namespace

void OutlineFrame::draw(double left, double top, double right, double bottom, double thickness,
                        const float colour[3], float opacity) {
  GphWindow* window = GphWindow::instance();
  if (window == nullptr || !window->usingOpenGL()) return;
  double cx = 0.0, cy = 0.0, cz = 0.0;
  if (GphCamera* camera = GphObject::getCamera()) camera->getLocation().getCoord(cx, cy, cz);
  const double outer_left = left - cx;
  const double outer_right = right - cx;
  const double outer_top = top - cy;
  const double outer_bottom = bottom - cy;
  const double z = DEPTH - cz;
  const double t = thickness;

  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  window->disableTexturing();
  window->enableBlending();
  // A dark edge first so the frame reads on the light walls and the dolls alike.
  const struct {
    double grow;
    float shade;
    float alpha;
  } LAYERS[2] = {{1.0, 0.25f, 0.6f}, {0.0, 1.0f, 1.0f}};
  glBegin(GL_QUADS);
  for (const auto& layer : LAYERS) {
    const double l = outer_left - layer.grow, r = outer_right + layer.grow;
    const double tp = outer_top + layer.grow, b = outer_bottom - layer.grow;
    const double w = t + 2.0 * layer.grow;
    glColor4f(colour[0] * layer.shade, colour[1] * layer.shade, colour[2] * layer.shade,
              opacity * layer.alpha);
    const double bars[4][4] = {
        {l, tp - w, r, tp},         // top
        {l, b, r, b + w},           // bottom
        {l, b + w, l + w, tp - w},  // left
        {r - w, b + w, r, tp - w},  // right
    };
    for (const auto& bar : bars) {
      glVertex3d(bar[0], bar[1], z);
      glVertex3d(bar[2], bar[1], z);
      glVertex3d(bar[2], bar[3], z);
      glVertex3d(bar[0], bar[3], z);
    }
  }
  glEnd();
  // No picture has this alpha: the next one sends its own colour.
  window->setCurrentAlpha(2.0f);
}
