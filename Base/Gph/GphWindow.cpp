/*
 * Opens the one SDL window, in OpenGL or plain surface mode, and owns the camera and viewport used
 * for OpenGL drawing. Construction runs in a fixed order: context attributes and icon, video mode,
 * swap interval, default GL state, then camera and viewport. Switching full screen repeats most of
 * that sequence for a new context, with textures released before and restored after. The enable
 * and disable methods go through cached flags, which must match the real GL state. Each frame ends
 * in flip, which also limits the frame rate while vertical sync is on.
 */
#include "GphWindow.h"

#include <FreeImage.h>
#include <GL/gl.h>
#include <GL/glx.h>

#include <cstdlib>
#include <new>
#include <thread>

#include "GphCamera.h"
#include "GphCursor.h"
#include "GphObject.h"
#include "GphTexture.h"
#include "GphViewportOrthogonal.h"
#include "GphViewportPerspective.h"
#include "GphWindowX11.h"
#include "SysAllocation.h"
#include "SysLog.h"

GphWindow* GphWindow::_instance = nullptr;

namespace {

// Frame period that flip keeps to while vertical sync is on, for drivers whose
// swaps do not wait for the display.
const std::chrono::microseconds VSYNC_FRAME_PERIOD(16667);

// Tried in this order, and the first depth that SDL accepts is kept.
const int FALLBACK_DEPTHS[] = {16, 24, 32};

// std::exit does not unwind the stack, so the destructor of a window under construction does not
// run.
[[noreturn]] void endProgram() { std::exit(0); }

void (*glxFunction(const char* name))() {
  return glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name));
}

// Turns a GL capability on or off unless its cached flag says it already is;
// true when it changed, so the caller can do what goes with the change.
bool switchCapability(bool using_opengl, GLenum capability, bool& enabled, bool on) {
  // The flag is trusted over GL itself: code that calls glEnable or glDisable directly makes it
  // stale, and a later switch may then be skipped.
  if (!using_opengl || enabled == on) return false;
  if (on) {
    glEnable(capability);
  } else {
    glDisable(capability);
  }
  enabled = on;
  return true;
}

// The pointer borrows the string's buffer, so it must be used before the string changes or dies.
const char* captionOrNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

}  // namespace

GphWindow* GphWindow::instance(int width, int height, int depth, bool fullScreen, bool orthogonal,
                               double frontClippingPlane, double rearClippingPlane, double fieldOfView,
                               double range, const std::string& iconFile, bool useOpenGL) {
  if (_instance != nullptr) return _instance;
  // SDL answers 0 when the size is impossible at every depth; otherwise it gives the closest
  // depth, which may differ from the one asked for.
  if (SDL_VideoModeOK(width, height, depth, videoModeFlags(useOpenGL, fullScreen)) == 0) {
    SYS_LOG("ERROR! Requested video mode not supported!");
    return nullptr;
  }
  SYS_LOG("SDL recommends a color depth of "
          << SDL_VideoModeOK(width, height, depth, videoModeFlags(useOpenGL, fullScreen)));
  // _instance is set only after the constructor returns, so code running during construction still
  // gets null from instance().
  _instance = SysAllocation::checked(
      new (std::nothrow) GphWindow(width, height, depth, fullScreen, orthogonal, frontClippingPlane,
                                   rearClippingPlane, fieldOfView, range, iconFile, useOpenGL));
  return _instance;
}

GphWindow* GphWindow::instance() { return _instance; }

