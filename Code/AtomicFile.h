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

  // What read() gives back besides 0.
  static const int READ_MISSING = -1;  // no such file (or a link to nowhere): a first start
  static const int READ_REFUSED = -2;  // not a plain file, or bigger than the limit
  static const int READ_FAILED = -3;   // there, but unreadable (permissions, I/O error)

  // Reads a whole file of at most limit bytes without ever throwing or
  // waiting. 0, or one of the READ_ values above.
  static int read(const std::string& path, std::string& bytes, std::size_t limit);

  // True for a name that write() gives its temporary files beside target.
  static bool isTemporaryOf(const std::string& name, const std::string& target);
  // Removes the temporaries that an interrupted write() left in folder for
  // every file name that ours accepts (plain files only); how many went.
  static int removeStaleTemporaries(const std::string& folder,
                                    const std::function<bool(const std::string& target)>& ours);

 private:
  // Appended to a file's name, with mkstemp's six random characters after it.
  static const char* const TEMPORARY_MARK;
  static const std::size_t TEMPORARY_RANDOM_LENGTH = 6;

  // A fresh, empty temporary name beside path, or "" when none can be made.
  static std::string createTemporary(const std::string& path);
  static int commit(const std::string& temporary, const std::string& path);
};

#endif
