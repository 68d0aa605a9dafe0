#ifndef GAME_PROCESS_H
#define GAME_PROCESS_H

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "TestEnv.h"

// Runs the game as a player would: its own working directory and per-user
// folders, ended by a signal once its log shows that the window is up.
struct GameRun {
  bool started = false;  // the log reached the ready line in time
  bool exited = false;   // ended by itself (not killed after the grace time)
  int status = -1;       // exit status when it exited
  std::string log;
};

struct GameLaunch {
  std::string program;
  std::string working_directory;
  std::string home;
  std::string xdg_data_home;  // empty: unset
  std::string log_path;
  int stop_signal = SIGTERM;
  std::string ready_line = "Initializing base viewport";
  std::vector<std::string> arguments;  // after the program's name
  // Called with the game's process id once it is ready, before it is stopped.
  std::function<void(pid_t)> while_running;
};

inline GameRun runGame(const GameLaunch& launch) {
  GameRun run;
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(launch.working_directory.c_str()) != 0) _exit(120);
    setenv("HOME", launch.home.c_str(), 1);
    if (launch.xdg_data_home.empty()) {
      unsetenv("XDG_DATA_HOME");
    } else {
      setenv("XDG_DATA_HOME", launch.xdg_data_home.c_str(), 1);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<char*> argv{const_cast<char*>(launch.program.c_str())};
    for (const std::string& argument : launch.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(launch.program.c_str(), argv.data());
    _exit(121);
  }
  if (child < 0) return run;

  using clock = std::chrono::steady_clock;
  const auto give_up = clock::now() + std::chrono::seconds(60);
  int status = 0;
  bool reaped = false;
  while (clock::now() < give_up) {
    if (waitpid(child, &status, WNOHANG) == child) {
      reaped = true;
      break;
    }
    if (test_env::readFile(launch.log_path).find(launch.ready_line) != std::string::npos) {
      run.started = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (!reaped) {
    // Let the first frames run before asking it to stop.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    if (run.started && launch.while_running) launch.while_running(child);
    kill(child, launch.stop_signal);
    const auto deadline = clock::now() + std::chrono::seconds(30);
    while (clock::now() < deadline && !(reaped = waitpid(child, &status, WNOHANG) == child)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!reaped) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
    }
  }
  run.exited = reaped && WIFEXITED(status);
  run.status = run.exited ? WEXITSTATUS(status) : -1;
  run.log = test_env::readFile(launch.log_path);
  return run;
}

inline bool haveDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display != nullptr && display[0] != '\0';
}

#endif
