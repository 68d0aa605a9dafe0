/*
 * Works out where the game's resources and per-user files live, and does the small file operations
 * around them. The path from getExecutablePath() can go through findResourceDirectory() into
 * setResourcePath(), and doesResourceFileExist() then puts that prefix before a name. The per-user
 * folder is derived afresh from the environment on each call and created on the way. Both stored
 * strings sit in one instance, built on first use, so the application name must be set before the
 * per-user folder is asked for.
 */
#include "SysSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "SysAllocation.h"

#ifndef TRENDORA_RELATIVE_DATA_DIR
#define TRENDORA_RELATIVE_DATA_DIR "../share/trendora"
#endif

SysSystem* SysSystem::_instance = nullptr;

namespace {

// A variable that may serve as the base of a per-user path: set, non-empty and
// absolute (a relative one would move with the working directory).
bool usableBase(const char* value) { return value != nullptr && value[0] == '/'; }

// Stops at one character so that the root "/" survives, while "/data//" becomes "/data".
std::string withoutTrailingDelimiters(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Creates every missing folder along an absolute path. Parents that did not
// exist get 0700, as per-user data folders should.
void createDirectories(const std::string& path) {
  // The search starts at index 1 to skip the root slash: for "/a/b/c" the loop handles "/a" and
  // "/a/b", and the last folder is left to createDirectory() below.
  for (std::string::size_type slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    const std::string parent = path.substr(0, slash);
    if (!SysSystem::doesDirectoryExist(parent)) mkdir(parent.c_str(), 0700);
  }
  SysSystem::createDirectory(path);
}

}  // namespace

SysSystem* SysSystem::instance() {
  if (_instance == nullptr) _instance = SysAllocation::checked(new (std::nothrow) SysSystem());
  return _instance;
}

void SysSystem::release() {
  delete _instance;
  _instance = nullptr;
}

void SysSystem::setResourcePath(const std::string& path) { _resource_path = path; }

const std::string& SysSystem::getResourcePath() const { return _resource_path; }

void SysSystem::setApplicationDirectoryName(const std::string& name) { _application_directory_name = name; }

std::string SysSystem::getApplicationDirectory() const {
  std::string base;
  if (usableBase(std::getenv("XDG_DATA_HOME"))) {
    base = withoutTrailingDelimiters(std::getenv("XDG_DATA_HOME"));
  } else if (usableBase(std::getenv("HOME"))) {
    base = withoutTrailingDelimiters(std::getenv("HOME")) + "/.local/share";
  } else {
    return ".";
  }
  // With a base of "/" the join below would otherwise give "//name" instead of "/name".
  if (base == "/") base.clear();
  const std::string directory = base + "/" + _application_directory_name;
  createDirectories(directory);
  // An empty application name leaves the joined path ending in "/", which is cut here.
  return withoutTrailingDelimiters(directory);
}

std::string SysSystem::getDirectoryDelimiter() const { return "/"; }

bool SysSystem::doesFileExist(const std::string& path) {
  // Opened without blocking: a pipe in the way must not wait for a writer.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return false;
  ::close(descriptor);
  return true;
}

bool SysSystem::doesResourceFileExist(const std::string& name) {
  // No delimiter is added between the two, so the resource path must already end with "/".
  return doesFileExist(instance()->getResourcePath() + name);
}

bool SysSystem::doesDirectoryExist(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

int SysSystem::deleteFile(const std::string& path) {
  if (doesFileExist(path)) std::remove(path.c_str());
  return 0;
}

int SysSystem::createDirectory(const std::string& path) {
  mkdir(path.c_str(), 0777);
  return 0;
}

void SysSystem::getDesktopResolution(int& width, int& height) {
  width = 0;
  height = 0;
}

bool SysSystem::isBigEndian() { return false; }

std::string SysSystem::getExecutablePath() {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return "";
    // readlink() neither terminates the text nor reports that it was cut. A result that fills the
    // buffer may be incomplete, so only a shorter one is accepted.
    if (static_cast<size_t>(length) < buffer.size()) return std::string(buffer.data(), length);
    // The buffer doubles from 256 up to 65536 bytes; a path that fills even that yields "".
    if (buffer.size() >= 65536) return "";
    buffer.resize(buffer.size() * 2);
  }
}

std::string SysSystem::findResourceDirectory(const std::string& executablePath) {
  return findResourceDirectory(executablePath, TRENDORA_RELATIVE_DATA_DIR);
}

std::string SysSystem::findResourceDirectory(const std::string& executablePath,
                                             const std::string& relativeDataDirectory) {
  if (executablePath.empty()) return "";
  const std::string::size_type slash = executablePath.rfind('/');
  // A bare program name means the current folder. "/opt/bin/game" gives "/opt/bin", and without a
  // Resources folder there the default result is "/opt/bin/../share/trendora/".
  const std::string folder = slash == std::string::npos ? "." : executablePath.substr(0, slash);
  const std::string build_tree = folder + "/Resources";
  if (doesDirectoryExist(build_tree)) return build_tree + "/";
  return folder + "/" + relativeDataDirectory + "/";
}
