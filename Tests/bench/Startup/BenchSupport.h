#ifndef BENCH_SUPPORT_H
#define BENCH_SUPPORT_H

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// Helpers of the start-up and memory benchmarks: every figure is a ratio of
// two programs measured in turn in one run, so a busy machine slows both.
namespace bench {

using Clock = std::chrono::steady_clock;

// A program started with its own HOME (and per-user folder) below dir.
struct Process {
  pid_t pid = -1;
  Clock::time_point started;
};

// Starts the built game, or this bench program running one child case.
Process startGame(const std::string& dir);
Process startChild(const std::string& dir, const std::string& child_case);
// Asks it to end (as closing the window does), then makes sure it has.
void stop(Process& process);

// Milliseconds from the start until the file holds the text; -1 after the
// time limit or when the program ended first.
double waitForText(const Process& process, const std::string& file, const std::string& text,
                   double limit_ms = 20000.0);
// Milliseconds from the start until check() holds, polled every millisecond.
double waitFor(const Process& process, const std::function<bool()>& check, double limit_ms = 20000.0);

// Resident memory of a process in bytes (0 when it cannot be read).
long residentBytes(pid_t pid);

// The per-user folder the game uses below a bench HOME.
std::string gameFolder(const std::string& dir);
// A fresh empty folder for one run.
std::string runFolder(const std::string& hint);

double median(std::vector<double> values);

// One row of the benchmark table: what is measured, the two figures it is a
// ratio of, the ratio, the figure the issue found before the work, and the goal.
void printRow(const std::string& what, const std::string& figures, double ratio, const std::string& before,
              double goal);

}  // namespace bench

#endif
