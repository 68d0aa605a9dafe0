#ifndef HIGH_SCORE_FILE_H
#define HIGH_SCORE_FILE_H

#include <cstddef>
#include <functional>
#include <map>
#include <string>

class Score;

// The layout of "highscores.dat", written and read side by side: random
// filler, then for each of the best eight results its name, points and level
// as disguised text and its skill as a byte, each followed by filler, and
// random filler at the end. Needs no window: the table screen and the tools
// that check the file use the same reader.
class HighScoreFile {
 public:
  // Every result, keyed by points, best first; equal points keep their order.
  typedef std::multimap<int, Score*, std::greater<int>> table_type;
  static const int RECORDS = 8;
  // A whole table of long names stays far below this.
  static const std::size_t MAX_FILE_SIZE = 1 << 20;

  // What read() gives back besides 0.
  static const int MISSING = -1;     // no such file: a first start
  static const int UNREADABLE = -2;  // there, but cannot be read (permissions, I/O error)
  static const int DAMAGED = -3;     // not a plain file, too big, short or damaged

  // The file's bytes for the first RECORDS entries of table, with fresh filler.
  static std::string encode(const table_type& table);
  // Inserts the RECORDS results the bytes hold into table (owned by it from
  // then on); false, and nothing inserted, when they are damaged or short.
  static bool decode(const std::string& bytes, table_type& table);

  // Reads the file at path into table: 0, MISSING, UNREADABLE or DAMAGED
  // (nothing inserted unless 0).
  static int read(const std::string& path, table_type& table);
  // Replaces the file at path as a whole: 0, or -1 with the old file kept.
  static int write(const std::string& path, const table_type& table);
};

#endif
