#ifndef ATOMIC_FILE_H
#define ATOMIC_FILE_H

#include <cstddef>
#include <fstream>
#include <functional>
#include <string>

// Replaces a file as a whole: the new contents go to a temporary file in the
// same folder, are checked and synced, and only then renamed over the old
// file (and the folder synced). A crash or a full disk therefore leaves
// either the old file or the new one, never a half-written mix. On failure
// the temporary file is removed and the old file stays as it was.
class AtomicFile {
 public:
  // 0, or -1 when the file could not be replaced.
  static int write(const std::string& path, const std::string& bytes);
  // The writer fills a binary stream; returning false (or leaving the stream
  // failed) abandons the replacement.
  static int write(const std::string& path, const std::function<bool(std::ofstream&)>& writer);

  // Reads a whole file of at most limit bytes without ever throwing or
  // waiting. 0; -1 when it cannot be opened; -2 when it is not a plain file,
  // cannot be read or is bigger.
  static int read(const std::string& path, std::string& bytes, std::size_t limit);

 private:
  // A fresh, empty temporary name beside path, or "" when none can be made.
  static std::string createTemporary(const std::string& path);
  static int commit(const std::string& temporary, const std::string& path);
};

#endif
