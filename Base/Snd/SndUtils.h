#ifndef SND_UTILS_H
#define SND_UTILS_H

#include <string>

// Helpers shared by the sound classes.
class SndUtils {
 public:
  // True when path names a regular file of at most max_size bytes. Anything
  // else (missing, a folder, a pipe that would block the open, an absurd
  // size) is refused with the two failure lines of the loaders.
  static bool isLoadableFile(const std::string& path, long max_size, const std::string& failure_message);
  // isLoadableFile, and the file begins as an Ogg stream ("OggS"). All our
  // sounds are Ogg Vorbis; the mixer's other readers (WAV above all) trust
  // sizes in damaged headers, so nothing else ever reaches the mixer.
  static bool isLoadableOggFile(const std::string& path, long max_size, const std::string& failure_message);
};

#endif
