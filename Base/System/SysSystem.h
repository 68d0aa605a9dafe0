#ifndef SYS_SYSTEM_H
#define SYS_SYSTEM_H

#include <string>

// Paths and files: where resources are read from, where per-user files go.
class SysSystem {
 public:
  // The single instance, created with empty paths on first use.
  static SysSystem* instance();
  // Destroys the instance; the next instance() starts afresh.
  static void release();

  // Prefix of every resource file name, with a trailing "/".
  void setResourcePath(const std::string& path);
  const std::string& getResourcePath() const;

  // Bare name of the per-user folder ("Trendora").
  void setApplicationDirectoryName(const std::string& name);

  // Full path of the per-user folder, created (with missing parents) on every
  // call: $XDG_DATA_HOME/<name> when that is absolute, else
  // $HOME/.local/share/<name>, else ".". Never ends with "/".
  std::string getApplicationDirectory() const;

  std::string getDirectoryDelimiter() const;

  // True when the file, taken literally, can be opened for reading.
  static bool doesFileExist(const std::string& path);
  // True when resource path + name can be opened for reading.
  static bool doesResourceFileExist(const std::string& name);
  static bool doesDirectoryExist(const std::string& path);
  // Removes the file if it exists. Always 0.
  static int deleteFile(const std::string& path);
  // mkdir with 0777 (less the umask); the outcome is ignored. Always 0.
  static int createDirectory(const std::string& path);
  static void getDesktopResolution(int& width, int& height);
  static bool isBigEndian();

  // Absolute path of the running program (from /proc/self/exe), or "" when
  // it cannot be read.
  static std::string getExecutablePath();
  // Resource folder for a program at executablePath: "<dir>/Resources/" when
  // that folder exists (build tree), else the installed data folder relative
  // to the program's folder. Always ends with "/"; "" for an empty path.
  static std::string findResourceDirectory(const std::string& executablePath);
  // The same with the installed data folder given relative to the program's.
  static std::string findResourceDirectory(const std::string& executablePath,
                                           const std::string& relativeDataDirectory);

 private:
  SysSystem() = default;
  SysSystem(const SysSystem&) = delete;
  SysSystem& operator=(const SysSystem&) = delete;

  std::string _resource_path;
  std::string _application_directory_name;

  static SysSystem* _instance;
};

#endif
