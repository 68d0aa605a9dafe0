#ifndef E2E_SESSION_H
#define E2E_SESSION_H

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

// Support for playing the built game as a player does: a private virtual X
// server, the game started from an unrelated folder with its own per-user
// folder, real input through xdotool, and screenshots to judge what it shows.
namespace e2e {

// A rectangle in game window pixels (800 x 600, x right, y down).
struct Box {
  int x, y, w, h;
};

struct Colour {
  double r, g, b;
};

// The colour of the bitmap font's cell background: every panel the game
// writes text on is this colour.
const Colour FONT_BACKGROUND = {255, 248, 238};

// Where the game window lies on the X screen.
struct Geometry {
  int x = 0, y = 0, w = 800, h = 600;
};

// Where the 800 x 600 picture lies in a window of that geometry: as large
// as fits with its aspect kept, centred, bars on the sides it leaves.
Geometry pictureIn(const Geometry& window);

// A screenshot of the whole X screen, read through the game window's
// geometry so that every query takes game window pixels.
class Shot {
 public:
  Shot() = default;
  Shot(int width, int height, std::vector<unsigned char> rgb, Geometry window);

  bool valid() const { return _width > 0; }
  Colour mean(const Box& box) const;
  // Share of the pixels within tolerance (per channel) of a colour.
  double shareNear(const Box& box, const Colour& colour, double tolerance) const;
  // The same share over a box of X screen pixels (for what lies outside the
  // picture, such as the bars beside it); 0 for a box off the screen.
  double screenShareNear(const Box& screenBox, const Colour& colour, double tolerance) const;
  // Mean absolute difference per channel (0 to 255) against another shot.
  double difference(const Shot& other, const Box& box) const;
  // Spread of brightness: 0 for a flat region, larger for detail.
  double detail(const Box& box) const;
  bool savePpm(const std::string& path) const;
  // Brightness (0-255) of every screen pixel of the picture inside the game
  // window, rows from the top, with the picture's size in screen pixels.
  std::vector<double> pictureBrightness(int& width, int& height) const;

 private:
  // The screen pixel behind a game window pixel; null off the screen.
  const unsigned char* pixel(int x, int y) const;
  // Visits the screen pixels behind a game window box, one per game pixel.
  void forEach(const Box& box, const std::function<void(const unsigned char*)>& visit) const;

  int _width = 0, _height = 0;
  std::vector<unsigned char> _rgb;
  Geometry _window;
};

// Where something now stands in an area that was empty in the other shot:
// the bounding box of the changed pixels, or the whole area when nothing
// changed. Items stand where their kind puts them (shoes low on a shelf),
// so a fixed point inside the area can miss a small one.
Box changedBounds(const Shot& now, const Shot& empty, const Box& area);

// Output and exit status of a helper program.
struct CommandResult {
  int status = -1;
  std::string output;
};

// A private X server on a free display number, stopped with the object.
class VirtualDisplay {
 public:
  VirtualDisplay() = default;
  ~VirtualDisplay();
  bool start(int width, int height);
  void stop();
  const std::string& name() const { return _name; }

 private:
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  pid_t _server = -1;
  std::string _name;
};

// Runs a program (no shell) with DISPLAY set; its output and status.
CommandResult run(const std::vector<std::string>& argv, const std::string& display, int timeout_ms = 20000);

// The game as one player's machine sees it: a per-user folder that survives
// restarts of the game, and the game process on the private display.
class GameSession {
 public:
  GameSession();
  ~GameSession();

  // Starts the private X server with a screen of that size; false with a
  // reason when it cannot.
  bool openDisplay(std::string& why, int width = 800, int height = 600);
  // Starts the game and waits for its window and the log line that the game
  // has loaded everything; false with a reason otherwise. The arguments go
  // to the game's command line.
  bool launch(std::string& why, const std::vector<std::string>& arguments = {});
  // Waits for the game to end by itself; its exit status, or -1 when it did
  // not end in time (it is then killed).
  int waitForExit(int timeout_ms);
  // Starts one more copy of the game with the same per-user folder and
  // display and waits for it to end: its status and what it wrote to
  // standard output and error (-1 when it had to be killed).
  CommandResult runAnotherCopy(int timeout_ms);
  // What a window manager's close button does: WM_DELETE_WINDOW to the
  // game window. False when the message could not be sent.
  bool closeWindow();
  // Sends a signal to the running game.
  bool signal(int number);
  // The per-user folder itself.
  std::string dataFolder() const;
  bool running() const { return _game > 0; }
  // For measurements from outside: the game's process, its X display and
  // its window.
  pid_t pid() const { return _game; }
  const std::string& displayName() const { return _display.name(); }
  const std::string& windowId() const { return _window_id; }

  // The per-user folder of the game ("Trendora" under XDG_DATA_HOME).
  std::string dataFile(const std::string& name) const;
  bool hasFile(const std::string& name) const;
  std::string readDataFile(const std::string& name) const;

  std::string log() const;
  size_t logSize() const { return log().size(); }
  // Waits until the log has the text after a mark; true when it came in time.
  bool waitForLog(const std::string& text, size_t mark, int timeout_ms = 10000) const;
  // Log text after a mark.
  std::string logSince(size_t mark) const;

  // Real input, at game window pixels.
  void moveTo(int x, int y);
  void press(int x, int y);
  void release(int x, int y);
  void click(int x, int y);
  // Press, several small moves, release: the game counts the moves.
  void drag(int from_x, int from_y, int to_x, int to_y, int steps = 8);
  void key(const std::string& keysym);
  void type(const std::string& text);

  // Finds the game window again and reads its geometry.
  bool locateWindow();
  const Geometry& geometry() const { return _geometry; }
  // A window (not full screen) tells the window manager its smallest size;
  // a full-screen one leaves the size to it.
  bool isWindowed();
  // Gives the game window a new size as a window manager would, then finds
  // it again; false when it does not take that size in time.
  bool resizeWindow(int width, int height);
  Shot shot();
  // Takes screenshots until one satisfies the test; the last one taken.
  Shot waitForShot(const std::function<bool(const Shot&)>& test, int timeout_ms = 8000);
  // Lets the game draw a few frames.
  static void pause(int ms);
  // Keeps a screenshot beside the test's files for a failing step.
  std::string keep(const Shot& shot, const std::string& label);

 private:
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;
  std::string xdotool(const std::vector<std::string>& args);
  int screenX(int x) const;
  int screenY(int y) const;

  VirtualDisplay _display;
  std::string _home, _data_home, _working_directory;
  pid_t _game = -1;
  std::string _window_id;
  Geometry _geometry;
  int _shots = 0;
};

}  // namespace e2e

#endif