GphWindow::GphWindow(int width, int height, int depth, bool fullScreen, bool orthogonal,
                     double frontClippingPlane, double rearClippingPlane, double fieldOfView, double range,
                     const std::string& iconFile, bool useOpenGL)
    : _using_opengl(useOpenGL),
      _width(width),
      _height(height),
      _fullscreen(fullScreen),
      _orthogonal(orthogonal),
      _front_clipping_plane(frontClippingPlane),
      _rear_clipping_plane(rearClippingPlane),
      _range(range),
      _field_of_view(fieldOfView) {
  FreeImage_Initialise();
  // Before the first SDL_SetVideoMode, SDL describes the desktop's format, so the depth must be
  // read here to get that one.
  readDisplayDepth();
  // SDL applies GL attributes when it creates the context, so they must be set before the video
  // mode.
  if (_using_opengl) requestContextAttributes();

  if (!iconFile.empty()) {
    // SDL wants the icon set before the first SDL_SetVideoMode. A file that fails to load leaves
    // the pointer null and the window without this icon.
    _icon_surface = SDL_LoadBMP(iconFile.c_str());
    if (_icon_surface != nullptr) SDL_WM_SetIcon(_icon_surface, nullptr);
  }

  const Uint32 flags = videoModeFlags(_using_opengl, _fullscreen);
  // SDL owns the returned screen surface, which is why the destructor frees the icon but not this.
  _screen_surface = SDL_SetVideoMode(_width, _height, depth, flags);
  if (_screen_surface == nullptr) {
    SYS_LOG("ERROR! Failed to set video mode!");
    SYS_LOG("SDL returned error: " << SDL_GetError());
    SYS_LOG("Trying different color depths...");
    for (int fallback : FALLBACK_DEPTHS) {
      _screen_surface = SDL_SetVideoMode(_width, _height, fallback, flags);
      if (_screen_surface != nullptr) break;
    }
    if (_screen_surface == nullptr) {
      SYS_LOG("ERROR! Failed to set video mode!");
      SYS_LOG("SDL returned error: " << SDL_GetError());
      endProgram();
    }
  }
  if (_fullscreen) GphWindowX11::coverScreenIfUnmanaged();

  // Must follow the mode change: setSwapInterval does nothing without a screen surface and a
  // current context.
  enableVsync();
  // In surface mode the camera and viewport stay null, so users of getCamera and getViewport must
  // allow for that.
  if (!_using_opengl) return;

  int accelerated = 1;
  if (SDL_GL_GetAttribute(SDL_GL_ACCELERATED_VISUAL, &accelerated) != 0) {
    SYS_LOG("Failed to retrieve hardware acceleration status");
  } else if (accelerated == 0) {
    SYS_LOG("No OpenGL hardware acceleration detected. Game may run slow.");
  }

  setDefaultOpenGLState();
  createCameraAndViewport();
  // A parallel projection has no perspective to correct in texture coordinates, so the fastest
  // method loses nothing.
  if (_orthogonal) glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST);
}

GphWindow::~GphWindow() {
  delete _viewport;
  _viewport = nullptr;
  delete _camera;
  _camera = nullptr;
  // Nothing may draw through the camera that is gone.
  GphViewport::setCamera(nullptr);
  GphObject::setCamera(nullptr);
  if (_icon_surface != nullptr) SDL_FreeSurface(_icon_surface);
  _icon_surface = nullptr;
  if (_instance == this) _instance = nullptr;
  FreeImage_DeInitialise();
}

Uint32 GphWindow::videoModeFlags(bool useOpenGL, bool fullScreen) {
  Uint32 flags = useOpenGL ? SDL_OPENGL : (SDL_HWSURFACE | SDL_DOUBLEBUF);
  if (fullScreen) flags |= SDL_FULLSCREEN;
  return flags;
}

void GphWindow::readDisplayDepth() {
  const SDL_VideoInfo* info = SDL_GetVideoInfo();
  if (info == nullptr || info->vfmt == nullptr) {
    SYS_LOG("ERROR! Failed to get video information!");
    endProgram();
  }
  _color_depth = info->vfmt->BitsPerPixel;
}

// The sizes are minimums, and the driver may grant more. They take effect only at the next
// SDL_SetVideoMode.
void GphWindow::requestContextAttributes() const {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 5);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 5);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 5);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  // The swap interval of the context about to be made.
  SDL_GL_SetAttribute(SDL_GL_SWAP_CONTROL, _vsync_enabled ? 1 : 0);
}

