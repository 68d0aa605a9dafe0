#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "E2eSession.h"
#include "ScreenPlaces.h"
#include "GameWindow.h"
#include "Options.h"
#include "TestEnv.h"

// The built game played as a player plays it: real mouse and keys on a
// private X server, each step judged by what the screen shows, what the log
// says and which files appear in the per-user folder.

namespace {

using e2e::Box;
using e2e::GameSession;
using e2e::Shot;
using namespace e2e::screen;

// Window pixels (x right, y down) of the places a player looks at and clicks.
const Point MENU_RESUME = {545, 328};
const Box INSTRUCTIONS_BUTTON = {384, 548, 172, 33};
const Box PLAY_OUTFITS_UNITS = {106, 371, 18, 22};
const Box PLAY_HINT_BAND = {0, 98, 800, 34};
const Box PLAY_SHELVES = {289, 19, 500, 78};
const Box PLAY_DOLLS = {190, 137, 564, 425};
const Point PLAY_HINT = {92, 470};
const Point PLAY_UNDO = {92, 512};
const Point OPTIONS_FULLSCREEN = {185, 403};
const Box OPTIONS_SOUND_SLIDER = {272, 272, 256, 32};
const Point PROFILE_NEW = {546, 151};
const Point PROFILE_RENAME = {546, 206};

Box dollBox(int number) {  // 1 to 10, upper row first
  const int column = (number - 1) % 5;
  return {190 + 116 * column, number <= 5 ? 137 : 358, 100, 204};
}
Point dollCentre(int number) {
  const Box doll = dollBox(number);
  return {doll.x + 50, doll.y + 102};
}
Box shelfBox(int number) { return {289 + 84 * (number - 1), 19, 80, 78}; }
Point shelfCentre(int number) {
  const Box shelf = shelfBox(number);
  return {shelf.x + 40, shelf.y + 39};
}
// The middle of what now stands on a shelf that was empty on the board shot.
Point drawnCentre(const Shot& now, const Shot& empty, const Box& shelf) {
  const Box drawn = e2e::changedBounds(now, empty, shelf);
  return {drawn.x + drawn.w / 2, drawn.y + drawn.h / 2};
}
Box nameRow(int row) { return {222, 139 + 40 * (row - 1), 270, 36}; }

// A text panel: mostly the font's background colour.
double panelShare(const Shot& shot, const Box& box) {
  return shot.shareNear(box, e2e::FONT_BACKGROUND, 14.0);
}
bool isPanel(const Shot& shot, const Box& box) { return panelShare(shot, box) > 0.45; }
// A text panel with letters on it.
bool hasText(const Shot& shot, const Box& box) { return isPanel(shot, box) && panelShare(shot, box) < 0.97; }
// Our screens draw the same frame pixel for pixel when nothing moves, so a
// small piece on a large box still shows as a change.
bool looksSame(const Shot& a, const Shot& b, const Box& box, double tolerance = 0.3) {
  return a.difference(b, box) < tolerance;
}

int countLines(const std::string& text, const std::string& line) {
  int count = 0;
  for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
  return count;
}

// The fields of "game.dat" after the fixed leading filler.
struct StoredOptions {
  bool valid = false;
  int fullscreen = -1, music = -1, sound = -1, voices = -1;
  int music_volume = -1, sound_volume = -1, voice_volume = -1;
};

StoredOptions readOptionsFile(const std::string& bytes) {
  StoredOptions stored;
  size_t at = Options::LEADING_FILLER;
  if (bytes.size() < at + 4) return stored;
  stored.fullscreen = static_cast<unsigned char>(bytes[at]);
  stored.music = static_cast<unsigned char>(bytes[at + 1]);
  stored.sound = static_cast<unsigned char>(bytes[at + 2]);
  stored.voices = static_cast<unsigned char>(bytes[at + 3]);
  at += 4;
  int* volumes[3] = {&stored.music_volume, &stored.sound_volume, &stored.voice_volume};
  for (int* volume : volumes) {
    if (at >= bytes.size()) return stored;
    const size_t length = static_cast<unsigned char>(bytes[at++]);
    if (length == 0 || length > 3 || at + length > bytes.size()) return stored;
    const std::string digits = bytes.substr(at, length);
    if (digits.find_first_not_of("0123456789") != std::string::npos) return stored;
    *volume = std::stoi(digits);
    at += length;
  }
  stored.valid = bytes.size() == at + Options::TRAILING_FILLER;
  return stored;
}

std::string errorLines(const std::string& log) {
  std::istringstream lines(log);
  std::string errors;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("ERROR!") != std::string::npos) errors += line + "\n";
  }
  return errors;
}

