#include "GphWindow.h"

#include <FreeImage.h>
#include <GL/gl.h>
#include <GL/glx.h>
#include <SDL_image.h>
#include <malloc.h>

#include <cstdlib>
#include <new>
#include <thread>

#include "GphCamera.h"
#include "GphCursor.h"
#include "GphImage.h"
#include "GphObject.h"
#include "GphPictureSet.h"
#include "GphTexture.h"
#include "GphViewportOrthogonal.h"
#include "GphViewportPerspective.h"
#include "GphWindowX11.h"
#include "SysAllocation.h"
#include "SysLog.h"

GphWindow* GphWindow::_instance = nullptr;
std::string GphWindow::_desktop_icon_file;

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

void GphWindow::setDesktopIdentity(const std::string& appId, const std::string& iconFile) {
  _desktop_icon_file = iconFile;
  // SDL reads the class when its video starts, before any window exists. A
  // class the user set in the environment stays.
  if (!appId.empty()) {
    setenv("SDL_VIDEO_X11_WMCLASS", appId.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", appId.c_str(), 0);
  }
}

GphWindow::GphWindow(int width, int height, int depth, bool fullScreen, bool orthogonal,
                     double frontClippingPlane, double rearClippingPlane, double fieldOfView, double range,
                     const std::string& iconFile, bool useOpenGL)
    : _using_opengl(useOpenGL),
      _width(width),
      _height(height),
      _pixel_width(width),
      _pixel_height(height),
      _windowed_width(width),
      _windowed_height(height),
      _fullscreen(fullScreen),
      _orthogonal(orthogonal),
      _front_clipping_plane(frontClippingPlane),
      _rear_clipping_plane(rearClippingPlane),
      _range(range),
      _field_of_view(fieldOfView) {
  FreeImage_Initialise();
  readDisplayDepth();
  if (_using_opengl) requestContextAttributes();

  const std::string& icon = iconFile.empty() ? _desktop_icon_file : iconFile;
  if (!icon.empty()) {
    _icon_surface = IMG_Load(icon.c_str());
    if (_icon_surface != nullptr) {
      SDL_WM_SetIcon(_icon_surface, nullptr);
    } else {
      SYS_LOG("ERROR! Cannot read the window icon " << icon);
    }
  }

  const Uint32 flags = modeFlags(_fullscreen);
  if (_fullscreen) fullScreenSize(_pixel_width, _pixel_height);
  _screen_surface = SDL_SetVideoMode(_pixel_width, _pixel_height, depth, flags);
  if (_screen_surface == nullptr) {
    SYS_LOG("ERROR! Failed to set video mode!");
    SYS_LOG("SDL returned error: " << SDL_GetError());
    SYS_LOG("Trying different color depths...");
    for (int fallback : FALLBACK_DEPTHS) {
      _screen_surface = SDL_SetVideoMode(_pixel_width, _pixel_height, fallback, flags);
      if (_screen_surface != nullptr) break;
    }
    if (_screen_surface == nullptr) {
      SYS_LOG("ERROR! Failed to set video mode!");
      SYS_LOG("SDL returned error: " << SDL_GetError());
      endProgram();
    }
  }
  if (_screen_surface->w > 0 && _screen_surface->h > 0) {
    _pixel_width = _screen_surface->w;
    _pixel_height = _screen_surface->h;
  }
  if (_fullscreen) {
    GphWindowX11::coverScreenIfUnmanaged();
  } else {
    limitWindowSize();
  }

  enableVsync();
  if (!_using_opengl) return;

  int accelerated = 1;
  if (SDL_GL_GetAttribute(SDL_GL_ACCELERATED_VISUAL, &accelerated) != 0) {
    SYS_LOG("Failed to retrieve hardware acceleration status");
  } else if (accelerated == 0) {
    SYS_LOG("No OpenGL hardware acceleration detected. Game may run slow.");
  }

  setDefaultOpenGLState();
  createCameraAndViewport();
  placePicture();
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
  // Full screen takes the display's own resolution, a window any size the
  // player gives it.
  if (fullScreen) {
    flags |= SDL_FULLSCREEN;
  } else if (useOpenGL) {
    flags |= SDL_RESIZABLE;
  }
  return flags;
}

Uint32 GphWindow::modeFlags(bool fullScreen) const {
  Uint32 flags = videoModeFlags(_using_opengl, fullScreen);
  if (fullScreen && _using_opengl && GphWindowX11::isScreenUnmanaged()) flags &= ~Uint32(SDL_FULLSCREEN);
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
  if (!_using_opengl) {
    if (_screen_surface != nullptr) SDL_FillRect(_screen_surface, nullptr, 0);
    return;
  }
  const bool bars = _letterbox.getWidth() < _pixel_width || _letterbox.getHeight() < _pixel_height;
  const bool black = _clear_color[0] == 0.0f && _clear_color[1] == 0.0f && _clear_color[2] == 0.0f;
  const bool picture_only = bars && !black;
  if (picture_only) {
    // The bars stay black whatever colour the picture is cleared to.
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(_letterbox.getLeft(), _letterbox.getBottomFromBelow(), _letterbox.getWidth(),
              _letterbox.getHeight());
  }
  glClearColor(_clear_color[0], _clear_color[1], _clear_color[2], _clear_color[3]);
  glClear(GL_COLOR_BUFFER_BIT);
  if (picture_only) glDisable(GL_SCISSOR_TEST);
}

void GphWindow::shadeScreen(float alpha) {
  if (!_using_opengl || alpha <= 0.0f) return;
  disableTexturing();
  enableBlending();
  const bool lighting = _lighting_enabled;
  if (lighting) glDisable(GL_LIGHTING);
  // A quad far larger than any view, just in front of the camera's near
  // plane, drawn whatever the camera looks at.
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glColor4f(0.0f, 0.0f, 0.0f, alpha);
  const double far = 100000.0, depth = -2.0;
  glBegin(GL_QUADS);
  glVertex3d(-far, -far, depth);
  glVertex3d(far, -far, depth);
  glVertex3d(far, far, depth);
  glVertex3d(-far, far, depth);
  glEnd();
  if (lighting) glEnable(GL_LIGHTING);
  // No object has this alpha, so the next one sends its own colour.
  _current_alpha = 2.0f;
}

void GphWindow::setClearScreenColor(float r, float g, float b, float a) {
  if (!_using_opengl) return;
  _clear_color[0] = r;
  _clear_color[1] = g;
  _clear_color[2] = b;
  _clear_color[3] = a;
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

void GphWindow::setCurrentColor(float red, float green, float blue, float alpha) {
  if (_using_opengl) glColor4f(red, green, blue, alpha);
  _current_alpha = 2.0f;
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
  const bool fullscreen = !_fullscreen;
  int width = _windowed_width;
  int height = _windowed_height;
  if (fullscreen) fullScreenSize(width, height);
  return setVideoMode(width, height, fullscreen, false) ? 0 : -1;
}

void GphWindow::fullScreenSize(int& width, int& height) const {
  // Software drawing cannot scale: its full screen is the picture's size.
  width = _width;
  height = _height;
  if (!_using_opengl) return;
  // The display's resolution: no mode change, and the picture is drawn at
  // every pixel the display has.
  int screen_width = 0, screen_height = 0;
  if (!GphWindowX11::getScreenSize(screen_width, screen_height) && _screen_surface == nullptr) {
    // Before the first mode SDL reports the desktop's.
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    if (info != nullptr) {
      screen_width = info->current_w;
      screen_height = info->current_h;
    }
  }
  if (screen_width <= 0 || screen_height <= 0) {
    // The largest mode the display lists is its own.
    SDL_Rect** modes = SDL_ListModes(nullptr, videoModeFlags(_using_opengl, true));
    if (modes != nullptr && modes != reinterpret_cast<SDL_Rect**>(-1) && modes[0] != nullptr) {
      screen_width = modes[0]->w;
      screen_height = modes[0]->h;
    }
  }
  if (screen_width > 0 && screen_height > 0) {
    width = screen_width;
    height = screen_height;
  }
}

int GphWindow::resize(int pixelWidth, int pixelHeight) {
  if (pixelWidth <= 0 || pixelHeight <= 0) return -1;
  // Without a window manager nothing enforces the smallest size.
  if (pixelWidth < _width / 2) pixelWidth = _width / 2;
  if (pixelHeight < _height / 2) pixelHeight = _height / 2;
  if (_fullscreen) {
    // Taken up when the player goes back to a window.
    _windowed_width = pixelWidth;
    _windowed_height = pixelHeight;
    return 0;
  }
  if (pixelWidth == _pixel_width && pixelHeight == _pixel_height) return 0;
  return setVideoMode(pixelWidth, pixelHeight, false, true) ? 0 : -1;
}

bool GphWindow::setVideoMode(int pixelWidth, int pixelHeight, bool fullScreen, bool keepCameraPlace) {
  const GphPictureSet::picture_set_type set_before = GphPictureSet::getCurrent();
  // A mode change may replace the OpenGL context and every texture in it.
  GphTexture::releaseTextures();
  _blending_enabled = false;
  _lighting_enabled = false;
  _texturing_enabled = false;
  _depth_buffer_enabled = false;
  _stencil_buffer_enabled = false;

  readDisplayDepth();
  if (_using_opengl) requestContextAttributes();
  if (_icon_surface != nullptr) SDL_WM_SetIcon(_icon_surface, nullptr);

  SDL_Surface* surface =
      SDL_SetVideoMode(pixelWidth, pixelHeight, _color_depth, modeFlags(fullScreen));
  if (surface == nullptr) {
    SYS_LOG("ERROR! Failed to set video mode " << pixelWidth << "x" << pixelHeight << "!");
    SYS_LOG("SDL returned error: " << SDL_GetError());
    // The old context may be gone with the failed attempt: put back the mode
    // that worked so the screens keep drawing.
    surface = SDL_SetVideoMode(_pixel_width, _pixel_height, _color_depth,
                               modeFlags(_fullscreen));
    if (surface != nullptr) _screen_surface = surface;
    if (_using_opengl) setDefaultOpenGLState();
    placePicture();
    GphTexture::restoreTextures();
    return false;
  }
  _screen_surface = surface;
  _fullscreen = fullScreen;
  // The surface tells what SDL really gave (a window manager may clamp it).
  _pixel_width = surface->w > 0 ? surface->w : pixelWidth;
  _pixel_height = surface->h > 0 ? surface->h : pixelHeight;
  if (!_fullscreen) {
    _windowed_width = _pixel_width;
    _windowed_height = _pixel_height;
  }
  if (_fullscreen) {
    GphWindowX11::coverScreenIfUnmanaged();
  } else {
    limitWindowSize();
  }

  enableVsync();
  if (_using_opengl) {
    setDefaultOpenGLState();
    // The new context has a fresh projection. A resize in mid-game builds it
    // around the camera's old place, so the scene stays where it was.
    const ShpCoord location = _camera != nullptr ? _camera->getLocation() : ShpCoord();
    delete _camera;
    _camera = nullptr;
    delete _viewport;
    _viewport = nullptr;
    createCameraAndViewport();
    if (keepCameraPlace) _camera->setLocation(location);
    placePicture();
  }
  GphTexture::restoreTextures();
  // The other set's decode buffers are freed by now: give them back to the
  // system instead of keeping them resident.
  if (GphPictureSet::getCurrent() != set_before) malloc_trim(0);
  return true;
}

void GphWindow::limitWindowSize() const {
  // Smaller than half the picture, texts can no longer be read.
  if (_using_opengl) GphWindowX11::setMinimumSize(_width / 2, _height / 2);
}

void GphWindow::placePicture() {
  _letterbox = GphLetterbox(_width, _height, _pixel_width, _pixel_height);
  if (!_using_opengl) return;
  GphTexture::setDrawnScaled(_letterbox.getScale() != 1.0);
  // Called with no texture uploaded (at start, or between releasing and
  // restoring them), so the textures made next come from the chosen set.
  const GphPictureSet::picture_set_type set = GphPictureSet::forScale(_letterbox.getScale());
  if (set != GphPictureSet::getCurrent()) {
    SYS_LOG("Drawing with the picture set of scale " << int(set) << " at " << _pixel_width << "x"
                                                     << _pixel_height);
    GphPictureSet::setCurrent(set);
    GphImage::releaseEveryPixels();
  }
  // The projection keeps the picture's size; only the pixels it lands on
  // change. Clearing still covers the whole window, so the bars are the
  // clear colour.
  glViewport(_letterbox.getLeft(), _letterbox.getBottomFromBelow(), _letterbox.getWidth(),
             _letterbox.getHeight());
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
