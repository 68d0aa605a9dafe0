#ifndef APP_BASE_H
#define APP_BASE_H

#include <SDL.h>

class GphWindow;
class UiWindow;

// Keys that are not characters. Backspace, return, escape and space arrive as
// the characters 8, 13, 27 and 32.
enum std_extended_key_type {
  STD_KEY_SHIFT = 0,
  STD_KEY_CTRL,
  STD_KEY_ALT,
  STD_KEY_TAB,
  STD_KEY_LEFT,
  STD_KEY_RIGHT,
  STD_KEY_UP,
  STD_KEY_DOWN,
  STD_KEY_INSERT,
  STD_KEY_DELETE,
  STD_KEY_HOME,
  STD_KEY_END,
  STD_KEY_PAGE_UP,
  STD_KEY_PAGE_DOWN,
  STD_KEY_F1,
  STD_KEY_F2,
  STD_KEY_F3,
  STD_KEY_F4,
  STD_KEY_F5,
  STD_KEY_F6,
  STD_KEY_F7,
  STD_KEY_F8,
  STD_KEY_F9,
  STD_KEY_F10,
  STD_KEY_F11,
  STD_KEY_F12
};

enum std_joystick_function_type {
  STD_JOYSTICK_LEFT = 0,
  STD_JOYSTICK_RIGHT,
  STD_JOYSTICK_UP,
  STD_JOYSTICK_DOWN,
  STD_JOYSTICK_BUTTON_0,
  STD_JOYSTICK_BUTTON_1,
  STD_JOYSTICK_BUTTON_2,
  STD_JOYSTICK_BUTTON_3,
  STD_JOYSTICK_BUTTON_4,
  STD_JOYSTICK_BUTTON_5,
  STD_JOYSTICK_BUTTON_6,
  STD_JOYSTICK_BUTTON_7,
  STD_JOYSTICK_BUTTON_8,
  STD_JOYSTICK_BUTTON_9
};

// The application object: starts SDL, owns the graphics window, runs the main
// loop and hands every input event to the one active UI window.
class AppBase {
 public:
  // What one key event means for the active window.
  enum app_key_kind_type { APP_KEY_IGNORED = 0, APP_KEY_CHARACTER, APP_KEY_EXTENDED };

  AppBase();
  virtual ~AppBase();

  // Starts SDL (video, audio, joystick), opens joystick 0 if present and calls
  // processInitialize(). 0 when a graphics window exists afterwards, else -1.
  int initialize();
  // Runs frames until a quit is requested or an exception escapes a frame.
  void eventLoop();
  // processShutdown(), then closes the joystick.
  void shutdown();
  // The current frame completes; the loop stops before the next one.
  void postQuitMessage();
  bool isQuitRequested() const { return _quit_requested; }

  GphWindow* getApplicationWindow() { return _application_window; }
  // Takes effect from the next event on; null drops events. Another screen
  // always gets a frame.
  void setActiveWindow(UiWindow* window) {
    if (window != _active_window) _frame_requested = true;
    _active_window = window;
  }
  UiWindow* getActiveWindow() const { return _active_window; }
  // False while the program is minimised or has lost the input focus.
  bool isApplicationActive() const { return _application_active; }
  // False while the window is minimised or hidden: nothing is drawn then.
  bool isApplicationVisible() const { return _application_visible; }

  // Frames are drawn only when the picture changes. Every event (input, an
  // expose, a focus change) and a change of screen ask for one; so may the
  // application, after a full-screen switch for instance.
  void requestFrame() { _frame_requested = true; }
  bool isFrameRequested() const { return _frame_requested; }
  // True once per request: the frame that answers it is being drawn.
  bool takeFrameRequest();
  // With TRENDORA_REDRAW_EVERY_FRAME set the loop draws every pass as it
  // did before frames were tracked; the benchmark compares both.
  bool redrawsEveryFrame() const { return _redraw_every_frame; }

  // Drains SDL's event queue, then polls the joystick's axes.
  void handleEvents();

  // The key mapping: what a key event with this symbol and these modifiers
  // sends (a character with the shift and caps-lock rules, or an extended key).
  static app_key_kind_type translateKey(SDLKey symbol, SDLMod modifiers, bool pressed, char& character,
                                        std_extended_key_type& extendedKey);
  // The character of a pressed key's unicode value when it is a Latin-1
  // character beyond ASCII (sent as its Latin-1 byte); false otherwise.
  static bool translateLatin1(Uint16 unicode, char& character);

