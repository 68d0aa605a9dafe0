#include "AppBase.h"

#include <dlfcn.h>
#include <signal.h>

#include <cctype>
#include <csignal>
#include <cstdlib>

#include "GphWindow.h"
#include "SndSoundEffect.h"
#include "SysLog.h"
#include "UiWindow.h"

// The active window receives the call only when there is one.
#define TO_ACTIVE_WINDOW(call)                           \
  do {                                                   \
    if (_active_window != nullptr) _active_window->call; \
  } while (0)

namespace {

const int X_AXIS_THRESHOLD = 10000;
const int Y_AXIS_THRESHOLD = 15000;
const unsigned int MAX_FRAME_MILLISECONDS = 30;

// A hat's four directions and the functions they press.
struct HatDirection {
  Uint8 bit;
  std_joystick_function_type function;
};
const HatDirection HAT_DIRECTIONS[] = {
    {SDL_HAT_LEFT, STD_JOYSTICK_LEFT},
    {SDL_HAT_RIGHT, STD_JOYSTICK_RIGHT},
    {SDL_HAT_UP, STD_JOYSTICK_UP},
    {SDL_HAT_DOWN, STD_JOYSTICK_DOWN},
};

struct ExtendedKey {
  SDLKey symbol;
  std_extended_key_type key;
};

const ExtendedKey EXTENDED_KEYS[] = {
    {SDLK_RSHIFT, STD_KEY_SHIFT},
    {SDLK_LSHIFT, STD_KEY_SHIFT},
    {SDLK_RCTRL, STD_KEY_CTRL},
    {SDLK_LCTRL, STD_KEY_CTRL},
    {SDLK_RALT, STD_KEY_ALT},
    {SDLK_LALT, STD_KEY_ALT},
    {SDLK_TAB, STD_KEY_TAB},
    {SDLK_LEFT, STD_KEY_LEFT},
    {SDLK_RIGHT, STD_KEY_RIGHT},
    {SDLK_UP, STD_KEY_UP},
    {SDLK_DOWN, STD_KEY_DOWN},
    {SDLK_INSERT, STD_KEY_INSERT},
    {SDLK_DELETE, STD_KEY_DELETE},
    {SDLK_HOME, STD_KEY_HOME},
    {SDLK_END, STD_KEY_END},
    {SDLK_PAGEUP, STD_KEY_PAGE_UP},
    {SDLK_PAGEDOWN, STD_KEY_PAGE_DOWN},
    {SDLK_F1, STD_KEY_F1},
    {SDLK_F2, STD_KEY_F2},
    {SDLK_F3, STD_KEY_F3},
    {SDLK_F4, STD_KEY_F4},
    {SDLK_F5, STD_KEY_F5},
    {SDLK_F6, STD_KEY_F6},
    {SDLK_F7, STD_KEY_F7},
    {SDLK_F8, STD_KEY_F8},
    {SDLK_F9, STD_KEY_F9},
    {SDLK_F10, STD_KEY_F10},
    {SDLK_F11, STD_KEY_F11},
    {SDLK_F12, STD_KEY_F12},
};

// The keypad types what its key caps show.
struct KeypadKey {
  SDLKey symbol;
  char character;
};

const KeypadKey KEYPAD_KEYS[] = {
    {SDLK_KP0, '0'},         {SDLK_KP1, '1'},      {SDLK_KP2, '2'},       {SDLK_KP3, '3'},
    {SDLK_KP4, '4'},         {SDLK_KP5, '5'},      {SDLK_KP6, '6'},       {SDLK_KP7, '7'},
    {SDLK_KP8, '8'},         {SDLK_KP9, '9'},      {SDLK_KP_PERIOD, '.'}, {SDLK_KP_DIVIDE, '/'},
    {SDLK_KP_MULTIPLY, '*'}, {SDLK_KP_MINUS, '-'}, {SDLK_KP_PLUS, '+'},   {SDLK_KP_ENTER, 13},
    {SDLK_KP_EQUALS, '='},
};

// Shifted symbols of the United States layout.
const char SHIFT_TABLE[][2] = {
    {'\'', '"'}, {',', '<'}, {'-', '_'}, {'.', '>'}, {'/', '?'},  {'0', ')'}, {'1', '!'},
    {'2', '@'},  {'3', '#'}, {'4', '$'}, {'5', '%'}, {'6', '^'},  {'7', '&'}, {'8', '*'},
    {'9', '('},  {';', ':'}, {'=', '+'}, {'[', '{'}, {'\\', '|'}, {']', '}'}, {'`', '~'},
};

bool shiftedSymbol(char character, char& shifted) {
  for (const auto& entry : SHIFT_TABLE) {
    if (entry[0] == character) {
      shifted = entry[1];
      return true;
    }
  }
  return false;
}

// Set by SIGINT and SIGTERM; the loop treats it as a quit event. The handler
// restarts interrupted system calls so no X11 request fails half-way.
volatile std::sig_atomic_t termination_requested = 0;

void requestTermination(int) { termination_requested = 1; }

void installTerminationHandlers() {
  struct sigaction action {};
  action.sa_handler = requestTermination;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

AppBase::AppBase() {
  const char* every_frame = std::getenv("TRENDORA_REDRAW_EVERY_FRAME");
  _redraw_every_frame = every_frame != nullptr && every_frame[0] != '\0' && every_frame[0] != '0';
}

AppBase::~AppBase() {
  delete _application_window;
  _application_window = nullptr;
}

int AppBase::initialize() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) {
    SYS_LOG("ERROR! Failed to initialize SDL!");
    SYS_LOG("       SDL returned error: " << SDL_GetError());
    return -1;
  }
  // A machine without sound still plays, silently.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
    SYS_LOG("ERROR! Failed to initialize SDL audio, playing without sound!");
    SYS_LOG("       SDL returned error: " << SDL_GetError());
  }
  if (SDL_NumJoysticks() > 0) _joystick = SDL_JoystickOpen(0);
  std::atexit(SDL_Quit);
  installTerminationHandlers();

  processInitialize();
  // Key events then carry the character typed, which is how letters beyond
  // ASCII (from any layout or compose key) reach the game.
  SDL_EnableUNICODE(1);

  if (_application_window != nullptr) return 0;
  closeJoystick();
  return -1;
}

