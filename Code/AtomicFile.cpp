#include "AtomicFile.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

#include "SysLog.h"

namespace {

std::string folderOf(const std::string& path) {
  const std::string::size_type slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// fsync of a file or folder by name; false when it cannot be opened or synced.
bool syncPath(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), flags);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

}  // namespace

const char* const AtomicFile::TEMPORARY_MARK = ".tmp-";

std::string AtomicFile::createTemporary(const std::string& path) {
  std::string pattern = path + TEMPORARY_MARK + std::string(TEMPORARY_RANDOM_LENGTH, 'X');
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return std::string();
  // mkstemp makes the file private; give it the mode a plain create would.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  ::close(fd);
  return std::string(name.data());
}

int AtomicFile::commit(const std::string& temporary, const std::string& path) {
  if (!syncPath(temporary, O_RDONLY) || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return -1;
  }
  // The rename itself must reach the disk; a folder that cannot be synced
  // (some file systems refuse) still holds the complete new file.
  syncPath(folderOf(path), O_RDONLY | O_DIRECTORY);
  return 0;
}

int AtomicFile::write(const std::string& path, const std::string& bytes) {
  return write(path, [&bytes](std::ofstream& out) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return true;
  });
}

int AtomicFile::write(const std::string& path, const std::function<bool(std::ofstream&)>& writer) {
  const std::string temporary = createTemporary(path);
  if (temporary.empty()) return -1;
  bool written = false;
  {
    std::ofstream out(temporary.c_str(), std::ios::out | std::ios::binary | std::ios::trunc);
    if (out.is_open()) {
      written = writer(out);
      out.flush();
      written = written && out.good();
      out.close();
      written = written && !out.fail();
    }
  }
  if (!written) {
    std::remove(temporary.c_str());
    return -1;
  }
  return commit(temporary, path);
}

int AtomicFile::read(const std::string& path, std::string& bytes, std::size_t limit) {
  bytes.clear();
  // Without blocking, so a pipe put in the file's place cannot stall the game.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // Only a file that is not there (a link that leads nowhere included) is
  // missing; one we may not read is not.
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR || errno == ELOOP ? READ_MISSING : READ_FAILED;
  struct stat info;
  if (::fstat(fd, &info) != 0) {
    ::close(fd);
    return READ_FAILED;
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return READ_REFUSED;
  }
  char block[4096];
  for (;;) {
    const ssize_t got = ::read(fd, block, sizeof(block));
    if (got == 0) break;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 || bytes.size() + static_cast<std::size_t>(got) > limit) {
      ::close(fd);
      bytes.clear();
      return got < 0 ? READ_FAILED : READ_REFUSED;
    }
    bytes.append(block, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return 0;
}

bool AtomicFile::isTemporaryOf(const std::string& name, const std::string& target) {
  const std::string prefix = target + TEMPORARY_MARK;
  if (target.empty() || name.size() != prefix.size() + TEMPORARY_RANDOM_LENGTH ||
      name.compare(0, prefix.size(), prefix) != 0)
    return false;
  // mkstemp fills in letters and digits only.
  for (std::size_t i = prefix.size(); i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

int AtomicFile::removeStaleTemporaries(const std::string& folder,
                                       const std::function<bool(const std::string& target)>& ours) {
  DIR* directory = ::opendir(folder.c_str());
  if (directory == nullptr) return 0;
  const std::size_t suffix = std::strlen(TEMPORARY_MARK) + TEMPORARY_RANDOM_LENGTH;
  int removed = 0;
  while (const struct dirent* entry = ::readdir(directory)) {
    const std::string name = entry->d_name;
    if (name.size() <= suffix) continue;
    const std::string target = name.substr(0, name.size() - suffix);
    if (!isTemporaryOf(name, target) || !ours(target)) continue;
    const std::string path = folder + "/" + name;
    struct stat info;
    // Never follow a link or remove anything but a file we would have made.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (::unlink(path.c_str()) == 0) {
      SYS_LOG("Removed a temporary file left by an interrupted save: " << path);
      ++removed;
    }
  }
  ::closedir(directory);
  return removed;
}
