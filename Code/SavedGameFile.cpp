/*
 * Writes a running game as one byte stream and reads it back in the same order into shelves and
 * dolls held by this object. Loading takes two steps: open() fetches the whole file into memory,
 * then parse() decodes it, and the getters are meaningful only after both return 0. A change to
 * the order or size of a field in write() needs the same change in read().
 */
#include "SavedGameFile.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "AtomicFile.h"
#include "Doll.h"
#include "GameWindow.h"
#include "Item.h"
#include "Shelf.h"
#include "TrendoraTypes.h"

namespace {

// The filler's values are never looked at again; read() only counts the bytes, so both lengths
// must stay as they are.
void writeFiller(std::ofstream& out, int count) {
  for (int i = 0; i < count; ++i) out.put(static_cast<char>(rand() % 255));
}

}  // namespace

bool SavedGameFile::write(std::ofstream& out, const GameWindow& window) {
  writeFiller(out, LEADING_FILLER);
  out.put(static_cast<char>(window.getLevel() & 0xFF));
  out.put(static_cast<char>(window.getSkillLevel()));
  if (Item* current = window.getCurrentItem()) current->save(out);
  char score_text[16];
  // A score of 1250 is stored as the byte 4 followed by the characters "1250".
  const int length = std::snprintf(score_text, sizeof(score_text), "%d", window.getScore());
  out.put(static_cast<char>(length));
  out.write(score_text, length);
  out.put(static_cast<char>(window.getRemainingOutfits() & 0xFF));
  for (Shelf* shelf : window.getShelves()) shelf->write(out);
  for (Doll* doll : window.getDolls()) doll->write(out);
  writeFiller(out, TRAILING_FILLER);
  return out.good();
}

SavedGameFile::SavedGameFile(const std::list<Shelf*>& shelves, const std::list<Doll*>& dolls)
    : _level(0),
      _skill(0),
      _current_item(nullptr),
      _score(0),
      _remaining_outfits(0),
      _shelves(shelves),
      _dolls(dolls) {}

// The current item is left alone, since it belongs to the catalog and not to this object.
SavedGameFile::~SavedGameFile() {
  for (Shelf* shelf : _shelves) delete shelf;
  for (Doll* doll : _dolls) delete doll;
}

int SavedGameFile::open(const std::string& path) {
  // Through the same reader as the other files: a pipe, a folder or a huge
  // file in its place is refused at once instead of stalling the game.
  const int result = AtomicFile::read(path, _bytes, MAX_FILE_SIZE);
  if (result == 0) return 0;
  return result == -1 ? MISSING : NOT_A_FILE;
}

int SavedGameFile::parse() {
  std::istringstream in(_bytes, std::ios::in | std::ios::binary);
  const int result = read(in);
  // The bytes are dropped after one pass, so a second parse() without a new open() finds no
  // leading filler and answers DAMAGED.
  _bytes.clear();
  return result == 0 ? 0 : DAMAGED;
}

int SavedGameFile::read(std::istream& in) {
  in.ignore(LEADING_FILLER);
  if (in.gcount() != LEADING_FILLER) return -1;
  _level = in.get();
  _skill = in.get();
  if (!in || _level < 1 || _skill < TR_SKILL_EASY || _skill > TR_SKILL_HARD) return -1;
  _current_item = Item::retrieve(in, true);
  if (!in) return -1;

  const int length = in.get();
  if (!in || length > MAX_SCORE_DIGITS) return -1;
  std::string digits(static_cast<size_t>(length), '\0');
  if (length > 0) {
    in.read(&digits[0], length);
    if (in.gcount() != length) return -1;
  }
  // Ten digits reach 9999999999, too much for an int but not for a long long, so the range test
  // can wait until after the loop. A length of 0 gives a score of 0.
  long long score = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return -1;
    score = score * 10 + (c - '0');
  }
  if (score > 2147483647LL) return -1;
  _score = static_cast<int>(score);

  // A level with no outfit left to make could never be finished.
  _remaining_outfits = in.get();
  if (!in || _remaining_outfits < 1) return -1;
  // The file holds no count of shelves or dolls: the lists given to the constructor decide how
  // many records are read, so they must match the board that was saved.
  for (Shelf* shelf : _shelves) {
    if (shelf->read(in) != 0 || !in) return -1;
  }
  for (Doll* doll : _dolls) {
    if (doll->read(in) != 0 || !in) return -1;
  }
  in.ignore(TRAILING_FILLER);
  if (in.gcount() != TRAILING_FILLER) return -1;
  // Bytes left over after the trailing filler mean the layout did not match, so the file is
  // refused.
  if (in.peek() != std::char_traits<char>::eof()) return -1;
  return 0;
}
