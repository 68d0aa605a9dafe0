#ifndef GPH_TEST_SUPPORT_H
#define GPH_TEST_SUPPORT_H

#include <string>
#include <vector>

// Small picture files written by the tests themselves, and the window every
// graphics test draws into.
namespace gph_test {

struct Pixel {
  unsigned char r, g, b, a;
};

// Pixels are given row by row from the top row of the picture.
using Picture = std::vector<Pixel>;

// 24-bit run-length encoded PCX (alpha ignored).
void writePcx(const std::string& path, int length, int width, const Picture& pixels);
// PNG with (32-bit) or without (24-bit) an alpha channel.
void writePng(const std::string& path, int length, int width, const Picture& pixels, bool withAlpha);
// 24-bit BMP.
void writeBmp(const std::string& path, int length, int width, const Picture& pixels);

// The RGBA contents of an OpenGL texture of that size, leaving the binding
// as it was.
std::string textureContents(unsigned int id, int length, int width);

// A picture of one colour.
Picture filled(int length, int width, Pixel pixel);

// A fresh folder with a "Textures/" sub-folder, made the resource path for
// the lifetime of the scope.
class ResourceFolder {
 public:
  ResourceFolder();
  ~ResourceFolder();
  // Path of a file in "Textures/".
  std::string texture(const std::string& name) const { return _folder + "Textures/" + name; }

 private:
  std::string _folder;
  std::string _previous;
};

// Set in the environment, the tests run in a window drawn without OpenGL.
constexpr const char* SOFTWARE_VARIABLE = "TRENDORA_GPH_SOFTWARE_WINDOW";
bool inSoftwareWindow();

// Everything logged so far.
std::string logText();

}  // namespace gph_test

#endif
