/*
 * Checks a file before the mixer sees it, first by stat for its kind and size, then by its first
 * four bytes. Each refusal writes two log lines, the caller's message and a reason.
 */
#include "SndUtils.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "SysLog.h"

namespace {
// There is no terminating null, so it is compared by length with memcmp.
const char OGG_MAGIC[4] = {'O', 'g', 'g', 'S'};

void logFailure(const std::string& failure_message, const char* reason) {
  SYS_LOG(failure_message);
  SYS_LOG("       SDL returned error: " << reason);
}

// The first bytes of the file, without waiting on anything that is not a
// plain file; false when fewer than wanted could be read.
bool readStart(const std::string& path, char* start, size_t wanted) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  size_t got = 0;
  // read may return fewer bytes than asked, so the loop goes on until wanted is reached. A 3-byte
  // file gives 3, then 0 at its end, and the result is false.
  while (got < wanted) {
    const ssize_t n = ::read(fd, start + got, wanted - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  return got == wanted;
}
}  // namespace

bool SndUtils::isLoadableFile(const std::string& path, long max_size, const std::string& failure_message) {
  struct stat info;
  const char* reason = nullptr;
  if (stat(path.c_str(), &info) != 0) {
    reason = "no such file";
  } else if (!S_ISREG(info.st_mode)) {
    reason = "not a regular file";
  } else if (info.st_size > max_size) {
    reason = "file too large";
  }
  // reason stays null only when all three tests pass; a size equal to max_size is accepted.
  if (reason == nullptr) return true;
  logFailure(failure_message, reason);
  return false;
}

bool SndUtils::isLoadableOggFile(const std::string& path, long max_size, const std::string& failure_message) {
  if (!isLoadableFile(path, max_size, failure_message)) return false;
  char start[sizeof(OGG_MAGIC)];
  if (readStart(path, start, sizeof(start)) && std::memcmp(start, OGG_MAGIC, sizeof(OGG_MAGIC)) == 0)
    return true;
  logFailure(failure_message, "not an Ogg file");
  return false;
}
