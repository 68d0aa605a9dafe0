#ifndef SND_PRELOADER_H
#define SND_PRELOADER_H

#include <SDL_mixer.h>

#include <string>
#include <vector>

// Decodes sample files on worker threads while the main thread goes on, so
// that start-up does not wait for sounds that play later. A sample is handed
// over to the main thread when it is first needed, waiting only for that
// file if its worker is not done yet. Workers never log; a file they cannot
// decode is left to the normal load, which reports it.
class SndPreloader {
 public:
  // Starts decoding the files (full paths), in the order given. The audio
  // device must be open. Files already queued are skipped.
  static void start(const std::vector<std::string>& paths);
  // Whether the file was queued and has not been taken yet.
  static bool isQueued(const std::string& path);
  // Takes the decoded sample of a queued file, waiting for its worker when
  // needed; false when the file was not queued. The sample may be null (the
  // worker could not decode it); the caller owns it.
  static bool take(const std::string& path, Mix_Chunk*& chunk);
  // Waits for every worker and frees what nobody took; before the device closes.
  static void finish();
};

#endif
