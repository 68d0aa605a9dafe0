/*
 * Checks the command line in two layers. The table test feeds argument lists without a program
 * name to parse and compares the action, the screen mode and part of the problem text. The fixture
 * then runs handle with a full argv and two string streams, where 2 means rejected, 0 means help
 * or version was printed, and -1 means the game goes on to start. A screen mode given on the
 * command line reaches the settings through static state in Options, so the last test clears that
 * state between its steps to tell this start's mode from the saved one.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Options.h"

namespace {

using Action = CommandLine::Action;

struct ParseCase {
  std::vector<std::string> arguments;
  Action action;
  int fullscreen;  // -1: the saved setting, 0: window, 1: full screen
  // A part of the expected message, so the rest of the wording can change without touching the
  // table.
  const char* problem_part;
};

TEST(CommandLineParse, EachArgumentListGivesItsActionAndScreenMode) {
  // Help wins over version in either order, but an unknown option rejects the whole list even
  // after --help. Repeating the same screen option is accepted; only two different ones clash.
  const ParseCase cases[] = {
      {{}, Action::START, -1, ""},
      {{"--windowed"}, Action::START, 0, ""},
      {{"--fullscreen"}, Action::START, 1, ""},
      {{"--fullscreen", "--fullscreen"}, Action::START, 1, ""},
      {{"--help"}, Action::HELP, -1, ""},
      {{"-h"}, Action::HELP, -1, ""},
      {{"--version"}, Action::VERSION, -1, ""},
      {{"--version", "--help"}, Action::HELP, -1, ""},
      {{"--help", "--version"}, Action::HELP, -1, ""},
      {{"--windowed", "--fullscreen"}, Action::REJECT, 0, "exclude each other"},
      {{"--fullscreen", "--windowed"}, Action::REJECT, 1, "exclude each other"},
      {{"--window"}, Action::REJECT, -1, "unknown option '--window'"},
      {{"--help=1"}, Action::REJECT, -1, "unknown option '--help=1'"},
      {{"-"}, Action::REJECT, -1, "unknown option '-'"},
      {{"--help", "--bogus"}, Action::REJECT, -1, "'--bogus'"},
      {{"save1.dat"}, Action::REJECT, -1, "unexpected argument 'save1.dat'"},
      {{""}, Action::REJECT, -1, "unexpected argument ''"},
  };
  for (const ParseCase& c : cases) {
    std::string shown;
    // The brackets keep an empty argument visible: a list holding one shows as [], an empty list
    // as nothing.
    for (const std::string& a : c.arguments) shown += "[" + a + "]";
    const CommandLine::Choice choice = CommandLine::parse(c.arguments);
    EXPECT_EQ(c.action, choice.action) << shown;
    // A rejected list starts no game, so its screen mode is not compared.
    if (c.action != Action::REJECT) {
      EXPECT_EQ(c.fullscreen >= 0, choice.fullscreen.has_value()) << shown;
      // EXPECT_EQ does not stop the test, so the optional is checked again before it is
      // dereferenced.
      if (c.fullscreen >= 0 && choice.fullscreen) {
        EXPECT_EQ(c.fullscreen == 1, *choice.fullscreen) << shown;
      }
    }
    EXPECT_NE(std::string::npos, choice.problem.find(c.problem_part)) << shown << ": " << choice.problem;
  }
}

// Resets the start mode that handle() records, so cases do not leak into each other.
class CommandLineHandle : public ::testing::Test {
 protected:
  void TearDown() override { Options::setStartFullscreen(std::nullopt); }

  // Puts a program path in front, as the system does for argv[0], and empties both streams so that
  // a second call in one test sees only its own output.
  int handle(const std::vector<const char*>& arguments) {
    std::vector<const char*> argv{"/usr/games/trendora"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    out.str("");
    err.str("");
    return CommandLine::handle(static_cast<int>(argv.size()), argv.data(), out, err);
  }

  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(CommandLineHandle, RejectsWithUsageOnStandardErrorAndStatusTwo) {
  EXPECT_EQ(2, handle({"--bogus"}));
  EXPECT_EQ("", out.str());
  // The message names the program without its folder: /usr/games/trendora becomes trendora.
  EXPECT_EQ("trendora: unknown option '--bogus'\n" + CommandLine::usageLine("trendora") + "\n", err.str());
}

TEST_F(CommandLineHandle, HelpAndVersionPrintOnStandardOutputAndEnd) {
  EXPECT_EQ(0, handle({"--help"}));
  EXPECT_EQ(0u, out.str().find(CommandLine::usageLine("trendora") + "\n"));
  for (const char* option : {"--windowed", "--fullscreen", "--help", "--version"})
    EXPECT_NE(std::string::npos, out.str().find(option)) << option;
  EXPECT_EQ("", err.str());
  EXPECT_EQ(0, handle({"--version"}));
  EXPECT_EQ("Trendora Boutique 1.0.0\n", out.str());
}

TEST_F(CommandLineHandle, ScreenModeHoldsForThisStartButTheFileKeepsTheSetting) {
  Options saved;
  saved.setFullscreen(true);
  // Encoded before a start mode is recorded, so these bytes hold the player's own setting, full
  // screen.
  const std::string saved_bytes = saved.encode();

  ASSERT_EQ(-1, handle({"--windowed"}));
  Options options;
  ASSERT_TRUE(options.decode(saved_bytes));
  EXPECT_FALSE(options.isFullscreen()) << "this start is in a window";
  // Without this reset the start mode would also apply to the next decode and hide what the
  // encoded text really holds.
  Options::setStartFullscreen(std::nullopt);
  Options plain;
  ASSERT_TRUE(plain.decode(options.encode()));
  EXPECT_TRUE(plain.isFullscreen()) << "the file still says full screen";

  // Once the player switches, the choice is theirs and is saved.
  ASSERT_EQ(-1, handle({"--fullscreen"}));
  Options switched;
  ASSERT_TRUE(switched.decode(saved.encode()));
  // Changing the mode after decode counts as a choice, so encode now writes window although both
  // the file and the start option said full screen.
  switched.setFullscreen(false);
  Options::setStartFullscreen(std::nullopt);
  Options after;
  ASSERT_TRUE(after.decode(switched.encode()));
  EXPECT_FALSE(after.isFullscreen());

  // No option: the saved setting, both ways.
  ASSERT_EQ(-1, handle({}));
  for (const bool on : {false, true}) {
    Options file;
    file.setFullscreen(on);
    Options loaded;
    ASSERT_TRUE(loaded.decode(file.encode()));
    EXPECT_EQ(on, loaded.isFullscreen());
  }
}

}  // namespace