  // Hooks of the concrete application. processInitialize() must create the
  // graphics window and store it in _application_window.
  virtual void processInitialize() {}
  // Advances the game by the given milliseconds (never more than 30 at a
  // time) and draws a frame when the picture has changed.
  virtual void processEventLoop(unsigned int) {}
  virtual void processShutdown() {}
  // How long the picture stays as it is when no event arrives, in
  // milliseconds: 0 while something moves (the loop then runs flat out, as
  // the default does), NO_CHANGE_DUE when nothing is timed at all.
  virtual unsigned int millisecondsUntilChange() const { return 0; }

  static constexpr unsigned int NO_CHANGE_DUE = ~0u;
  // Longest sleep of an idle loop.
  static constexpr unsigned int MAX_IDLE_WAIT_MS = 100;
  // Wake-up period of a hidden window: 8 a second, under 10 with room for
  // the odd extra wake of a lock shared with the sound thread.
  static constexpr unsigned int HIDDEN_WAKE_MS = 125;
  // How often an idle, visible loop looks for input while it waits.
  static constexpr unsigned int INPUT_POLL_MS = 10;
  // How often the loop looks for a pad while none is open, and whether the
  // open one is still plugged in: every second on a quiet screen, at the
  // latest every five while things move.
  static constexpr unsigned int JOYSTICK_RESCAN_MS = 1000;
  static constexpr unsigned int JOYSTICK_BUSY_RESCAN_MS = 5000;

  // When a look is due (now is the loop's tick count; quiet: nothing on
  // the screen moves this pass): opens a pad plugged in since, or closes an
  // open one that was pulled out, letting go of what it held, so that
  // plugging it back in opens it again.
  void rescanJoystickIfDue(unsigned int now, bool quiet = true);

 protected:
  // Seams for the clock and the joystick, so the loop can be driven in tests.
  virtual unsigned int getTicks() const;
  virtual void delay(unsigned int milliseconds);
  // Reads axes 0 and 1 of the open joystick; false when none is open.
  virtual bool readJoystickAxes(int& x, int& y);
  // Whether a pad is open, and an attempt to open one plugged in since the
  // last look (true when one is open afterwards).
  virtual bool hasJoystick() const { return _joystick != nullptr; }
  virtual bool openJoystick();
  virtual void closeJoystick();
  // Whether the open pad is still plugged in. SDL 1.2 itself cannot tell;
  // the SDL 2 library beneath sdl12-compat follows pads as they come and
  // go and is asked when it is there (true otherwise).
  virtual bool isJoystickAttached() const;
  // Sleeps in steps of at most sliceMs until an event is queued or timeoutMs
  // have passed (SDL 1.2 has no timed wait); true when an event came.
  virtual bool waitForEvent(unsigned int timeoutMs, unsigned int sliceMs);

  // The player (or the window manager) gave the window a new size.
  virtual void windowResized(int width, int height);
  // Hands one SDL event to the active window (or applies it to the loop).
  void dispatchEvent(const SDL_Event& event);

  GphWindow* _application_window = nullptr;
  UiWindow* _active_window = nullptr;
  bool _quit_requested = false;
  SDL_Joystick* _joystick = nullptr;
  int _last_x_axis = 0;
  int _last_y_axis = 0;
  // The D-pad's directions held at the last hat event.
  Uint8 _last_hat = SDL_HAT_CENTERED;
  bool _joystick_scanned = false;
  unsigned int _last_joystick_scan = 0;
  bool _application_active = true;
  bool _application_visible = true;
  bool _frame_requested = true;
  bool _redraw_every_frame = false;
  // The newest window size still to be set (0 when none waits).
  int _pending_width = 0;
  int _pending_height = 0;

 private:
  AppBase(const AppBase&) = delete;
  AppBase& operator=(const AppBase&) = delete;

  void runFrames();
  // Hands the elapsed time to processEventLoop in steps of at most 30 ms.
  void advance(unsigned int elapsed);
  // Sleeps until the next frame may be due; the planned sleep in ms.
  unsigned int idle(unsigned int elapsed);
  // Mouse positions arrive in window pixels; the screens work in the
  // picture's pixels, which the window may show scaled and with bars.
  void toPicture(int& x, int& y) const;
  void dispatchActivation(const SDL_ActiveEvent& event);
  void dispatchKey(const SDL_KeyboardEvent& event);
  void dispatchMouseButton(const SDL_MouseButtonEvent& event);
  void dispatchJoystickButton(const SDL_JoyButtonEvent& event);
  void dispatchJoystickHat(Uint8 value);
  void pollJoystickAxes();
  void updateAxis(int value, int threshold, int& last, std_joystick_function_type negative,
                  std_joystick_function_type positive);
  // Releases every direction the stick or the D-pad holds.
  void releaseJoystickDirections();
};

#endif