// One game started in a fresh per-user folder on its own X server.
class PlayerPath : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!game.openDisplay(why)) GTEST_SKIP() << why;
  }

  // Starts the game and waits for the title screen with its continue button.
  void startGame() {
    std::string why;
    ASSERT_TRUE(game.launch(why)) << why;
    title = game.waitForShot([](const Shot& s) { return s.detail(TITLE_CONTINUE) > 8.0; });
    ASSERT_TRUE(title.valid());
    EXPECT_GT(title.detail(WHOLE_SCREEN), 20.0)
        << "the title picture is drawn: " << game.keep(title, "title");
  }

  // Leaves the title screen and checks the main menu's greeting panel.
  void reachMainMenu(bool by_key) {
    if (by_key) {
      game.moveTo(400, 300);
      game.key("space");
    } else {
      game.click(TITLE_CONTINUE.x + TITLE_CONTINUE.w / 2, TITLE_CONTINUE.y + TITLE_CONTINUE.h / 2);
    }
    menu = game.waitForShot(
        [&](const Shot& s) { return hasText(s, MENU_GREETING) && s.difference(title, WHOLE_SCREEN) > 10.0; });
    ASSERT_TRUE(hasText(menu, MENU_GREETING))
        << "the main menu greets the player on a text panel: " << game.keep(menu, "menu");
  }

  // Back on the main menu after a dialog or screen: the backdrop is as before.
  Shot waitForMenu(const std::string& label) {
    parkPointer();
    // Left of the Resume button, which looks different once there is a game.
    const Box no_dialog = {SKILL_DIALOG.x, SKILL_DIALOG.y, 200, SKILL_DIALOG.h};
    Shot back = game.waitForShot([&](const Shot& s) {
      return looksSame(s, menu, MENU_CORNER) && looksSame(s, menu, no_dialog, 6.0) &&
             hasText(s, MENU_GREETING);
    });
    EXPECT_TRUE(looksSame(back, menu, no_dialog, 6.0)) << label << ": " << game.keep(back, label);
    return back;
  }

  // Off every button, so that no highlight changes the picture.
  void parkPointer() { game.moveTo(796, 596); }

  // Clicks the main menu's exit button and waits for the game to end.
  void exitFromMenu(bool by_escape) {
    if (by_escape) {
      game.moveTo(400, 300);
      game.key("Escape");
    } else {
      game.click(MENU_EXIT.x, MENU_EXIT.y);
    }
    EXPECT_EQ(0, game.waitForExit(20000)) << "the game ends by itself with status 0; log:\n" << game.log();
  }

  GameSession game;
  Shot title, menu;
};

// What became of one drag from the item slot or a shelf.
enum class Drop { ACCEPTED, REFUSED, LOST };

struct Move {
  Drop result;
  std::string log;
};

Move dragAndDrop(GameSession& game, Point from, Point to) {
  const size_t mark = game.logSize();
  game.drag(from.x, from.y, to.x, to.y);
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(4)) {
    const std::string since = game.logSince(mark);
    if (since.find("Terminating failed drag and drop") != std::string::npos) return {Drop::REFUSED, since};
    if (since.find("Reset original wardrobe item") != std::string::npos ||
        since.find("Removing item from original shelf") != std::string::npos) {
      return {Drop::ACCEPTED, since};
    }
    GameSession::pause(20);
  }
  return {Drop::LOST, game.logSince(mark)};
}

// A simple player: the offered item goes to the doll that wears most, else
// to a free shelf; an outfit is seen complete when its hat leaves the doll.
struct Board {
  int pieces[11] = {};
  bool shelf_used[7] = {};
  int accepted = 0, refused = 0, shelved = 0, from_shelves = 0, outfits = 0;
};

