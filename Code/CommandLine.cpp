/*
 * Turns the program's arguments into one choice and acts on it. parse() only fills in a Choice,
 * without printing or changing settings; handle() then prints help, the version or an error and
 * returns an exit status, or stores the screen mode and returns -1 so that the game starts.
 */
#include "CommandLine.h"

#include <ostream>

#include "Options.h"

#ifndef TRENDORA_VERSION
#define TRENDORA_VERSION "unknown"
#endif

CommandLine::Choice CommandLine::parse(const std::vector<std::string>& arguments) {
  Choice choice;
  // Returning at the first problem means a bad argument wins even over an earlier --help.
  auto reject = [&choice](const std::string& problem) {
    choice.action = Action::REJECT;
    choice.problem = problem;
    return choice;
  };
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      choice.action = Action::HELP;
    } else if (argument == "--version") {
      // Help wins over the version in either order.
      if (choice.action != Action::HELP) choice.action = Action::VERSION;
    } else if (argument == "--windowed" || argument == "--fullscreen") {
      const bool fullscreen = argument == "--fullscreen";
      // Repeating the same switch is accepted; only a differing second one is refused.
      if (choice.fullscreen && *choice.fullscreen != fullscreen)
        return reject("--windowed and --fullscreen exclude each other");
      choice.fullscreen = fullscreen;
    } else if (!argument.empty() && argument[0] == '-') {
      return reject("unknown option '" + argument + "'");
    } else {
      return reject("unexpected argument '" + argument + "'");
    }
  }
  return choice;
}

std::string CommandLine::usageLine(const std::string& program) {
  return "usage: " + program + " [--windowed | --fullscreen] [--help] [--version]";
}

int CommandLine::handle(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  std::string program = argc > 0 && argv[0] != nullptr ? argv[0] : "trendora";
  // Without a slash, npos + 1 wraps to 0 and the whole name is kept; "/usr/bin/trendora" becomes
  // "trendora".
  program = program.substr(program.find_last_of('/') + 1);
  // With argc at 0 there is no program name to skip, so the range stays empty.
  const Choice choice = parse(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  switch (choice.action) {
    case Action::HELP:
      out << usageLine(program) << "\n"
          << "Trendora Boutique, a casual puzzle game: dress paper dolls in colour-matched outfits.\n\n"
          << "  --windowed     start in a window this time (the saved setting stays)\n"
          << "  --fullscreen   start in full screen this time (the saved setting stays)\n"
          << "  -h, --help     show this help and exit\n"
          << "  --version      show the version and exit\n";
      return 0;
    case Action::VERSION:
      out << "Trendora Boutique " << TRENDORA_VERSION << "\n";
      return 0;
    case Action::REJECT:
      err << program << ": " << choice.problem << "\n" << usageLine(program) << "\n";
      return USAGE_STATUS;
    case Action::START:
      break;
  }
  // Reached only for a real start. With neither switch given, the value passed on is empty rather
  // than false.
  Options::setStartFullscreen(choice.fullscreen);
  return -1;
}
