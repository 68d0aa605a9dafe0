#ifndef SCREEN_LAYOUT_H
#define SCREEN_LAYOUT_H

#include <cairo.h>

#include "Canvas.h"

// Where the game puts its controls and text on our screens (window pixels,
// x right, y down from the top-left corner) and the parts of the screens
// that the opaque button frames must repeat.

struct ScreenBox {
  int x, y, w, h;
};

// Main menu.
const int MENU_GREETING_X = 200, MENU_GREETING_Y = 63, MENU_GREETING_W = 400, MENU_GREETING_H = 40;
const ScreenBox MENU_CHOOSE_PLAYER = {608, 65, 148, 32};
const ScreenBox MENU_EXIT = {326, 511, 148, 32};

// The bottom bars of the instructions and high-score screens are one flat
// colour, so the shared "Main Menu" frames fit both.
extern const Colour BUTTON_BED;
const int INSTRUCTIONS_BAR_Y = 536;
const int HIGHSCORES_BAR_Y = 508;
void drawBottomBar(cairo_t* cr, double top);

// High-score table.
const int HIGHSCORES_ROW_TOP = 180, HIGHSCORES_ROW_H = 40;
const ScreenBox HIGHSCORES_COLUMNS[3] = {{145, 180, 268, 320}, {417, 180, 146, 320}, {572, 180, 80, 320}};

// Dialogs: sizes of the pictures and their controls, from the picture's top-left corner.
enum DialogKind { DIALOG_SKILL, DIALOG_OPTIONS, DIALOG_PROFILE, DIALOG_DOWNLOAD };
void paintDialog(DialogKind kind, Canvas& canvas);

const int SKILL_W = 256, SKILL_H = 175;
const int SKILL_BUTTONS_X[3] = {7, 90, 173};

const int OPTIONS_W = 512, OPTIONS_H = 394;
const int OPTIONS_SLIDER_Y[3] = {125, 169, 213};
const int OPTIONS_OFF_BOX_X = 387;
const int OPTIONS_FULLSCREEN_X = 25, OPTIONS_FULLSCREEN_Y = 284;

const int PROFILE_W = 396, PROFILE_H = 448;
// The seven name rows (17.5, 61, 275 x 280) rounded outwards to whole pixels.
const int PROFILE_ROWS_X = 16, PROFILE_ROWS_Y = 61, PROFILE_ROWS_W = 278, PROFILE_ROWS_H = 280;

const int DOWNLOAD_W = 512, DOWNLOAD_H = 256;

#endif
