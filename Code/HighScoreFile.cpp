/*
 * Turns the score table into one byte string and back, and passes that string to and from disk
 * through AtomicFile. encode() and decode() walk the same order of fields and filler for each row,
 * so a change to a block size, a shift or the order on one side must be made on the other, and
 * files saved before then no longer decode. Decoded results wait in a temporary list and reach the
 * table only when the walk has succeeded.
 */
#include "HighScoreFile.h"

#include <cstdlib>
#include <vector>

#include "AtomicFile.h"
#include "Score.h"
#include "SysAllocation.h"
#include "TrendoraTypes.h"

namespace {

// Filler blocks of the file, in bytes.
const int FILLER_START = 4762;
const int FILLER_AFTER_NAME = 4388;
const int FILLER_AFTER_POINTS = 2678;
const int FILLER_AFTER_LEVEL = 567;
const int FILLER_AFTER_SKILL = 8302;
const int FILLER_END = 5771;

// How a text field is disguised: its length byte carries an offset, each
// character is shifted by base + step x position (mod 256).
struct field_shift_type {
  int offset;
  int base;
  int step;
};
const field_shift_type NAME_SHIFT = {37, 71, 3};
const field_shift_type POINTS_SHIFT = {53, 89, 7};
const field_shift_type LEVEL_SHIFT = {41, 101, 5};

// A number's text never needs more than "-2147483648".
const unsigned int MAX_NUMBER_DIGITS = 11;

void appendFiller(std::string& bytes, int count) {
  // The values carry nothing, since decode() skips filler by its count alone.
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>(std::rand() % 255));
}

// With NAME_SHIFT, "Coco" becomes the length byte 4 + 37 = 41, then 'C' as 67 + 71 = 138, 'o' as
// 111 + 71 + 3 = 185 and so on.
void appendField(std::string& bytes, std::string text, const field_shift_type& shift) {
  // The length byte must hold length + offset.
  const std::string::size_type longest = static_cast<std::string::size_type>(255 - shift.offset);
  // A name is cut after 255 - 37 = 218 bytes.
  if (text.size() > longest) text.erase(longest);
  bytes.push_back(static_cast<char>(text.size() + shift.offset));
  for (std::string::size_type i = 0; i < text.size(); ++i)
    bytes.push_back(
        static_cast<char>((static_cast<unsigned char>(text[i]) + shift.base + shift.step * i) % 256));
}

// Reads the bytes of a file in order without ever going past their end.
class ScoreReader {
 public:
  explicit ScoreReader(const std::string& bytes) : _bytes(bytes) {}

  bool skip(std::string::size_type count) {
    // _pos never passes the size, so this subtraction cannot wrap, while _pos + count could.
    if (_bytes.size() - _pos < count) return false;
    _pos += count;
    return true;
  }
  bool byte(unsigned int& value) {
    if (_pos >= _bytes.size()) return false;
    value = static_cast<unsigned char>(_bytes[_pos++]);
    return true;
  }
  bool field(const field_shift_type& shift, std::string& text) {
    unsigned int length = 0;
    // A byte below the offset would wrap to a huge length in the subtraction that follows.
    if (!byte(length) || length < static_cast<unsigned int>(shift.offset)) return false;
    length -= shift.offset;
    if (_bytes.size() - _pos < length) return false;
    text.clear();
    for (unsigned int i = 0; i < length; ++i) {
      const int stored = static_cast<unsigned char>(_bytes[_pos + i]);
      // In C++ the remainder of a negative number is negative, so 256 is added before the second
      // one: 5 - 71 = -66 becomes 190.
      text.push_back(
          static_cast<char>(((stored - shift.base - shift.step * static_cast<int>(i)) % 256 + 256) % 256));
    }
    _pos += length;
    return true;
  }

 private:
  // Only a reference, so the bytes must outlive the reader.
  const std::string& _bytes;
  std::string::size_type _pos = 0;
};

