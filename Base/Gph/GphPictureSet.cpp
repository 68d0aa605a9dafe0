/*
 * Picks the file a picture's pixels are read from, using a folder and a current set that are
 * static and so shared by the whole program; forScale only answers which set suits a scale, while
 * sourceOf goes by the set stored as current.
 */
#include "GphPictureSet.h"

#include <sys/stat.h>

#include "SysSystem.h"

std::string GphPictureSet::_double_set_folder;
GphPictureSet::picture_set_type GphPictureSet::_current = GphPictureSet::PICTURE_SET_SINGLE;

GphPictureSet::picture_set_type GphPictureSet::forScale(double scale) {
  if (_double_set_folder.empty()) return PICTURE_SET_SINGLE;
  return scale > DOUBLE_SET_ABOVE_SCALE ? PICTURE_SET_DOUBLE : PICTURE_SET_SINGLE;
}

void GphPictureSet::setDoubleSetFolder(const std::string& folder) {
  _double_set_folder = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  if (_double_set_folder.empty()) _current = PICTURE_SET_SINGLE;
}

std::string GphPictureSet::sourceOf(const std::string& path) {
  if (_current != PICTURE_SET_DOUBLE || _double_set_folder.empty()) return path;
  const std::string& resources = SysSystem::instance()->getResourcePath();
  if (resources.empty() || path.compare(0, resources.size(), resources) != 0) return path;
  // With resources "res/" and set folder "x2/", "res/a/b.png" becomes "res/x2/a/b.png".
  const std::string doubled = resources + _double_set_folder + path.substr(resources.size());
  // Only a plain file: whatever else stands there, the picture itself is read.
  struct stat info;
  if (stat(doubled.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return path;
  return doubled;
}