void AppBase::eventLoop() {
  try {
    runFrames();
  } catch (...) {
    SYS_LOG("Received unknown exception!");
  }
}

void AppBase::runFrames() {
  unsigned int last_tick = getTicks();
  unsigned int planned_wait = 0;
  while (!_quit_requested) {
    const unsigned int now = getTicks();
    unsigned int elapsed = now - last_tick;
    // Time the loop chose to sleep is time the game lives through; any
    // other stall (a dragged window, a stopped process) counts as one step.
    const unsigned int allowed = MAX_FRAME_MILLISECONDS + planned_wait;
    if (elapsed > allowed) elapsed = allowed;

    handleEvents();
    // The look takes a few milliseconds: it waits for a pass with nothing
    // moving, unless things have kept moving for long.
    rescanJoystickIfDue(now, !_frame_requested && !_redraw_every_frame && millisecondsUntilChange() != 0);
    advance(elapsed);
    SndSoundEffect::refresh();
    planned_wait = idle(elapsed);
    last_tick = now;
  }
}

void AppBase::advance(unsigned int elapsed) {
  while (elapsed != 0) {
    const unsigned int step = elapsed < MAX_FRAME_MILLISECONDS ? elapsed : MAX_FRAME_MILLISECONDS;
    processEventLoop(step);
    elapsed -= step;
    if (_quit_requested) return;
  }
}

unsigned int AppBase::idle(unsigned int elapsed) {
  unsigned int due = _redraw_every_frame ? 0 : millisecondsUntilChange();
  const bool hidden = !_redraw_every_frame && !_application_visible;
  if (hidden) due = HIDDEN_WAKE_MS;
  if (_frame_requested) due = 0;
  if (due == 0) {
    // Something moves: one pass after the other, paced by the buffer swaps
    // when they wait for the display.
    const bool paced_by_swaps =
        _application_window != nullptr && _application_window->isVsyncEnabled() && _application_active;
    if (!(paced_by_swaps && elapsed != 0)) delay(1);
    return 0;
  }
  const unsigned int longest = hidden ? HIDDEN_WAKE_MS : MAX_IDLE_WAIT_MS;
  const unsigned int wait = due < longest ? due : longest;
  waitForEvent(wait, hidden ? HIDDEN_WAKE_MS : INPUT_POLL_MS);
  return wait;
}

bool AppBase::takeFrameRequest() {
  const bool requested = _frame_requested;
  _frame_requested = false;
  return requested;
}

