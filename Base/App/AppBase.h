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
  // Takes effect from the next event on; null drops events.
  void setActiveWindow(UiWindow* window) { _active_window = window; }
  UiWindow* getActiveWindow() const { return _active_window; }
  // False while the program is minimised or has lost the input focus.
  bool isApplicationActive() const { return _application_active; }

  // Drains SDL's event queue, then polls the joystick's axes.
  void handleEvents();

  // The key mapping: what a key event with this symbol and these modifiers
  // sends (a character with the shift and caps-lock rules, or an extended key).
  static app_key_kind_type translateKey(SDLKey symbol, SDLMod modifiers, bool pressed, char& character,
                                        std_extended_key_type& extendedKey);

  // Hooks of the concrete application. processInitialize() must create the
  // graphics window and store it in _application_window.
  virtual void processInitialize() {}
  // Advances the game by the given milliseconds and draws one frame.
  virtual void processEventLoop(unsigned int) {}
  virtual void processShutdown() {}
  // Return true and set the period (ms) to get a fixed frame rate.
  virtual bool fixedFrameRateRequired(unsigned int&) const { return false; }

 protected:
  // Seams for the clock and the joystick, so the loop can be driven in tests.
  virtual unsigned int getTicks() const;
  virtual void delay(unsigned int milliseconds);
  // Reads axes 0 and 1 of the open joystick; false when none is open.
  virtual bool readJoystickAxes(int& x, int& y);

  // Hands one SDL event to the active window (or applies it to the loop).
  void dispatchEvent(const SDL_Event& event);

  GphWindow* _application_window = nullptr;
  UiWindow* _active_window = nullptr;
  bool _quit_requested = false;
  SDL_Joystick* _joystick = nullptr;
  int _last_x_axis = 0;
  int _last_y_axis = 0;
  bool _application_active = true;

 private:
  AppBase(const AppBase&) = delete;
  AppBase& operator=(const AppBase&) = delete;

  void runFrames();
  void dispatchActivation(const SDL_ActiveEvent& event);
  void dispatchKey(const SDL_KeyboardEvent& event);
  void dispatchMouseButton(const SDL_MouseButtonEvent& event);
  void dispatchJoystickButton(const SDL_JoyButtonEvent& event);
  void pollJoystickAxes();
  void updateAxis(int value, int threshold, int& last, std_joystick_function_type negative,
                  std_joystick_function_type positive);
  void closeJoystick();
};

#endif
