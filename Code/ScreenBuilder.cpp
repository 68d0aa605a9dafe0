/*
 * Builds and takes apart the common parts of menu screens: a centred background and buttons cut
 * from picture sheets. The attach and detach calls work on the caller's own texture and rectangle
 * pointers, so each screen keeps them as members and hands the same pair back when it closes.
 * Buttons are only created here; the caller adds them to its window, and deleteChildren later
 * removes and deletes them.
 */
#include "ScreenBuilder.h"

#include <list>

#include "GphAnimatedTexture.h"
#include "GphRect.h"
#include "ScreenBoxTable.h"
#include "ShpCoord.h"
#include "SysAllocation.h"
#include "UiButton.h"
#include "UiWindow.h"

namespace {
const double SCREEN_CENTRE_X = 400.0;
const double SCREEN_CENTRE_Y = 300.0;
const double SCREEN_DEPTH = -10.0;
}  // namespace

void ScreenBuilder::attachBackground(UiWindow& window, const std::string& picture, int left, int bottom,
                                     int length, int width, GphAnimatedTexture*& texture,
                                     GphRect*& background) {
  // Sized before the picture is attached, so the picture keeps its own size.
  window.setSize(width, length, true);
  // The window and its rectangle take the same centre and depth, so the area of the window and its
  // picture coincide.
  window.setPosition(SCREEN_CENTRE_X, SCREEN_CENTRE_Y, SCREEN_DEPTH);
  texture = SysAllocation::create<GphAnimatedTexture>(picture, false, left, bottom, length, width, false);
  ShpCoord centre(SCREEN_CENTRE_X, SCREEN_CENTRE_Y, SCREEN_DEPTH);
  // Length is the extent across and comes first here, while setSize above takes width, the extent
  // up, first. A dialog 400 across and 300 up has length 400 and width 300.
  background = SysAllocation::create<GphRect>(length, width, &centre, texture, true);
  window.setGraphic(background);
}

void ScreenBuilder::attachScreenBackground(UiWindow& window, const std::string& picture,
                                           GphAnimatedTexture*& texture, GphRect*& background) {
  // The screen's width is passed as length and its height as width, following the naming of
  // attachBackground.
  attachBackground(window, picture, screen_table::SCREEN_LEFT_IN_SHEET, screen_table::SCREEN_BOTTOM_IN_SHEET,
                   screen_table::SCREEN_WIDTH, screen_table::SCREEN_HEIGHT, texture, background);
}

void ScreenBuilder::detachBackground(UiWindow& window, GphAnimatedTexture*& texture, GphRect*& background) {
  // The window lets go of the rectangle before it is deleted, so it is never left with a dangling
  // pointer. The texture is only set to null because the rectangle owns it; deleting it here too
  // would free it twice.
  window.setGraphic(nullptr);
  delete background;
  background = nullptr;
  texture = nullptr;
}

UiButton* ScreenBuilder::createSheetButton(AppBase& application, int id, const std::string& normalSheet,
                                           const std::string& highlightSheet, int normalLeft, int normalTop,
                                           int highlightLeft, int highlightTop, int frameWidth,
                                           int frameHeight, double left, double top, bool transparent) {
  return SysAllocation::create<UiButton>(application, id, normalSheet, highlightSheet, normalSheet,
                                         normalLeft, normalTop, highlightLeft, highlightTop, normalLeft,
                                         normalTop, frameWidth, frameHeight, left, top, SCREEN_DEPTH,
                                         frameWidth, frameHeight, SPRITE_ANCHOR_TOP_LEFT, transparent);
}

void ScreenBuilder::deleteChildren(UiWindow& window) {
  // The loop runs over a copy of the list, so removing a child cannot invalidate the iterator in
  // use.
  const std::list<UiControl*> children = window.getChildren();
  for (UiControl* child : children) {
    window.removeChild(child);
    delete child;
  }
}
