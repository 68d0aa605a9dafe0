#ifndef PICTURE_STEPS_H
#define PICTURE_STEPS_H

#include <string>

#include "Canvas.h"
#include "ScreenBoxTable.h"

// The groups of pictures, each written into textures_dir (with its trailing
// "/"); false after printing why on stderr.
bool makeScreenPictures(const std::string& textures_dir);
bool makeWidgetPictures(const std::string& textures_dir);
bool makePlayPictures(const std::string& textures_dir);
bool makeEffectPictures(const std::string& textures_dir);
bool makeFontSheet(const std::string& textures_dir);
bool makeCreditsPictures(const std::string& textures_dir);
// Desktop icons below <resource_dir>/Icons/hicolor/.
bool makeIcons(const std::string& resource_dir);

// Screens painted into a canvas of their sheet size; the opaque button frames
// carry the piece of screen behind them, so they paint these too.
void paintMainMenu(Canvas& canvas);
void paintInstructions(Canvas& canvas);
void paintHighScores(Canvas& canvas);
void paintTitle(Canvas& canvas);
void paintPlayBackground(Canvas& canvas);

// Full-screen pictures put the 800 x 600 window in the middle of a 1024 x 1024 sheet.
const int SCREEN_SHEET = screen_table::SCREEN_SHEET;
const int SCREEN_LEFT = screen_table::SCREEN_LEFT_IN_SHEET;
const int SCREEN_TOP =
    screen_table::SCREEN_SHEET - screen_table::SCREEN_HEIGHT - screen_table::SCREEN_BOTTOM_IN_SHEET;

// Saves with a message on failure; the extension picks the format.
bool saveCanvas(const Canvas& canvas, const std::string& path, PcxBackground background = PCX_OPAQUE);

#endif
