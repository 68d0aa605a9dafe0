#ifndef SCREEN_LAYOUT_H
#define SCREEN_LAYOUT_H

#include <cairo.h>

#include "Canvas.h"
#include "ScreenBoxTable.h"

// Where the game puts its controls and text on our screens (window pixels,
// x right, y down from the top-left corner; the game's own table) and the
// parts of the screens that the opaque button frames must repeat.

using ScreenBox = screen_table::box_type;

// Main menu.
const int MENU_GREETING_X = screen_table::MENU_GREETING.x, MENU_GREETING_Y = screen_table::MENU_GREETING.y,
          MENU_GREETING_W = screen_table::MENU_GREETING.w, MENU_GREETING_H = screen_table::MENU_GREETING.h;
using screen_table::MENU_CHOOSE_PLAYER;
using screen_table::MENU_EXIT;

// The bottom bars of the instructions and high-score screens are one flat
// colour, so the shared "Main Menu" frames fit both.
extern const Colour BUTTON_BED;
const int INSTRUCTIONS_BAR_Y = 536;
const int HIGHSCORES_BAR_Y = 508;
void drawBottomBar(cairo_t* cr, double top);

// High-score table.
using screen_table::HIGHSCORES_COLUMNS;
using screen_table::HIGHSCORES_MARK_X;
using screen_table::HIGHSCORES_ROW_COUNT;
using screen_table::HIGHSCORES_ROW_TOP;
const int HIGHSCORES_ROW_H = screen_table::HIGHSCORES_ROW_HEIGHT;

// Dialogs: sizes of the pictures and their controls, from the picture's top-left corner.
enum DialogKind { DIALOG_SKILL, DIALOG_OPTIONS, DIALOG_PROFILE, DIALOG_DOWNLOAD, DIALOG_CONFIRM };
void paintDialog(DialogKind kind, Canvas& canvas);

const int SKILL_W = screen_table::SKILL_WIDTH, SKILL_H = screen_table::SKILL_HEIGHT;
using screen_table::SKILL_BUTTONS_X;

const int OPTIONS_W = screen_table::OPTIONS_WIDTH, OPTIONS_H = screen_table::OPTIONS_HEIGHT;
using screen_table::OPTIONS_FULLSCREEN_X;
using screen_table::OPTIONS_FULLSCREEN_Y;
using screen_table::OPTIONS_OFF_BOX_X;
using screen_table::OPTIONS_SLIDER_Y;

const int PROFILE_W = screen_table::PROFILE_WIDTH, PROFILE_H = screen_table::PROFILE_HEIGHT;
// The name rows' panel: their column rounded outwards to whole pixels, with a
// pixel to spare at each side.
const int PROFILE_ROWS_X =
    screen_table::PROFILE_ROWS_CENTRE_X - (screen_table::PROFILE_ROW_WIDTH + 1) / 2 - 1;
const int PROFILE_ROWS_W = 2 * ((screen_table::PROFILE_ROW_WIDTH + 1) / 2 + 1);
const int PROFILE_ROWS_Y = screen_table::PROFILE_ROWS_Y;
const int PROFILE_ROWS_H = screen_table::PROFILE_ROW_COUNT * screen_table::PROFILE_ROW_HEIGHT;

const int DOWNLOAD_W = screen_table::DOWNLOAD_WIDTH, DOWNLOAD_H = screen_table::DOWNLOAD_HEIGHT;
using screen_table::DOWNLOAD_STATUS;

const int CONFIRM_W = screen_table::CONFIRM_WIDTH, CONFIRM_H = screen_table::CONFIRM_HEIGHT;
using screen_table::CONFIRM_ACTION;
using screen_table::CONFIRM_BUTTON_CELL_X;
using screen_table::CONFIRM_BUTTON_CELL_Y;
using screen_table::CONFIRM_KEEP;
using screen_table::CONFIRM_TEXT;

#endif
