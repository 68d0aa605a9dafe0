#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "E2eSession.h"

// What the game costs while nobody touches it: the processor share of every
// screen left alone, and how often a hidden window wakes up. The same built
// game runs twice in one go, once drawing every pass as it used to
// (TRENDORA_REDRAW_EVERY_FRAME=1) and once as it ships, so that both columns
// come from the same machine at the same time.

namespace {

using e2e::GameSession;
using e2e::Shot;

const int MEASURE_MS = 3000;
const double CPU_GOAL = 0.05;
const double WAKE_GOAL = 10.0;

struct Usage {
  long cpu_ticks = 0;  // user and system time of every thread
  long switches = 0;   // context switches of the main thread
};

Usage readUsage(pid_t pid) {
  Usage usage;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The command name may hold spaces: the fields start after its ')'.
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return usage;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  for (int number = 3; fields >> field; ++number) {
    if (number == 14 || number == 15) usage.cpu_ticks += std::atol(field.c_str());
    if (number == 15) break;
  }
  std::ifstream status("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
      usage.switches += std::atol(line.substr(line.find(':') + 1).c_str());
  }
  return usage;
}

struct Figure {
  double cpu = -1.0;    // share of one core
  double wakes = -1.0;  // main thread wake-ups per second
};

Figure measure(const GameSession& game) {
  const Usage before = readUsage(game.pid());
  GameSession::pause(MEASURE_MS);
  const Usage after = readUsage(game.pid());
  Figure figure;
  const double seconds = MEASURE_MS / 1000.0;
  figure.cpu = (after.cpu_ticks - before.cpu_ticks) / static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
  figure.wakes = (after.switches - before.switches) / seconds;
  return figure;
}

// One screen: how to get there from the one before, and how to leave it.
struct Step {
  const char* row;
  std::function<void(GameSession&)> enter;
  std::function<void(GameSession&)> leave;
};

void park(GameSession& game) { game.moveTo(796, 596); }

void clickAndPark(GameSession& game, int x, int y) {
  game.click(x, y);
  park(game);
  // The screen change and the pointer's highlights settle.
  GameSession::pause(700);
}

void escape(GameSession& game) {
  game.key("Escape");
  GameSession::pause(500);
}

const std::vector<Step>& steps() {
  static const std::vector<Step> all = {
      {"title", [](GameSession& g) { park(g); }, [](GameSession& g) { clickAndPark(g, 400, 410); }},
      {"main menu", [](GameSession&) {}, [](GameSession&) {}},
      {"options dialog", [](GameSession& g) { clickAndPark(g, 255, 328); }, escape},
      {"player dialog", [](GameSession& g) { clickAndPark(g, 682, 81); },
       [](GameSession& g) { clickAndPark(g, 400, 491); }},
      {"high scores", [](GameSession& g) { clickAndPark(g, 690, 364); }, escape},
      {"instructions", [](GameSession& g) { clickAndPark(g, 110, 364); }, escape},
      {"skill dialog", [](GameSession& g) { clickAndPark(g, 400, 311); },
       // Easy; a new player reads the instructions first, then plays.
       [](GameSession& g) {
         clickAndPark(g, 317, 366);
         clickAndPark(g, 470, 564);
       }},
      {"play screen", [](GameSession&) { GameSession::pause(1500); }, [](GameSession&) {}},
  };
  return all;
}

struct GameRun {
  bool ok = false;
  std::string why;
  std::vector<Figure> screens;
  Figure hidden;
};

GameRun runGame(bool every_frame) {
  GameRun result;
  if (every_frame) {
    setenv("TRENDORA_REDRAW_EVERY_FRAME", "1", 1);
  } else {
    unsetenv("TRENDORA_REDRAW_EVERY_FRAME");
  }
  GameSession game;
  const bool opened = game.openDisplay(result.why);
  const bool launched = opened && game.launch(result.why);
  unsetenv("TRENDORA_REDRAW_EVERY_FRAME");
  if (!launched) return result;
  game.waitForShot([](const Shot& s) { return s.detail({272, 346, 256, 128}) > 8.0; });
  for (const Step& step : steps()) {
    step.enter(game);
    result.screens.push_back(measure(game));
    step.leave(game);
  }
  // Hidden on the play screen: the window is unmapped as a minimised one is.
  e2e::run({"xdotool", "windowunmap", game.windowId()}, game.displayName());
  GameSession::pause(500);
  result.hidden = measure(game);
  e2e::run({"xdotool", "windowmap", game.windowId()}, game.displayName());
  result.ok = true;
  return result;
}

std::string verdict(double value, double goal) { return value <= goal ? "met" : "NOT MET"; }

TEST(IdleBench, IdleScreensAndAHiddenWindowAgainstDrawingEveryPass) {
  const GameRun today = runGame(true);
  if (!today.ok) GTEST_SKIP() << today.why;
  const GameRun now = runGame(false);
  ASSERT_TRUE(now.ok) << now.why;

  std::printf("\nIdle cost, %d ms per figure (today: every pass drawn; now: only changes)\n", MEASURE_MS);
  std::printf("%-44s %8s %8s %10s\n", "what", "today", "now", "goal");
  for (size_t i = 0; i < steps().size(); ++i) {
    const std::string row = std::string("CPU of the idle ") + steps()[i].row + " (of a core)";
    std::printf("%-44s %8.3f %8.3f   <= %.2f  %s\n", row.c_str(), today.screens[i].cpu, now.screens[i].cpu,
                CPU_GOAL, verdict(now.screens[i].cpu, CPU_GOAL).c_str());
  }
  std::printf("%-44s %8.3f %8.3f   <= %.2f  %s\n", "CPU of the hidden window (of a core)", today.hidden.cpu,
              now.hidden.cpu, CPU_GOAL, verdict(now.hidden.cpu, CPU_GOAL).c_str());
  std::printf("%-44s %8.1f %8.1f   <= %.0f    %s\n", "hidden window wake-ups per second", today.hidden.wakes,
              now.hidden.wakes, WAKE_GOAL, verdict(now.hidden.wakes, WAKE_GOAL).c_str());
  std::printf("(wake-ups: context switches of the main thread, an upper bound)\n");
}

}  // namespace
