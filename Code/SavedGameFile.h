#ifndef SAVED_GAME_FILE_H
#define SAVED_GAME_FILE_H

#include <cstddef>
#include <fstream>
#include <istream>
#include <list>
#include <string>

class Doll;
class GameWindow;
class Item;
class Shelf;

// The layout of a saved game, "save<N>.dat", written and read side by side:
// random filler, level, skill, the item slot's record, the score as counted
// text, the outfits still needed, every shelf, every doll, random filler.
// A file is read into a scratch board first, so a damaged one changes
// nothing on the screen.
class SavedGameFile {
 public:
  static constexpr int LEADING_FILLER = 473;
  static constexpr int TRAILING_FILLER = 4388;
  // Far above the largest board the layout can describe (about 70 KB).
  static constexpr std::size_t MAX_FILE_SIZE = 1 << 20;
  static constexpr int MAX_SCORE_DIGITS = 10;

  // What open and parse answer besides 0.
  static constexpr int MISSING = -1;     // cannot be opened
  static constexpr int NOT_A_FILE = -2;  // not a plain file, unreadable or too big
  static constexpr int DAMAGED = -3;

  // Writes the game on the window; false when the stream failed.
  static bool write(std::ofstream& out, const GameWindow& window);

  // A scratch board of the screen's layout to read into; owned from now on.
  SavedGameFile(const std::list<Shelf*>& shelves, const std::list<Doll*>& dolls);
  ~SavedGameFile();

  // Takes in the whole file without ever waiting on it: 0, MISSING or
  // NOT_A_FILE.
  int open(const std::string& path);
  // Reads the opened bytes into the scratch board: 0 or DAMAGED.
  int parse();

  int getLevel() const { return _level; }
  int getSkill() const { return _skill; }
  // The catalog's own instance, or null.
  Item* getCurrentItem() const { return _current_item; }
  int getScore() const { return _score; }
  int getRemainingOutfits() const { return _remaining_outfits; }
  const std::list<Shelf*>& getShelves() const { return _shelves; }
  const std::list<Doll*>& getDolls() const { return _dolls; }

 private:
  SavedGameFile(const SavedGameFile&) = delete;
  SavedGameFile& operator=(const SavedGameFile&) = delete;

  int read(std::istream& in);

  std::string _bytes;
  int _level;
  int _skill;
  Item* _current_item;
  int _score;
  int _remaining_outfits;
  std::list<Shelf*> _shelves;
  std::list<Doll*> _dolls;
};

#endif
