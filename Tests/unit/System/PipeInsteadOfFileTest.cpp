#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "SysSystem.h"
#include "TestEnv.h"

// A pipe where the game expects one of its files (a saved game, a picture)
// must not stall it: opening a pipe for reading waits for a writer.
namespace {

// Opens the pipe for writing from a second thread once the checks have had
// ample time, so a reader stuck in open() is let go and the test can tell.
class PipeRescuer {
 public:
  explicit PipeRescuer(const std::string& pipe)
      : _thread([this, pipe]() {
          std::this_thread::sleep_for(std::chrono::milliseconds(200));
          while (!_done) {
            const int fd = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
              _rescued = true;
              close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
          }
        }) {}
  // True when some reader had been waiting on the pipe.
  bool finish() {
    _done = true;
    _thread.join();
    return _rescued;
  }

 private:
  std::atomic<bool> _done{false};
  std::atomic<bool> _rescued{false};
  std::thread _thread;
};

TEST(PipeInsteadOfFile, ExistenceChecksAndDeletionDoNotWaitForAWriter) {
  const std::string folder = test_env::makeTempDirectory("pipes");
  const std::string pipe = folder + "/save1.dat";
  ASSERT_EQ(0, mkfifo(pipe.c_str(), 0600));
  SysSystem::instance()->setResourcePath(folder + "/");

  PipeRescuer rescuer(pipe);
  const bool exists = SysSystem::doesFileExist(pipe);
  const bool resource_exists = SysSystem::doesResourceFileExist("save1.dat");
  EXPECT_EQ(0, SysSystem::deleteFile(pipe));
  EXPECT_FALSE(rescuer.finish()) << "a check waited on the pipe";

  // A pipe can be opened for reading, so it counts as there, and goes.
  EXPECT_TRUE(exists);
  EXPECT_TRUE(resource_exists);
  struct stat info;
  EXPECT_NE(0, stat(pipe.c_str(), &info));
  SysSystem::release();
}

}  // namespace
