#ifndef GPH_PRELOADER_H
#define GPH_PRELOADER_H

#include <string>
#include <vector>

struct FIBITMAP;

// Decodes picture files on worker threads while the main thread goes on
// building screens; the main thread converts and uploads each one when it
// asks for it. A file nobody has started on yet is left to the main thread,
// which then decodes it itself instead of waiting behind the queue. Workers
// never log: a file they cannot decode goes the normal way, which reports it.
class GphPreloader {
 public:
  // Starts decoding the files (full paths) in the order given. The picture
  // library must be initialised (the window is open). Files already queued
  // are skipped.
  static void start(const std::vector<std::string>& paths);
  // The decoded bitmap of a queued file, waiting for its worker if one is on
  // it; false when the file was not queued or no worker had started on it
  // (the caller decodes it then). The bitmap may be null (the worker could
  // not decode it); the caller owns it.
  static bool take(const std::string& path, FIBITMAP*& bitmap);
  // Waits for every worker and frees every bitmap nobody took.
  static void finish();
};

#endif
