#ifndef SCREEN_BUILDER_H
#define SCREEN_BUILDER_H

#include <string>

#include "Sprite.h"

class AppBase;
class GphAnimatedTexture;
class GphRect;
class UiButton;
class UiWindow;

// The pieces every menu screen and dialog is built from, so each screen only
// lists its own pictures and places.
class ScreenBuilder {
 public:
  // Sizes the window (length across, width up), centres it at (400, 300, -10)
  // and gives it the bottom-left cell (left, bottom) of the picture as an
  // opaque background. The rectangle owns the texture.
  static void attachBackground(UiWindow& window, const std::string& picture, int left, int bottom, int length,
                               int width, GphAnimatedTexture*& texture, GphRect*& background);
  // The same for a full-screen picture, which holds the screen in a square sheet.
  static void attachScreenBackground(UiWindow& window, const std::string& picture,
                                     GphAnimatedTexture*& texture, GphRect*& background);
  // Detaches and deletes what attachBackground made.
  static void detachBackground(UiWindow& window, GphAnimatedTexture*& texture, GphRect*& background);

  // A button of frameWidth x frameHeight cells (top-left corners) of its
  // sheets, its disabled frame the normal one, placed by its top-left corner.
  static UiButton* createSheetButton(AppBase& application, int id, const std::string& normalSheet,
                                     const std::string& highlightSheet, int normalLeft, int normalTop,
                                     int highlightLeft, int highlightTop, int frameWidth, int frameHeight,
                                     double left, double top, bool transparent);

  // Removes every child from the window and deletes it.
  static void deleteChildren(UiWindow& window);
};

#endif
