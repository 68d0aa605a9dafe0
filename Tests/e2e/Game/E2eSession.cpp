/*
 * Starts a private X server and the game as child processes, sends input through xdotool and turns
 * ImageMagick screenshots into numbers a test can compare. A session goes in order: openDisplay,
 * launch, which also finds the window, then input and shots. Positions are given in an 800 x 600
 * game picture; pictureIn fits that picture into the real window, and both the input and the pixel
 * lookups use it, so they agree at any window size. The window's place is remembered from the last
 * successful locateWindow and copied into every shot. Waits poll against a steady clock and give
 * up after a limit.
 */
#include "E2eSession.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "TestEnv.h"

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Measured on the steady clock, so a change of the system time can't shorten or stretch a timeout.
int elapsedMs(Clock::time_point since) {
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

// Appends what a child writes to the pipe until it closes it or the time
// since start runs out; then closes the pipe.
void collectOutput(int fd, Clock::time_point start, int timeout_ms, std::string& output) {
  char buffer[65536];
  for (;;) {
    // The time left is worked out anew in each round, so a child that keeps writing can't extend
    // the limit.
    const int left = timeout_ms - elapsedMs(start);
    if (left <= 0) break;
    pollfd ready = {fd, POLLIN, 0};
    if (poll(&ready, 1, left) <= 0) break;
    const ssize_t got = read(fd, buffer, sizeof buffer);
    // Zero is the end of the stream, reached once no process holds the write end any more. Errors
    // end the loop the same way, and what was read so far is kept.
    if (got <= 0) break;
    output.append(buffer, static_cast<size_t>(got));
  }
  close(fd);
}

// The pointers borrow the strings' memory, so argv has to outlive the result. exec needs the null
// pointer at the end.
std::vector<char*> argumentVector(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  return args;
}

// Stops a child: a polite signal first, then a kill when it does not listen.
void stopChild(pid_t child, int grace_ms) {
  // A pid of 0 or less means no child here. It must not reach kill, which would take 0 or -1 as a
  // whole group of processes.
  if (child <= 0) return;
  kill(child, SIGTERM);
  const Clock::time_point start = Clock::now();
  int status = 0;
  while (elapsedMs(start) < grace_ms) {
    if (waitpid(child, &status, WNOHANG) == child) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(child, SIGKILL);
  // A killed child still has to be waited for, or it stays behind as a zombie.
  waitpid(child, &status, 0);
}

// Reads a binary PPM (P6, maxval 255) as ImageMagick writes it.
bool parsePpm(const std::string& bytes, int& width, int& height, std::vector<unsigned char>& rgb) {
  size_t at = 0;
  // Skips white space and comments running to the end of a line, then returns the next word. At
  // the end of the data it returns an empty string, which atoi turns into 0, and the checks below
  // reject that.
  auto token = [&]() {
    while (at < bytes.size()) {
      if (bytes[at] == '#') {
        while (at < bytes.size() && bytes[at] != '\n') ++at;
      } else if (std::isspace(static_cast<unsigned char>(bytes[at]))) {
        ++at;
      } else {
        break;
      }
    }
    const size_t start = at;
    while (at < bytes.size() && !std::isspace(static_cast<unsigned char>(bytes[at]))) ++at;
    return bytes.substr(start, at - start);
  };
  if (token() != "P6") return false;
  width = std::atoi(token().c_str());
  height = std::atoi(token().c_str());
  const int maxval = std::atoi(token().c_str());
  // Exactly one byte is skipped: a pixel value may itself look like white space, so skipping more
  // could eat into the picture.
  ++at;  // the single white space before the pixels
  // Three bytes for a pixel: an 800 x 600 picture needs 1,440,000. Fewer bytes than that are
  // refused, extra ones ignored.
  const size_t size = static_cast<size_t>(width) * height * 3;
  if (width <= 0 || height <= 0 || maxval != 255 || bytes.size() < at + size) return false;
  rgb.assign(bytes.begin() + at, bytes.begin() + at + size);
  return true;
}

}  // namespace

// ---- screenshots ----------------------------------------------------------

Shot::Shot(int width, int height, std::vector<unsigned char> rgb, Geometry window)
    : _width(width), _height(height), _rgb(std::move(rgb)), _window(window) {}

// Finds the largest 4:3 area centred in the window. A window of 1000 x 600 is too wide, so the
// picture is 800 x 600 with 100 pixels free on the left; one of 800 x 700 is too tall, so 50 stay
// free on top. An empty window is returned unchanged.
Geometry pictureIn(const Geometry& window) {
  Geometry picture = window;
  if (window.w <= 0 || window.h <= 0) return picture;
  if (window.w * 600 <= window.h * 800) {
    picture.w = window.w;
    picture.h = window.w * 600 / 800;
  } else {
    picture.h = window.h;
    picture.w = window.h * 800 / 600;
  }
  picture.x = window.x + (window.w - picture.w) / 2;
  picture.y = window.y + (window.h - picture.h) / 2;
  return picture;
}

// Returns null for a place outside the screenshot; otherwise the pointer leads to three bytes
// owned by this shot.
const unsigned char* Shot::pixel(int x, int y) const {
  // Game pixels map onto the picture inside the window, scaled to fit it
  // with its aspect kept.
  const Geometry picture = pictureIn(_window);
  // Adding 0.5 aims at the middle of the game pixel. In a picture 1600 wide, x = 10 gives 10.5 * 2
  // = 21, counted from the picture's left edge.
  const int sx = picture.x + static_cast<int>((x + 0.5) * picture.w / 800.0);
  const int sy = picture.y + static_cast<int>((y + 0.5) * picture.h / 600.0);
  if (sx < 0 || sy < 0 || sx >= _width || sy >= _height) return nullptr;
  return &_rgb[(static_cast<size_t>(sy) * _width + sx) * 3];
}

// Pixels outside the screenshot are skipped, so callers count the visits themselves instead of
// using the size of the box.
void Shot::forEach(const Box& box, const std::function<void(const unsigned char*)>& visit) const {
  if (!valid()) return;
  for (int y = box.y; y < box.y + box.h; ++y) {
    for (int x = box.x; x < box.x + box.w; ++x) {
      if (const unsigned char* p = pixel(x, y)) visit(p);
    }
  }
}

// Works on raw screen pixels, without the mapping to the game picture, so it can also look at
// places outside the window. The box is clipped to the screenshot, and an empty result gives 0.
double Shot::screenShareNear(const Box& box, const Colour& colour, double tolerance) const {
  long near = 0, count = 0;
  for (int y = std::max(0, box.y); y < std::min(_height, box.y + box.h); ++y) {
    for (int x = std::max(0, box.x); x < std::min(_width, box.x + box.w); ++x) {
      const unsigned char* p = &_rgb[(static_cast<size_t>(y) * _width + x) * 3];
      ++count;
      if (std::fabs(p[0] - colour.r) <= tolerance && std::fabs(p[1] - colour.g) <= tolerance &&
          std::fabs(p[2] - colour.b) <= tolerance) {
        ++near;
      }
    }
  }
  return count == 0 ? 0.0 : static_cast<double>(near) / count;
}

// Black is also the answer when no pixel of the box could be read.
Colour Shot::mean(const Box& box) const {
  double r = 0, g = 0, b = 0;
  long count = 0;
  forEach(box, [&](const unsigned char* p) {
    r += p[0];
    g += p[1];
    b += p[2];
    ++count;
  });
  if (count == 0) return {0, 0, 0};
  return {r / count, g / count, b / count};
}

double Shot::shareNear(const Box& box, const Colour& colour, double tolerance) const {
  long near = 0, count = 0;
  forEach(box, [&](const unsigned char* p) {
    ++count;
    // Every channel has to be within the tolerance by itself; a close average is not enough.
    if (std::fabs(p[0] - colour.r) <= tolerance && std::fabs(p[1] - colour.g) <= tolerance &&
        std::fabs(p[2] - colour.b) <= tolerance) {
      ++near;
    }
  });
  return count == 0 ? 0.0 : static_cast<double>(near) / count;
}

// Mean absolute difference per channel, 0 for equal and 255 at most. Each shot maps the box
// through its own window, so shots taken at different window sizes can be compared. When nothing
// can be compared the result is 255, so missing data counts as different.
double Shot::difference(const Shot& other, const Box& box) const {
  if (!valid() || !other.valid()) return 255.0;
  double total = 0;
  long count = 0;
  for (int y = box.y; y < box.y + box.h; ++y) {
    for (int x = box.x; x < box.x + box.w; ++x) {
      const unsigned char* p = pixel(x, y);
      const unsigned char* q = other.pixel(x, y);
      if (p == nullptr || q == nullptr) continue;
      total += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
      // Three channels count for each pixel: a difference of 30 in red alone gives 30 / 3 = 10 for
      // that pixel.
      count += 3;
    }
  }
  return count == 0 ? 255.0 : total / count;
}

// Standard deviation of the brightness: 0 for a flat area, higher where something is drawn. Half
// the pixels at 0 and half at 20 give a mean of 10 and the root of 200 - 100, which is 10.
double Shot::detail(const Box& box) const {
  double sum = 0, squares = 0;
  long count = 0;
  forEach(box, [&](const unsigned char* p) {
    const double v = (p[0] + p[1] + p[2]) / 3.0;
    sum += v;
    squares += v * v;
    ++count;
  });
  if (count == 0) return 0.0;
  const double mean = sum / count;
  // Rounding can push the variance of a flat area slightly below zero, and the root of that would
  // not be a number.
  return std::sqrt(std::max(0.0, squares / count - mean * mean));
}

// Gives the game picture at its real screen size, row by row from the top, with the size in width
// and height. Parts beyond the right or lower edge of the screenshot are cut off; a picture
// starting left of or above it gives an empty result.
std::vector<double> Shot::pictureBrightness(int& width, int& height) const {
  const Geometry picture = pictureIn(_window);
  width = std::max(0, std::min(picture.w, _width - picture.x));
  height = std::max(0, std::min(picture.h, _height - picture.y));
  if (!valid() || picture.x < 0 || picture.y < 0) width = height = 0;
  std::vector<double> brightness;
  brightness.reserve(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = &_rgb[(static_cast<size_t>(picture.y + y) * _width + picture.x + x) * 3];
      brightness.push_back((p[0] + p[1] + p[2]) / 3.0);
    }
  }
  return brightness;
}