TEST_F(PlayerPath, FirstGameIsPlayedUndoneHintedSavedOnExitAndResumedAfterARestart) {
  startGame();
  ASSERT_FALSE(HasFatalFailure());
  const std::string first_log = game.log();
  EXPECT_NE(std::string::npos, first_log.find(" : Initialized.\n"));
  EXPECT_FALSE(game.hasFile("save0.dat")) << "a fresh player has no saved game";

  reachMainMenu(true);
  ASSERT_FALSE(HasFatalFailure());

  // Resume is disabled without a saved game: a click changes nothing.
  size_t mark = game.logSize();
  game.click(MENU_RESUME.x, MENU_RESUME.y);
  GameSession::pause(400);
  EXPECT_EQ(std::string::npos, game.logSince(mark).find("save game file")) << game.logSince(mark);
  const Shot after_resume = game.shot();
  EXPECT_TRUE(looksSame(after_resume, menu, MENU_GREETING)) << "still the main menu";

  // New game: the skill dialog is drawn over the menu, the backdrop stays.
  game.click(MENU_NEW_GAME.x, MENU_NEW_GAME.y);
  const Shot skill = game.waitForShot([&](const Shot& s) { return s.difference(menu, SKILL_DIALOG) > 15.0; });
  EXPECT_GT(skill.difference(menu, SKILL_DIALOG), 15.0)
      << "skill dialog shown: " << game.keep(skill, "skill");
  EXPECT_FALSE(looksSame(skill, menu, MENU_CORNER)) << "the menu is dimmed behind the dialog";

  // A new player's first game goes through the instructions with a play button.
  game.click(SKILL_EASY.x, SKILL_EASY.y);
  const Shot instructions = game.waitForShot([&](const Shot& s) {
    return s.difference(menu, MENU_MIDDLE) > 15.0 && s.difference(skill, MENU_MIDDLE) > 15.0;
  });
  EXPECT_GT(instructions.difference(menu, MENU_MIDDLE), 15.0)
      << "the instructions replace the menu: " << game.keep(instructions, "instructions");
  EXPECT_GT(instructions.detail(INSTRUCTIONS_BUTTON), 5.0) << "the play button is drawn";

  game.click(INSTRUCTIONS_PLAY.x, INSTRUCTIONS_PLAY.y);
  const Shot board = game.waitForShot([&](const Shot& s) {
    return s.difference(instructions, WHOLE_SCREEN) > 15.0 && isPanel(s, PLAY_SCORE) &&
           isPanel(s, PLAY_LEVEL) && s.detail(PLAY_SLOT) > 5.0;
  });
  ASSERT_TRUE(isPanel(board, PLAY_SCORE) && isPanel(board, PLAY_LEVEL))
      << "the play screen shows its score and level panels: " << game.keep(board, "board");
  EXPECT_TRUE(hasText(board, PLAY_SCORE)) << "score 0 is written";
  EXPECT_GT(board.detail(PLAY_SLOT), 5.0) << "an item is offered in the slot";
  game.keep(board, "board");

  EXPECT_TRUE(hasText(board, PLAY_OUTFITS_UNITS)) << "the outfits still needed are written on the bag";

  // Undo: a piece put on a doll comes off again and is offered again.
  Board play;
  {
    // Bare dolls are all alike: what the first refuses (scissors, bleach)
    // goes to the last shelf and the next item is tried.
    Shot before;
    const int doll = 1;
    bool taken = false;
    for (int item = 0; item < 3 && !taken; ++item) {
      before = game.shot();
      const Move move = dragAndDrop(game, PLAY_SLOT_CENTRE, dollCentre(doll));
      ASSERT_NE(Drop::LOST, move.result) << "every drop is decided; log:\n" << move.log;
      EXPECT_NE(std::string::npos, move.log.find("Player clicked on random item... starting drag"))
          << move.log;
      EXPECT_NE(std::string::npos, move.log.find("Player dropped item on doll")) << move.log;
      taken = move.result == Drop::ACCEPTED;
      if (!taken && !play.shelf_used[6]) {
        ASSERT_EQ(Drop::ACCEPTED, dragAndDrop(game, PLAY_SLOT_CENTRE, shelfCentre(6)).result);
        play.shelf_used[6] = true;
      }
    }
    ASSERT_TRUE(taken) << "a bare doll takes clothing";
    const Shot dressed =
        game.waitForShot([&](const Shot& s) { return !looksSame(s, before, dollBox(doll)); });
    EXPECT_FALSE(looksSame(dressed, before, dollBox(doll))) << "the piece is on the doll";
    if (looksSame(dressed, before, PLAY_OUTFITS)) {
      EXPECT_FALSE(looksSame(dressed, before, PLAY_SCORE)) << "the score shows 10";
    }
    game.click(PLAY_UNDO.x, PLAY_UNDO.y);
    const Shot undone = game.waitForShot([&](const Shot& s) {
      return looksSame(s, before, dollBox(doll)) && looksSame(s, before, PLAY_SLOT);
    });
    EXPECT_TRUE(looksSame(undone, before, dollBox(doll)))
        << "undo takes the piece off the doll: " << game.keep(undone, "undone");
    EXPECT_TRUE(looksSame(undone, before, PLAY_SLOT)) << "and offers it again";
    EXPECT_FALSE(looksSame(undone, dressed, PLAY_SCORE)) << "undo costs points";
  }

  // Hint: the pointer appears in the band under the shelves and the slot.
  {
    const Shot before = game.shot();
    game.click(PLAY_HINT.x, PLAY_HINT.y);
    const Shot hinted =
        game.waitForShot([&](const Shot& s) { return s.difference(before, PLAY_HINT_BAND) > 0.3; });
    EXPECT_GT(hinted.difference(before, PLAY_HINT_BAND), 0.3)
        << "hint pointer: " << game.keep(hinted, "hint");
  }

  // Park the offered item on the first shelf: a copy stands there, a new item is offered.
  {
    const Shot before = game.shot();
    const Move move = dragAndDrop(game, PLAY_SLOT_CENTRE, shelfCentre(1));
    ASSERT_EQ(Drop::ACCEPTED, move.result) << "an empty shelf takes any item; log:\n" << move.log;
    EXPECT_NE(std::string::npos, move.log.find("Player dropped item on shelf 1\n")) << move.log;
    EXPECT_NE(std::string::npos, move.log.find("New item: cloning it and adding to shelf")) << move.log;
    const Shot parked = game.waitForShot([&](const Shot& s) { return !looksSame(s, before, shelfBox(1)); });
    EXPECT_FALSE(looksSame(parked, before, shelfBox(1))) << "the item stands on the shelf";
    play.shelf_used[1] = true;
    ++play.shelved;
  }

  // Play: about forty items, each to the doll that wears most, else to a shelf.
  const auto play_start = std::chrono::steady_clock::now();
  for (int item = 0; item < 40 && std::chrono::steady_clock::now() - play_start < std::chrono::seconds(75);
       ++item) {
    const Shot before = game.shot();
    std::vector<int> order = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return play.pieces[a] > play.pieces[b]; });
    // Now and then a parked item is tried on the three dolls that wear most.
    for (int shelf = 1; shelf <= 6 && item % 4 == 3; ++shelf) {
      if (!play.shelf_used[shelf]) continue;
      for (int i = 0; i < 3; ++i) {
        const int doll = order[i];
        const Move move =
            dragAndDrop(game, drawnCentre(game.shot(), board, shelfBox(shelf)), dollCentre(doll));
        ASSERT_NE(Drop::LOST, move.result) << "every drop is decided; log:\n" << move.log;
        EXPECT_NE(std::string::npos, move.log.find("Player clicked on item on shelf " +
                                                   std::to_string(shelf) + "... starting drag"))
            << move.log;
        if (move.result != Drop::ACCEPTED) continue;
        EXPECT_NE(std::string::npos,
                  move.log.find("Removing item from original shelf " + std::to_string(shelf)))
            << move.log;
        const Shot moved =
            game.waitForShot([&](const Shot& s) { return looksSame(s, board, shelfBox(shelf)); });
        EXPECT_TRUE(looksSame(moved, board, shelfBox(shelf))) << "the shelf is empty again";
        play.shelf_used[shelf] = false;
        ++play.from_shelves;
        ++play.pieces[doll];
        break;
      }
    }
    int taken_by = 0;
    for (int doll : order) {
      const Move move = dragAndDrop(game, PLAY_SLOT_CENTRE, dollCentre(doll));
      ASSERT_NE(Drop::LOST, move.result) << "every drop is decided; log:\n" << move.log;
      if (move.result == Drop::ACCEPTED) {
        taken_by = doll;
        break;
      }
      ++play.refused;
    }
    if (taken_by == 0) {
      int free_shelf = 0;
      for (int shelf = 1; shelf <= 6 && free_shelf == 0; ++shelf) {
        if (!play.shelf_used[shelf]) free_shelf = shelf;
      }
      if (free_shelf == 0) break;  // nothing left to try without risking the end
      const Move move = dragAndDrop(game, PLAY_SLOT_CENTRE, shelfCentre(free_shelf));
      ASSERT_EQ(Drop::ACCEPTED, move.result) << "an empty shelf takes any item; log:\n" << move.log;
      EXPECT_NE(std::string::npos, move.log.find("Shelf is empty")) << move.log;
      play.shelf_used[free_shelf] = true;
      ++play.shelved;
      const Shot shelved = game.shot();
      EXPECT_FALSE(looksSame(shelved, before, shelfBox(free_shelf))) << "the item stands on the shelf";
      continue;
    }
    ++play.accepted;
    ++play.pieces[taken_by];
    // A finished outfit lowers the outfits still needed on the bag at once.
    const Shot dressed = game.shot();
    if (!looksSame(dressed, before, PLAY_OUTFITS, 0.5)) {
      ++play.outfits;
      play.pieces[taken_by] = 0;
      const Shot landed =
          game.waitForShot([&](const Shot& s) { return looksSame(s, board, dollBox(taken_by), 0.5); }, 6000);
      EXPECT_TRUE(looksSame(landed, board, dollBox(taken_by), 0.5))
          << "a finished doll is bare once its outfit has flown into the bag: "
          << game.keep(landed, "bagged");
      const Shot scored = game.waitForShot([&](const Shot& s) { return !looksSame(s, dressed, PLAY_SCORE); });
      EXPECT_FALSE(looksSame(scored, dressed, PLAY_SCORE)) << "the pieces score as they land";
    }
    if (play.outfits >= 2 && play.accepted >= 12) break;
  }
  RecordProperty("pieces_put_on", play.accepted);
  RecordProperty("outfits", play.outfits);
  std::cout << "[ e2e play ] pieces put on dolls " << play.accepted << ", refused drops " << play.refused
            << ", shelved " << play.shelved << ", taken from shelves " << play.from_shelves
            << ", outfits completed " << play.outfits << "\n";
  EXPECT_GE(play.accepted, 5) << "the dolls take pieces";

  // The board settles (flights end) before it is compared with the resumed one.
  GameSession::pause(4500);
  const Shot before_exit = game.shot();
  EXPECT_FALSE(looksSame(before_exit, board, PLAY_DOLLS, 0.5)) << "the dolls are dressed";

  // Menu button: back to the main menu; the game stays in progress.
  game.click(PLAY_MENU.x, PLAY_MENU.y);
  waitForMenu("menu after play");

  // Exit saves the game.
  mark = game.logSize();
  exitFromMenu(false);
  const std::string exit_log = game.logSince(mark);
  EXPECT_NE(std::string::npos, exit_log.find("Writing save game file: " + game.dataFile("save0.dat")))
      << exit_log;
  EXPECT_NE(std::string::npos, exit_log.find("Saved game file written.")) << exit_log;
  EXPECT_TRUE(game.hasFile("save0.dat"));
  EXPECT_GT(game.readDataFile("save0.dat").size(),
            static_cast<size_t>(GameWindow::SAVE_LEADING_FILLER + GameWindow::SAVE_TRAILING_FILLER));
  EXPECT_EQ("1\n1\n1\n0\nPlayer 1\n", game.readDataFile("profiles.dat"))
      << "the default player, written at exit";
  EXPECT_GT(game.readDataFile("highscores.dat").size(), 8u * (4388 + 2678 + 567 + 8302) + 4762 + 5771)
      << "the eight best scores are written at exit";
  EXPECT_EQ("", errorLines(game.log())) << "no errors in the first run";

  // Start again: the saved game is offered and restores the board.
  startGame();
  ASSERT_FALSE(HasFatalFailure());
  reachMainMenu(false);
  ASSERT_FALSE(HasFatalFailure());
  mark = game.logSize();
  game.click(MENU_RESUME.x, MENU_RESUME.y);
  EXPECT_TRUE(game.waitForLog("Saved game file read. Resuming game...", mark)) << game.logSince(mark);
  EXPECT_NE(std::string::npos,
            game.logSince(mark).find("Reading save game file: " + game.dataFile("save0.dat")));
  const Shot resumed = game.waitForShot([&](const Shot& s) {
    return looksSame(s, before_exit, PLAY_DOLLS, 0.5) && looksSame(s, before_exit, PLAY_SHELVES, 0.5);
  });
  EXPECT_TRUE(looksSame(resumed, before_exit, PLAY_DOLLS, 0.5))
      << "the dolls wear what they wore: " << game.keep(resumed, "resumed") << " vs "
      << game.keep(before_exit, "before-exit");
  EXPECT_TRUE(looksSame(resumed, before_exit, PLAY_SHELVES, 0.5)) << "the shelves hold what they held";
  EXPECT_TRUE(looksSame(resumed, before_exit, PLAY_SCORE, 0.5)) << "the score is the score saved";
  EXPECT_TRUE(looksSame(resumed, before_exit, PLAY_SLOT, 0.5)) << "the same item is offered";

  // One more move on the resumed board, then Escape to the menu and exit.
  bool moved = false;
  for (int doll = 1; doll <= 10 && !moved; ++doll) {
    moved = dragAndDrop(game, PLAY_SLOT_CENTRE, dollCentre(doll)).result == Drop::ACCEPTED;
  }
  for (int shelf = 1; shelf <= 6 && !moved; ++shelf) {
    if (!play.shelf_used[shelf])
      moved = dragAndDrop(game, PLAY_SLOT_CENTRE, shelfCentre(shelf)).result == Drop::ACCEPTED;
  }
  EXPECT_TRUE(moved) << "the resumed game takes moves";
  game.moveTo(400, 300);
  game.key("Escape");
  waitForMenu("menu after Escape");
  exitFromMenu(false);
  EXPECT_TRUE(game.hasFile("save0.dat"));
  EXPECT_EQ("", errorLines(game.log())) << "no errors in the second run";
  EXPECT_EQ(1, countLines(game.log(), "Saved game file read.")) << game.log();
}

