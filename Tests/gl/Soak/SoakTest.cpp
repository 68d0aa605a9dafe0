/*
 * Drives one play window with a seeded random player and stops at the first broken rule. For each
 * game the test seeds the generators and makes a new bot, which plans gestures from the item slot
 * and the shelves, performs one, and compares snapshots taken before and after it; the new log
 * lines tell a refused drop from an accepted one. A finished game comes back through the
 * application object, which records its figures, resets the window and passes the score to the
 * high-score table, where the bot looks it up. Window and table are shared by all the games, so
 * these run strictly one after another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Bleach.h"
#include "Clothing.h"
#include "CreditCard.h"
#include "Doll.h"
#include "GameWindow.h"
#include "GiftBox.h"
#include "GphWindow.h"
#include "HighScoreWindow.h"
#include "Item.h"
#include "PlayBoard.h"
#include "Profile.h"
#include "Scissors.h"
#include "Score.h"
#include "Shelf.h"
#include "SysLog.h"
#include "SysSystem.h"
#include "TestEnv.h"
#include "TrendoraApplication.h"
#include "Wardrobe.h"

// A bot plays whole games through the play screen's own mouse handlers and
// clock, on every skill and many seeds, until each game is over, and checks
// after every move what a player could check with pen and paper: the score,
// the streak, the outfits still needed, the level, and that nothing but the
// catalog's own items ever lies on the board.

namespace {

// Empty until the environment's SetUp fills it in, so marks and tail reads make sense only after
// that.
std::string& logPath() {
  static std::string path;
  return path;
}

// The log's size now, and what it gained since such a mark; reading only the
// tail keeps thousands of moves cheap.
size_t logMark() {
  // Lines still in the stream's buffer would not count towards the file size, and would later look
  // like output of the next move.
  game_log_file.flush();
  std::error_code error;
  const auto size = std::filesystem::file_size(logPath(), error);
  // If the size cannot be read the mark is 0, and logSince then returns the whole log.
  return error ? 0 : static_cast<size_t>(size);
}

// The mark must come from logMark on the same file. With nothing logged since, the result is an
// empty string.
std::string logSince(size_t mark) {
  game_log_file.flush();
  std::ifstream in(logPath(), std::ios::binary);
  in.seekg(static_cast<std::streamoff>(mark));
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The game's window and sound, with a log of its own for the whole run.
class SoakEnvironment : public play_board::BoardEnvironment {
 public:
  // The log is opened before the base class sets up, so that whatever is logged during that step
  // already has a file to go to.
  void SetUp() override {
    logPath() = test_env::homeDirectory() + "/soak-trlog.txt";
    game_log_file.open(logPath(), std::ios::out | std::ios::trunc);
    BoardEnvironment::SetUp();
  }
  // Undoes SetUp in reverse and closes the log last, after the steps that may still write to it.
  void TearDown() override {
    BoardEnvironment::TearDown();
    SysSystem::release();
    game_log_file.close();
  }
};

::testing::Environment* const soak_environment = ::testing::AddGlobalTestEnvironment(new SoakEnvironment);

// Plain copies of a finished game's figures, so they stay valid whatever becomes of the Score
// object.
struct Reported {
  std::string name;
  int score, level;
  tr_skill_level_type skill;
};

// The application as the play screen and the high-score table see it: a
// finished game's score goes to the table, as the real one hands it over.
class SoakApplication : public TrendoraApplication {
 public:
  // Borrows the shared window for as long as this object lives; the destructor has to let go of it
  // again.
  SoakApplication() { _application_window = GphWindow::instance(); }
  // Owns the high-score table but not the play window, which the test deletes itself. The window
  // pointer is cleared because the base class would otherwise delete the shared window with
  // itself.
  ~SoakApplication() override {
    delete high_scores;
    _application_window = nullptr;
  }
  void onGameWindowClosed() override {}
  // The figures are copied first, while the score is still in hand. Resetting the window takes it
  // out of the finished game, which is what ends the waiting loop in the bot's play().
  void onGameOver(Score* score, tr_skill_level_type skill) override {
    reported.push_back({score->getName(), score->getScore(), score->getLevel(), skill});
    if (game != nullptr) game->reset();
    high_scores->addNewScore(score);
  }
  void onHighScoreScreenClosed() override {}

  GameWindow* game = nullptr;
  HighScoreWindow* high_scores = nullptr;
  std::vector<Reported> reported;
};

// The order matters: addItemGestures uses the same index for the height of each band on a doll. A
// dress is not listed and is looked at separately.
const tr_clothing_type MAIN_KINDS[] = {TR_HAT, TR_TOP, TR_BOTTOM, TR_SHOES};

// Reads the points from the catalog's original, because a bagged piece already carries its points
// times the streak. Gives -1 when the original is not clothing or is not found.
int catalogPoints(const Item* item) {
  const Item* original = Wardrobe::retrieveItem(item->getImageName(), item->getIndex());
  const Clothing* clothing = dynamic_cast<const Clothing*>(original);
  return clothing == nullptr ? -1 : clothing->getPoints();
}

// Everything the checks compare before and after a move.
struct Snapshot {
  int score = 0, level = 0, remaining = 0, streak = 0;
  int bag_points = 0;
  size_t bag_size = 0;
  int board_items = 0;
  // Stays the same while finished pieces land, since points only move from the bag to the score:
  // 100 scored with 60 in the bag becomes 160 with 0.
  int value() const { return score + bag_points; }
};

// Totals over all games of the run. The skill value is the index into highest_level, so it must
// lie between 0 and 2.
struct Figures {
  int games = 0, game_overs = 0, moves = 0, drops_refused = 0, outfits = 0, undos = 0, saves = 0;
  std::map<int, int> levels_reached;  // level -> games that ended there
  int highest_level[3] = {0, 0, 0};
};

// One planned gesture: pick up at `from`, let go at `to` (world coordinates).
struct Gesture {
  double from_x, from_y, to_x, to_y;
  // The highest wins when the bot plays its best move. 9 finishes an outfit, and 0 marks a move
  // that is legal to try but wasteful.
  int priority;
};

// Made anew for each game with that game's seed, while the window, application and profile it
// refers to are shared and must outlive it.
class SoakBot {
 public:
  // With `trace`, every move and what the game logged for it goes to the output.
  SoakBot(GameWindow& window, SoakApplication& app, Profile& profile, unsigned int seed, bool trace)
      : _window(window), _app(app), _profile(profile), _random(seed), _trace(trace) {}

  // Plays one game to its end (or the move cap); failures go to gtest.
  void play(tr_skill_level_type skill, int move_cap, Figures& figures);

 private:
  Snapshot snapshot() const;
  std::vector<Gesture> plan() const;
  void addItemGestures(Item* item, std::vector<Gesture>& out) const;
  void perform(const Gesture& gesture);
  void checkBoard(const std::string& where) const;
  // Stops early when the game ends, so fewer frames than asked for may run.
  void frames(int count, unsigned int step_ms = 50);
  // Walks the list from its start; i must be below the number of dolls.
  Doll* doll(int i) const {
    auto it = _window.getDolls().begin();
    std::advance(it, i);
    return *it;
  }

  GameWindow& _window;
  SoakApplication& _app;
  Profile& _profile;
  std::mt19937 _random;
  bool _trace;
  int _moves_in_game = 0;
};

// Reads the window without changing it, so it can be taken at any point between moves.
Snapshot SoakBot::snapshot() const {
  Snapshot s;
  s.score = _window.getScore();
  s.level = _window.getLevel();
  s.remaining = _window.getRemainingOutfits();
  s.streak = _window.getConsecutiveCompletedOutfits();
  for (const Clothing* piece : _window.getBaggedClothing()) s.bag_points += piece->getPoints();
  s.bag_size = _window.getBaggedClothing().size();
  // Counts worn pieces and filled shelves, a dress as one piece. The item in the slot is left out,
  // so placing it on a doll or shelf without finishing an outfit raises the count by one.
  for (const Doll* d : _window.getDolls()) {
    for (int kind = 0; kind < TR_CLOTHING_TYPE_COUNT; ++kind) {
      if (d->getClothing(static_cast<tr_clothing_type>(kind)) != nullptr) ++s.board_items;
    }
  }
  for (const Shelf* shelf : _window.getShelves()) {
    if (shelf->containsItem()) ++s.board_items;
  }
  return s;
}

// Holds between any two moves, also after an undo, a load or a fresh start. The text in `where`
// leads each message, so a failure can be found in the run.
void SoakBot::checkBoard(const std::string& where) const {
  EXPECT_GE(_window.getScore(), 0) << where;
  EXPECT_GE(_window.getLevel(), 1) << where;
  EXPECT_GE(_window.getRemainingOutfits(), 0) << where;
  EXPECT_LE(_window.getConsecutiveCompletedOutfits(), 1000) << where;
  // A failed ASSERT leaves only this lambda, not checkBoard, so the other places on the board are
  // still checked.
  auto fromCatalog = [&](const Item* item, const std::string& place) {
    const Item* original = Wardrobe::retrieveItem(item->getImageName(), item->getIndex());
    ASSERT_NE(original, nullptr) << where << ": " << place << " holds " << item->getImageName() << " #"
                                 << item->getIndex() << ", which the catalog does not know";
    const Clothing* piece = dynamic_cast<const Clothing*>(item);
    const Clothing* catalog_piece = dynamic_cast<const Clothing*>(original);
    // Both casts must agree: either the item and its original are both clothing or neither is.
    ASSERT_EQ(piece == nullptr, catalog_piece == nullptr) << where << ": " << place << " changed class";
    if (piece != nullptr) {
      EXPECT_EQ(catalog_piece->getType(), piece->getType()) << where << ": " << place;
      EXPECT_EQ(catalog_piece->getColors(), piece->getColors())
          << where << ": " << place << " " << piece->getName();
    }
  };
  int number = 0;
  for (const Doll* d : _window.getDolls()) {
    ++number;
    for (int kind = 0; kind < TR_CLOTHING_TYPE_COUNT; ++kind) {
      const Clothing* piece = d->getClothing(static_cast<tr_clothing_type>(kind));
      if (piece == nullptr) continue;
      // A doll keeps its pieces by kind, so the place a piece is found in must match its own type.
      EXPECT_EQ(kind, piece->getType())
          << where << ": doll " << number << " wears a piece in the wrong place";
      fromCatalog(piece, "doll " + std::to_string(number));
    }
    // A dress fills the places of both top and bottom, so neither may be worn with it.
    if (d->getClothing(TR_DRESS) != nullptr) {
      EXPECT_EQ(nullptr, d->getClothing(TR_TOP))
          << where << ": doll " << number << " wears a dress and a top";
      EXPECT_EQ(nullptr, d->getClothing(TR_BOTTOM))
          << where << ": doll " << number << " wears a dress and a bottom";
    }
    // A finished outfit moves to the bag as part of the move that completes it, so none may remain
    // on a doll once a move is over.
    EXPECT_FALSE(d->hasCompleteOutfit()) << where << ": doll " << number << " keeps a finished outfit";
  }
  for (const Shelf* shelf : _window.getShelves()) {
    if (shelf->containsItem()) fromCatalog(shelf->getItem(), "shelf " + std::to_string(shelf->getId()));
  }
  if (Item* current = _window.getCurrentItem()) {
    fromCatalog(current, "the item slot");
    bool in_play = false;
    // Compares pointers, not names: the slot must hold the very object the wardrobe lists, not an
    // equal copy.
    for (const auto& entry : _window.getWardrobe()->getItemsInPlay())
      in_play = in_play || entry.second == current;
    EXPECT_TRUE(in_play) << where << ": the slot item is not in play";
  }
}

// Appends the targets worth trying for one item, each with a priority. Nothing is tried out here;
// whether a drop is accepted shows only when the gesture is performed.
void SoakBot::addItemGestures(Item* item, std::vector<Gesture>& out) const {
  // Picks the item up at its middle. Its x and y are the top-left corner and y grows upwards, so
  // half the height is subtracted.
  const double from_x = item->getX() + item->getWidth() / 2.0,
               from_y = item->getY() - item->getHeight() / 2.0;
  const bool from_slot = item == _window.getCurrentItem();
  auto to = [&](double x, double y, int priority) { out.push_back({from_x, from_y, x, y, priority}); };
  // Scissors cut at their own corner, not at the pointer: aim the corner.
  auto corner = [&](double x, double y, int priority) {
    // Shifts the target by the distance from the item's corner to the grip. An item at (100, 200),
    // 40 by 40, is gripped at (120, 180); to bring its corner to (300, 400) the pointer must go to
    // (320, 380).
    out.push_back({from_x, from_y, x + (from_x - item->getX()), y + (from_y - item->getY()), priority});
  };
  // Distances from a doll's top down to the four bands, in the order of MAIN_KINDS: hat, top,
  // bottom, shoes.
  static const double BAND_FROM_TOP[4] = {20.0, 75.0, 130.0, 185.0};

  for (const Shelf* shelf : _window.getShelves()) {
    // Shelf ids start at 1 and shelves are 84 apart, so shelf 1 is aimed at (329, 542) and shelf 2
    // at (413, 542).
    const double sx = 289 + 84 * (shelf->getId() - 1) + 40.0, sy = 581.0 - 39.0;
    if (!shelf->containsItem()) {
      // Only the slot item is offered a free shelf; moving an item from one shelf to another is
      // not planned.
      if (from_slot) to(sx, sy, 1);
      continue;
    }
    Item* held = shelf->getItem();
    if (held == item) continue;
    // Using scissors or bleach on a shelved item pays off when that item has no use at present, so
    // this ranks at 4 or 3. On a usable item it ranks at 0.
    const bool held_usable = _window.canUseItem(held);
    if (dynamic_cast<Scissors*>(item) != nullptr) corner(sx - 20.0, sy + 20.0, held_usable ? 0 : 4);
    if (dynamic_cast<Bleach*>(item) != nullptr && dynamic_cast<Clothing*>(held) != nullptr) {
      to(sx, sy, held_usable ? 0 : 3);
    }
  }
  // Relies on the board having at least ten dolls, as doll() does not check its index.
  for (int i = 0; i < 10; ++i) {
    Doll* d = doll(i);
    const double cx = d->getLeft() + 50.0, cy = (d->getTop() + d->getBottom()) / 2.0;
    // Counts the filled places, a dress as one. Higher counts raise the priority below, so the bot
    // prefers dolls that are closer to a finished outfit.
    int worn = 0;
    for (tr_clothing_type kind : MAIN_KINDS) worn += d->getClothing(kind) != nullptr;
    worn += d->getClothing(TR_DRESS) != nullptr;
    if (Clothing* piece = dynamic_cast<Clothing*>(item)) {
      // 0 means the doll takes the piece; any other result drops this doll as a target.
      if (d->canAcceptClothing(piece) != 0) continue;
      // Would it finish the outfit?
      auto has = [&](tr_clothing_type kind) {
        // Treats the piece in hand as if it were already worn.
        return piece->getType() == kind || d->getClothing(kind) != nullptr;
      };
      // Shoes for a doll with a hat and a dress complete the outfit and get 9. A hat for a doll
      // with only a top gets 2 + 1 = 3. No other priority reaches 9, as 3 + worn is at most 8.
      const bool completes =
          has(TR_HAT) && has(TR_SHOES) && (has(TR_DRESS) || (has(TR_TOP) && has(TR_BOTTOM)));
      to(cx, cy, completes ? 9 : 2 + worn);
    } else if (dynamic_cast<GiftBox*>(item) != nullptr) {
      to(cx, cy, 3 + worn);
    } else if (dynamic_cast<CreditCard*>(item) != nullptr) {
      // A card is aimed at one band at a time, so each empty place gets a gesture of its own. Bare
      // dolls are skipped, and so are the top and bottom places under a dress.
      for (int region = 0; region < 4; ++region) {
        const tr_clothing_type kind = MAIN_KINDS[region];
        const bool dress_blocks =
            (kind == TR_TOP || kind == TR_BOTTOM) && d->getClothing(TR_DRESS) != nullptr;
        if (d->getClothing(kind) == nullptr && !dress_blocks && worn > 0) {
          to(cx, d->getTop() - BAND_FROM_TOP[region], 3 + worn);
        }
      }
    } else if (dynamic_cast<Bleach*>(item) != nullptr || dynamic_cast<Scissors*>(item) != nullptr) {
      const bool scissors = dynamic_cast<Scissors*>(item) != nullptr;
      // All four bands are offered, even those with nothing worn there, so some of these drops may
      // be refused. At priority 0 they are chosen only by a careless move or when nothing better
      // exists.
      for (int region = 0; region < 4; ++region) {
        // There is nothing to bleach or cut on a bare doll.
        if (worn == 0) break;
        const double y = d->getTop() - BAND_FROM_TOP[region];
        if (scissors) {
          corner(cx - 10.0, y + 10.0, 0);
        } else {
          to(cx, y, 0);
        }
      }
    }
  }
}

// Collects gestures for the slot item and each shelved item. The order is of no importance because
// play() shuffles the list, and it may be empty.
std::vector<Gesture> SoakBot::plan() const {
  std::vector<Gesture> gestures;
  if (Item* current = _window.getCurrentItem()) addItemGestures(current, gestures);
  for (const Shelf* shelf : _window.getShelves()) {
    if (shelf->containsItem()) addItemGestures(shelf->getItem(), gestures);
  }
  return gestures;
}

void SoakBot::perform(const Gesture& g) {
  _window.leftMouseButtonPressed(g.from_x, g.from_y);
  // Moves in five equal steps, as a real drag would: from x 200 to 300 the pointer passes 220,
  // 240, 260 and 280. The last step is already at the target, where the button is then released.
  for (int step = 1; step <= 5; ++step) {
    _window.mouseMoved(g.from_x + (g.to_x - g.from_x) * step / 5.0,
                       g.from_y + (g.to_y - g.from_y) * step / 5.0);
  }
  _window.leftMouseButtonReleased(g.to_x, g.to_y);
}

// Advances the game clock and checks after each step that time alone neither adds nor loses
// points. A failed ASSERT leaves only this method, so callers have to look at HasFailure().
void SoakBot::frames(int count, unsigned int step_ms) {
  for (int i = 0; i < count && _window.isGameInProgress(); ++i) {
    const Snapshot before = snapshot();
    const int level = _window.getLevel();
    _window.refresh(step_ms);
    // A game that ended in this step has been reset by the application, so its figures can no
    // longer be compared.
    if (!_window.isGameInProgress()) return;
    const Snapshot after = snapshot();
    ASSERT_EQ(before.value(), after.value()) << "landing pieces move points from the bag to the score";
    if (after.level != level) {
      ASSERT_EQ(level + 1, after.level) << "one level at a time";
      EXPECT_GT(after.remaining, 0) << "a new level needs outfits";
      EXPECT_EQ(0, after.board_items) << "a new level starts on an empty board";
      EXPECT_EQ(0u, after.bag_size);
    }
  }
}

void SoakBot::play(tr_skill_level_type skill, int move_cap, Figures& figures) {
  // Taken before the game starts, so that its end can be shown to add exactly one report and one
  // table entry.
  const size_t reports_before = _app.reported.size();
  const size_t table_before = _app.high_scores->getScores().size();
  _window.startNewGame(&_profile, skill);
  ++figures.games;
  checkBoard("start");
  // Copies of the latest score and level, needed because the window is reset before the final
  // comparison.
  int last_score = 0, last_level = 1;
  Snapshot undo_base;
  bool can_undo = false, saved = false;
  // An undo also counts as a move towards the cap, since its `continue` still runs the increment.
  for (_moves_in_game = 0;
       _moves_in_game < move_cap && _window.isGameInProgress() && !_window.isGameOverShown();
       ++_moves_in_game) {
    const std::string where = "skill " + std::to_string(skill) + ", move " + std::to_string(_moves_in_game);
    // Now and then the player takes the last move back.
    if (can_undo && _window.getSavedState() != nullptr && _random() % 100 < 3) {
      _window.buttonClick(GameWindow::UNDO_BUTTON_ID);
      const Snapshot after = snapshot();
      // The undone value includes points that were still in the bag. From 250 the score becomes
      // 150; from 60 it stops at 0.
      EXPECT_EQ(std::max(0, undo_base.value() - 100), after.score) << where << ": undo costs 100";
      EXPECT_EQ(0u, after.bag_size) << where;
      EXPECT_EQ(undo_base.remaining, after.remaining) << where;
      EXPECT_EQ(undo_base.streak, after.streak) << where;
      EXPECT_EQ(undo_base.level, after.level) << where;
      // Only one step back is tested: undo_base is out of date now, until the next accepted move
      // sets it again.
      can_undo = false;
      ++figures.undos;
      checkBoard(where + " (undo)");
      frames(2);
      continue;
    }
    // And now and then leaves, saves, and comes back to the saved game.
    if (!saved && _moves_in_game >= 40 && _window.getRemainingOutfits() > 0 &&
        _window.getBaggedClothing().empty()) {
      // Set at once, so this happens at most one time per game. The bag is empty here, which makes
      // the score alone the full value to compare.
      saved = true;
      const Snapshot before = snapshot();
      ASSERT_EQ(0, _window.saveGame(&_profile)) << where;
      ASSERT_EQ(0, _window.loadGame(&_profile)) << where;
      const Snapshot after = snapshot();
      EXPECT_EQ(before.score, after.score) << where << ": the saved score";
      EXPECT_EQ(before.level, after.level) << where;
      EXPECT_EQ(before.remaining, after.remaining) << where;
      EXPECT_EQ(before.board_items, after.board_items) << where << ": the saved board";
      checkBoard(where + " (loaded)");
      // undo_base describes a move made before the load, so it must not be compared with what
      // follows.
      can_undo = false;
      ++figures.saves;
    }

    std::vector<Gesture> gestures = plan();
    // Mostly the best move, sometimes any move, more often as the game ages,
    // so that games end; a move into nowhere now and then.
    const double careless = std::min(0.6, 0.1 + _moves_in_game / 600.0);
    // The fallback for an empty plan. The careless share above starts at 0.1, is 0.35 at move 150
    // and stays at 0.6 from move 300 on.
    Gesture chosen = {231, 544, 420, 350, 0};  // slot to the gap between the doll rows
    if (!gestures.empty()) {
      // Makes the first entry a random one, and also breaks ties at random, since max_element
      // returns the first of several equal gestures.
      std::shuffle(gestures.begin(), gestures.end(), _random);
      if (std::uniform_real_distribution<double>(0, 1)(_random) < careless) {
        chosen = gestures.front();
      } else {
        chosen = *std::max_element(gestures.begin(), gestures.end(), [](const Gesture& a, const Gesture& b) {
          return a.priority < b.priority;
        });
      }
    }
    // Changes only where the item is let go, not where it is picked up: y is 350 and x lies
    // between 150 and 749.
    if (_random() % 50 == 0) chosen.to_y = 350.0, chosen.to_x = 150.0 + _random() % 600;

    // Drawing every so often runs the render code over every state the game reaches.
    if (_moves_in_game % 25 == 0) _window.render();
    // The snapshot and the log mark belong directly before the gesture, so that what changed and
    // what was logged can be put down to this move alone.
    const Snapshot before = snapshot();
    const size_t mark = logMark();
    perform(chosen);
    ++figures.moves;
    ASSERT_FALSE(_window.isDragging()) << where << ": a moved drag ends with the release";
    const std::string said = logSince(mark);
    const Snapshot after = snapshot();
    if (_trace) {
      std::cout << "[ move " << _moves_in_game << " ] " << chosen.from_x << "," << chosen.from_y << " to "
                << chosen.to_x << "," << chosen.to_y << ": score " << after.score << ", bag "
                << after.bag_points << ", streak " << after.streak << ", outfits left " << after.remaining
                << ", board items " << after.board_items << "\n"
                << said << std::flush;
    }
    // Depends on the exact wording of the game's log lines. If either text changes, moves are
    // sorted into the wrong branch below.
    const bool refused = said.find("Terminating failed drag and drop") != std::string::npos;
    const bool picked = said.find("starting drag") != std::string::npos;
    // A press that picked nothing up must change as little as a refused drop, but only the latter
    // is counted as one.
    if (!picked || refused) {
      if (refused) ++figures.drops_refused;
      EXPECT_EQ(before.value(), after.value()) << where << ": a refused drop scores nothing\n" << said;
      EXPECT_EQ(before.streak, after.streak) << where << ": a refused drop keeps the streak";
      EXPECT_EQ(before.remaining, after.remaining) << where;
      EXPECT_EQ(before.board_items, after.board_items) << where << ": a refused drop leaves the board";
    } else {
      // Kept for a later undo, which has to lead back to the state before this move.
      undo_base = before;
      can_undo = true;
      // Has meaning only when the bag grew; the sizes are unsigned, so a smaller bag would wrap to
      // a huge number.
      const size_t new_pieces = after.bag_size - before.bag_size;
      if (after.bag_size > before.bag_size) {
        // An outfit was finished: its pieces score times the streak when they land.
        ++figures.outfits;
        // The finished outfit counts towards its own streak: a streak of 0 gives 1, 4 gives 5, and
        // anything from 9 up gives 10.
        const int multiplier = std::min(before.streak + 1, 10);
        EXPECT_EQ(before.streak + 1, after.streak) << where;
        EXPECT_EQ(before.remaining - 1, after.remaining) << where;
        EXPECT_EQ(before.score, after.score) << where << ": nothing is scored before the pieces land";
        int expected = 0;
        size_t checked = 0;
        // Looks at the first new_pieces entries only, so it relies on the bag listing the latest
        // pieces first.
        for (const Clothing* piece : _window.getBaggedClothing()) {
          if (checked++ == new_pieces) break;
          // A piece worth 50 in the catalog adds 150 at a multiplier of 3.
          expected += catalogPoints(piece) * multiplier;
        }
        EXPECT_EQ(before.bag_points + expected, after.bag_points)
            << where << ": every piece is worth its points times " << multiplier;
        EXPECT_GE(new_pieces, 3u) << where << ": an outfit has a hat, shoes and a dress or top and bottom";
      } else if (after.value() == before.value() + 10) {
        // The value rose by exactly 10, which is what a piece put on a doll earns when it does not
        // finish the outfit.
        EXPECT_EQ(0, after.streak) << where << ": a piece that finishes nothing ends the streak";
        EXPECT_EQ(before.remaining, after.remaining) << where;
      } else {
        // What remains is an accepted move without points: the streak is lost but no outfit is
        // counted.
        EXPECT_EQ(before.value(), after.value()) << where << ": shelving, bleach and scissors score nothing\n"
                                                 << said;
        EXPECT_EQ(0, after.streak) << where << ": and end the streak";
        EXPECT_EQ(before.remaining, after.remaining) << where;
      }
    }
    // EXPECT failures do not stop the method, so it is left here, before later moves bury the
    // first failure under others.
    if (::testing::Test::HasFailure()) return;
    checkBoard(where);
    if (::testing::Test::HasFailure()) return;
    if (_window.getRemainingOutfits() == 0) {
      // Level done: the next one starts once the last piece has landed.
      for (int wait = 0; wait < 400 && _window.getRemainingOutfits() == 0 && _window.isGameInProgress();
           ++wait) {
        // One step per pass, so the loop stops at the step that starts the next level. 400 steps
        // of 50 ms allow 20 seconds of game time.
        frames(1, 50);
        if (::testing::Test::HasFailure()) return;
      }
      EXPECT_GT(_window.getRemainingOutfits(), 0) << where << ": the next level begins";
      // undo_base belongs to the level just finished.
      can_undo = false;
    } else {
      // Lets 150 ms of game time pass between moves, so pieces from one outfit may still be in the
      // air during the next move.
      frames(3);
    }
    last_score = _window.getScore();
    last_level = _window.getLevel();
    if (::testing::Test::HasFailure()) return;
  }

  // Reaching the cap is not a failure here, but the game is missing from game_overs, which the
  // test compares with the number of games at the end.
  if (!_window.isGameOverShown()) {
    // The cap was reached: leave the game without a score.
    figures.levels_reached[last_level]++;
    figures.highest_level[skill] = std::max(figures.highest_level[skill], last_level);
    _window.reset();
    return;
  }
  // Game over: no move is left on the board.
  EXPECT_FALSE(_window.canUseItem(_window.getCurrentItem()));
  // A free shelf could still take the slot item, so the game may end only with every shelf full of
  // items that have no use.
  for (const Shelf* shelf : _window.getShelves()) {
    EXPECT_TRUE(shelf->containsItem()) << "game over with a free shelf";
    if (shelf->containsItem()) {
      EXPECT_FALSE(_window.canUseItem(shelf->getItem())) << "game over with a usable item";
    }
  }
  EXPECT_EQ(nullptr, _window.getSavedState()) << "no undo past the end";
  // The banner fades in and stays; then the score goes to the table.
  for (int wait = 0; wait < 300 && _window.isGameInProgress(); ++wait) {
    // Read before each step, because the step that ends the game also resets the window. The loop
    // allows 300 steps of 50 ms, or 15 seconds of game time.
    last_score = _window.getScore();
    last_level = _window.getLevel();
    _window.refresh(50);
  }
  ASSERT_FALSE(_window.isGameInProgress()) << "the game ends a few seconds after the banner";
  // Must hold before back() is read, which would otherwise be an older game's report or an empty
  // vector.
  ASSERT_EQ(reports_before + 1, _app.reported.size()) << "one score per game";
  const Reported& score = _app.reported.back();
  EXPECT_EQ(_profile.getName(), score.name);
  EXPECT_EQ(last_score, score.score);
  EXPECT_EQ(last_level, score.level);
  EXPECT_EQ(skill, score.skill);
  EXPECT_EQ(table_before + 1, _app.high_scores->getScores().size()) << "the table keeps every score";
  bool found = false;
  // Searches all entries instead of looking the score up, as several games may have the same score
  // and only one has to match in every field.
  for (const auto& entry : _app.high_scores->getScores()) {
    found = found || (entry.first == score.score && entry.second->getName() == score.name &&
                      entry.second->getLevel() == score.level && entry.second->getSkillLevel() == skill);
  }
  EXPECT_TRUE(found) << "the table holds the new score";
  EXPECT_FALSE(std::filesystem::exists(GameWindow::saveGamePath(&_profile)))
      << "a finished game is not resumable";
  ++figures.game_overs;
  figures.levels_reached[score.level]++;
  figures.highest_level[skill] = std::max(figures.highest_level[skill], score.level);
}

TEST(Soak, BotPlaysWholeGamesOnEverySkillWithScoresStreaksLevelsAndTheBoardAlwaysConsistent) {
  // Stops before any window is built when the textures are not there.
  ASSERT_TRUE(std::filesystem::exists(test_env::resourceDirectory() + "Textures/pants.png"))
      << "the generated resources are needed";
  // Bounded: games per skill and moves per game; a few minutes in all.
  // TRENDORA_SOAK_SKILL plays one skill only (the long soak runs the three
  // side by side); TRENDORA_SOAK_TRACE=<seed> shows every move of that game.
  const int games_per_skill =
      std::getenv("TRENDORA_SOAK_GAMES") ? std::atoi(std::getenv("TRENDORA_SOAK_GAMES")) : 40;
  // A negative value plays all skills. The number is compared directly with the enum's values.
  const int only_skill =
      std::getenv("TRENDORA_SOAK_SKILL") ? std::atoi(std::getenv("TRENDORA_SOAK_SKILL")) : -1;
  const long traced_seed =
      std::getenv("TRENDORA_SOAK_TRACE") ? std::atol(std::getenv("TRENDORA_SOAK_TRACE")) : -1;
  const int move_cap = 1500;
  SoakApplication app;
  // The application deletes the table, so the bare `new` here needs no matching delete at the end
  // of the test.
  app.high_scores = new HighScoreWindow(app);
  GameWindow* window = new GameWindow(app);
  app.game = window;
  // A voice line is drawn with the game's random numbers only while no other
  // line still talks, which depends on the wall clock (and on how slow the
  // sanitizers make the run): with voices on, the deal after the same seed
  // differs from run to run and a failing game could not be replayed.
  window->setVoicesOn(false);
  Profile profile;
  profile.setName("Soak Bot");
  profile.setId(7);

  Figures figures;
  const auto start = std::chrono::steady_clock::now();
  for (int skill = TR_SKILL_EASY; skill <= TR_SKILL_HARD; ++skill) {
    if (only_skill >= 0 && skill != only_skill) continue;
    for (int game = 0; game < games_per_skill; ++game) {
      // Each skill gets its own block of seeds: game 5 of the skill with value 0 uses 1005, of
      // value 2 it uses 3005. With more than 1000 games per skill the blocks would overlap.
      const unsigned int seed = 1000u * (skill + 1) + game;
      // Seeds the C library's generator for the game, while the bot draws from its own. Replaying
      // a game needs both to start from the same seed.
      srand(seed);
      SoakBot bot(*window, app, profile, seed, long(seed) == traced_seed);
      bot.play(static_cast<tr_skill_level_type>(skill), move_cap, figures);
      // Names the seed to replay. The run ends here, since the shared window may be left in the
      // middle of a game.
      if (::testing::Test::HasFailure()) {
        ADD_FAILURE() << "seed " << seed << ", skill " << skill;
        break;
      }
    }
    if (::testing::Test::HasFailure()) break;
  }
  const double seconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
          .count() /
      1000.0;

  // One entry per level: " L3x5" means that five games ended on level 3.
  std::ostringstream levels;
  for (const auto& entry : figures.levels_reached) levels << " L" << entry.first << "x" << entry.second;
  std::cout << "[ soak ] games " << figures.games << " (" << figures.game_overs
            << " ended by game over), moves " << figures.moves << ", refused drops " << figures.drops_refused
            << ", outfits " << figures.outfits << ", undos " << figures.undos << ", save/load "
            << figures.saves << "\n"
            << "[ soak ] levels reached:" << levels.str() << "; highest easy " << figures.highest_level[0]
            << ", medium " << figures.highest_level[1] << ", hard " << figures.highest_level[2] << "; "
            << seconds << " s\n";
  RecordProperty("games", figures.games);
  RecordProperty("moves", figures.moves);
  // Falls short by one for each game that was cut off at the move cap.
  EXPECT_EQ(figures.games, figures.game_overs) << "every game ends by game over within the move cap";
  EXPECT_GT(figures.outfits, figures.games) << "the bot finishes outfits";
  RecordProperty("outfits", figures.outfits);
  RecordProperty("undos", figures.undos);

  // The window goes before the application it was built with, and the pointer is cleared so that
  // onGameOver cannot reach a deleted window.
  delete window;
  app.game = nullptr;

  // The best eight of all those games survive the end of the run.
  std::vector<Reported> best;
  // Copies the first entries in the table's own order, because the entries are gone once the table
  // is deleted. With fewer games than rows, all of them are kept.
  for (const auto& entry : app.high_scores->getScores()) {
    if (best.size() == static_cast<size_t>(HighScoreWindow::ROWS)) break;
    best.push_back(
        {entry.second->getName(), entry.first, entry.second->getLevel(), entry.second->getSkillLevel()});
  }
  delete app.high_scores;  // writes the file
  // Replaces the pointer deleted above, and the application's destructor deletes this second table
  // in turn.
  app.high_scores = new HighScoreWindow(app);
  // Has to stop the test on a mismatch, since the loop below indexes `best` by row without
  // checking its size.
  ASSERT_EQ(best.size(), app.high_scores->getScores().size());
  size_t row = 0;
  for (const auto& entry : app.high_scores->getScores()) {
    EXPECT_EQ(best[row].name, entry.second->getName()) << "row " << row;
    EXPECT_EQ(best[row].score, entry.first) << "row " << row;
    EXPECT_EQ(best[row].level, entry.second->getLevel()) << "row " << row;
    EXPECT_EQ(best[row].skill, entry.second->getSkillLevel()) << "row " << row;
    ++row;
  }
}

}  // namespace
