/*
 * Starts a program in a folder of its own, times it by polling, reads its resident memory and ends
 * it. The clock is stamped just before the fork, and the waits count from that stamp, so a figure
 * includes process creation and exec. The caller keeps the Process between these steps and hands
 * it to stop, which waits until the child is gone.
 */
#include "BenchSupport.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "TestEnv.h"

namespace bench {

namespace {

Process launch(const std::string& dir, const std::vector<std::string>& arguments) {
  Process process;
  const std::string data = dir + "/data";
  process.started = Clock::now();
  process.pid = fork();
  if (process.pid == 0) {
    setenv("HOME", dir.c_str(), 1);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    setenv("BENCH_DIR", dir.c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // The pointers in argv lead into arguments, which stays alive here: a successful exec replaces
    // the whole process and never returns.
    execv(argv[0], argv.data());
    // _exit skips the atexit handlers and stdio buffers inherited from the parent, which exit
    // would run and flush a second time.
    _exit(127);
  }
  return process;
}

bool ended(const Process& process) {
  int status = 0;
  return waitpid(process.pid, &status, WNOHANG) == process.pid;
}

}  // namespace

Process startGame(const std::string& dir) {
  return launch(dir, {std::string(TRENDORA_TEST_BINARY_DIR) + "/trendora"});
}

Process startChild(const std::string& dir, const std::string& child_case) {
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  // readlink adds no terminator; a failed call leaves an empty path.
  self[length > 0 ? length : 0] = '\0';
  return launch(dir, {self, "--gtest_filter=" + child_case});
}

void stop(Process& process) {
  if (process.pid <= 0) return;
  kill(process.pid, SIGTERM);
  // Up to 300 waits of 10 ms, about three seconds, before SIGKILL.
  for (int i = 0; i < 300; ++i) {
    int status = 0;
    if (waitpid(process.pid, &status, WNOHANG) == process.pid) {
      process.pid = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(process.pid, SIGKILL);
  waitpid(process.pid, nullptr, 0);
  process.pid = -1;
}

double waitFor(const Process& process, const std::function<bool()>& check, double limit_ms) {
  for (;;) {
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - process.started).count();
    // The time is taken before the check, so a slow check does not lengthen its own result.
    if (check()) return ms;
    if (ms > limit_ms || ended(process)) return -1.0;
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
}

double waitForText(const Process& process, const std::string& file, const std::string& text,
                   double limit_ms) {
  return waitFor(
      process, [&] { return test_env::readFile(file).find(text) != std::string::npos; }, limit_ms);
}

long residentBytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    // The kernel gives this value in kB: "VmRSS: 2048 kB" becomes 2097152 bytes.
    if (line.compare(0, 6, "VmRSS:") == 0) return std::atol(line.c_str() + 6) * 1024L;
  }
  return 0;
}

std::string gameFolder(const std::string& dir) { return dir + "/data/Trendora"; }

std::string runFolder(const std::string& hint) { return test_env::makeTempDirectory(hint); }

double median(std::vector<double> values) {
  if (values.empty()) return -1.0;
  std::sort(values.begin(), values.end());
  // An even count takes the upper middle: 1, 2, 3, 4 gives 3.
  return values[values.size() / 2];
}

void printRow(const std::string& what, const std::string& figures, double ratio, const std::string& before,
              double goal) {
  std::printf("BENCH | %-58s | %-34s | %5.2fx | issue said %-6s | goal <= %.2fx | %s\n", what.c_str(),
              figures.c_str(), ratio, before.c_str(), goal, ratio <= goal ? "met" : "NOT met");
  std::fflush(stdout);
}

}  // namespace bench
