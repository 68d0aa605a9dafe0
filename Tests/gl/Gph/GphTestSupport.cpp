/*
 * Writes small pictures to disk, reads textures back from OpenGL and keeps one SDL window open for
 * the whole test run. An object at namespace scope registers the environment during static
 * initialization, so SetUp() opens the log and creates the window before the first test runs.
 * Tests build a Picture, write it into a ResourceFolder, load it and compare bytes. PNG and BMP
 * files go through FreeImage, while PCX files are assembled byte by byte.
 */
#include "GphTestSupport.h"

#include <FreeImage.h>
#include <GL/gl.h>
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "GphCamera.h"
#include "GphWindow.h"
#include "SysLog.h"
#include "SysSystem.h"
#include "TestEnv.h"

namespace gph_test {

namespace {

std::string logPath() { return test_env::homeDirectory() + "/gph_log.txt"; }

// Low byte first, as PCX stores its 16-bit fields: 800 (0x0320) becomes 20 03. Bits above the
// sixteenth are dropped.
void putWord(std::string& out, unsigned value) {
  out.push_back(char(value & 0xff));
  out.push_back(char((value >> 8) & 0xff));
}

// One plane of one row, run-length encoded the way PCX files are.
void encodeRun(std::string& out, const std::vector<unsigned char>& bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    size_t run = 1;
    while (i + run < bytes.size() && bytes[i + run] == bytes[i] && run < 63) ++run;
    // The count shares its byte with the two marker bits 0xc0, which caps a run at 63. A lone byte
    // of 0xc0 or more would be read as a count, so it gets a count of 1: 5, 5, 5, 200 becomes c3
    // 05 c1 c8.
    if (run > 1 || bytes[i] >= 0xc0) out.push_back(char(0xc0 | run));
    out.push_back(char(bytes[i]));
    i += run;
  }
}

void savePicture(FREE_IMAGE_FORMAT format, const std::string& path, int length, int width,
                 const Picture& pixels, bool withAlpha) {
  const int bytes = withAlpha ? 4 : 3;
  FIBITMAP* dib = FreeImage_Allocate(length, width, bytes * 8);
  ASSERT_NE(dib, nullptr);
  for (int row = 0; row < width; ++row) {
    // FreeImage keeps the bottom row first.
    BYTE* line = FreeImage_GetScanLine(dib, width - 1 - row);
    for (int column = 0; column < length; ++column, line += bytes) {
      const Pixel& p = pixels[size_t(row * length + column)];
      line[FI_RGBA_RED] = p.r;
      line[FI_RGBA_GREEN] = p.g;
      line[FI_RGBA_BLUE] = p.b;
      if (withAlpha) line[FI_RGBA_ALPHA] = p.a;
    }
  }
  ASSERT_TRUE(FreeImage_Save(format, dib, path.c_str(), 0)) << path;
  FreeImage_Unload(dib);
}

}  // namespace

// The size must be that of level 0, because glGetTexImage writes the whole level into the buffer.
std::string textureContents(unsigned int id, int length, int width) {
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::string rgba(size_t(length * width * 4), '\0');
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, &rgba[0]);
  glBindTexture(GL_TEXTURE_2D, GLuint(bound));
  return rgba;
}

namespace {

class GphEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    game_log_file.open(logPath(), std::ios::out | std::ios::trunc);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    GphWindow* window =
        GphWindow::instance(800, 600, 32, false, true, 1.0, 10000.0, 45.0, 400.0, "", !inSoftwareWindow());
    ASSERT_NE(window, nullptr);
    if (window->getCamera()) window->getCamera()->setLocation(ShpCoord(400, 300, 0));
  }
  void TearDown() override {
    // The window has to go while SDL is still running.
    delete GphWindow::instance();
    SDL_Quit();
  }
};

::testing::Environment* const gph_environment = ::testing::AddGlobalTestEnvironment(new GphEnvironment);

}  // namespace

// Only the variable's presence counts; an empty value also selects the software window.
bool inSoftwareWindow() { return std::getenv(SOFTWARE_VARIABLE) != nullptr; }

void writePcx(const std::string& path, int length, int width, const Picture& pixels) {
  // PCX rows take an even number of bytes per plane: a length of 3 gives 4, and the spare byte
  // stays zero.
  const int bytes_per_line = (length + 1) & ~1;
  std::string out;
  out.push_back(10);  // manufacturer
  out.push_back(5);   // version
  out.push_back(1);   // run-length encoding
  out.push_back(8);   // bits per plane
  putWord(out, 0);
  putWord(out, 0);
  putWord(out, unsigned(length - 1));
  putWord(out, unsigned(width - 1));
  putWord(out, 72);
  putWord(out, 72);
  out.append(48, '\0');
  out.push_back(0);
  out.push_back(3);  // planes
  putWord(out, unsigned(bytes_per_line));
  putWord(out, 1);
  // The fields above fill 70 bytes; 58 zeros bring the header to 128, where the pixel data must
  // begin.
  out.append(128 - out.size(), '\0');
  for (int row = 0; row < width; ++row) {
    for (int plane = 0; plane < 3; ++plane) {
      std::vector<unsigned char> line(size_t(bytes_per_line), 0);
      for (int column = 0; column < length; ++column) {
        const Pixel& p = pixels[size_t(row * length + column)];
        line[size_t(column)] = plane == 0 ? p.r : (plane == 1 ? p.g : p.b);
      }
      // Encoding each plane by itself keeps a run from crossing into the next plane or row.
      encodeRun(out, line);
    }
  }
  ASSERT_TRUE(test_env::writeFile(path, out)) << path;
}

void writePng(const std::string& path, int length, int width, const Picture& pixels, bool withAlpha) {
  savePicture(FIF_PNG, path, length, width, pixels, withAlpha);
}

void writeBmp(const std::string& path, int length, int width, const Picture& pixels) {
  savePicture(FIF_BMP, path, length, width, pixels, false);
}

Picture filled(int length, int width, Pixel pixel) { return Picture(size_t(length * width), pixel); }

ResourceFolder::ResourceFolder()
    : _folder(test_env::makeTempDirectory("gph") + "/"), _previous(SysSystem::instance()->getResourcePath()) {
  ::mkdir((_folder + "Textures").c_str(), 0755);
  // _previous was read in the initializer list, before this call; read any later, it would hold
  // the new folder and the destructor would restore nothing.
  SysSystem::instance()->setResourcePath(_folder);
}

ResourceFolder::~ResourceFolder() { SysSystem::instance()->setResourcePath(_previous); }

std::string logText() {
  // Buffered text has to reach the file before it is read back through its path.
  game_log_file.flush();
  return test_env::readFile(logPath());
}

}  // namespace gph_test
