#ifndef WINDOW_SIZE_SETTING_H
#define WINDOW_SIZE_SETTING_H

#include <string>

// The size the player chose for the game's window, kept in its own small
// file "window.dat" beside the options. The options file keeps its layout:
// older files cannot be misread and older builds read newer files.
class WindowSizeSetting {
 public:
  enum window_size_type { WINDOW_SIZE_1X = 0, WINDOW_SIZE_1_5X, WINDOW_SIZE_2X, WINDOW_SIZE_FIT };

  window_size_type get() const { return _size; }
  void set(window_size_type size) { _size = size; }
  // The choice after this one, round the four and back to the first.
  static window_size_type next(window_size_type size);
  // What the options dialog writes for the choice.
  static std::string label(window_size_type size);

  // The window's pixels for a choice on a screen of that size (0 x 0 when
  // unknown): the picture's size times the factor, never more than the
  // largest 4:3 rectangle the screen holds, which is also what "fit to the
  // screen" gives.
  static void pixelSize(window_size_type size, int screenWidth, int screenHeight, int& width, int& height);

  // The file's contents: one word and a line end.
  std::string encode() const;
  // Takes the choice the bytes name; false (the choice kept) for anything else.
  bool decode(const std::string& bytes);
  // 0, or -1 when there is no file (the choice stays as it is).
  int read();
  // 0, or -1 (logged) when the file cannot be written.
  int write() const;
  static std::string getPath();

 private:
  window_size_type _size = WINDOW_SIZE_1X;
};

#endif
