#ifndef RESOURCE_NOTICE_H
#define RESOURCE_NOTICE_H

#include <cstdint>
#include <string>
#include <vector>

// A plain window that tells the player why the game cannot start. It draws
// with letters of its own, so it needs nothing from the resource folder.
class ResourceNotice {
 public:
  // Characters on a line, and the pixel size of the letters (5 x 7 dots in a
  // 6 x 9 cell, each dot SCALE pixels square).
  static constexpr int COLUMNS = 64;
  static constexpr int SCALE = 2;
  static constexpr int CELL_WIDTH = 6 * SCALE;
  static constexpr int LINE_HEIGHT = 10 * SCALE;
  static constexpr int MARGIN = 12 * SCALE;
  static constexpr int BORDER_WIDTH = 4;
  // 0xRRGGBB: the game's panel colour, its pink and its plum.
  static constexpr uint32_t BACKGROUND = 0xfff8ee;
  static constexpr uint32_t BORDER = 0xe0457b;
  static constexpr uint32_t TEXT = 0x4e1e46;

  // The text's own lines, each one longer than `columns` broken at its last
  // space that fits, or anywhere when there is none (a long path).
  static std::vector<std::string> wrap(const std::string& text, size_t columns);

  // Draws a line of text into 32-bit pixels with its top left at (x, y);
  // what falls outside the picture is left out, letters it does not know
  // are drawn as '?'.
  static void drawLine(uint32_t* pixels, int pitch, int width, int height, int x, int y,
                       const std::string& line, uint32_t colour);

  // Size of the window for the text.
  static int windowWidth();
  static int windowHeight(size_t lines);

  // Shows the text in a window until a key, a click or closing it. Without a
  // display nothing is opened; false when there was no window.
  static bool show(const std::string& title, const std::string& text);
};

#endif
