// Start-up of the game against programs that do the same work plainly.
#include <FreeImage.h>
#include <GL/gl.h>
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "BenchSupport.h"
#include "Options.h"
#include "SysSystem.h"
#include "TestEnv.h"

// Last: Xlib's macros clash with names in the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// An odd count makes the median a run that really happened.
const int RUNS = 5;

// The extension includes its dot and is compared case by case, so ".png" does not match "A.PNG";
// skipped holds bare file names, wherever they lie. Sorting matters because directory iteration
// has no fixed order, and each run should load the same files in the same sequence.
std::vector<std::string> filesBelow(const std::string& folder, const std::string& extension,
                                    const std::vector<std::string>& skipped = {}) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
    if (std::find(skipped.begin(), skipped.end(), name) != skipped.end()) continue;
    files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

void mark(const std::string& text) {
  // The stream is closed within the statement, so the polling parent can see the text before the
  // child goes on.
  std::ofstream(std::string(std::getenv("BENCH_DIR")) + "/marker", std::ios::app) << text << "\n";
}

// The naive floor: the game's libraries and window, then every picture
// decoded, turned into RGB(A) and uploaded, and every sound decoded, one
// after the other on one thread.
TEST(StartupFloorChild, LoadsEverythingInTurn) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_JOYSTICK), 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  ASSERT_NE(SDL_SetVideoMode(800, 600, 24, SDL_OPENGL), nullptr);
  SDL_WM_SetCaption("Trendora Boutique", nullptr);
  FreeImage_Initialise();
  Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048);
  Mix_AllocateChannels(16);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapBuffers();
  const std::string resources = test_env::resourceDirectory();
  std::vector<std::string> pictures = filesBelow(resources + "Textures", ".pcx");
  for (const std::string& png : filesBelow(resources + "Textures", ".png")) pictures.push_back(png);
  // Rows are packed without padding below. The default alignment of 4 would read a row of five RGB
  // pixels as 16 bytes instead of 15 and skew the picture.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (const std::string& path : pictures) {
    FIBITMAP* dib = FreeImage_Load(FreeImage_GetFileType(path.c_str()), path.c_str(), 0);
    if (!dib) continue;
    const bool alpha = FreeImage_GetBPP(dib) == 32;
    // A 32-bit picture is used as loaded, so plain and dib are then the same bitmap; the unload
    // below compares them to avoid freeing it twice.
    FIBITMAP* plain = alpha ? dib : FreeImage_ConvertTo24Bits(dib);
    const unsigned length = FreeImage_GetWidth(plain), width = FreeImage_GetHeight(plain);
    const unsigned bytes = alpha ? 4 : 3;
    std::vector<unsigned char> pixels(size_t(length) * width * bytes);
    unsigned char* target = pixels.data();
    for (unsigned row = 0; row < width; ++row) {
      // Each row is fetched anew because FreeImage pads its scan lines to four bytes. Its row 0 is
      // the bottom one, as OpenGL expects, so no flip is needed.
      const BYTE* source = FreeImage_GetScanLine(plain, int(row));
      for (unsigned column = 0; column < length; ++column, source += bytes, target += bytes) {
        // The FI_RGBA constants give the channel's place in FreeImage's byte order, which depends
        // on the platform and is BGR on little-endian machines.
        target[0] = source[FI_RGBA_RED];
        target[1] = source[FI_RGBA_GREEN];
        target[2] = source[FI_RGBA_BLUE];
        if (alpha) target[3] = source[FI_RGBA_ALPHA];
      }
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(bytes), GLsizei(length), GLsizei(width), 0, alpha ? GL_RGBA : GL_RGB,
                 GL_UNSIGNED_BYTE, pixels.data());
    if (plain != dib) FreeImage_Unload(plain);
    FreeImage_Unload(dib);
  }
  std::vector<Mix_Chunk*> chunks;
  for (const std::string& path :
       filesBelow(resources + "Audio", ".ogg", {"city_happy.ogg", "coffee_break.ogg"})) {
    chunks.push_back(Mix_LoadWAV(path.c_str()));
  }
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapBuffers();
  // The parent's clock stops at this text, the same one it looks for in the game's log, so the
  // last frame must be swapped before it and the waiting and cleaning up stay outside the figure.
  mark("Initialized.");
  SDL_Event event;
  while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
  }
  for (Mix_Chunk* chunk : chunks) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_Quit();
}

// An empty window: SDL with video and sound, an 800 x 600 OpenGL window in a
// window, one white frame.
TEST(EmptyWindowChild, ShowsOneFrame) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_JOYSTICK), 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  ASSERT_NE(SDL_SetVideoMode(800, 600, 24, SDL_OPENGL), nullptr);
  Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048);
  Mix_AllocateChannels(16);
  // The clear colour must not be black: ScreenWatch counts only lit pixels and would never see a
  // black frame.
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapBuffers();
  // The memory benchmark waits for this word; the full-screen benchmark watches the screen
  // instead.
  mark("ready");
  SDL_Event event;
  while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
  }
  Mix_CloseAudio();
  SDL_Quit();
}

