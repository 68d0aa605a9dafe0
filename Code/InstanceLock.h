#ifndef INSTANCE_LOCK_H
#define INSTANCE_LOCK_H

#include <string>

// One running game per per-user folder. Two copies at once would each
// rewrite the players and scores without the other's changes and empty the
// other's log, so the second one stops before it touches any file.
class InstanceLock {
 public:
  // The lock file inside the per-user folder.
  static const char* const FILE_NAME;

  // Takes the lock on the folder's lock file and holds it until release()
  // or the end of the process. False, with a line on standard error, when
  // another running game holds it. A folder where no lock file can be made
  // is let through (with a line on standard error): such a game cannot save
  // anything for a second copy to lose.
  static bool acquire(const std::string& folder);
  // Gives the lock back (the file stays, empty, for the next start).
  static void release();
  static bool isHeld() { return _fd >= 0; }

 private:
  static int _fd;
};

#endif
