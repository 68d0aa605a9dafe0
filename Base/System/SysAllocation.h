#ifndef SYS_ALLOCATION_H
#define SYS_ALLOCATION_H

#include <new>
#include <utility>

// The game's one answer to memory running out: log "New failed" and end the
// program with status 0. Every allocation of the engine goes through here.
class SysAllocation {
 public:
  [[noreturn]] static void exitOnFailedAllocation();

  // The allocation itself, or the program's end when it is null.
  template <typename T>
  static T* checked(T* allocated) {
    if (allocated == nullptr) exitOnFailedAllocation();
    return allocated;
  }

  // new T(args...) that never hands back null.
  template <typename T, typename... Args>
  static T* create(Args&&... args) {
    return checked(new (std::nothrow) T(std::forward<Args>(args)...));
  }
};

#endif
