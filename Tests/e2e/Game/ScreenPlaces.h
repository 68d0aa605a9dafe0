#ifndef SCREEN_PLACES_H
#define SCREEN_PLACES_H

#include "E2eSession.h"

// Where the game's screens put what the end-to-end tests look at and click,
// in window pixels of the 800 x 600 picture: x right, y down. Written down
// here on their own, not taken from the game, so that a screen that moves
// its parts fails the tests.
namespace e2e {
namespace screen {

struct Point {
  int x, y;
};

// The whole picture.
inline constexpr Box WHOLE_SCREEN = {0, 0, 800, 600};

// The title.
inline constexpr Box TITLE_CONTINUE = {272, 346, 256, 128};

// The main menu.
inline constexpr Point MENU_CHOOSE_PLAYER = {682, 81};
inline constexpr Box MENU_CORNER = {0, 0, 180, 60};
inline constexpr Point MENU_EXIT = {400, 527};
inline constexpr Box MENU_GREETING = {200, 63, 400, 40};
inline constexpr Point MENU_HIGH_SCORES = {690, 364};
inline constexpr Box MENU_MIDDLE = {20, 110, 760, 400};
inline constexpr Point MENU_NEW_GAME = {400, 311};
inline constexpr Point MENU_OPTIONS = {255, 328};

// The skill dialog.
inline constexpr Box SKILL_DIALOG = {272, 213, 256, 174};
inline constexpr Point SKILL_EASY = {317, 366};

// How to Play.
inline constexpr Point INSTRUCTIONS_PLAY = {470, 564};

// The options dialog.
inline constexpr Point OPTIONS_CLOSE = {400, 462};
inline constexpr Box OPTIONS_DIALOG = {144, 103, 512, 394};
inline constexpr Box OPTIONS_MUSIC_BOX = {531, 228, 32, 32};

// The players dialog.
inline constexpr Box PROFILE_DIALOG = {202, 76, 396, 448};
inline constexpr Point PROFILE_DONE = {400, 491};

// The high scores.
inline constexpr Box HIGH_SCORE_NAMES = {145, 180, 268, 320};
inline constexpr Point HIGH_SCORE_RETURN = {400, 527};

// The confirmation question.
inline constexpr Box CONFIRM_DIALOG = {200, 200, 400, 200};
inline constexpr Box CONFIRM_TEXT = {216, 254, 368, 84};

// The play screen.
inline constexpr Box PLAY_LEVEL = {88, 169, 52, 22};
inline constexpr Point PLAY_MENU = {92, 570};
inline constexpr Box PLAY_OUTFITS = {87, 371, 37, 26};
inline constexpr Box PLAY_SCORE = {51, 234, 86, 22};
inline constexpr Box PLAY_SLOT = {191, 16, 81, 81};
inline constexpr Point PLAY_SLOT_CENTRE = {231, 56};

}  // namespace screen
}  // namespace e2e

#endif
