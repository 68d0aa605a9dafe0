/*
 * Converts the settings to and from the bytes of their file. encode and decode must agree on the
 * field order, as only the position tells one field from another. read and write add the path, the
 * file access and the logging around them.
 */
#include "Options.h"

#include <cstdlib>

#include "AtomicFile.h"
#include "SysLog.h"
#include "SysSystem.h"

namespace {

const int MAX_VOLUME = 128;
// A volume never needs more digits than "128".
const unsigned int MAX_VOLUME_DIGITS = 3;
// The settings and their filler take a few dozen bytes.
const std::size_t MAX_FILE_SIZE = 64 * 1024;

// The values do not matter: decode skips the leading block by its length and stops before the
// trailing one.
void appendFiller(std::string& bytes, int count) {
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>(std::rand() % 255));
}

// One length byte, then the digits: 128 becomes the byte 3 and "128", 5 becomes the byte 1 and
// "5".
void appendVolume(std::string& bytes, int volume) {
  const std::string digits = std::to_string(volume);
  bytes.push_back(static_cast<char>(digits.size()));
  bytes += digits;
}

// One length-prefixed volume at pos. False when the data ends first; a field
// that is present but not a volume is stepped over and leaves the value.
bool readVolume(const std::string& bytes, std::string::size_type& pos, int& volume) {
  if (pos >= bytes.size()) return false;
  // The cast keeps a length byte above 127 from turning negative where char is signed.
  const unsigned int length = static_cast<unsigned char>(bytes[pos++]);
  if (length == 0) return true;
  // pos is at most the size here, so the unsigned subtraction cannot wrap.
  if (bytes.size() - pos < length) {
    pos = bytes.size();
    return false;
  }
  const std::string digits = bytes.substr(pos, length);
  pos += length;
  // At most three digits reach atoi, so it cannot overflow; "999" passes here and fails the range
  // check below.
  if (length > MAX_VOLUME_DIGITS || digits.find_first_not_of("0123456789") != std::string::npos) {
    SYS_LOG("ERROR! Ignoring a damaged volume in the options");
    return true;
  }
  const int value = std::atoi(digits.c_str());
  if (value > MAX_VOLUME) {
    SYS_LOG("ERROR! Ignoring a volume out of range in the options: " << value);
    return true;
  }
  volume = value;
  return true;
}

}  // namespace

std::string Options::getPath() {
  SysSystem* system = SysSystem::instance();
  return system->getApplicationDirectory() + system->getDirectoryDelimiter() + "game.dat";
}

std::string Options::encode() const {
  std::string bytes;
  appendFiller(bytes, LEADING_FILLER);
  bytes.push_back(_fullscreen ? 1 : 0);
  bytes.push_back(_music_on ? 1 : 0);
  bytes.push_back(_sound_on ? 1 : 0);
  bytes.push_back(_voices_on ? 1 : 0);
  appendVolume(bytes, _music_volume);
  appendVolume(bytes, _sound_volume);
  appendVolume(bytes, _voice_volume);
  appendFiller(bytes, TRAILING_FILLER);
  return bytes;
}

bool Options::decode(const std::string& bytes) {
  // The flags sit at offsets 37 to 40 and the first volume's length byte at 41.
  std::string::size_type pos = LEADING_FILLER;
  bool* flags[4] = {&_fullscreen, &_music_on, &_sound_on, &_voices_on};
  for (bool* flag : flags) {
    if (pos >= bytes.size()) return false;
    *flag = bytes[pos++] == 1;
  }
  // A damaged volume still returns true, so the ones after it are read; only the end of the data
  // stops the chain.
  return readVolume(bytes, pos, _music_volume) && readVolume(bytes, pos, _sound_volume) &&
         readVolume(bytes, pos, _voice_volume);
}

int Options::read() {
  const std::string path = getPath();
  SYS_LOG("Reading options from: " << path);
  std::string bytes;
  const int result = AtomicFile::read(path, bytes, MAX_FILE_SIZE);
  // Only this result reaches the caller as a failure; other errors and a short file are logged and
  // return 0.
  if (result == -1) return -1;
  if (result != 0) {
    SYS_LOG("ERROR! The options file cannot be read; keeping the settings");
    return 0;
  }
  if (!decode(bytes)) SYS_LOG("ERROR! The options file is short; the missing settings keep their defaults");
  return 0;
}

int Options::write(bool quiet) {
  const std::string path = getPath();
  if (!quiet) SYS_LOG("Writing options to: " << path);
  if (AtomicFile::write(path, encode()) != 0) {
    if (!quiet) SYS_LOG("Failed to write options to " << path);
    return -1;
  }
  return 0;
}
