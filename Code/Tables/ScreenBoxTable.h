#ifndef SCREEN_BOX_TABLE_H
#define SCREEN_BOX_TABLE_H

// Where the menu screens and dialogs put their controls and text, which their
// pictures must leave room for. Window pixels: x right, y down from the
// top-left corner of the screen, or of the dialog for dialog boxes.
namespace screen_table {

struct box_type {
  int x, y, w, h;
};

inline constexpr int SCREEN_WIDTH = 800, SCREEN_HEIGHT = 600;
// Full-screen pictures are square sheets with the screen in them at this
// corner (bottom-left, and also top-left: the margins are equal).
inline constexpr int SCREEN_SHEET = 1024;
inline constexpr int SCREEN_LEFT_IN_SHEET = 112, SCREEN_BOTTOM_IN_SHEET = 212;

// Main menu.
inline constexpr box_type MENU_GREETING = {200, 63, 400, 40};
inline constexpr box_type MENU_CHOOSE_PLAYER = {608, 65, 148, 32};
inline constexpr box_type MENU_EXIT = {326, 511, 148, 32};

// High-score table: eight rows down three columns, the mark's lane on the left.
inline constexpr int HIGHSCORES_ROW_COUNT = 8;
inline constexpr int HIGHSCORES_ROW_TOP = 180, HIGHSCORES_ROW_HEIGHT = 40;
inline constexpr box_type HIGHSCORES_COLUMNS[3] = {
    {145, 180, 268, 320}, {417, 180, 146, 320}, {572, 180, 80, 320}};
inline constexpr int HIGHSCORES_MARK_X = 125;

// Dialogs, centred on the screen; their boxes from the dialog's top-left corner.
inline constexpr int SKILL_WIDTH = 256, SKILL_HEIGHT = 175;
inline constexpr int SKILL_BUTTONS_X[3] = {7, 90, 173};

inline constexpr int OPTIONS_WIDTH = 512, OPTIONS_HEIGHT = 394;
inline constexpr int OPTIONS_CONTROL_HEIGHT = 32;            // sliders and check boxes
inline constexpr int OPTIONS_SLIDER_Y[3] = {125, 169, 213};  // music, sound, voices
inline constexpr int OPTIONS_OFF_BOX_X = 387;
inline constexpr int OPTIONS_FULLSCREEN_X = 25, OPTIONS_FULLSCREEN_Y = 284;
// The window size, written on a text panel beside the full-screen box.
inline constexpr box_type OPTIONS_WINDOW_SIZE = {244, 284, 248, 32};

inline constexpr int PROFILE_WIDTH = 396, PROFILE_HEIGHT = 448;
// The name rows, one under the other, by the centre of their column.
inline constexpr int PROFILE_ROW_COUNT = 7;
inline constexpr int PROFILE_ROWS_CENTRE_X = 155, PROFILE_ROWS_Y = 61;
inline constexpr int PROFILE_ROW_WIDTH = 275, PROFILE_ROW_HEIGHT = 40;

inline constexpr int DOWNLOAD_WIDTH = 512, DOWNLOAD_HEIGHT = 256;
// The question before a step that cannot be undone: two lines of text on one
// panel, the safe answer on the left. The buttons are cells of one sheet.
inline constexpr int CONFIRM_WIDTH = 400, CONFIRM_HEIGHT = 200;
inline constexpr box_type CONFIRM_TEXT = {16, 54, 368, 84};
inline constexpr int CONFIRM_TEXT_LINE_HEIGHT = 40;
inline constexpr box_type CONFIRM_KEEP = {44, 152, 128, 33};
inline constexpr box_type CONFIRM_ACTION = {228, 152, 128, 33};
inline constexpr int CONFIRM_BUTTON_CELL_X[2] = {0, 128};           // normal, highlight
inline constexpr int CONFIRM_BUTTON_CELL_Y[4] = {24, 57, 90, 123};  // keep, delete, reset, start
inline constexpr box_type DOWNLOAD_STATUS = {16, 68, 480, 40};

// The game places controls in world units: x right, y up from the screen's
// bottom edge; a dialog's corner follows from its size.
constexpr double worldY(double y_down) { return SCREEN_HEIGHT - y_down; }
constexpr double centreX(const box_type& box) { return box.x + box.w / 2.0; }
constexpr double centreY(const box_type& box) { return worldY(box.y + box.h / 2.0); }
constexpr double topY(const box_type& box) { return worldY(box.y); }
constexpr double dialogLeft(int width) { return (SCREEN_WIDTH - width) / 2.0; }
constexpr double dialogTop(int height) { return (SCREEN_HEIGHT - height) / 2.0; }
// A point of a dialog of that size, in world units.
constexpr double dialogX(int dialog_width, double x) { return dialogLeft(dialog_width) + x; }
constexpr double dialogY(int dialog_height, double y) { return worldY(dialogTop(dialog_height) + y); }

}  // namespace screen_table

#endif