// Options, players and high scores, and what of them survives a restart.
using SettingsAndPlayers = PlayerPath;

TEST_F(SettingsAndPlayers, VolumeWindowedModeNewRenamedPlayerAndHighScoresAreKeptBetweenRuns) {
  startGame();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(game.isWindowed()) << "full screen by default";
  reachMainMenu(false);
  ASSERT_FALSE(HasFatalFailure());
  const Shot first_greeting = menu;

  // Options over the menu: a volume and windowed mode.
  game.click(MENU_OPTIONS.x, MENU_OPTIONS.y);
  const Shot options =
      game.waitForShot([&](const Shot& s) { return s.difference(menu, OPTIONS_DIALOG) > 15.0; });
  ASSERT_GT(options.difference(menu, OPTIONS_DIALOG), 15.0)
      << "options dialog: " << game.keep(options, "options");
  EXPECT_FALSE(looksSame(options, menu, MENU_CORNER)) << "the menu is dimmed behind the dialog";
  const int quarter = OPTIONS_SOUND_SLIDER.x + OPTIONS_SOUND_SLIDER.w / 4;
  game.click(quarter, OPTIONS_SOUND_SLIDER.y + OPTIONS_SOUND_SLIDER.h / 2);
  const Shot slid =
      game.waitForShot([&](const Shot& s) { return !looksSame(s, options, OPTIONS_SOUND_SLIDER, 1.0); });
  EXPECT_FALSE(looksSame(slid, options, OPTIONS_SOUND_SLIDER, 1.0)) << "the sound slider is shorter";
  EXPECT_FALSE(game.hasFile("game.dat")) << "options are written only when the dialog closes";

  game.click(OPTIONS_FULLSCREEN.x, OPTIONS_FULLSCREEN.y);
  GameSession::pause(1500);
  EXPECT_TRUE(game.isWindowed()) << "windowed at once";
  const Shot windowed =
      game.waitForShot([&](const Shot& s) { return s.difference(menu, OPTIONS_DIALOG) > 15.0; });
  EXPECT_GT(windowed.difference(menu, OPTIONS_DIALOG), 15.0)
      << "still the options dialog: " << game.keep(windowed, "windowed");

  game.click(OPTIONS_CLOSE.x, OPTIONS_CLOSE.y);
  menu = game.waitForShot([&](const Shot& s) { return hasText(s, MENU_GREETING); });
  EXPECT_TRUE(game.hasFile("game.dat"));
  const StoredOptions stored = readOptionsFile(game.readDataFile("game.dat"));
  EXPECT_TRUE(stored.valid) << "filler, flags, three volumes, filler";
  EXPECT_EQ(0, stored.fullscreen);
  EXPECT_EQ(1, stored.music);
  EXPECT_EQ(1, stored.sound);
  EXPECT_EQ(1, stored.voices);
  EXPECT_EQ(128, stored.music_volume);
  EXPECT_GT(stored.sound_volume, 8);
  EXPECT_LT(stored.sound_volume, 64) << "a quarter of the slider";
  EXPECT_EQ(128, stored.voice_volume);

  // Players: a new one named Anna, renamed to Zoe; the greeting follows.
  game.click(MENU_CHOOSE_PLAYER.x, MENU_CHOOSE_PLAYER.y);
  const Shot players =
      game.waitForShot([&](const Shot& s) { return s.difference(menu, PROFILE_DIALOG) > 15.0; });
  ASSERT_GT(players.difference(menu, PROFILE_DIALOG), 15.0)
      << "player dialog: " << game.keep(players, "players");
  EXPECT_TRUE(hasText(players, nameRow(1))) << "row 1 shows Player 1";
  EXPECT_TRUE(isPanel(players, nameRow(2)) && !hasText(players, nameRow(2))) << "row 2 is empty";

  game.click(PROFILE_NEW.x, PROFILE_NEW.y);
  GameSession::pause(300);
  game.moveTo(400, 300);
  game.type("Anna");
  game.key("Return");
  const Shot anna = game.waitForShot([&](const Shot& s) { return hasText(s, nameRow(2)); });
  EXPECT_TRUE(hasText(anna, nameRow(2))) << "the new name is written in row 2: " << game.keep(anna, "anna");

  game.click(PROFILE_RENAME.x, PROFILE_RENAME.y);
  GameSession::pause(300);
  game.moveTo(400, 300);
  for (int i = 0; i < 4; ++i) game.key("BackSpace");
  game.type("Zoe");
  game.key("Return");
  const Shot zoe = game.waitForShot([&](const Shot& s) { return !looksSame(s, anna, nameRow(2), 1.0); });
  EXPECT_FALSE(looksSame(zoe, anna, nameRow(2), 1.0))
      << "row 2 shows the new name: " << game.keep(zoe, "zoe");
  EXPECT_TRUE(hasText(zoe, nameRow(2)));

  game.click(PROFILE_DONE.x, PROFILE_DONE.y);
  menu = game.waitForShot([&](const Shot& s) {
    return hasText(s, MENU_GREETING) && !looksSame(s, first_greeting, MENU_GREETING, 1.0) &&
           looksSame(s, first_greeting, MENU_CORNER);
  });
  EXPECT_FALSE(looksSame(menu, first_greeting, MENU_GREETING, 1.0))
      << "the greeting names the new player: " << game.keep(menu, "greeting");

  // High scores: the table is written on its panels; back to the menu.
  game.click(MENU_HIGH_SCORES.x, MENU_HIGH_SCORES.y);
  const Shot scores = game.waitForShot([&](const Shot& s) { return hasText(s, HIGH_SCORE_NAMES); });
  EXPECT_TRUE(hasText(scores, HIGH_SCORE_NAMES)) << "the names column: " << game.keep(scores, "scores");
  EXPECT_GT(scores.difference(menu, WHOLE_SCREEN), 15.0) << "the table replaces the menu";
  game.click(HIGH_SCORE_RETURN.x, HIGH_SCORE_RETURN.y);
  const Shot back = waitForMenu("menu after high scores");
  EXPECT_TRUE(looksSame(back, menu, MENU_GREETING));

  // Escape on the main menu ends the game; the players are written then.
  exitFromMenu(true);
  EXPECT_EQ("2\n2\n2\n0\nPlayer 1\n1\nZoe\n", game.readDataFile("profiles.dat"));
  EXPECT_TRUE(game.hasFile("highscores.dat"));
  EXPECT_FALSE(game.hasFile("save1.dat")) << "Zoe has not played";
  EXPECT_EQ("", errorLines(game.log()));

  // A restart keeps the window mode, the volume and the chosen player.
  const std::string options_before = game.readDataFile("game.dat");
  startGame();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(game.isWindowed()) << "the game starts windowed";
  reachMainMenu(true);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(looksSame(menu, back, MENU_GREETING, 0.5))
      << "Zoe is greeted again: " << game.keep(menu, "again");
  exitFromMenu(true);
  EXPECT_EQ(options_before, game.readDataFile("game.dat")) << "not rewritten without a visit to the options";
  EXPECT_EQ("2\n2\n2\n0\nPlayer 1\n1\nZoe\n", game.readDataFile("profiles.dat"));
}

