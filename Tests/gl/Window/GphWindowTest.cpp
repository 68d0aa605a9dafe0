/*
 * Exercises the game window on a real OpenGL context and compares the window's own answers with
 * what OpenGL, SDL, the log file and the screen report. The fixture opens one 800 x 600 window
 * that its cases share, so a case that changes a mode, switch or range has to put it back, while
 * the camera and the viewport's screen area are reset after each case. The full-screen picture
 * check runs in two halves: a parent case starts this same program under a virtual X server, and a
 * child case there draws a marked picture and reads screen pixels back. Cases for the viewports,
 * the main loop and the camera's soft movement follow.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "AppBase.h"
#include "GphCamera.h"
#include "GphCursor.h"
#include "GphTexture.h"
#include "GphViewportOrthogonal.h"
#include "GphViewportPerspective.h"
#include "GphWindow.h"
#include "GphWindowX11.h"
#include "SysLog.h"
#include "SysSystem.h"
#include "TestEnv.h"

namespace {

// Moves on by one character after a match, so overlapping matches count too: "aa" is found twice
// in "aaa".
size_t count(const std::string& text, const std::string& part) {
  size_t found = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
  return found;
}

// One window for the whole program, as in the game: 800 x 600, orthogonal,
// range 400, clipping planes 1 and 10000.
class GphWindowTest : public ::testing::Test {
 protected:
  // The log opens before SDL and the window so that lines written during start-up land in it for
  // the cases to find. The arguments given to instance() here fix the window for the whole suite,
  // as later calls with other arguments are ignored.
  static void SetUpTestSuite() {
    log_path = new std::string(test_env::makeTempDirectory("log") + "/trlog.txt");
    game_log_file.open(*log_path, std::ios::trunc);
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO));
    window = GphWindow::instance(800, 600, 24, false, true, 1.0, 10000.0, 45.0, 400.0, "", true);
    ASSERT_NE(nullptr, window);
  }
  // The window goes before SDL_Quit, while the video system it lives in still exists.
  static void TearDownTestSuite() {
    delete window;
    window = nullptr;
    SDL_Quit();
    game_log_file.close();
    delete log_path;
  }
  // Some cases register a camera that is a local variable, and that object is gone by now, so the
  // window's own camera must be registered again before the viewport is touched. The range is not
  // reset here; a case that changes it restores 400 itself.
  void TearDown() override {
    // Put the game's view back for the next case.
    GphViewport::setCamera(window->getCamera());
    window->getViewport()->setScreenLocation(0, 0, 800, 600);
    window->getCamera()->setLocation(ShpCoord(400.0, 300.0, 0.0));
  }

  // Reads the whole file again on each call, so the text holds the lines of earlier cases as well.
  // Cases therefore compare counts before and after, or look for the last occurrence.
  static std::string log() { return test_env::readFile(*log_path); }

  static GphWindow* window;
  static std::string* log_path;
};

GphWindow* GphWindowTest::window = nullptr;
std::string* GphWindowTest::log_path = nullptr;

TEST_F(GphWindowTest, OpensTheRequestedModeWithTheDefaultOpenGLState) {
  const SDL_Surface* screen = SDL_GetVideoSurface();
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ(800, screen->w);
  EXPECT_EQ(600, screen->h);
  EXPECT_TRUE(screen->flags & SDL_OPENGL);
  EXPECT_FALSE(screen->flags & SDL_FULLSCREEN);
  EXPECT_TRUE(window->usingOpenGL());
  EXPECT_TRUE(window->isVsyncEnabled());
  EXPECT_NE(std::string::npos, log().find(" : SDL recommends a color depth of "));
  EXPECT_EQ(std::string::npos, log().find("ERROR!"));

  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  GLint value = 0;
  glGetIntegerv(GL_CULL_FACE_MODE, &value);
  EXPECT_EQ(GL_BACK, value);
  glGetIntegerv(GL_FRONT_FACE, &value);
  EXPECT_EQ(GL_CCW, value);
  glGetIntegerv(GL_SHADE_MODEL, &value);
  EXPECT_EQ(GL_FLAT, value);

  // Range 400 on a wide window: x from -400 to 400 and y from -300 to 300.
  GLdouble projection[16];
  // Elements 0 and 5 are the x and y scales of the column-major matrix. An orthogonal projection
  // scales by 2 / (right - left), here 2 / 800 = 1 / 400, and 2 / 600 = 1 / 300 for y.
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  EXPECT_NEAR(1.0 / 400.0, projection[0], 1e-9);
  EXPECT_NEAR(1.0 / 300.0, projection[5], 1e-9);
  EXPECT_NE(nullptr, dynamic_cast<GphViewportOrthogonal*>(window->getViewport()));
  EXPECT_EQ(window->getViewport(), window->getCamera()->getViewport());
}

// Every argument here differs from the first call's except the title and the last flag, so a
// window that took any of them over would show in the size or the mode.
TEST_F(GphWindowTest, SecondInstanceIgnoresItsArgumentsAndReturnsTheFirstWindow) {
  EXPECT_EQ(window, GphWindow::instance(640, 480, 16, true, false, 2.0, 50.0, 60.0, 10.0, "", true));
  EXPECT_EQ(window, GphWindow::instance());
  EXPECT_EQ(800, window->getWidth());
  EXPECT_EQ(600, window->getHeight());
  EXPECT_FALSE(window->isFullScreen());
}

// Pairs a window's two member functions with the OpenGL capability they control, so one loop can
// test all the switches alike.
struct Switch {
  const char* name;
  void (GphWindow::*enable)();
  void (GphWindow::*disable)();
  GLenum capability;
};

const Switch SWITCHES[] = {
    {"blending", &GphWindow::enableBlending, &GphWindow::disableBlending, GL_BLEND},
    {"lighting", &GphWindow::enableLighting, &GphWindow::disableLighting, GL_LIGHTING},
    {"texturing", &GphWindow::enableTexturing, &GphWindow::disableTexturing, GL_TEXTURE_2D},
    {"depth", &GphWindow::enableDepthBuffer, &GphWindow::disableDepthBuffer, GL_DEPTH_TEST},
    {"stencil", &GphWindow::enableStencilBuffer, &GphWindow::disableStencilBuffer, GL_STENCIL_TEST},
};

// The cache is seen by changing OpenGL behind the window's back: a switch the
// window believes is set again is not reissued.
TEST_F(GphWindowTest, RenderStateCacheIssuesEachSwitchOnlyWhenItChanges) {
  for (const Switch& s : SWITCHES) {
    (window->*s.enable)();
    EXPECT_TRUE(glIsEnabled(s.capability)) << s.name;
    // OpenGL is now off while the window still believes the switch is on. If the next enable went
    // through, the capability would come back on, so finding it off proves the call was held back.
    glDisable(s.capability);
    (window->*s.enable)();
    EXPECT_FALSE(glIsEnabled(s.capability)) << s.name << ": a second enable reached OpenGL";

    // Turned on directly so that the window's disable has something visible to do; the window
    // still believes the switch is on and must pass this one through.
    glEnable(s.capability);
    (window->*s.disable)();
    EXPECT_FALSE(glIsEnabled(s.capability)) << s.name;
    glEnable(s.capability);
    (window->*s.disable)();
    EXPECT_TRUE(glIsEnabled(s.capability)) << s.name << ": a second disable reached OpenGL";
    // Brings OpenGL back in line with the window's belief that the switch is off. Left on, the
    // capability would stay on for later cases, because a disable through the window would not be
    // issued.
    glDisable(s.capability);
  }
  window->enableBlending();
  GLint source = 0;
  GLint destination = 0;
  glGetIntegerv(GL_BLEND_SRC, &source);
  glGetIntegerv(GL_BLEND_DST, &destination);
  EXPECT_EQ(GL_SRC_ALPHA, source);
  EXPECT_EQ(GL_ONE_MINUS_SRC_ALPHA, destination);
  window->disableBlending();
  EXPECT_FALSE(window->isLightingEnabled());
  EXPECT_FALSE(window->isDepthBufferEnabled());
  EXPECT_FALSE(window->isStencilBufferEnabled());
}

TEST_F(GphWindowTest, VertexColoringOffAlwaysSetsWhiteAtTheCurrentAlpha) {
  window->setCurrentAlpha(0.5f);
  // Colouring is already off in the second round, yet white must be set again: unlike the switches
  // above, this call may not be skipped, because glColor changes the current colour without the
  // window knowing. The alpha must be the window's 0.5, not the 0.9 given to glColor.
  for (int round = 0; round < 2; ++round) {
    glColor4f(0.2f, 0.3f, 0.4f, 0.9f);
    window->setVertexColoringOn(false);
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(1.0f, colour[0]);
    EXPECT_FLOAT_EQ(1.0f, colour[1]);
    EXPECT_FLOAT_EQ(1.0f, colour[2]);
    EXPECT_FLOAT_EQ(0.5f, colour[3]);
  }
  EXPECT_FALSE(window->isVertexColoringOn());
  // The alpha belongs to the shared window, so it is put back to opaque for the cases that follow.
  window->setCurrentAlpha(1.0f);
}

TEST_F(GphWindowTest, FullScreenSwitchGivesAFreshContextStateAndCamera) {
  // Both are turned on first so that the switch has something to show: blending must come back off
  // and vertex colouring must stay on.
  window->enableBlending();
  window->setVertexColoringOn(true);
  // Ends with the change back to a window, which the later cases rely on.
  for (const bool full : {true, false}) {
    // Moved away from the origin so that the reset to (0, 0, 0) can be seen. With the camera at x
    // = 0 and a range of 400, the world's left edge is then -400.
    window->getCamera()->setLocation(ShpCoord(400.0, 300.0, 0.0));
    ASSERT_EQ(0, window->toggleFullScreen());
    EXPECT_EQ(full, window->isFullScreen());
    if (GphWindowX11::isScreenUnmanaged()) {
      // No window manager: full screen is a plain window over the whole screen.
      int screen_width = 0, screen_height = 0;
      ASSERT_TRUE(GphWindowX11::getScreenSize(screen_width, screen_height));
      EXPECT_EQ(full ? screen_width : 800, SDL_GetVideoSurface()->w);
      EXPECT_EQ(full ? screen_height : 600, SDL_GetVideoSurface()->h);
    } else {
      EXPECT_EQ(full, (SDL_GetVideoSurface()->flags & SDL_FULLSCREEN) != 0);
    }
    EXPECT_FALSE(window->isBlendingEnabled());
    EXPECT_TRUE(window->isVertexColoringOn()) << "vertex colouring survives the switch";
    EXPECT_EQ(ShpCoord(0.0, 0.0, 0.0), window->getCamera()->getLocation());
    EXPECT_DOUBLE_EQ(-400.0, window->getViewport()->getWorldLeft());
    EXPECT_EQ(window->getViewport(), window->getCamera()->getViewport());
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    // A new context starts with blending off. Had the window kept its old belief that blending was
    // on, this enable would be skipped and GL_BLEND would stay off.
    window->enableBlending();
    EXPECT_TRUE(glIsEnabled(GL_BLEND)) << "the next enable reaches the new context";
  }
  window->disableBlending();
  window->setVertexColoringOn(false);
}

// The expected viewport is the largest 4:3 area that fits, centred. For 1000 x 600 the scale is
// min(1.25, 1) = 1, so the picture is 800 wide and starts at (1000 - 800) / 2 = 100.
struct ResizeCase {
  const char* label;
  int width, height;
  GLint viewport[4];  // x and y from the bottom left, width, height
};

// The player drags the window to a new size: the picture keeps its own
// size, is fitted into the window's pixels and the scene stays in place.
TEST_F(GphWindowTest, AResizedWindowFitsThePictureAndKeepsTheCameraAndTheWorld) {
  const ResizeCase cases[] = {
      {"one and a half", 1200, 900, {0, 0, 1200, 900}},
      {"wider than 4:3", 1000, 600, {100, 0, 800, 600}},
      {"taller than 4:3", 800, 800, {0, 100, 800, 600}},
      {"too small is held at half the picture", 100, 100, {0, 0, 400, 300}},
      {"back to the picture's size", 800, 600, {0, 0, 800, 600}},
  };
  for (const ResizeCase& c : cases) {
    window->getCamera()->setLocation(ShpCoord(400.0, 300.0, 0.0));
    ASSERT_EQ(0, window->resize(c.width, c.height)) << c.label;
    // The window is held at 400 x 300 or more, so the 100 x 100 request is expected to give 400 x
    // 300 pixels.
    const int expected_width = std::max(c.width, 400), expected_height = std::max(c.height, 300);
    EXPECT_EQ(expected_width, window->getPixelWidth()) << c.label;
    EXPECT_EQ(expected_height, window->getPixelHeight()) << c.label;
    EXPECT_EQ(expected_width, SDL_GetVideoSurface()->w) << c.label;
    EXPECT_EQ(800, window->getWidth()) << c.label << ": the screens still see 800 x 600";
    EXPECT_EQ(600, window->getHeight()) << c.label;
    EXPECT_FALSE(window->isFullScreen()) << c.label;
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c.viewport[i], viewport[i]) << c.label << " viewport " << i;
    EXPECT_EQ(ShpCoord(400.0, 300.0, 0.0), window->getCamera()->getLocation()) << c.label;
    EXPECT_DOUBLE_EQ(0.0, window->getViewport()->getWorldLeft()) << c.label;
    EXPECT_DOUBLE_EQ(600.0, window->getViewport()->getWorldTop()) << c.label;
    // The picture's first pixel is under the window pixel at the fit's
    // corner (at half size that pixel shows the first two).
    if (c.width < 800) continue;
    int x = -1, y = -1;
    // OpenGL counts y from the bottom and the window from the top, so the fit's top edge has to be
    // converted. At 800 x 800 it is 800 - 100 - 600 = 100, the height of the upper bar.
    window->windowToPicture(c.viewport[0], expected_height - c.viewport[1] - c.viewport[3], x, y);
    EXPECT_EQ(0, x) << c.label;
    EXPECT_EQ(0, y) << c.label;
  }
  // The refused call must leave the pixel size of the last good resize, 800, as it was.
  EXPECT_EQ(-1, window->resize(0, 600)) << "a window without pixels is refused";
  EXPECT_EQ(800, window->getPixelWidth());
}

struct Colour {
  unsigned char r, g, b;
};

const Colour RED = {255, 0, 0};
const Colour GREEN = {0, 255, 0};
const Colour BLUE = {0, 0, 255};
const Colour BLACK = {0, 0, 0};

// A rectangle in world coordinates, drawn as the game's drawables are: through
// the window's projection, relative to the camera at (400, 300), at depth -10.
void fillWorldRect(double left, double bottom, double right, double top, const Colour& c) {
  glColor3ub(c.r, c.g, c.b);
  // The corners run counter-clockwise from the bottom left. Back faces are culled, so the opposite
  // order would draw nothing.
  glBegin(GL_QUADS);
  glVertex3d(left - 400.0, bottom - 300.0, -10.0);
  glVertex3d(right - 400.0, bottom - 300.0, -10.0);
  glVertex3d(right - 400.0, top - 300.0, -10.0);
  glVertex3d(left - 400.0, top - 300.0, -10.0);
  glEnd();
}

// The same rectangle covered by a texture.
void fillWorldRect(double left, double bottom, double right, double top, const GphTexture& texture) {
  GphWindow::instance()->enableTexturing();
  texture.prepareForRendering();
  // Where the texture is multiplied by the current colour, white leaves the texture's own colours
  // unchanged; a colour left over from an earlier rectangle would tint it.
  glColor3ub(255, 255, 255);
  glBegin(GL_QUADS);
  glTexCoord2f(texture.getLeft(), texture.getBottom());
  glVertex3d(left - 400.0, bottom - 300.0, -10.0);
  glTexCoord2f(texture.getRight(), texture.getBottom());
  glVertex3d(right - 400.0, bottom - 300.0, -10.0);
  glTexCoord2f(texture.getRight(), texture.getTop());
  glVertex3d(right - 400.0, top - 300.0, -10.0);
  glTexCoord2f(texture.getLeft(), texture.getTop());
  glVertex3d(left - 400.0, top - 300.0, -10.0);
  glEnd();
  GphWindow::instance()->disableTexturing();
}

// An uncompressed 24-bit BMP of one colour.
std::string solidBmp(int size, const Colour& c) {
  // Appends a number with its lowest byte first, as BMP stores them. The file size for an 8 x 8
  // picture is 54 + 192 = 246, written as F6 00 00 00.
  auto little = [](std::string& out, unsigned int value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
  };
  // Rows need no padding while size is a multiple of 4.
  const unsigned int pixels = unsigned(size * size * 3);
  std::string bmp = "BM";
  // The 54 bytes are the 14-byte file header and the 40-byte info header; the pixels start right
  // after them, so the same number is also written as their offset.
  little(bmp, 54 + pixels, 4);
  little(bmp, 0, 4);
  little(bmp, 54, 4);
  little(bmp, 40, 4);
  little(bmp, unsigned(size), 4);
  little(bmp, unsigned(size), 4);
  little(bmp, 1, 2);
  little(bmp, 24, 2);
  little(bmp, 0, 4);
  little(bmp, pixels, 4);
  little(bmp, 2835, 4);
  little(bmp, 2835, 4);
  little(bmp, 0, 4);
  little(bmp, 0, 4);
  // BMP keeps a pixel as blue, green, red.
  for (int i = 0; i < size * size; ++i) bmp += {char(c.b), char(c.g), char(c.r)};
  return bmp;
}

// A red picture with a green mark in the bottom-left corner and a blue one,
// drawn with a texture, in the top-right corner of the 800 x 600 world.
void drawMarkedPicture(GphWindow* window, const GphTexture& blue) {
  // Texturing, lighting or blending left on by an earlier step could change the plain colours that
  // are read back from the screen.
  window->disableTexturing();
  window->disableLighting();
  window->disableBlending();
  window->setClearScreenColor(1.0f, 0.0f, 0.0f, 1.0f);
  window->clearScreen();
  // The clear colour stays in force until it is changed, so red is replaced at once and later
  // clears do not paint with it.
  window->setClearScreenColor(0.0f, 0.0f, 0.0f, 0.0f);
  fillWorldRect(0.0, 0.0, 100.0, 100.0, GREEN);
  fillWorldRect(700.0, 500.0, 800.0, 600.0, blue);
  // The rectangles set the colour directly in OpenGL; this brings the current colour back to white
  // at the window's alpha.
  window->setVertexColoringOn(false);
  // The probes read the screen, so the picture has to be shown before it can be checked.
  window->flip();
}

struct ScreenPoint {
  const char* what;
  double world_x;  // where it is in the game's picture, y upwards
  double world_y;
  Colour expected;
};

// The marks in opposite corners reveal a flipped or shifted picture. The edge points lie 3 units
// inside, so a picture that is cut off or does not reach its edge shows another colour there.
const ScreenPoint PICTURE_POINTS[] = {
    {"bottom-left mark", 50.0, 50.0, GREEN},
    {"top-right mark, textured", 750.0, 550.0, BLUE},
    {"centre", 400.0, 300.0, RED},
    {"just inside the left edge", 3.0, 300.0, RED},
    {"just inside the right edge", 797.0, 300.0, RED},
    {"just inside the top edge", 400.0, 597.0, RED},
    {"just inside the bottom edge", 400.0, 3.0, RED},
};

// Allows each channel to be off by 24, so a red of 231 still passes for 255 and 230 does not. The
// subtraction is done in int, so it can go below zero before abs.
bool near(const Colour& expected, const unsigned char rgb[3]) {
  return std::abs(expected.r - rgb[0]) <= 24 && std::abs(expected.g - rgb[1]) <= 24 &&
         std::abs(expected.b - rgb[2]) <= 24;
}

// Where the whole picture must be on a screen of this size: scaled up as far
// as it fits with its aspect kept, centred, black bars on the other sides.
struct Placement {
  double scale, left, top;
};

Placement fittedPlacement(int screen_width, int screen_height) {
  const double scale = std::min(screen_width / 800.0, screen_height / 600.0);
  return {scale, (screen_width - 800.0 * scale) / 2.0, (screen_height - 600.0 * scale) / 2.0};
}

struct Probe {
  std::string what;
  int x, y;  // on the screen, from the top left
  Colour expected;
};

// Every point of the picture and of the bars that differs from what is
// expected, one line each; empty when the screen shows the fitted picture.
std::string screenMismatches(int width, int height) {
  const Placement at = fittedPlacement(width, height);
  std::vector<Probe> probes;
  for (const ScreenPoint& p : PICTURE_POINTS) {
    // The picture's y points up and the screen's points down, hence 600 - world_y. On 1280 x 1024
    // the top-right mark at (750, 550) is probed at x = 1200 and y = 32 + 50 * 1.6 = 112.
    probes.push_back({p.what, int(at.left + p.world_x * at.scale),
                      int(at.top + (600.0 - p.world_y) * at.scale), p.expected});
  }
  // Bars thinner than 4 pixels are not probed; the others are sampled at the middle of their
  // width. On 1280 x 1024 there are no side bars, and the upper and lower ones are read at y = 16
  // and y = 1007.
  if (at.left >= 4.0) {
    probes.push_back({"left bar", int(at.left / 2), height / 2, BLACK});
    probes.push_back({"right bar", width - 1 - int(at.left / 2), height / 2, BLACK});
  }
  if (at.top >= 4.0) {
    probes.push_back({"top bar", width / 2, int(at.top / 2), BLACK});
    probes.push_back({"bottom bar", width / 2, height - 1 - int(at.top / 2), BLACK});
  }
  std::string mismatches;
  for (const Probe& probe : probes) {
    unsigned char rgb[3] = {0, 0, 0};
    // A failed read gets its own line and is not compared, since the black that rgb starts with
    // would pass for a bar.
    if (!GphWindowX11::readScreenPixel(probe.x, probe.y, rgb)) {
      mismatches += probe.what + ": screen not readable\n";
    } else if (!near(probe.expected, rgb)) {
      mismatches += probe.what + " at (" + std::to_string(probe.x) + ", " + std::to_string(probe.y) +
                    ") is " + std::to_string(rgb[0]) + "," + std::to_string(rgb[1]) + "," +
                    std::to_string(rgb[2]) + "\n";
    }
  }
  return mismatches;
}

// Full screen keeps the desktop's mode, so the 800 x 600 picture must be
// scaled over the whole screen, whether or not a window manager runs.
// Reading the real screen back needs a display no other test draws on, so the
// case runs again in a child process on a private virtual X server.
const char* const PRIVATE_SCREEN_VARIABLE = "TRENDORA_TEST_PRIVATE_SCREEN";

TEST(GphWindowFullScreen, PictureFillsAPrivateScreenWithItsAspectKept) {
  // The variable is set in the child process, so the child cannot start a further one from here.
  if (std::getenv(PRIVATE_SCREEN_VARIABLE) != nullptr) GTEST_SKIP();
  const std::string log = test_env::makeTempDirectory("fullscreen") + "/run.txt";
  const std::string program = SysSystem::getExecutablePath();
  ASSERT_FALSE(program.empty());
  // The child inherits the variable through xvfb-run, -a picks a free display number, and the
  // filter limits the run to the one child case. Both output streams go to the log, which is shown
  // if a check fails.
  const std::string command =
      std::string(PRIVATE_SCREEN_VARIABLE) + "=1 xvfb-run -a -s '-screen 0 1280x1024x24' '" + program +
      "' --gtest_filter='GphFullScreenChild.PictureFillsTheScreenWithItsAspectKept' > '" + log + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << test_env::readFile(log);
  // The exit code alone is not enough: a run whose case was skipped also ends with 0. This line
  // appears when the one case really passed.
  EXPECT_NE(test_env::readFile(log).find("[  PASSED  ] 1 test"), std::string::npos)
      << test_env::readFile(log);
}

// Its own suite name lets the parent's filter select the child case, while the set-up and the
// shared window come from the base fixture.
class GphFullScreenChild : public GphWindowTest {};

TEST_F(GphFullScreenChild, PictureFillsTheScreenWithItsAspectKept) {
  // In an ordinary run the variable is missing and the case is skipped, so other tests drawing on
  // the same display cannot disturb the pixels.
  if (std::getenv(PRIVATE_SCREEN_VARIABLE) == nullptr)
    GTEST_SKIP() << "runs inside GphWindowFullScreen.PictureFillsAPrivateScreenWithItsAspectKept";
  const std::string bmp = test_env::makeTempDirectory("bmp") + "/blue.bmp";
  ASSERT_TRUE(test_env::writeFile(bmp, solidBmp(8, BLUE)));
  // Made in the windowed context: it must survive the switch.
  const GphTexture blue(bmp, false, false);
  ASSERT_NE(0u, blue.getTextureId());
  ASSERT_EQ(0, window->toggleFullScreen());
  ASSERT_TRUE(window->isFullScreen());
  // The switch puts the camera at the origin, so the game's view has to be set again before
  // drawing.
  window->getCamera()->setLocation(ShpCoord(400.0, 300.0, 0.0));
  int width = 0;
  int height = 0;
  // The window is taken out of full screen before skipping, so that it is not left covering the
  // display.
  if (!GphWindowX11::getScreenSize(width, height)) {
    window->toggleFullScreen();
    GTEST_SKIP() << "the display is not an X server";
  }
  // A window manager resizes the window in its own time.
  std::string mismatches;
  // Draws anew on each pass, because the window may change size between frames, and pumps events
  // so that SDL learns of it. The first matching frame ends the loop; after 60 tries the
  // mismatches of the last frame are reported.
  for (int frame = 0; frame < 60; ++frame) {
    SDL_PumpEvents();
    drawMarkedPicture(window, blue);
    mismatches = screenMismatches(width, height);
    if (mismatches.empty()) break;
  }
  EXPECT_EQ("", mismatches) << "on a " << width << "x" << height << " screen";

  ASSERT_EQ(0, window->toggleFullScreen());
  EXPECT_FALSE(window->isFullScreen());
  const SDL_Surface* screen = SDL_GetVideoSurface();
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ(800, screen->w);
  EXPECT_EQ(600, screen->h);
  EXPECT_FALSE(screen->flags & SDL_FULLSCREEN);
}

TEST_F(GphWindowTest, TitlesAreAppliedAndAnEmptyTitleShowsNoCaption) {
  char* title = nullptr;
  char* icon = nullptr;
  window->setWindowTitle("Trendora Boutique");
  window->setIconTitle("");
  SDL_WM_GetCaption(&title, &icon);
  ASSERT_NE(nullptr, title);
  EXPECT_STREQ("Trendora Boutique", title);
  EXPECT_EQ("Trendora Boutique", window->getWindowTitle());
  window->setWindowTitle("");
  SDL_WM_GetCaption(&title, &icon);
  // SDL may report a missing caption as a null pointer or as an empty string, and both count as no
  // caption.
  EXPECT_TRUE(title == nullptr || title[0] == '\0');
}

TEST_F(GphWindowTest, CursorHolderWithoutAnSdlCursorIsStoredAndVisibilityFollowsSdl) {
  GphCursor cursor(nullptr, 3, 4);
  window->setCursor(&cursor);
  EXPECT_EQ(&cursor, window->getCursor());
  int x = 0;
  int y = 0;
  cursor.getHotSpot(x, y);
  EXPECT_EQ(3, x);
  EXPECT_EQ(4, y);
  window->hideCursor();
  EXPECT_FALSE(window->isCursorVisible());
  window->showCursor();
  EXPECT_TRUE(window->isCursorVisible());
  // The window holds a pointer to the local cursor, which ends with this case, so the pointer is
  // cleared first.
  window->setCursor(nullptr);
}

TEST_F(GphWindowTest, WithVsyncFlipsComeNoFasterThanSixtyASecond) {
  window->enableVsync();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 7; ++i) window->flip();
  // The first flip may return at once, so seven flips guarantee six full intervals. A sixtieth of
  // a second is 16.67 ms; rounding down to 16 leaves a little slack, 96 ms instead of 100.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(6 * 16));
  window->disableVsync();
  EXPECT_FALSE(window->isVsyncEnabled());
  window->enableVsync();
  EXPECT_TRUE(window->isVsyncEnabled());
}

// The loop on a window whose swaps pace it.
class PacedApp : public AppBase {
 public:
  explicit PacedApp(GphWindow* window) { _application_window = window; }
  ~PacedApp() override { _application_window = nullptr; }  // the suite owns the window

  // Drives the loop with two chosen clock readings and counts its sleeps. Clock, quit flag and
  // counter start afresh, so one object can be run several times and sleeps refers to the latest
  // run.
  void run(unsigned int first, unsigned int second, bool active) {
    _ticks[0] = first;
    _ticks[1] = second;
    _next = 0;
    _application_active = active;
    _quit_requested = false;
    sleeps = 0;
    eventLoop();
  }
  int sleeps = 0;

 protected:
  void processEventLoop(unsigned int) override { postQuitMessage(); }
  // Hands out the two readings in turn and then repeats the second. A third request also posts a
  // quit, which ends the loop even if processEventLoop was not reached. The method is const in the
  // base class, hence the mutable index and the cast.
  unsigned int getTicks() const override {
    if (_next == 2) const_cast<PacedApp*>(this)->postQuitMessage();
    return _ticks[_next < 2 ? _next++ : 1];
  }
  // Counts the request without waiting, so the case takes no real time.
  void delay(unsigned int) override { ++sleeps; }

 private:
  unsigned int _ticks[2] = {0, 0};
  mutable int _next = 0;
};

TEST_F(GphWindowTest, MainLoopSleepsOnlyWhenSwapsDoNotPaceIt) {
  // Other windows on the same display must not take the focus meanwhile.
  SDL_EventState(SDL_ACTIVEEVENT, SDL_IGNORE);
  PacedApp app(window);
  app.run(100, 116, true);
  EXPECT_EQ(0, app.sleeps) << "active with vsync: the swap paces the frame";
  app.run(100, 116, false);
  EXPECT_EQ(1, app.sleeps) << "inactive";
  window->disableVsync();
  app.run(100, 116, true);
  EXPECT_EQ(1, app.sleeps) << "no vsync";
  window->enableVsync();
  SDL_EventState(SDL_ACTIVEEVENT, SDL_ENABLE);
}

struct WorldCase {
  const char* what;
  double camera_x;
  double camera_y;
  int width;
  int height;
  double left;
  double right;
  double top;
  double bottom;
};

// The range reaches from the centre along the longer side and is scaled down for the shorter. For
// 600 x 800 that is 400 up and down and 400 * 600 / 800 = 300 sideways. The camera loses its
// fraction: -20.7 becomes -20, so the square's top is 380, and -0.5 becomes 0, where rounding down
// would give a left edge of -401.
const WorldCase WORLD_CASES[] = {
    {"the game's view", 400.0, 300.0, 800, 600, 0.0, 800.0, 600.0, 0.0},
    {"camera truncated towards zero", 400.9, 300.2, 800, 600, 0.0, 800.0, 600.0, 0.0},
    {"negative fraction truncates to zero", -0.5, 0.0, 800, 600, -400.0, 400.0, 300.0, -300.0},
    {"portrait uses the range vertically", 0.0, 0.0, 600, 800, -300.0, 300.0, 400.0, -400.0},
    {"square", 10.0, -20.7, 500, 500, -390.0, 410.0, 380.0, -420.0},
};

TEST_F(GphWindowTest, OrthogonalViewportShowsRangeAroundTheTruncatedCamera) {
  GphCamera camera;
  // The camera is registered before a viewport is built, since the constructor's world rectangle
  // is checked right away and must be centred on it.
  GphViewport::setCamera(&camera);
  for (const WorldCase& c : WORLD_CASES) {
    const size_t logged = count(log(), " : Initializing base viewport\n");
    camera.setLocation(ShpCoord(c.camera_x, c.camera_y, 0.0));
    GphViewportOrthogonal viewport(0, 0, c.width, c.height, 1.0, 10000.0, 400.0);
    EXPECT_EQ(logged + 1, count(log(), " : Initializing base viewport\n")) << c.what;
    EXPECT_DOUBLE_EQ(c.left, viewport.getWorldLeft()) << c.what;
    EXPECT_DOUBLE_EQ(c.right, viewport.getWorldRight()) << c.what;
    EXPECT_DOUBLE_EQ(c.top, viewport.getWorldTop()) << c.what;
    EXPECT_DOUBLE_EQ(c.bottom, viewport.getWorldBottom()) << c.what;
    // The ratio is the shorter side over the longer, 0.75 for both 800 x 600 and 600 x 800. The
    // cast keeps the division from being done in integers, which would give 0.
    EXPECT_DOUBLE_EQ(c.width > c.height ? double(c.height) / c.width : double(c.width) / c.height,
                     viewport.getConversionRatio())
        << c.what;
  }
}

TEST_F(GphWindowTest, CameraMovesAndViewportChangesRecomputeTheWorldRectangle) {
  GphCamera* camera = window->getCamera();
  GphViewportOrthogonal* viewport = dynamic_cast<GphViewportOrthogonal*>(window->getViewport());
  ASSERT_NE(nullptr, viewport);
  camera->setLocation(ShpCoord(400.0, 300.0, 0.0));
  camera->translate(100.0, -50.0, 0.0);
  // The camera now stands at (500, 250), so the left edge is 500 - 400 = 100 and the top 250 + 300
  // = 550.
  EXPECT_DOUBLE_EQ(100.0, viewport->getWorldLeft());
  EXPECT_DOUBLE_EQ(550.0, viewport->getWorldTop());
  viewport->setRange(200.0);
  // With a range of 200 the left edge is 500 - 200 = 300 and the top 250 + 200 * 600 / 800 = 400.
  EXPECT_DOUBLE_EQ(300.0, viewport->getWorldLeft());
  EXPECT_DOUBLE_EQ(400.0, viewport->getWorldTop());
  viewport->setScreenLocation(0, 0, 600, 800);
  // In portrait the range runs vertically: the top is 250 + 200 = 450 and the left edge 500 - 200
  // * 600 / 800 = 350.
  EXPECT_DOUBLE_EQ(350.0, viewport->getWorldLeft());
  EXPECT_DOUBLE_EQ(450.0, viewport->getWorldTop());
  // TearDown leaves the range alone, so the shared viewport gets its 400 back here.
  viewport->setRange(400.0);
}

TEST_F(GphWindowTest, PerspectiveViewportExistsBesideTheOrthogonalOne) {
  GphCamera camera;
  GphViewport::setCamera(&camera);
  const size_t logged = count(log(), " : Initializing perspective viewport\n");
  GphViewportPerspective viewport(0, 0, 800, 600, 1.0, 10000.0, 45.0);
  EXPECT_EQ(logged + 1, count(log(), " : Initializing perspective viewport\n"));
  const std::string text = log();
  // The base part of the viewport is built first and logs first. Searching from the end picks the
  // lines of this newest viewport, not those of earlier ones.
  EXPECT_LT(text.rfind("Initializing base viewport"), text.rfind("Initializing perspective viewport"));

  // Half the height seen at the far plane, 10000 away: tan(22.5 degrees) * 10000 is about 4142.
  // The width follows from the 4:3 aspect, which puts the left edge near -5523.
  const double half = std::tan(45.0 / 180.0 * M_PI * 0.5) * 10000.0;
  EXPECT_NEAR(-half * 800.0 / 600.0, viewport.getWorldLeft(), 1e-6);
  EXPECT_NEAR(half, viewport.getWorldTop(), 1e-6);
  EXPECT_DOUBLE_EQ(800.0 / 600.0, viewport.getConversionRatio());
  GLdouble projection[16];
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  EXPECT_NEAR(1.0 / std::tan(45.0 / 180.0 * M_PI * 0.5), projection[5], 1e-6);
  // An orthogonal matrix has 1 in this element; 0 means that points are divided by their depth.
  EXPECT_DOUBLE_EQ(0.0, projection[15]) << "a perspective projection";
  viewport.setFieldOfView(90.0);
  // Half of 90 degrees has a tangent of 1, so the top equals the far distance.
  EXPECT_NEAR(10000.0, viewport.getWorldTop(), 1e-6);
}

}  // namespace

namespace {

TEST(GphCameraFollow, SoftMoveReachesAStillTargetWithoutOvershootAndYFollowsAtOnce) {
  GphCamera camera;
  double furthest = 0.0;
  // Keeps the largest x seen on the way, because the final position alone would not reveal an
  // overshoot that was corrected later. Y must be at its target from the first step on.
  for (int step = 0; step < 60; ++step) {
    camera.moveSoftlyTo(100.0, 40.0, 0.5, 2.0, false);
    furthest = std::max(furthest, camera.getLocation().getX());
    EXPECT_DOUBLE_EQ(40.0, camera.getLocation().getY());
  }
  EXPECT_DOUBLE_EQ(100.0, camera.getLocation().getX());
  EXPECT_LE(furthest, 100.0);
  // With the last argument true, a single call lands on the target with no gradual approach.
  camera.moveSoftlyTo(-250.0, 0.0, 0.5, 2.0, true);
  EXPECT_DOUBLE_EQ(-250.0, camera.getLocation().getX());
}

}  // namespace
