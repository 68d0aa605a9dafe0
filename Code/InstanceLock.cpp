/*
 * Keeps a second copy of the game out with an exclusive flock() on a file in the per-user folder.
 */
#include "InstanceLock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <iostream>

const char* const InstanceLock::FILE_NAME = "trendora.lock";
int InstanceLock::_fd = -1;

bool InstanceLock::acquire(const std::string& folder) {
  if (_fd >= 0) return true;
  const std::string path = folder + "/" + FILE_NAME;
  // No O_TRUNC: opening must not change a file that another copy holds.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    std::cerr << "Trendora Boutique: cannot create the lock file " << path << ": " << std::strerror(errno)
              << "\n";
    return true;
  }
  int locked = 0;
  do {
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting; a call
    // interrupted by a signal is repeated.
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    // Saved first, because close() may change errno.
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
      std::cerr << "Trendora Boutique is already running for this user (" << folder
                << "); only one copy can run at a time.\n";
      return false;
    }
    std::cerr << "Trendora Boutique: cannot lock " << path << ": " << std::strerror(error) << "\n";
    return true;
  }
  // The descriptor stays open on purpose, since closing it would drop the lock.
  _fd = fd;
  return true;
}

void InstanceLock::release() {
  if (_fd < 0) return;
  ::flock(_fd, LOCK_UN);
  ::close(_fd);
  _fd = -1;
}