// ---- ways out, second copies, failed saves --------------------------------

// Every file of the per-user folder with its bytes, to see that nothing changed.
std::map<std::string, std::string> folderContents(const std::string& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    contents[entry.path().filename().string()] =
        entry.is_regular_file() ? test_env::readFile(entry.path().string()) : std::string("<not a file>");
  return contents;
}

class WaysOut : public PlayerPath {
 protected:
  // From the main menu to a first game with one item parked on shelf 1;
  // the settled board.
  Shot startPlaying() {
    game.click(MENU_NEW_GAME.x, MENU_NEW_GAME.y);
    game.waitForShot([&](const Shot& s) { return s.difference(menu, SKILL_DIALOG) > 15.0; });
    game.click(SKILL_EASY.x, SKILL_EASY.y);
    game.waitForShot([&](const Shot& s) { return s.detail(INSTRUCTIONS_BUTTON) > 5.0; });
    game.click(INSTRUCTIONS_PLAY.x, INSTRUCTIONS_PLAY.y);
    const Shot board = game.waitForShot([&](const Shot& s) {
      return isPanel(s, PLAY_SCORE) && isPanel(s, PLAY_LEVEL) && s.detail(PLAY_SLOT) > 5.0;
    });
    EXPECT_TRUE(isPanel(board, PLAY_SCORE)) << "the play screen: " << game.keep(board, "board");
    const Move move = dragAndDrop(game, PLAY_SLOT_CENTRE, shelfCentre(1));
    EXPECT_EQ(Drop::ACCEPTED, move.result) << move.log;
    parkPointer();
    GameSession::pause(1500);
    return game.shot();
  }
};

