#ifndef GPH_WINDOW_X11_H
#define GPH_WINDOW_X11_H

// The few things the window does with the X server behind SDL's back. SDL on
// X11 leaves full screen to the window manager; on an X server without one
// (a bare session, a kiosk, a virtual display) nobody resizes the window,
// while SDL already scales the picture and the mouse for the whole screen.
// Xlib is taken from the process only when SDL is on X11 and loaded it.
class GphWindowX11 {
 public:
  // When SDL's window is on X11 and no window manager runs, moves and resizes
  // it over the whole screen, as a window manager would for full screen.
  // True when it did so.
  static bool coverScreenIfUnmanaged();

  // Whether SDL runs on X11 with no window manager on the screen, asked
  // before or after SDL's window exists. Full screen is then a plain window
  // over the whole screen: SDL's own full screen waits in vain for a window
  // manager to answer.
  static bool isScreenUnmanaged();

  // Tells the window manager how small the player may make the window.
  // True when on X11.
  static bool setMinimumSize(int width, int height);

  // The size of the X screen the window is on; false when not on X11.
  static bool getScreenSize(int& width, int& height);

  // The colour on the X screen at (x, y), counted from the top left, as it
  // is shown (after any scaling); false when not on X11 or outside.
  static bool readScreenPixel(int x, int y, unsigned char rgb[3]);
};

#endif
