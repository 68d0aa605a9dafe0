/*
 * Turns the chosen window size into a file word, a dialog label and a pixel size, all from the one
 * table SIZES. Reading goes from the file through decode to _size, and writing goes from _size
 * through encode back to the file. A file that cannot be understood leaves the current choice
 * alone.
 */
#include "WindowSizeSetting.h"

#include "AtomicFile.h"
#include "GphLetterbox.h"
#include "SysLog.h"
#include "SysSystem.h"

namespace {

const int PICTURE_WIDTH = 800;
const int PICTURE_HEIGHT = 600;
// One word; anything longer is not this file.
const std::size_t MAX_FILE_SIZE = 64;

struct SizeEntry {
  WindowSizeSetting::window_size_type size;
  const char* word;   // in the file
  const char* label;  // in the options dialog
  int numerator, denominator;
};

// The row order is the order in which next() cycles. The words are the file format, so changing
// one makes existing files unreadable. A numerator of 0 marks the size taken from the screen.
const SizeEntry SIZES[] = {
    {WindowSizeSetting::WINDOW_SIZE_1X, "1x", "Window 800x600", 1, 1},
    {WindowSizeSetting::WINDOW_SIZE_1_5X, "1.5x", "Window 1.5x", 3, 2},
    {WindowSizeSetting::WINDOW_SIZE_2X, "2x", "Window 2x", 2, 1},
    {WindowSizeSetting::WINDOW_SIZE_FIT, "fit", "Window fits screen", 0, 1},
};

// A value outside the table falls back to the first row, 1x.
const SizeEntry& entryOf(WindowSizeSetting::window_size_type size) {
  for (const SizeEntry& entry : SIZES) {
    if (entry.size == size) return entry;
  }
  return SIZES[0];
}

}  // namespace

WindowSizeSetting::window_size_type WindowSizeSetting::next(window_size_type size) {
  const int count = static_cast<int>(sizeof(SIZES) / sizeof(SIZES[0]));
  for (int i = 0; i < count; ++i) {
    if (SIZES[i].size == size) return SIZES[(i + 1) % count].size;
  }
  return WINDOW_SIZE_1X;
}

std::string WindowSizeSetting::label(window_size_type size) { return entryOf(size).label; }

void WindowSizeSetting::pixelSize(window_size_type size, int screenWidth, int screenHeight, int& width,
                                  int& height) {
  const SizeEntry& entry = entryOf(size);
  const bool screen_known = screenWidth > 0 && screenHeight > 0;
  const GphLetterbox largest(PICTURE_WIDTH, PICTURE_HEIGHT, screenWidth, screenHeight);
  if (entry.numerator == 0) {
    width = screen_known ? largest.getWidth() : PICTURE_WIDTH;
    height = screen_known ? largest.getHeight() : PICTURE_HEIGHT;
    return;
  }
  // Multiplying before dividing keeps the fraction: 800 * 3 / 2 is 1200, whereas 3 / 2 alone would
  // be cut to 1.
  width = PICTURE_WIDTH * entry.numerator / entry.denominator;
  height = PICTURE_HEIGHT * entry.numerator / entry.denominator;
  // On a 1920x1080 screen 2x asks for 1600x1200, which is too tall, so the window becomes
  // 1440x1080. An unknown screen sets no limit.
  if (screen_known && (width > largest.getWidth() || height > largest.getHeight())) {
    width = largest.getWidth();
    height = largest.getHeight();
  }
}

std::string WindowSizeSetting::encode() const { return std::string(entryOf(_size).word) + "\n"; }

// The match is exact once line ends are removed: "2x\n" is accepted, "2X" or "2x " is not.
bool WindowSizeSetting::decode(const std::string& bytes) {
  std::string word = bytes;
  while (!word.empty() && (word.back() == '\n' || word.back() == '\r')) word.pop_back();
  for (const SizeEntry& entry : SIZES) {
    if (word == entry.word) {
      _size = entry.size;
      return true;
    }
  }
  return false;
}

std::string WindowSizeSetting::getPath() {
  SysSystem* system = SysSystem::instance();
  return system->getApplicationDirectory() + system->getDirectoryDelimiter() + "window.dat";
}

int WindowSizeSetting::read() {
  const std::string path = getPath();
  std::string bytes;
  const int result = AtomicFile::read(path, bytes, MAX_FILE_SIZE);
  if (result == AtomicFile::READ_MISSING) return -1;
  // decode runs only if the read succeeded. A bad file still returns 0; just a missing one gives
  // -1.
  if (result != 0 || !decode(bytes)) {
    SYS_LOG("ERROR! The window size file cannot be read; keeping the size " << entryOf(_size).word);
    return 0;
  }
  SYS_LOG("Window size " << entryOf(_size).word << " from: " << path);
  return 0;
}

int WindowSizeSetting::write() const {
  const std::string path = getPath();
  if (AtomicFile::write(path, encode()) != 0) {
    SYS_LOG("ERROR! Failed to write the window size to " << path);
    return -1;
  }
  return 0;
}
