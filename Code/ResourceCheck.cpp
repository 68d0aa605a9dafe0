/*
 * Walks a fixed list of pictures below the resource folder and stops at the first one that is
 * absent or fails its header check. The Problem returned for it is what both message builders
 * take, and they share one helper, so the terminal line and the on-screen notice name the same
 * cause. Paths are joined by plain concatenation, so the resource path must already end in its
 * separator.
 */
#include "ResourceCheck.h"

#include <sys/stat.h>

#include "GphUtils.h"

namespace {

const char* const KEY_PICTURES[] = {"Textures/text.pcx", "Textures/title.pcx", "Textures/mainmenu.pcx"};

std::string whatIsWrong(const ResourceCheck::Problem& problem) {
  return problem.file + (problem.found ? " is damaged" : " not found");
}

}  // namespace

std::optional<ResourceCheck::Problem> ResourceCheck::findProblem(const std::string& resource_path) {
  for (const char* picture : KEY_PICTURES) {
    const std::string path = resource_path + picture;
    struct stat info;
    // A folder or other non-file under the picture's name counts as not found, just like a missing
    // one.
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return Problem{picture, false};
    // The same header and completeness check the picture readers make: a
    // cut-off file would otherwise be drawn from whatever memory held.
    unsigned int length = 0, width = 0;
    if (!GphUtils::readPictureHeader(path, GphUtils::HEADER_PCX, length, width))
      return Problem{picture, true};
  }
  return std::nullopt;
}

std::string ResourceCheck::errorLine(const std::string& resource_path, const Problem& problem) {
  return "trendora: the game's pictures and sounds are missing or damaged in " + resource_path + " (" +
         whatIsWrong(problem) + "); reinstall the game";
}

std::string ResourceCheck::noticeText(const std::string& resource_path, const Problem& problem) {
  return "Trendora Boutique cannot start.\n\nIts pictures and sounds are missing or damaged in\n" +
         resource_path + "\n(" + whatIsWrong(problem) +
         ").\n\nPlease reinstall the game.\n\nPress a key or click to close.";
}