// Decimal text (as "%d" writes it) into value; an empty text keeps it.
bool parseNumber(const std::string& text, int& value) {
  if (text.empty()) return true;
  // Eleven characters always fit a long long, which keeps atoll() in range; "2147483648" gets
  // through here and is refused by the range check below.
  if (text.size() > MAX_NUMBER_DIGITS) return false;
  std::string::size_type start = text[0] == '-' ? 1 : 0;
  if (start == text.size() || text.find_first_not_of("0123456789", start) != std::string::npos) return false;
  const long long parsed = std::atoll(text.c_str());
  if (parsed < -2147483647LL - 1 || parsed > 2147483647LL) return false;
  value = static_cast<int>(parsed);
  return true;
}

}  // namespace

// decode() wants RECORDS full rows, so a table with fewer entries gives bytes that it rejects.
std::string HighScoreFile::encode(const table_type& table) {
  std::string bytes;
  appendFiller(bytes, FILLER_START);
  int row = 0;
  for (table_type::const_iterator it = table.begin(); it != table.end() && row < RECORDS; ++it, ++row) {
    const Score* score = it->second;
    appendField(bytes, score->getName(), NAME_SHIFT);
    appendFiller(bytes, FILLER_AFTER_NAME);
    appendField(bytes, std::to_string(score->getScore()), POINTS_SHIFT);
    appendFiller(bytes, FILLER_AFTER_POINTS);
    appendField(bytes, std::to_string(score->getLevel()), LEVEL_SHIFT);
    appendFiller(bytes, FILLER_AFTER_LEVEL);
    bytes.push_back(static_cast<char>(score->getSkillLevel()));
    appendFiller(bytes, FILLER_AFTER_SKILL);
  }
  appendFiller(bytes, FILLER_END);
  return bytes;
}

bool HighScoreFile::decode(const std::string& bytes, table_type& table) {
  ScoreReader reader(bytes);
  if (!reader.skip(FILLER_START)) return false;
  std::vector<Score*> read;
  // Kept outside the loop: a row with an empty number text takes the value of the row before, or 0
  // in the first row.
  int points = 0, level = 0;
  bool damaged = false;
  for (int row = 0; row < RECORDS && !damaged; ++row) {
    std::string name, points_text, level_text;
    unsigned int skill = 0;
    // The steps run in file order and stop at the first that fails; the skill is checked before it
    // is cast to the enum.
    damaged = !reader.field(NAME_SHIFT, name) || !reader.skip(FILLER_AFTER_NAME) ||
              !reader.field(POINTS_SHIFT, points_text) || !parseNumber(points_text, points) ||
              !reader.skip(FILLER_AFTER_POINTS) || !reader.field(LEVEL_SHIFT, level_text) ||
              !parseNumber(level_text, level) || !reader.skip(FILLER_AFTER_LEVEL) || !reader.byte(skill) ||
              skill > TR_SKILL_HARD || !reader.skip(FILLER_AFTER_SKILL);
    if (damaged) break;
    if (name.empty()) name = " ";
    read.push_back(
        SysAllocation::create<Score>(name, points, level, static_cast<tr_skill_level_type>(skill)));
  }
  if (damaged) {
    // No table owns these results yet, so they are freed here.
    for (Score* score : read) delete score;
    return false;
  }
  for (Score* score : read) table.insert(std::make_pair(score->getScore(), score));
  return true;
}

int HighScoreFile::read(const std::string& path, table_type& table) {
  std::string bytes;
  const int result = AtomicFile::read(path, bytes, MAX_FILE_SIZE);
  if (result == AtomicFile::READ_MISSING) return MISSING;
  if (result == AtomicFile::READ_FAILED) return UNREADABLE;
  // Every other result of AtomicFile::read() counts as damage, as does content that does not
  // decode.
  if (result != 0 || !decode(bytes, table)) return DAMAGED;
  return 0;
}

int HighScoreFile::write(const std::string& path, const table_type& table) {
  return AtomicFile::write(path, encode(table)) == 0 ? 0 : -1;
}