bool AppBase::waitForEvent(unsigned int timeoutMs, unsigned int sliceMs) {
  const unsigned int start = getTicks();
  for (;;) {
    SDL_PumpEvents();
    SDL_Event event;
    if (SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) > 0) return true;
    if (termination_requested) return true;
    const unsigned int spent = getTicks() - start;
    if (spent >= timeoutMs) return false;
    const unsigned int left = timeoutMs - spent;
    delay(left < sliceMs ? left : sliceMs);
  }
}

void AppBase::shutdown() {
  processShutdown();
  closeJoystick();
}

void AppBase::postQuitMessage() { _quit_requested = true; }

void AppBase::handleEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) dispatchEvent(event);
  if (_pending_width > 0 && _pending_height > 0) {
    const int width = _pending_width;
    const int height = _pending_height;
    _pending_width = _pending_height = 0;
    windowResized(width, height);
  }
  if (termination_requested) _quit_requested = true;
  pollJoystickAxes();
}

unsigned int AppBase::getTicks() const { return SDL_GetTicks(); }

void AppBase::delay(unsigned int milliseconds) { SDL_Delay(milliseconds); }

bool AppBase::readJoystickAxes(int& x, int& y) {
  if (_joystick == nullptr) return false;
  SDL_JoystickUpdate();
  x = SDL_JoystickGetAxis(_joystick, 0);
  y = SDL_JoystickGetAxis(_joystick, 1);
  return true;
}

bool AppBase::openJoystick() {
  // SDL 1.2 counts the pads only when its joystick part starts: start it
  // again to see one plugged in since.
  if (SDL_WasInit(SDL_INIT_JOYSTICK) != 0) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) < 0) return false;
  if (SDL_NumJoysticks() <= 0) return false;
  _joystick = SDL_JoystickOpen(0);
  if (_joystick == nullptr) return false;
  SYS_LOG("Joystick found: " << SDL_JoystickName(0));
  return true;
}

void AppBase::rescanJoystickIfDue(unsigned int now, bool quiet) {
  if (!_joystick_scanned) {
    // The start has just looked: the clock starts here.
    _joystick_scanned = true;
    _last_joystick_scan = now;
    return;
  }
  const unsigned int since = now - _last_joystick_scan;
  if (since < JOYSTICK_RESCAN_MS) return;
  if (!quiet && since < JOYSTICK_BUSY_RESCAN_MS) return;
  _last_joystick_scan = now;
  if (!hasJoystick()) {
    openJoystick();
    return;
  }
  if (isJoystickAttached()) return;
  SYS_LOG("Joystick unplugged; looking for one again");
  releaseJoystickDirections();
  closeJoystick();
}

bool AppBase::isJoystickAttached() const {
  typedef int (*count_type)();
  // The library is already loaded when the game runs on sdl12-compat;
  // nothing is loaded here otherwise.
  static const count_type count_pads = []() -> count_type {
    void* sdl2 = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (sdl2 == nullptr) return nullptr;
    return reinterpret_cast<count_type>(dlsym(sdl2, "SDL_NumJoysticks"));
  }();
  if (count_pads == nullptr) return true;
  return count_pads() > 0;
}

void AppBase::releaseJoystickDirections() {
  updateAxis(0, X_AXIS_THRESHOLD, _last_x_axis, STD_JOYSTICK_LEFT, STD_JOYSTICK_RIGHT);
  updateAxis(0, Y_AXIS_THRESHOLD, _last_y_axis, STD_JOYSTICK_UP, STD_JOYSTICK_DOWN);
  dispatchJoystickHat(SDL_HAT_CENTERED);
  _frame_requested = true;
}

void AppBase::closeJoystick() {
  if (_joystick != nullptr) SDL_JoystickClose(_joystick);
  _joystick = nullptr;
}