struct way_out_type {
  const char* name;
  std::function<bool(GameSession&)> leave;
};

void PrintTo(const way_out_type& way, std::ostream* out) { *out << way.name; }

class EveryWayOut : public WaysOut, public ::testing::WithParamInterface<way_out_type> {};

// The game in progress is there at the next start however the player left.
TEST_P(EveryWayOut, SavesTheGameInProgressAndTheNextStartResumesIt) {
  startGame();
  ASSERT_FALSE(HasFatalFailure());
  reachMainMenu(true);
  ASSERT_FALSE(HasFatalFailure());
  const Shot before = startPlaying();
  ASSERT_FALSE(HasFatalFailure());
  const size_t mark = game.logSize();
  ASSERT_TRUE(GetParam().leave(game));
  EXPECT_EQ(0, game.waitForExit(20000)) << "an orderly end; log:\n" << game.log();
  EXPECT_NE(std::string::npos, game.logSince(mark).find("Saved game file written.")) << game.logSince(mark);
  ASSERT_TRUE(game.hasFile("save0.dat"));

  startGame();
  ASSERT_FALSE(HasFatalFailure());
  reachMainMenu(false);
  ASSERT_FALSE(HasFatalFailure());
  const size_t resume_mark = game.logSize();
  game.click(MENU_RESUME.x, MENU_RESUME.y);
  EXPECT_TRUE(game.waitForLog("Saved game file read. Resuming game...", resume_mark)) << game.log();
  parkPointer();
  const Shot resumed = game.waitForShot([&](const Shot& s) {
    return looksSame(s, before, PLAY_SHELVES, 0.5) && looksSame(s, before, PLAY_SLOT, 0.5);
  });
  EXPECT_TRUE(looksSame(resumed, before, PLAY_SHELVES, 0.5))
      << "the shelves hold what they held: " << game.keep(resumed, "resumed") << " vs "
      << game.keep(before, "before");
  EXPECT_TRUE(looksSame(resumed, before, PLAY_SLOT, 0.5)) << "the same item is offered";
  EXPECT_TRUE(looksSame(resumed, before, PLAY_DOLLS, 0.5)) << "the dolls as they were";
  EXPECT_TRUE(looksSame(resumed, before, PLAY_SCORE, 0.5)) << "the score saved";
}

