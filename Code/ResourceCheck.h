#ifndef RESOURCE_CHECK_H
#define RESOURCE_CHECK_H

#include <optional>
#include <string>

// Whether a resource folder holds, readable, the pictures the game cannot
// start without: its letters and its first two screens. Anything less would
// show a blank window.
class ResourceCheck {
 public:
  struct Problem {
    std::string file;    // below the resource folder, "Textures/text.pcx"
    bool found = false;  // present but not readable as its picture
  };

  // The first picture that is missing or damaged; empty when all are fine.
  static std::optional<Problem> findProblem(const std::string& resource_path);

  // The line for standard error, and the same told on screen.
  static std::string errorLine(const std::string& resource_path, const Problem& problem);
  static std::string noticeText(const std::string& resource_path, const Problem& problem);
};

#endif
