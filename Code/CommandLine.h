#ifndef COMMAND_LINE_H
#define COMMAND_LINE_H

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The game's few options: --help, --version, and --windowed or --fullscreen
// for this start only.
class CommandLine {
 public:
  enum class Action { START, HELP, VERSION, REJECT };

  struct Choice {
    Action action = Action::START;
    std::optional<bool> fullscreen;  // empty: the saved setting
    std::string problem;             // why the arguments were rejected
  };

  // Status of a run refused for its arguments.
  static const int USAGE_STATUS = 2;

  static Choice parse(const std::vector<std::string>& arguments);

  // Prints help, the version or the complaint and returns the exit status, or
  // returns -1 after passing the screen mode on, when the game is to start.
  static int handle(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

  static std::string usageLine(const std::string& program);
};

#endif