INSTANTIATE_TEST_SUITE_P(
    Game, EveryWayOut,
    ::testing::Values(way_out_type{"WindowClosed", [](GameSession& g) { return g.closeWindow(); }},
                      way_out_type{"Sigterm", [](GameSession& g) { return g.signal(SIGTERM); }},
                      way_out_type{"Sigint", [](GameSession& g) { return g.signal(SIGINT); }},
                      // Escape on the play screen, then Escape on the menu.
                      way_out_type{"EscapeTwice",
                                   [](GameSession& g) {
                                     g.moveTo(400, 300);
                                     g.key("Escape");
                                     GameSession::pause(500);
                                     g.key("Escape");
                                     return true;
                                   }}),
    [](const ::testing::TestParamInfo<way_out_type>& info) { return std::string(info.param.name); });

TEST_F(WaysOut, ASecondCopyExitsWith1AndTouchesNoFileWhileStaleTemporariesGoAtStart) {
  // Left by a save that was killed half-way, and a stranger's file of the same shape.
  std::filesystem::create_directories(game.dataFolder());
  ASSERT_TRUE(test_env::writeFile(game.dataFile("profiles.dat.tmp-Ab3xQ9"), "1\n1\n1\n0\nPla"));
  ASSERT_TRUE(test_env::writeFile(game.dataFile("notes.txt.tmp-Ab3xQ9"), "not ours"));
  startGame();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(game.hasFile("profiles.dat.tmp-Ab3xQ9")) << "our stale temporary is gone";
  EXPECT_TRUE(game.hasFile("notes.txt.tmp-Ab3xQ9")) << "what is not ours stays";
  EXPECT_NE(std::string::npos, game.log().find("Removed a temporary file left by an interrupted save: " +
                                               game.dataFile("profiles.dat.tmp-Ab3xQ9")));
  reachMainMenu(true);
  ASSERT_FALSE(HasFatalFailure());
  parkPointer();
  GameSession::pause(500);
  // As if the running game were saving right now: the second copy must not clear it away.
  ASSERT_TRUE(test_env::writeFile(game.dataFile("highscores.dat.tmp-Zz9999"), "half"));
  const auto before = folderContents(game.dataFolder());

  const e2e::CommandResult second = game.runAnotherCopy(20000);
  EXPECT_EQ(1, second.status) << second.output;
  EXPECT_NE(std::string::npos, second.output.find("already running")) << second.output;
  EXPECT_EQ(before, folderContents(game.dataFolder())) << "no file touched, the log included";

  // The first copy plays on and ends normally.
  ASSERT_TRUE(game.running());
  std::filesystem::remove(game.dataFile("highscores.dat.tmp-Zz9999"));
  exitFromMenu(true);
  // Once it has ended, a new start is allowed.
  startGame();
  ASSERT_FALSE(HasFatalFailure());
  reachMainMenu(true);
  ASSERT_FALSE(HasFatalFailure());
  exitFromMenu(true);
}