// Must agree with the cached flags as they stand after construction or a mode switch: lighting off
// goes with flat shading, and the depth test is off. Culling drops faces wound clockwise on
// screen, so drawables must list their vertices counter-clockwise.
void GphWindow::setDefaultOpenGLState() const {
  glShadeModel(GL_FLAT);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  glDisable(GL_DEPTH_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
}

void GphWindow::createCameraAndViewport() {
  _camera = SysAllocation::create<GphCamera>();
  // Set before the viewport is built, because the viewport's constructor already runs updateAll.
  GphViewport::setCamera(_camera);
  if (_orthogonal) {
    _viewport = SysAllocation::create<GphViewportOrthogonal>(0, 0, _width, _height, _front_clipping_plane,
                                                             _rear_clipping_plane, _range);
  } else {
    _viewport = SysAllocation::create<GphViewportPerspective>(0, 0, _width, _height, _front_clipping_plane,
                                                              _rear_clipping_plane, _field_of_view);
  }
  _camera->setViewport(_viewport);
  GphObject::setCamera(_camera);
}

void GphWindow::clearScreen() {
  if (_using_opengl) {
    // Clears colour only; depth and stencil are cleared when their tests are switched on.
    glClear(GL_COLOR_BUFFER_BIT);
  } else if (_screen_surface != nullptr) {
    SDL_FillRect(_screen_surface, nullptr, 0);
  }
}

void GphWindow::setClearScreenColor(float r, float g, float b, float a) {
  if (_using_opengl) glClearColor(r, g, b, a);
}

void GphWindow::flip() {
  if (_using_opengl) {
    SDL_GL_SwapBuffers();
  } else if (_screen_surface != nullptr) {
    SDL_Flip(_screen_surface);
  }
  if (!_vsync_enabled) return;
  // A swap that waits for the display already took the whole period; one that
  // returns at once (virtual or sync-less displays) is held back here.
  const auto now = std::chrono::steady_clock::now();
  // If the last flip was at 0 and the swap returns at 5000 microseconds, this sleeps for the
  // remaining 11667.
  const auto due = _last_flip + VSYNC_FRAME_PERIOD;
  if (now < due) {
    std::this_thread::sleep_for(due - now);
    // Storing the due time rather than the wake-up time keeps oversleeping from adding up over
    // frames.
    _last_flip = due;
  } else {
    // A late frame restarts the count from now, so the frames after it do not rush to catch up.
    _last_flip = now;
  }
}

void GphWindow::enableLighting() {
  // Smooth shading blends the lit vertex colours across a face; disableLighting goes back to flat.
  if (switchCapability(_using_opengl, GL_LIGHTING, _lighting_enabled, true)) glShadeModel(GL_SMOOTH);
}

void GphWindow::disableLighting() {
  if (switchCapability(_using_opengl, GL_LIGHTING, _lighting_enabled, false)) glShadeModel(GL_FLAT);
}

void GphWindow::enableBlending() {
  // The blend function is set only when blending goes from off to on, so one chosen elsewhere
  // survives repeated calls.
  if (switchCapability(_using_opengl, GL_BLEND, _blending_enabled, true))
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void GphWindow::disableBlending() { switchCapability(_using_opengl, GL_BLEND, _blending_enabled, false); }

void GphWindow::enableTexturing() {
  switchCapability(_using_opengl, GL_TEXTURE_2D, _texturing_enabled, true);
}

void GphWindow::disableTexturing() {
  switchCapability(_using_opengl, GL_TEXTURE_2D, _texturing_enabled, false);
}

// Switching a buffer's test on starts it from a cleared buffer.
void GphWindow::enableDepthBuffer() {
  if (switchCapability(_using_opengl, GL_DEPTH_TEST, _depth_buffer_enabled, true))
    glClear(GL_DEPTH_BUFFER_BIT);
}

void GphWindow::disableDepthBuffer() {
  switchCapability(_using_opengl, GL_DEPTH_TEST, _depth_buffer_enabled, false);
}

void GphWindow::enableStencilBuffer() {
  if (switchCapability(_using_opengl, GL_STENCIL_TEST, _stencil_buffer_enabled, true))
    glClear(GL_STENCIL_BUFFER_BIT);
}

void GphWindow::disableStencilBuffer() {
  switchCapability(_using_opengl, GL_STENCIL_TEST, _stencil_buffer_enabled, false);
}

void GphWindow::setDepthMaskForOpaqueRendering() {
  if (_using_opengl) glDepthMask(GL_TRUE);
}

// Transparent faces are still tested against the depth buffer but do not write to it, so they
// cannot hide each other. glClear obeys this mask too, so a depth clear has no effect until the
// opaque setting is back.
void GphWindow::setDepthMaskForTransparentRendering() {
  if (_using_opengl) glDepthMask(GL_FALSE);
}

void GphWindow::setVertexColoringOn(bool on) {
  if (!_using_opengl) return;
  _vertex_coloring_on = on;
  // Resets the current colour to white, or the last vertex colour would go on tinting what is
  // drawn next.
  if (!on) glColor4f(1.0f, 1.0f, 1.0f, _current_alpha);
}

void GphWindow::setWindowTitle(const std::string& title) {
  _window_title = title;
  applyCaptions();
}

void GphWindow::setIconTitle(const std::string& title) {
  _icon_title = title;
  applyCaptions();
}

// SDL takes both captions in one call, so both are stored and sent together when either changes.
void GphWindow::applyCaptions() const {
  SDL_WM_SetCaption(captionOrNull(_window_title), captionOrNull(_icon_title));
}

int GphWindow::iconify() {
  // Unlike most SDL calls, this one returns 0 on failure.
  if (SDL_WM_IconifyWindow() == 0) {
    SYS_LOG("ERROR! Failed to iconify window!");
    return -1;
  }
  return 0;
}

int GphWindow::toggleFullScreen() {
  // Flipped first because the mode flags below are built from it; a failed mode change flips it
  // back.
  _fullscreen = !_fullscreen;
  // The mode change replaces the OpenGL context and every texture in it.
  GphTexture::releaseTextures();
  // A new context starts with these switches off. A flag left true would make the next enable call
  // return without touching GL.
  _blending_enabled = false;
  _lighting_enabled = false;
  _texturing_enabled = false;
  _depth_buffer_enabled = false;
  _stencil_buffer_enabled = false;

  readDisplayDepth();
  if (_using_opengl) requestContextAttributes();
  if (_icon_surface != nullptr) SDL_WM_SetIcon(_icon_surface, nullptr);

  SDL_Surface* surface =
      SDL_SetVideoMode(_width, _height, _color_depth, videoModeFlags(_using_opengl, _fullscreen));
  if (surface == nullptr) {
    SYS_LOG("ERROR! Failed to set video mode!");
    _fullscreen = !_fullscreen;
    return -1;
  }
  _screen_surface = surface;
  if (_fullscreen) GphWindowX11::coverScreenIfUnmanaged();

  enableVsync();
  if (_using_opengl) {
    setDefaultOpenGLState();
    // The new context has lost the projection, so both are rebuilt from the stored parameters, and
    // pointers obtained earlier from getCamera or getViewport are dangling.
    delete _camera;
    _camera = nullptr;
    delete _viewport;
    _viewport = nullptr;
    createCameraAndViewport();
  }
  // Comes last because textures can only be uploaded once the new context exists.
  GphTexture::restoreTextures();
  return 0;
}

void GphWindow::enableVsync() {
  setSwapInterval(1);
  _vsync_enabled = true;
  // Starts the pacing clock, so the first flip is measured from here.
  _last_flip = std::chrono::steady_clock::now();
}

void GphWindow::disableVsync() {
  setSwapInterval(0);
  _vsync_enabled = false;
}

void GphWindow::setSwapInterval(int interval) {
  if (!_using_opengl || _screen_surface == nullptr) return;
  SDL_GL_SetAttribute(SDL_GL_SWAP_CONTROL, interval);
  // The attribute alone reaches only the next context; the GLX extensions
  // change the current one.
  using SwapIntervalExt = void (*)(Display*, GLXDrawable, int);
  using SwapIntervalMesa = int (*)(unsigned int);
  Display* display = glXGetCurrentDisplay();
  const GLXDrawable drawable = glXGetCurrentDrawable();
  if (display == nullptr || drawable == 0) return;
  const char* listed = glXQueryExtensionsString(display, DefaultScreen(display));
  const std::string extensions = listed != nullptr ? listed : "";
  // The extension list is checked first because glXGetProcAddressARB may return a non-null pointer
  // even for an unsupported function. The EXT call names its drawable, while the MESA one acts on
  // the current context. With neither listed, the interval stays as it was and only the sleep in
  // flip limits the rate.
  if (extensions.find("GLX_EXT_swap_control") != std::string::npos) {
    if (auto ext = reinterpret_cast<SwapIntervalExt>(glxFunction("glXSwapIntervalEXT"))) {
      ext(display, drawable, interval);
    }
  } else if (extensions.find("GLX_MESA_swap_control") != std::string::npos) {
    if (auto mesa = reinterpret_cast<SwapIntervalMesa>(glxFunction("glXSwapIntervalMESA"))) {
      mesa(static_cast<unsigned int>(interval));
    }
  }
}

void GphWindow::setCursor(GphCursor* cursor) {
  // The window keeps the pointer without owning it, so the cursor must outlive its use here. Null
  // leaves SDL's present cursor in place.
  _cursor = cursor;
  if (_cursor != nullptr && _cursor->getCursor() != nullptr) SDL_SetCursor(_cursor->getCursor());
}

void GphWindow::showCursor() { SDL_ShowCursor(SDL_ENABLE); }

void GphWindow::hideCursor() { SDL_ShowCursor(SDL_DISABLE); }

// SDL_QUERY reports the state without changing it.
bool GphWindow::isCursorVisible() const { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }
