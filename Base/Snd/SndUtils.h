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
};

#endif
