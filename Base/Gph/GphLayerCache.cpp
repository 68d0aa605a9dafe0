/*
 * Keeps a copy of part of the window in an OpenGL texture and paints it back as one quad. A drawer
 * calls drawIfCurrent() with its key. On false it draws the layer itself and calls capture() with
 * the same key, before anything that must not be in the copy is drawn. The copy counts as current
 * only while the key, the picture's rectangle and the texture are unchanged. Live caches register
 * themselves in a shared set, so releaseAll() can reach them while the context still exists.
 */
#include "GphLayerCache.h"

#include <GL/gl.h>

#include <cstdlib>
#include <cstring>
#include <set>

#include "GphTexture.h"
#include "GphWindow.h"

namespace {

// The set is never deleted, so a cache destroyed during program exit can still erase itself from
// it.
std::set<GphLayerCache*>& liveCaches() {
  static auto* caches = new std::set<GphLayerCache*>;  // lives to the end, like the window
  return *caches;
}

// Textures whose sides are not powers of two: OpenGL 2 or its extension.
bool anySizeTextures() {
  // glGetString gives null without a current context, and the answer is then false. A version
  // string starting "2.1" parses as 2 and is enough; "1.4" parses as 1 and leaves the decision to
  // the extension list.
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (version != nullptr && std::atoi(version) >= 2) return true;
  const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return extensions != nullptr && std::strstr(extensions, "GL_ARB_texture_non_power_of_two") != nullptr;
}

}  // namespace

GphLayerCache::GphLayerCache() { liveCaches().insert(this); }

GphLayerCache::~GphLayerCache() {
  release();
  liveCaches().erase(this);
}

bool GphLayerCache::isAvailable() {
  const GphWindow* window = GphWindow::instance();
  return window != nullptr && window->usingOpenGL() && anySizeTextures();
}

void GphLayerCache::releaseAll() {
  // release() doesn't change the set, so the loop's iterator stays valid.
  for (GphLayerCache* cache : liveCaches()) cache->release();
}

void GphLayerCache::release() {
  // Without a window no OpenGL call is made and the name is just forgotten.
  if (_name != 0 && GphWindow::instance() != nullptr) {
    const GLuint name = _name;
    glDeleteTextures(1, &name);
    GphTexture::resetBindingCache();
  }
  _name = 0;
  _valid = false;
}

bool GphLayerCache::matchesWindow() const {
  const GphWindow* window = GphWindow::instance();
  if (window == nullptr || _name == 0) return false;
  const GphLetterbox& picture = window->getLetterbox();
  return picture.getLeft() == _left && picture.getBottomFromBelow() == _bottom && picture.getWidth() == _width &&
         picture.getHeight() == _height;
}

bool GphLayerCache::drawIfCurrent(const std::vector<double>& key) {
  // Keys are compared by exact equality, so a NaN in a key never matches.
  if (!_valid || key != _key || !matchesWindow()) return false;
  GphWindow* window = GphWindow::instance();
  const bool blending = window->isBlendingEnabled();
  const bool texturing = window->isTexturingEnabled();
  window->disableBlending();
  window->enableTexturing();
  glBindTexture(GL_TEXTURE_2D, _name);
  // Replace mode shows the texels as they are, whatever the current colour.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  // One quad over the viewport, which is the picture's rectangle: texel for
  // pixel, whatever the projection of the screen.
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0.0, 1.0, 0.0, 1.0, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2f(0.0f, 0.0f);
  glTexCoord2f(1.0f, 0.0f);
  glVertex2f(1.0f, 0.0f);
  glTexCoord2f(1.0f, 1.0f);
  glVertex2f(1.0f, 1.0f);
  glTexCoord2f(0.0f, 1.0f);
  glVertex2f(0.0f, 1.0f);
  glEnd();
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  // The textures' own binding and mode are set again at their next use.
  GphTexture::resetBindingCache();
  if (blending) window->enableBlending();
  if (!texturing) window->disableTexturing();
  return true;
}

void GphLayerCache::capture(const std::vector<double>& key) {
  // Cleared first, so each early return below leaves no usable copy.
  _valid = false;
  if (!isAvailable()) return;
  const GphLetterbox& picture = GphWindow::instance()->getLetterbox();
  if (picture.getWidth() <= 0 || picture.getHeight() <= 0) return;
  // A picture that only moved, say from left 0 to left 100, reuses its texture; a new size needs a
  // new one.
  if (_name == 0 || picture.getWidth() != _width || picture.getHeight() != _height) {
    release();
    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0) return;
    _name = name;
    _width = picture.getWidth();
    _height = picture.getHeight();
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, _width, _height, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
  } else {
    glBindTexture(GL_TEXTURE_2D, _name);
  }
  _left = picture.getLeft();
  _bottom = picture.getBottomFromBelow();
  // The source corner counts rows from the window's bottom, hence _bottom and not the top offset.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _left, _bottom, _width, _height);
  GphTexture::resetBindingCache();
  _key = key;
  // A pending OpenGL error leaves the copy invalid, so the drawer goes on drawing the layer
  // itself.
  _valid = glGetError() == GL_NO_ERROR;
}