void AppBase::dispatchEvent(const SDL_Event& event) {
  // Whatever happened may change the picture (a highlight, an expose, the
  // focus); one frame is cheap next to guessing wrong.
  _frame_requested = true;
  switch (event.type) {
    case SDL_QUIT:
      _quit_requested = true;
      break;
    case SDL_ACTIVEEVENT:
      dispatchActivation(event.active);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      dispatchKey(event.key);
      break;
    case SDL_MOUSEMOTION: {
      int x = event.motion.x;
      int y = event.motion.y;
      toPicture(x, y);
      TO_ACTIVE_WINDOW(appMouseMoved(x, y));
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      dispatchMouseButton(event.button);
      break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      dispatchJoystickButton(event.jbutton);
      break;
    case SDL_VIDEORESIZE:
      // A dragged border sends a stream of sizes: only the last of those
      // waiting is set, once the queue is drained.
      _pending_width = event.resize.w;
      _pending_height = event.resize.h;
      break;
    case SDL_JOYHATMOTION:
      if (event.jhat.hat == 0) dispatchJoystickHat(event.jhat.value);
      break;
    default:
      break;
  }
}

void AppBase::toPicture(int& x, int& y) const {
  if (_application_window == nullptr) return;
  const int window_x = x;
  const int window_y = y;
  _application_window->windowToPicture(window_x, window_y, x, y);
}

void AppBase::windowResized(int width, int height) {
  if (_application_window == nullptr) return;
  // SDL 1.2 hands the new size to the program, which must set the mode
  // again; the picture then fits the new window.
  if (_application_window->resize(width, height) != 0) {
    SYS_LOG("ERROR! Could not give the window the size " << width << "x" << height);
  }
  _frame_requested = true;
}

void AppBase::dispatchActivation(const SDL_ActiveEvent& event) {
  if (event.state & SDL_APPACTIVE) {
    _application_active = event.gain == 1;
    _application_visible = _application_active;
    if (_application_active) {
      TO_ACTIVE_WINDOW(appRestored());
    } else {
      TO_ACTIVE_WINDOW(appMinimized());
    }
  } else if (event.state & SDL_APPINPUTFOCUS) {
    _application_active = event.gain == 1;
    if (_application_active) {
      TO_ACTIVE_WINDOW(appActivated());
    } else {
      TO_ACTIVE_WINDOW(appDeactivated());
    }
  }
}

AppBase::app_key_kind_type AppBase::translateKey(SDLKey symbol, SDLMod modifiers, bool pressed,
                                                 char& character, std_extended_key_type& extendedKey) {
  for (const auto& entry : EXTENDED_KEYS) {
    if (entry.symbol == symbol) {
      extendedKey = entry.key;
      return APP_KEY_EXTENDED;
    }
  }
  for (const auto& entry : KEYPAD_KEYS) {
    if (entry.symbol == symbol) {
      character = entry.character;
      return APP_KEY_CHARACTER;
    }
  }
  // Lock keys, modifier keys without a meaning here and the rest of the keys
  // beyond the character range would otherwise alias ordinary characters.
  if (symbol > 255) return APP_KEY_IGNORED;

  const char key = static_cast<char>(static_cast<signed char>(symbol & 0xFF));
  const bool shift = (modifiers & (KMOD_LSHIFT | KMOD_RSHIFT)) != 0;
  const bool caps_lock = (modifiers & KMOD_CAPS) != 0;
  char shifted = key;
  if (shift && shiftedSymbol(key, shifted)) {
    character = shifted;
  } else if (!pressed) {
    character = key;
  } else if (shift) {
    character = caps_lock ? lower(key) : upper(key);
  } else {
    character = caps_lock ? upper(key) : key;
  }
  return APP_KEY_CHARACTER;
}

bool AppBase::translateLatin1(Uint16 unicode, char& character) {
  // ASCII keeps the key mapping above; the rest of Latin-1 (no-break space
  // to y with diaeresis) goes through as its Latin-1 byte.
  if (unicode < 0xA0 || unicode > 0xFF) return false;
  character = static_cast<char>(static_cast<unsigned char>(unicode));
  return true;
}

void AppBase::dispatchKey(const SDL_KeyboardEvent& event) {
  const bool pressed = event.type == SDL_KEYDOWN;
  char character = 0;
  if (pressed && translateLatin1(event.keysym.unicode, character)) {
    TO_ACTIVE_WINDOW(appKeyPressed(character));
    return;
  }
  std_extended_key_type extended_key = STD_KEY_SHIFT;
  switch (translateKey(event.keysym.sym, event.keysym.mod, pressed, character, extended_key)) {
    case APP_KEY_EXTENDED:
      if (pressed) {
        TO_ACTIVE_WINDOW(appExtendedKeyPressed(extended_key));
      } else {
        TO_ACTIVE_WINDOW(appExtendedKeyReleased(extended_key));
      }
      break;
    case APP_KEY_CHARACTER:
      if (pressed) {
        TO_ACTIVE_WINDOW(appKeyPressed(character));
      } else {
        TO_ACTIVE_WINDOW(appKeyReleased(character));
      }
      break;
    case APP_KEY_IGNORED:
      break;
  }
}

void AppBase::dispatchMouseButton(const SDL_MouseButtonEvent& event) {
  const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
  int picture_x = event.x;
  int picture_y = event.y;
  toPicture(picture_x, picture_y);
  const double x = picture_x;
  const double y = picture_y;
  switch (event.button) {
    case SDL_BUTTON_LEFT:
      if (pressed) {
        TO_ACTIVE_WINDOW(appLeftMouseButtonPressed(x, y));
      } else {
        TO_ACTIVE_WINDOW(appLeftMouseButtonReleased(x, y));
      }
      break;
    case SDL_BUTTON_MIDDLE:
      if (pressed) {
        TO_ACTIVE_WINDOW(appMiddleMouseButtonPressed(x, y));
      } else {
        TO_ACTIVE_WINDOW(appMiddleMouseButtonReleased(x, y));
      }
      break;
    case SDL_BUTTON_RIGHT:
      if (pressed) {
        TO_ACTIVE_WINDOW(appRightMouseButtonPressed(x, y));
      } else {
        TO_ACTIVE_WINDOW(appRightMouseButtonReleased(x, y));
      }
      break;
    default:  // the wheel and extra buttons
      break;
  }
}

void AppBase::dispatchJoystickButton(const SDL_JoyButtonEvent& event) {
  if (event.button > 9) return;
  const auto function = static_cast<std_joystick_function_type>(STD_JOYSTICK_BUTTON_0 + event.button);
  if (event.type == SDL_JOYBUTTONDOWN) {
    TO_ACTIVE_WINDOW(appJoystickFunctionPressed(function));
  } else {
    TO_ACTIVE_WINDOW(appJoystickFunctionReleased(function));
  }
}

// The D-pad: each direction that comes on is a press, each that goes off a
// release, so a diagonal is two presses.
void AppBase::dispatchJoystickHat(Uint8 value) {
  for (const HatDirection& direction : HAT_DIRECTIONS) {
    const bool was = (_last_hat & direction.bit) != 0;
    const bool is = (value & direction.bit) != 0;
    if (was && !is) TO_ACTIVE_WINDOW(appJoystickFunctionReleased(direction.function));
  }
  for (const HatDirection& direction : HAT_DIRECTIONS) {
    const bool was = (_last_hat & direction.bit) != 0;
    const bool is = (value & direction.bit) != 0;
    if (!was && is) TO_ACTIVE_WINDOW(appJoystickFunctionPressed(direction.function));
  }
  _last_hat = value;
}

void AppBase::pollJoystickAxes() {
  int x = 0;
  int y = 0;
  if (!readJoystickAxes(x, y)) return;
  // Which side each axis is held to: -1, 0 or 1.
  const auto side = [](int value, int threshold) {
    return value < -threshold ? -1 : value > threshold ? 1 : 0;
  };
  const int last_x = side(_last_x_axis, X_AXIS_THRESHOLD);
  const int last_y = side(_last_y_axis, Y_AXIS_THRESHOLD);
  updateAxis(x, X_AXIS_THRESHOLD, _last_x_axis, STD_JOYSTICK_LEFT, STD_JOYSTICK_RIGHT);
  updateAxis(y, Y_AXIS_THRESHOLD, _last_y_axis, STD_JOYSTICK_UP, STD_JOYSTICK_DOWN);
  // A stick that crossed the dead zone is input like any other: it gets a frame.
  if (side(_last_x_axis, X_AXIS_THRESHOLD) != last_x || side(_last_y_axis, Y_AXIS_THRESHOLD) != last_y)
    _frame_requested = true;
}

// A press when the stick leaves the dead zone, a release when it returns. A
// swing straight to the other side releases the first direction before
// pressing the second, so no direction is left held.
void AppBase::updateAxis(int value, int threshold, int& last, std_joystick_function_type negative,
                         std_joystick_function_type positive) {
  if (value < -threshold) {
    if (last > threshold) TO_ACTIVE_WINDOW(appJoystickFunctionReleased(positive));
    if (last >= 0) TO_ACTIVE_WINDOW(appJoystickFunctionPressed(negative));
    last = value;
  } else if (value > threshold) {
    if (last < -threshold) TO_ACTIVE_WINDOW(appJoystickFunctionReleased(negative));
    if (last <= 0) TO_ACTIVE_WINDOW(appJoystickFunctionPressed(positive));
    last = value;
  } else if (last < -threshold) {
    TO_ACTIVE_WINDOW(appJoystickFunctionReleased(negative));
    last = 0;
  } else if (last > threshold) {
    TO_ACTIVE_WINDOW(appJoystickFunctionReleased(positive));
    last = 0;
  }
}