bool Shot::savePpm(const std::string& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << "P6\n" << _width << " " << _height << "\n255\n";
  out.write(reinterpret_cast<const char*>(_rgb.data()), static_cast<std::streamsize>(_rgb.size()));
  // The flush makes a failed write show up in the result instead of going unnoticed when the
  // stream closes.
  return static_cast<bool>(out.flush());
}

// ---- helper programs ------------------------------------------------------

CommandResult run(const std::vector<std::string>& argv, const std::string& display, int timeout_ms) {
  // Runs a helper and collects its standard output. The result keeps its initial status when the
  // pipe or fork fails or when the child had to be killed, though output read before the kill is
  // still returned.
  CommandResult result;
  int out[2];
  if (pipe(out) != 0) return result;
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    // Error messages are dropped, so they can't mix with output that is parsed, such as the bytes
    // of a picture.
    if (null >= 0) dup2(null, STDERR_FILENO);
    close(out[0]);
    close(out[1]);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    std::vector<char*> args = argumentVector(argv);
    execvp(args[0], args.data());
    // Reached only when exec failed. openDisplay relies on 127 to tell that a program is not
    // installed.
    _exit(127);
  }
  // The parent must close its copy of the write end, or the read would never see the end of the
  // stream.
  close(out[1]);
  if (child < 0) {
    close(out[0]);
    return result;
  }
  const Clock::time_point start = Clock::now();
  collectOutput(out[0], start, timeout_ms, result.output);
  int status = 0;
  if (waitpid(child, &status, WNOHANG) != child) {
    // Still running after its output closed or the time ran out.
    const Clock::time_point grace = Clock::now();
    while (waitpid(child, &status, WNOHANG) != child) {
      // When the time was used up by reading, nothing is left to wait for and the child is killed
      // almost at once.
      if (elapsedMs(grace) > std::max(0, timeout_ms - elapsedMs(start))) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return result;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// ---- the X server ---------------------------------------------------------

VirtualDisplay::~VirtualDisplay() { stop(); }

// Blocks until the server has reported its display number, at most 15 seconds. The name is set
// only on success.
bool VirtualDisplay::start(int width, int height) {
  int ready[2];
  if (pipe(ready) != 0) return false;
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  // The child inherits the pipe's write end across exec, so its number can be handed to the server
  // as text.
  const std::string fd = std::to_string(ready[1]);
  const std::string server_log = test_env::makeTempDirectory("xvfb") + "/xvfb.log";
  _server = fork();
  if (_server == 0) {
    close(ready[0]);
    const int logfd = open(server_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (logfd >= 0) {
      dup2(logfd, STDOUT_FILENO);
      dup2(logfd, STDERR_FILENO);
    }
    // The server picks a free display number itself and writes it to the pipe.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
           "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  // With this copy closed, a server that dies at once ends the pipe, and the loop below stops
  // early instead of running out its time.
  close(ready[1]);
  if (_server < 0) {
    close(ready[0]);
    return false;
  }
  std::string number;
  const Clock::time_point start = Clock::now();
  // The number may arrive in pieces, so reading goes on until the line break that ends it.
  while (elapsedMs(start) < 15000 && number.find('\n') == std::string::npos) {
    pollfd wait_for = {ready[0], POLLIN, 0};
    if (poll(&wait_for, 1, 15000 - elapsedMs(start)) <= 0) break;
    char c[16];
    const ssize_t got = read(ready[0], c, sizeof c);
    if (got <= 0) break;
    number.append(c, static_cast<size_t>(got));
  }
  close(ready[0]);
  while (!number.empty() && std::isspace(static_cast<unsigned char>(number.back()))) number.pop_back();
  // Nothing arrived, so the server did not come up; stop() also collects the process.
  if (number.empty()) {
    stop();
    return false;
  }
  _name = ":" + number;
  return true;
}

void VirtualDisplay::stop() {
  // Resetting the pid makes a second call harmless: the destructor of GameSession and that of the
  // display itself both end up here.
  stopChild(_server, 3000);
  _server = -1;
}

// ---- the game -------------------------------------------------------------

GameSession::GameSession() {
  // Home, data and working directory are three separate folders, so a file that lands in the wrong
  // one can be told apart, and the game can't count on being started from its own directory.
  _home = test_env::makeTempDirectory("player-home");
  _data_home = test_env::makeTempDirectory("player-data");
  _working_directory = test_env::makeTempDirectory("somewhere-else");
}

GameSession::~GameSession() {
  // The game goes first, while its display still exists; otherwise it would lose the X connection
  // instead of ending on the signal.
  stopChild(_game, 5000);
  _display.stop();
}

bool GameSession::openDisplay(std::string& why, int width, int height) {
  // Checked before the server is started, so a missing tool costs nothing and gives a clear
  // reason.
  if (run({"xdotool", "version"}, "").status == 127) {
    why = "xdotool is not installed";
    return false;
  }
  if (!_display.start(width, height)) {
    why = "Xvfb could not be started";
    return false;
  }
  return true;
}

std::string GameSession::dataFile(const std::string& name) const { return _data_home + "/Trendora/" + name; }

bool GameSession::hasFile(const std::string& name) const { return std::filesystem::exists(dataFile(name)); }

std::string GameSession::readDataFile(const std::string& name) const {
  return test_env::readFile(dataFile(name));
}

std::string GameSession::log() const { return readDataFile("trlog.txt"); }

std::string GameSession::logSince(size_t mark) const {
  // The mark is a position in bytes taken earlier from the log. If the log has since become
  // shorter, as after a new start, the result is empty rather than an exception.
  const std::string text = log();
  return mark < text.size() ? text.substr(mark) : std::string();
}

bool GameSession::waitForLog(const std::string& text, size_t mark, int timeout_ms) const {
  const Clock::time_point start = Clock::now();
  // The log is looked at before the time is, so text that is already there is found even with a
  // limit of 0.
  do {
    if (logSince(mark).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (elapsedMs(start) < timeout_ms);
  return false;
}

// Returns once the log reports the end of the initialisation and the window has been found, so
// input can follow directly. On failure, why receives the reason, with the log or the program's
// output where they help.
bool GameSession::launch(std::string& why, const std::vector<std::string>& arguments) {
  if (_display.name().empty()) {
    why = "no display";
    return false;
  }
  // The game truncates its log at start; a log of an earlier run is kept
  // aside so that its lines are not mistaken for this run's.
  static int runs = 0;
  std::error_code ignored;
  // The wait below searches the whole log, so a line left from an earlier run would end it at
  // once. A failed rename is ignored instead of throwing.
  if (hasFile("trlog.txt")) {
    std::filesystem::rename(dataFile("trlog.txt"), dataFile("trlog-" + std::to_string(++runs) + ".txt"),
                            ignored);
  }
  const std::string program = std::string(TRENDORA_TEST_BINARY_DIR) + "/trendora";
  const std::string output = _home + "/game-output.txt";
  _game = fork();
  if (_game == 0) {
    // 120 and 121 tell a failed change of directory from a failed start of the program.
    if (chdir(_working_directory.c_str()) != 0) _exit(120);
    // Opened for appending, so the output of several launches in one session adds up in one file.
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (out >= 0) {
      dup2(out, STDOUT_FILENO);
      dup2(out, STDERR_FILENO);
    }
    setenv("HOME", _home.c_str(), 1);
    setenv("XDG_DATA_HOME", _data_home.c_str(), 1);
    setenv("DISPLAY", _display.name().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(121);
  }
  if (_game < 0) {
    why = "fork failed";
    return false;
  }
  const Clock::time_point start = Clock::now();
  while (log().find(" : Initialized.\n") == std::string::npos) {
    int status = 0;
    if (waitpid(_game, &status, WNOHANG) == _game) {
      // The process has been collected, and its number may be given to another one. Clearing it
      // keeps later calls from signalling a stranger.
      _game = -1;
      why = "the game ended during start-up; log:\n" + log() + "\noutput:\n" + test_env::readFile(output);
      return false;
    }
    // The pid stays set here, so the destructor still stops a game that hangs during the start.
    if (elapsedMs(start) > 60000) {
      why = "no \"Initialized.\" within a minute; log:\n" + log();
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (!locateWindow()) {
    why = "no window named \"Trendora Boutique\"";
    return false;
  }
  return true;
}

// Gives the exit status of a game that ended by itself. -1 stands for no game, an end by a signal,
// or a game that had to be stopped after the limit; in each case no game is left afterwards.
int GameSession::waitForExit(int timeout_ms) {
  if (_game <= 0) return -1;
  const Clock::time_point start = Clock::now();
  int status = 0;
  while (elapsedMs(start) < timeout_ms) {
    if (waitpid(_game, &status, WNOHANG) == _game) {
      _game = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  stopChild(_game, 2000);
  _game = -1;
  return -1;
}

// Starts a second process with the same home, data folder and display, while the session goes on
// tracking the first one. Both output streams are collected, and a copy that outlives the limit is
// stopped and leaves the status at its initial value.
CommandResult GameSession::runAnotherCopy(int timeout_ms) {
  CommandResult result;
  int out[2];
  if (pipe(out) != 0) return result;
  const std::string program = std::string(TRENDORA_TEST_BINARY_DIR) + "/trendora";
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    dup2(out[1], STDERR_FILENO);
    close(out[0]);
    close(out[1]);
    if (chdir(_working_directory.c_str()) != 0) _exit(120);
    setenv("HOME", _home.c_str(), 1);
    setenv("XDG_DATA_HOME", _data_home.c_str(), 1);
    setenv("DISPLAY", _display.name().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(121);
  }
  close(out[1]);
  if (child < 0) {
    close(out[0]);
    return result;
  }
  const Clock::time_point start = Clock::now();
  collectOutput(out[0], start, timeout_ms, result.output);
  int status = 0;
  // The output can end before the process does, so its exit is awaited separately, within the same
  // limit.
  while (waitpid(child, &status, WNOHANG) != child) {
    if (elapsedMs(start) > timeout_ms) {
      stopChild(child, 2000);
      return result;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// True means that the close request was sent, not that the game acted on it; use waitForExit for
// that.
bool GameSession::closeWindow() {
  if (_window_id.empty() && !locateWindow()) return false;
  // Xlib is loaded at run time, as the game does, so the tests need no
  // link against it. The event is the ClientMessage a window manager sends.
  void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (xlib == nullptr) return false;
  // Has to match the memory layout of Xlib's XClientMessageEvent field by field, because the
  // library reads it directly.
  struct client_message_type {
    int type;
    unsigned long serial;
    int send_event;
    void* display;
    unsigned long window;
    unsigned long message_type;
    int format;
    long data[5];
  };
  union event_type {
    int type;
    client_message_type message;
    // Brings the union up to the 24 longs of XEvent, since Xlib may copy the whole event and not
    // just the message.
    long pad[24];
  };
  using open_type = void* (*)(const char*);
  using atom_type = unsigned long (*)(void*, const char*, int);
  using send_type = int (*)(void*, unsigned long, int, long, event_type*);
  using display_call_type = int (*)(void*);
  auto open_display = reinterpret_cast<open_type>(dlsym(xlib, "XOpenDisplay"));
  auto intern_atom = reinterpret_cast<atom_type>(dlsym(xlib, "XInternAtom"));
  auto send_event = reinterpret_cast<send_type>(dlsym(xlib, "XSendEvent"));
  auto sync = reinterpret_cast<display_call_type>(dlsym(xlib, "XFlush"));
  auto close_display = reinterpret_cast<display_call_type>(dlsym(xlib, "XCloseDisplay"));
  bool sent = false;
  if (open_display != nullptr && intern_atom != nullptr && send_event != nullptr && sync != nullptr &&
      close_display != nullptr) {
    void* display = open_display(_display.name().c_str());
    if (display != nullptr) {
      const int CLIENT_MESSAGE = 33;
      event_type event;
      std::memset(&event, 0, sizeof event);
      event.message.type = CLIENT_MESSAGE;
      // xdotool prints window ids as decimal numbers, which is what stoul reads by default.
      event.message.window = std::stoul(_window_id);
      event.message.message_type = intern_atom(display, "WM_PROTOCOLS", 0);
      // Format 32 means that the data is read as longs, even where a long has 64 bits.
      event.message.format = 32;
      event.message.data[0] = static_cast<long>(intern_atom(display, "WM_DELETE_WINDOW", 0));
      // With an empty event mask the event goes to the client that created the window, which is
      // the game.
      sent = send_event(display, event.message.window, 0, 0, &event) != 0;
      // XSendEvent only queues the request; the flush hands it to the server.
      sync(display);
      close_display(display);
    }
  }
  dlclose(xlib);
  return sent;
}

bool GameSession::signal(int number) { return _game > 0 && kill(_game, number) == 0; }

std::string GameSession::dataFolder() const { return _data_home + "/Trendora"; }

std::string GameSession::xdotool(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  // The exit status is dropped, so a failed command shows only as missing output.
  return run(argv, _display.name(), 10000).output;
}

// Refreshes the window's id and place together, and only when both are known. After 15 seconds
// without success the earlier values stay.
bool GameSession::locateWindow() {
  const Clock::time_point start = Clock::now();
  do {
    // The anchors demand the full title, so a window that merely contains the name does not match.
    // If several match, the last one listed is used.
    std::istringstream ids(xdotool({"search", "--onlyvisible", "--name", "^Trendora Boutique$"}));
    std::string id, last;
    while (ids >> id) last = id;
    if (!last.empty()) {
      std::istringstream fields(xdotool({"getwindowgeometry", "--shell", last}));
      Geometry found;
      int seen = 0;
      // The output has one KEY=value pair on each line; keys other than the four below are passed
      // over.
      for (std::string line; std::getline(fields, line);) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = line.substr(0, equals);
        const int value = std::atoi(line.c_str() + equals + 1);
        if (key == "X") found.x = value, ++seen;
        if (key == "Y") found.y = value, ++seen;
        if (key == "WIDTH") found.w = value, ++seen;
        if (key == "HEIGHT") found.h = value, ++seen;
      }
      // A window that vanishes between the two commands yields fewer than four values, and the
      // search is then repeated.
      if (seen == 4 && found.w > 0 && found.h > 0) {
        _window_id = last;
        _geometry = found;
        return true;
      }
    }
    pause(100);
  } while (elapsedMs(start) < 15000);
  return false;
}

bool GameSession::isWindowed() {
  if (!locateWindow()) return false;
  const CommandResult hints = run({"xprop", "-id", _window_id, "WM_NORMAL_HINTS"}, _display.name());
  // Only a window has a smallest size; full screen has the screen's.
  return hints.output.find("program specified minimum size") != std::string::npos;
}

// The screen pixel whose centre is nearest the centre of the game pixel.
int GameSession::screenX(int x) const {
  // The inverse of Shot::pixel, so a click lands on the pixel that a shot reads for the same
  // place. In a picture 1000 wide, x = 10 gives 10.5 * 1.25 - 0.5 = 12.625, rounded to 13, and
  // pixel() cuts 13.125 to 13 as well.
  const Geometry picture = pictureIn(_geometry);
  return picture.x + static_cast<int>(std::lround((x + 0.5) * picture.w / 800.0 - 0.5));
}
int GameSession::screenY(int y) const {
  const Geometry picture = pictureIn(_geometry);
  return picture.y + static_cast<int>(std::lround((y + 0.5) * picture.h / 600.0 - 0.5));
}

bool GameSession::resizeWindow(int width, int height) {
  if (_window_id.empty() && !locateWindow()) return false;
  // A window manager keeps a window it enlarges on the screen.
  std::istringstream screen(xdotool({"getdisplaygeometry"}));
  int screen_width = 0, screen_height = 0;
  if (screen >> screen_width >> screen_height) {
    // Moves the window only as far as needed: on a screen 1024 wide, a window at x 300 that
    // becomes 800 wide goes to 224. One wider than the screen goes to 0.
    const int x = std::max(0, std::min(_geometry.x, screen_width - width));
    const int y = std::max(0, std::min(_geometry.y, screen_height - height));
    if (x != _geometry.x || y != _geometry.y)
      xdotool({"windowmove", _window_id, std::to_string(x), std::to_string(y)});
  }
  xdotool({"windowsize", _window_id, std::to_string(width), std::to_string(height)});
  // The game sets its video mode again, which may give it a new window.
  const Clock::time_point start = Clock::now();
  do {
    pause(100);
    // The window is looked up again in each round, which also updates the id and the geometry that
    // input and shots depend on.
    if (locateWindow() && _geometry.w == width && _geometry.h == height) {
      pause(300);
      return true;
    }
  } while (elapsedMs(start) < 8000);
  return false;
}

void GameSession::moveTo(int x, int y) {
  // Takes game pixels, like the other input methods, and converts them with the last known
  // geometry. A window that moved by itself has to be located again first.
  xdotool({"mousemove", std::to_string(screenX(x)), std::to_string(screenY(y))});
  pause(15);
}

void GameSession::press(int x, int y) {
  moveTo(x, y);
  xdotool({"mousedown", "1"});
  pause(40);
}

// Moves before letting go, so a call with another position than the press makes a drag with a
// single motion.
void GameSession::release(int x, int y) {
  moveTo(x, y);
  xdotool({"mouseup", "1"});
  pause(40);
}

void GameSession::click(int x, int y) {
  press(x, y);
  release(x, y);
}

void GameSession::drag(int from_x, int from_y, int to_x, int to_y, int steps) {
  // One xdotool run for the whole gesture: every move is its own event, a
  // little apart, as a hand makes them.
  std::vector<std::string> args = {"mousemove",
                                   std::to_string(screenX(from_x)),
                                   std::to_string(screenY(from_y)),
                                   "sleep",
                                   "0.03",
                                   "mousedown",
                                   "1",
                                   "sleep",
                                   "0.03"};
  for (int step = 1; step <= steps; ++step) {
    // Multiplying before dividing makes the last step land exactly on the target: from 0 to 100 in
    // 3 steps gives 33, 66 and 100.
    const int x = from_x + (to_x - from_x) * step / steps, y = from_y + (to_y - from_y) * step / steps;
    args.insert(args.end(),
                {"mousemove", std::to_string(screenX(x)), std::to_string(screenY(y)), "sleep", "0.02"});
  }
  args.insert(args.end(), {"sleep", "0.03", "mouseup", "1"});
  // The whole gesture, with its sleeps, has to fit into the 10 seconds that xdotool() allows.
  xdotool(args);
  pause(30);
}

void GameSession::key(const std::string& keysym) {
  xdotool({"key", keysym});
  pause(60);
}

void GameSession::type(const std::string& text) {
  xdotool({"type", "--delay", "60", text});
  pause(60);
}

Shot GameSession::shot() {
  // The root window is captured, so pixels have screen positions, as the window geometry does. A
  // depth of 8 gives the maxval of 255 that parsePpm insists on.
  const CommandResult taken = run({"import", "-window", "root", "-depth", "8", "ppm:-"}, _display.name());
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  // A failed capture gives an empty shot, which waitForShot passes over and tries again.
  if (taken.status != 0 || !parsePpm(taken.output, width, height, rgb)) return Shot();
  Shot taken_shot(width, height, std::move(rgb), _geometry);
  // For looking at a run afterwards: every screenshot kept.
  if (std::getenv("TRENDORA_E2E_KEEP_SHOTS") != nullptr) keep(taken_shot, "shot");
  return taken_shot;
}

// Takes at least one shot. On a timeout the last one is returned even though it failed the test or
// is invalid, so callers have to check the condition again.
Shot GameSession::waitForShot(const std::function<bool(const Shot&)>& test, int timeout_ms) {
  const Clock::time_point start = Clock::now();
  Shot last;
  do {
    last = shot();
    if (last.valid() && test(last)) return last;
    pause(100);
  } while (elapsedMs(start) < timeout_ms);
  return last;
}

void GameSession::pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Returns the path, so that it can be put into a failure message.
std::string GameSession::keep(const Shot& shot, const std::string& label) {
  const std::string folder = std::string(TRENDORA_TEST_BINARY_DIR) + "/Testing/e2e-shots";
  std::filesystem::create_directories(folder);
  // The process id and a running count keep names apart across parallel runs and repeated labels,
  // as in 4711-3-menu.ppm.
  const std::string path =
      folder + "/" + std::to_string(getpid()) + "-" + std::to_string(++_shots) + "-" + label + ".ppm";
  shot.savePpm(path);
  return path;
}

// Compares the area in strips two pixels thick, first by rows and then by columns, and returns the
// box around the strips that changed.
Box changedBounds(const Shot& now, const Shot& empty, const Box& area) {
  const int STEP = 2;
  int top = -1, bottom = -1, left = -1, right = -1;
  for (int y = area.y; y + STEP <= area.y + area.h; y += STEP) {
    // The limit holds for the mean of a strip: in one 80 pixels wide, a change of 30 per channel
    // has to cover 8 columns to reach 3.0. Smaller changes are taken as noise.
    if (now.difference(empty, {area.x, y, area.w, STEP}) < 3.0) continue;
    if (top < 0) top = y;
    bottom = y + STEP;
  }
  for (int x = area.x; x + STEP <= area.x + area.w; x += STEP) {
    if (now.difference(empty, {x, area.y, STEP, area.h}) < 3.0) continue;
    if (left < 0) left = x;
    right = x + STEP;
  }
  // With no strip changed in one direction there is no box to give, so the whole area is returned
  // and callers still get a usable place to press.
  if (top < 0 || left < 0) return area;
  // With an area starting at y 19 and changes in the strips from 59 to 95, top is 59, bottom 97
  // and the height 38.
  return {left, top, right - left, bottom - top};
}

}  // namespace e2e
