/*
 * Tests a path with stat before it is opened, in the order existence, type, size; the first test
 * that fails supplies the reason logged after the caller's message.
 */
#include "SndUtils.h"

#include <sys/stat.h>

#include "SysLog.h"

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
  if (reason == nullptr) return true;
  SYS_LOG(failure_message);
  SYS_LOG("       SDL returned error: " << reason);
  return false;
}
