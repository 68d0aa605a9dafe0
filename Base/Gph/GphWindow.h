#ifndef GPH_WINDOW_H
#define GPH_WINDOW_H

#include <SDL.h>

#include <chrono>
#include <string>

#include "GphLetterbox.h"

class GphCamera;
class GphCursor;
class GphViewport;

// The program's window: video mode and OpenGL context, the camera and
// viewport everything is drawn through, and a cache of OpenGL switches so
// drawables can turn them on and off every frame without redundant calls.
class GphWindow {
 public:
  // Creates the window on the first call (null when the mode is not
  // supported); later calls ignore their arguments and return the window.
  static GphWindow* instance(int width, int height, int depth, bool fullScreen, bool orthogonal,
                             double frontClippingPlane, double rearClippingPlane, double fieldOfView,
                             double range, const std::string& iconFile, bool useOpenGL);
  // The existing window or null.
  static GphWindow* instance();
  // The desktop's name for the program (window class and Wayland app id, so
  // the window groups under its launcher) and the picture its window shows
  // when instance() is given no icon; set before SDL starts its video.
  static void setDesktopIdentity(const std::string& appId, const std::string& iconFile);

  virtual ~GphWindow();

  void clearScreen();
  // Darkens everything drawn so far in this frame by black of that opacity
  // (what lies behind a dialog); OpenGL only.
  void shadeScreen(float alpha);
  void setClearScreenColor(float r, float g, float b, float a);
  // Swaps buffers. With vertical sync on and a driver that does not wait for
  // the display, sleeps so frames come no faster than 60 a second.
  void flip();

  void enableLighting();
  void disableLighting();
  void enableBlending();
  void disableBlending();
  void enableTexturing();
  void disableTexturing();
  void enableDepthBuffer();
  void disableDepthBuffer();
  void enableStencilBuffer();
  void disableStencilBuffer();
  void setDepthMaskForOpaqueRendering();
  void setDepthMaskForTransparentRendering();
  void setVertexColoringOn(bool on);
  void setCurrentAlpha(float alpha) { _current_alpha = alpha; }
  // Makes this the current colour, which a plain (untextured) rectangle is
  // drawn in; the next textured one sends its own colour again.
  void setCurrentColor(float red, float green, float blue, float alpha);
  float getCurrentAlpha() const { return _current_alpha; }

  bool usingOpenGL() const { return _using_opengl; }
  bool isLightingEnabled() const { return _lighting_enabled; }
  bool isBlendingEnabled() const { return _blending_enabled; }
  bool isTexturingEnabled() const { return _texturing_enabled; }
  bool isVertexColoringOn() const { return _vertex_coloring_on; }
  bool isDepthBufferEnabled() const { return _depth_buffer_enabled; }
  bool isStencilBufferEnabled() const { return _stencil_buffer_enabled; }
  // True while buffer swaps pace the main loop (so it need not sleep).
  bool isVsyncEnabled() const { return _vsync_enabled; }
  GphCamera* getCamera() const { return _camera; }
  GphViewport* getViewport() const { return _viewport; }
  GphCursor* getCursor() const { return _cursor; }
  const std::string& getWindowTitle() const { return _window_title; }
  const std::string& getIconTitle() const { return _icon_title; }

  // The picture's size: what the projection and every screen work in,
  // whatever size the window has.
  int getWidth() const { return _width; }
  int getHeight() const { return _height; }
  // The window's own size in pixels (in full screen, the display's).
  int getPixelWidth() const { return _pixel_width; }
  int getPixelHeight() const { return _pixel_height; }
  // Where the picture sits in the window.
  const GphLetterbox& getLetterbox() const { return _letterbox; }
  // A window pixel (from a mouse event) as the picture pixel under it.
  void windowToPicture(int windowX, int windowY, int& pictureX, int& pictureY) const {
    _letterbox.windowToPicture(windowX, windowY, pictureX, pictureY);
  }
  int getColorDepth() const { return _color_depth; }
  bool isFullScreen() const { return _fullscreen; }
  bool isOrthogonal() const { return _orthogonal; }

