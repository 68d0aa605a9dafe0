#include "GphWindowX11.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <string>

#include "SysLog.h"

namespace {

// Xlib entry points, resolved from the copy SDL loaded: the engine does not
// link Xlib itself, and needs it only when SDL runs on X11.
struct Xlib {
  decltype(&XInternAtom) internAtom = nullptr;
  decltype(&XGetWindowProperty) getWindowProperty = nullptr;
  decltype(&XFree) free = nullptr;
  decltype(&XMoveResizeWindow) moveResizeWindow = nullptr;
  decltype(&XRaiseWindow) raiseWindow = nullptr;
  decltype(&XSync) sync = nullptr;
  decltype(&XDefaultScreen) defaultScreen = nullptr;
  decltype(&XDisplayWidth) displayWidth = nullptr;
  decltype(&XDisplayHeight) displayHeight = nullptr;
  decltype(&XRootWindow) rootWindow = nullptr;
  decltype(&XGetImage) getImage = nullptr;
  decltype(&XSetWMNormalHints) setNormalHints = nullptr;
  decltype(&XOpenDisplay) openDisplay = nullptr;
  decltype(&XCloseDisplay) closeDisplay = nullptr;
  bool complete = false;
};

template <typename Function>
bool resolve(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

const Xlib& xlib() {
  static const Xlib loaded = [] {
    Xlib x;
    // Only a library already in the process: never load Xlib for SDL.
    void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) return x;
    x.complete = resolve(library, "XInternAtom", x.internAtom) &&
                 resolve(library, "XGetWindowProperty", x.getWindowProperty) &&
                 resolve(library, "XFree", x.free) &&
                 resolve(library, "XMoveResizeWindow", x.moveResizeWindow) &&
                 resolve(library, "XRaiseWindow", x.raiseWindow) && resolve(library, "XSync", x.sync) &&
                 resolve(library, "XDefaultScreen", x.defaultScreen) &&
                 resolve(library, "XDisplayWidth", x.displayWidth) &&
                 resolve(library, "XDisplayHeight", x.displayHeight) &&
                 resolve(library, "XRootWindow", x.rootWindow) && resolve(library, "XGetImage", x.getImage) &&
                 resolve(library, "XSetWMNormalHints", x.setNormalHints) &&
                 resolve(library, "XOpenDisplay", x.openDisplay) &&
                 resolve(library, "XCloseDisplay", x.closeDisplay);
    return x;
  }();
  return loaded;
}

struct X11Window {
  Display* display = nullptr;
  Window window = 0;
  Window root = 0;
  int screen = 0;
};

// SDL's display connection and window, when SDL is on X11.
bool currentWindow(X11Window& target) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWMInfo(&info) <= 0 || info.subsystem != SDL_SYSWM_X11) return false;
  if (info.info.x11.display == nullptr || info.info.x11.window == 0) return false;
  const Xlib& x = xlib();
  if (!x.complete) return false;
  target.display = info.info.x11.display;
  target.window = info.info.x11.window;
  target.screen = x.defaultScreen(target.display);
  target.root = x.rootWindow(target.display, target.screen);
  return true;
}

// A window manager that honours full-screen requests announces itself on the
// root window, as the desktop standard asks; SDL relies on one being there.
bool windowManagerRuns(const X11Window& target) {
  const Xlib& x = xlib();
  const Atom check = x.internAtom(target.display, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  const int status = x.getWindowProperty(target.display, target.root, check, 0, 1, False, XA_WINDOW, &type,
                                         &format, &items, &remaining, &data);
  const bool announced = status == Success && type == XA_WINDOW && format == 32 && items == 1;
  if (data != nullptr) x.free(data);
  return announced;
}

// The colour of one pixel of an image as 8-bit red, green and blue, whatever
// the masks of the visual.
unsigned char channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1UL) == 0) ++shift;
  const unsigned long top = mask >> shift;
  return static_cast<unsigned char>(((pixel & mask) >> shift) * 255UL / top);
}

}  // namespace

bool GphWindowX11::coverScreenIfUnmanaged() {
  X11Window target;
  if (!currentWindow(target) || windowManagerRuns(target)) return false;
  const Xlib& x = xlib();
  const int width = x.displayWidth(target.display, target.screen);
  const int height = x.displayHeight(target.display, target.screen);
  // Full screen has no smallest or largest size of its own (a plain window
  // may have been given its own size as both).
  XSizeHints hints{};
  hints.flags = PPosition | PSize;
  hints.width = width;
  hints.height = height;
  x.setNormalHints(target.display, target.window, &hints);
  x.moveResizeWindow(target.display, target.window, 0, 0, static_cast<unsigned int>(width),
                     static_cast<unsigned int>(height));
  x.raiseWindow(target.display, target.window);
  x.sync(target.display, False);
  // Let SDL see the new size now, before the next frame is scaled.
  SDL_PumpEvents();
  SYS_LOG("No window manager: full screen covers the " << width << "x" << height << " screen");
  return true;
}

bool GphWindowX11::isScreenUnmanaged() {
  X11Window target;
  if (currentWindow(target)) return !windowManagerRuns(target);
  // No window yet: SDL on X11 has loaded Xlib by now, and a connection of our
  // own asks the same root window.
  char driver[32] = {};
  if (SDL_VideoDriverName(driver, sizeof driver) == nullptr || std::string(driver) != "x11") return false;
  const Xlib& x = xlib();
  if (!x.complete) return false;
  Display* display = x.openDisplay(nullptr);
  if (display == nullptr) return false;
  target.display = display;
  target.screen = x.defaultScreen(display);
  target.root = x.rootWindow(display, target.screen);
  const bool unmanaged = !windowManagerRuns(target);
  x.closeDisplay(display);
  return unmanaged;
}

bool GphWindowX11::setMinimumSize(int width, int height) {
  X11Window target;
  if (!currentWindow(target) || width <= 0 || height <= 0) return false;
  const Xlib& x = xlib();
  XSizeHints hints{};
  hints.flags = PMinSize;
  hints.min_width = width;
  hints.min_height = height;
  x.setNormalHints(target.display, target.window, &hints);
  x.sync(target.display, False);
  return true;
}

bool GphWindowX11::getScreenSize(int& width, int& height) {
  X11Window target;
  if (!currentWindow(target)) return false;
  width = xlib().displayWidth(target.display, target.screen);
  height = xlib().displayHeight(target.display, target.screen);
  return true;
}

bool GphWindowX11::readScreenPixel(int x, int y, unsigned char rgb[3]) {
  X11Window target;
  if (!currentWindow(target)) return false;
  const Xlib& lib = xlib();
  if (x < 0 || y < 0 || x >= lib.displayWidth(target.display, target.screen) ||
      y >= lib.displayHeight(target.display, target.screen)) {
    return false;
  }
  // What was swapped must have reached the screen before it is read.
  lib.sync(target.display, False);
  XImage* image = lib.getImage(target.display, target.root, x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  rgb[0] = channel(pixel, image->red_mask);
  rgb[1] = channel(pixel, image->green_mask);
  rgb[2] = channel(pixel, image->blue_mask);
  XDestroyImage(image);
  return true;
}