// Whether most of a few points in the middle of the 800 x 600 area show
// something other than the black of the bare screen.
class ScreenWatch {
 public:
  ScreenWatch() : _display(XOpenDisplay(nullptr)) {}
  ~ScreenWatch() {
    if (_display) XCloseDisplay(_display);
  }
  bool valid() const { return _display != nullptr; }
  bool showsPicture() const {
    static const int POINTS[][2] = {{200, 150}, {400, 300}, {600, 450}, {300, 400}, {500, 200}};
    int lit = 0;
    for (const auto& point : POINTS) {
      // Read from the root window in screen coordinates, so the points fall inside the picture
      // only when the 800 x 600 area starts at the screen's top left corner.
      XImage* image =
          XGetImage(_display, DefaultRootWindow(_display), point[0], point[1], 1, 1, AllPlanes, ZPixmap);
      // A point that cannot be read counts as dark; two such points still leave three that can
      // reach the threshold.
      if (!image) continue;
      // The mask keeps the 24 colour bits, so a filled top byte does not make a black pixel look
      // lit.
      if ((XGetPixel(image, 0, 0) & 0xffffff) != 0) ++lit;
      XDestroyImage(image);
    }
    return lit >= 3;
  }

 private:
  Display* _display;
};

// Saves the options from this process into the folder the child will use: dir + "/data" is also
// what launch passes as XDG_DATA_HOME. The variable must already be set here, since the old value
// is copied into a string, and it is put back so later code finds its own folder again.
void writeFullScreenOptions(const std::string& dir) {
  const std::string data = dir + "/data";
  const std::string saved = std::getenv("XDG_DATA_HOME");
  setenv("XDG_DATA_HOME", data.c_str(), 1);
  SysSystem::instance()->setApplicationDirectoryName("Trendora");
  Options options;
  options.setFullscreen(true);
  options.write(true);
  setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

TEST(StartupBench, InitializedAgainstTheFloor) {
  std::vector<double> game, floor;
  for (int run = 0; run < RUNS; ++run) {
    {
      const std::string dir = bench::runFolder("floor");
      bench::Process child = bench::startChild(dir, "StartupFloorChild.*");
      floor.push_back(bench::waitForText(child, dir + "/marker", "Initialized."));
      bench::stop(child);
    }
    {
      const std::string dir = bench::runFolder("game");
      bench::Process child = bench::startGame(dir);
      // The game writes its log in its per-user folder, not in the marker file of the child cases.
      game.push_back(bench::waitForText(child, bench::gameFolder(dir) + "/trlog.txt", "Initialized."));
      bench::stop(child);
    }
  }
  const double g = bench::median(game), f = bench::median(floor);
  // A failed run counts as -1 and sorts first. Of five runs, three failures make the median -1 and
  // stop the test here, while -1, -1, 300, 310, 320 still gives 300.
  ASSERT_GT(g, 0.0);
  ASSERT_GT(f, 0.0);
  char figures[128];
  std::snprintf(figures, sizeof figures, "%.0f ms vs floor %.0f ms", g, f);
  // The goal lies below 1, so the game has to beat the floor: 1700 ms against 2000 ms gives 0.85.
  bench::printRow("start to \"Initialized.\" against the floor", figures, g / f, "1.14x", 0.85);
}

TEST(StartupBench, FullScreenTitleAgainstAnEmptyWindowsFirstFrame) {
  ScreenWatch screen;
  ASSERT_TRUE(screen.valid()) << "needs an X display without a window manager";
  std::vector<double> game, empty;
  for (int run = 0; run < RUNS; ++run) {
    {
      const std::string dir = bench::runFolder("empty");
      bench::Process child = bench::startChild(dir, "EmptyWindowChild.*");
      empty.push_back(bench::waitFor(child, [&] { return screen.showsPicture(); }));
      // stop returns only after the child has ended, so its window is gone before the next start;
      // a picture left on the screen would satisfy the next wait at once.
      bench::stop(child);
    }
    {
      const std::string dir = bench::runFolder("fullscreen");
      // Must come before the start, so that the game finds the full-screen setting in its folder.
      writeFullScreenOptions(dir);
      bench::Process child = bench::startGame(dir);
      game.push_back(bench::waitFor(child, [&] { return screen.showsPicture(); }));
      bench::stop(child);
    }
  }
  const double g = bench::median(game), e = bench::median(empty);
  ASSERT_GT(g, 0.0);
  ASSERT_GT(e, 0.0);
  char figures[128];
  std::snprintf(figures, sizeof figures, "%.0f ms vs empty window %.0f ms", g, e);
  bench::printRow("start to the title, full screen without a window manager", figures, g / e, "1.13x", 1.05);
}

}  // namespace