  // An empty title gives the window no caption.
  void setWindowTitle(const std::string& title);
  void setIconTitle(const std::string& title);
  int iconify();
  // Re-creates the context in the other mode, releasing and restoring every
  // texture around it. The camera is new afterwards: put it back in place.
  int toggleFullScreen();
  // Gives a window (not full screen) a new size in pixels, as the player
  // dragged it or as the size setting asks; the picture is scaled to fit
  // with bars where its aspect leaves room, the camera stays where it is. 0 on success, -1 when the size
  // could not be set (the old one stays).
  int resize(int pixelWidth, int pixelHeight);
  void enableVsync();
  void disableVsync();
  void setCursor(GphCursor* cursor);
  void showCursor();
  void hideCursor();
  bool isCursorVisible() const;

 private:
  GphWindow(int width, int height, int depth, bool fullScreen, bool orthogonal, double frontClippingPlane,
            double rearClippingPlane, double fieldOfView, double range, const std::string& iconFile,
            bool useOpenGL);
  GphWindow(const GphWindow&) = delete;
  GphWindow& operator=(const GphWindow&) = delete;

  static Uint32 videoModeFlags(bool useOpenGL, bool fullScreen);
  // The flags a mode of this window is set with: on an X screen without a
  // window manager, full screen is a plain window the size of the screen,
  // which the window then moves over it itself.
  Uint32 modeFlags(bool fullScreen) const;
  void readDisplayDepth();
  void requestContextAttributes() const;
  void setDefaultOpenGLState() const;
  // New camera and viewport from the stored parameters.
  void createCameraAndViewport();
  void applyCaptions() const;
  void setSwapInterval(int interval);
  // Fits the picture into the window's pixels and points OpenGL at it; picks
  // the set of pictures for the scale it is shown at.
  void placePicture();
  void limitWindowSize() const;
  // The pixels full screen takes: the display's resolution where known.
  void fullScreenSize(int& width, int& height) const;
  // Releases what the context holds, sets the video mode and restores it;
  // false (with nothing changed) when SDL refuses the mode. The new camera
  // starts at the origin unless it is to keep the old one's place.
  bool setVideoMode(int pixelWidth, int pixelHeight, bool fullScreen, bool keepCameraPlace);

  bool _using_opengl = true;
  static std::string _desktop_icon_file;
  SDL_Surface* _icon_surface = nullptr;
  SDL_Surface* _screen_surface = nullptr;
  std::string _window_title;
  std::string _icon_title;
  int _width = 0;
  int _height = 0;
  int _color_depth = 0;
  int _pixel_width = 0;
  int _pixel_height = 0;
  // The window's size while not full screen, kept across a switch to full
  // screen and back.
  int _windowed_width = 0;
  int _windowed_height = 0;
  GphLetterbox _letterbox;
  bool _fullscreen = false;
  bool _orthogonal = true;
  double _front_clipping_plane = 1.0;
  double _rear_clipping_plane = 10000.0;
  double _range = 400.0;
  double _field_of_view = 45.0;
  GphCursor* _cursor = nullptr;
  GphCamera* _camera = nullptr;
  GphViewport* _viewport = nullptr;
  bool _vertex_coloring_on = false;
  bool _blending_enabled = false;
  bool _lighting_enabled = false;
  bool _texturing_enabled = false;
  bool _depth_buffer_enabled = false;
  bool _stencil_buffer_enabled = false;
  float _current_alpha = 1.0f;
  // What clearScreen clears the picture to (the bars beside it stay black).
  float _clear_color[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  bool _vsync_enabled = true;

  // When the last flip finished, for pacing drivers without vertical sync.
  std::chrono::steady_clock::time_point _last_flip;

  static GphWindow* _instance;
};

#endif