TEST_F(WaysOut, AnExitThatCannotSaveSaysSoOnScreenAndLetsThePlayerGoBackOrQuit) {
  startGame();
  ASSERT_FALSE(HasFatalFailure());
  reachMainMenu(true);
  ASSERT_FALSE(HasFatalFailure());
  startPlaying();
  ASSERT_FALSE(HasFatalFailure());
  game.click(PLAY_MENU.x, PLAY_MENU.y);
  const Shot back_on_menu = waitForMenu("menu after play");
  // A folder where the saved game goes: every save fails, as on a full disk.
  std::filesystem::create_directories(game.dataFile("save0.dat") + "/in-the-way");

  const Box NOTICE = {100, 240, 600, 40};
  game.click(MENU_EXIT.x, MENU_EXIT.y);
  parkPointer();
  const Shot notice = game.waitForShot([&](const Shot& s) { return hasText(s, NOTICE); });
  EXPECT_TRUE(hasText(notice, NOTICE)) << "the notice is written: " << game.keep(notice, "save-failed");
  EXPECT_FALSE(looksSame(notice, back_on_menu, MENU_MIDDLE, 2.0)) << "it takes the buttons' place";
  GameSession::pause(1000);
  EXPECT_TRUE(game.running()) << "the game was not given up";
  EXPECT_NE(std::string::npos, game.log().find("ERROR! The game in progress could not be saved"));

  // Escape goes back to the menu with the game still in progress.
  game.key("Escape");
  const Shot menu_again =
      game.waitForShot([&](const Shot& s) { return looksSame(s, back_on_menu, MENU_MIDDLE, 2.0); });
  EXPECT_TRUE(looksSame(menu_again, back_on_menu, MENU_MIDDLE, 2.0)) << game.keep(menu_again, "back");
  EXPECT_TRUE(game.running());

  // Exit again, and this time quit anyway with a click.
  game.click(MENU_EXIT.x, MENU_EXIT.y);
  parkPointer();
  game.waitForShot([&](const Shot& s) { return hasText(s, NOTICE); });
  game.click(530, 340);
  EXPECT_EQ(0, game.waitForExit(20000)) << game.log();
  EXPECT_NE(std::string::npos, game.log().find("Quitting without saving the game in progress"));
}

}  // namespace
