#ifndef SYS_FILE_PRELOADER_H
#define SYS_FILE_PRELOADER_H

#include <malloc.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Decodes files on a few worker threads while the main thread goes on, and
// hands each result over when the main thread first asks for it. Result is a
// pointer the decoder allocates (null when it could not decode the file) and
// the release function frees; whoever takes a result owns it. Workers only
// decode: they never log, so a file they fail on is loaded again the normal
// way, which reports why.
template <typename Result>
class SysFilePreloader {
 public:
  using Decode = Result (*)(const std::string& path);
  using Release = void (*)(Result result);
  // What take() does with a file no worker has started on yet.
  enum unstarted_type {
    WAIT_FOR_WORKER,  // waits until a worker has decoded it
    HAND_BACK         // gives it back to the caller, who decodes it at once
  };

  static constexpr unsigned int MAX_WORKERS = 3;

  SysFilePreloader(Decode decode, Release release, unstarted_type unstarted)
      : _decode(decode), _release(release), _unstarted(unstarted) {}
  SysFilePreloader(const SysFilePreloader&) = delete;
  SysFilePreloader& operator=(const SysFilePreloader&) = delete;
  ~SysFilePreloader() { finish(); }

  // Queues the files (full paths) in the order given and starts workers (at
  // most one core fewer than the machine has). Files already queued are
  // skipped.
  void start(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> guard(_lock);
    for (const std::string& path : paths) {
      if (path.empty() || _jobs.count(path) != 0) continue;
      _jobs[path] = Job();
      _queue.push_back(path);
    }
    const unsigned int cores = std::max(2u, std::thread::hardware_concurrency());
    const unsigned int wanted = std::min(MAX_WORKERS, cores - 1);
    while (_next < _queue.size() && _running < wanted) {
      ++_running;
      _workers.emplace_back(&SysFilePreloader::work, this);
    }
  }

  // Whether the file was queued and has not been taken yet.
  bool isQueued(const std::string& path) {
    std::lock_guard<std::mutex> guard(_lock);
    return _jobs.count(path) != 0;
  }

  // The result for a queued file, waiting for its worker if one is on it;
  // false when the file was not queued, or was handed back unstarted.
  bool take(const std::string& path, Result& result) {
    result = nullptr;
    std::unique_lock<std::mutex> guard(_lock);
    auto job = _jobs.find(path);
    if (job == _jobs.end()) return false;
    if (job->second.state == JOB_QUEUED && _unstarted == HAND_BACK) {
      _jobs.erase(job);
      return false;
    }
    _finished.wait(guard, [&] { return job->second.state == JOB_DONE; });
    result = job->second.result;
    _jobs.erase(job);
    return true;
  }

  // Stops starting on new files, waits for the workers and frees every result
  // nobody took. The preloader can be started again afterwards.
  void finish() {
    std::vector<std::thread> workers;
    {
      std::lock_guard<std::mutex> guard(_lock);
      _next = _queue.size();
      workers.swap(_workers);
    }
    for (std::thread& worker : workers) worker.join();
    std::lock_guard<std::mutex> guard(_lock);
    for (auto& job : _jobs) {
      if (job.second.result != nullptr) _release(job.second.result);
    }
    _jobs.clear();
    _queue.clear();
    _next = 0;
  }

 private:
  enum job_state_type { JOB_QUEUED, JOB_RUNNING, JOB_DONE };
  struct Job {
    job_state_type state = JOB_QUEUED;
    Result result = nullptr;
  };

  void work() {
    std::unique_lock<std::mutex> guard(_lock);
    while (_next < _queue.size()) {
      const std::string path = _queue[_next++];
      auto job = _jobs.find(path);
      // Taken over by the main thread (or dropped) before a worker got to it.
      if (job == _jobs.end() || job->second.state != JOB_QUEUED) continue;
      job->second.state = JOB_RUNNING;
      guard.unlock();
      Result result = _decode(path);
      guard.lock();
      job = _jobs.find(path);
      if (job != _jobs.end()) {
        job->second.result = result;
        job->second.state = JOB_DONE;
      } else if (result != nullptr) {
        _release(result);
      }
      _finished.notify_all();
    }
    if (--_running == 0) {
      // The decoders' scratch memory is free now: give it back to the system.
      guard.unlock();
      malloc_trim(0);
    }
  }

  const Decode _decode;
  const Release _release;
  const unstarted_type _unstarted;
  std::mutex _lock;
  std::condition_variable _finished;
  std::vector<std::string> _queue;
  size_t _next = 0;
  std::map<std::string, Job> _jobs;
  std::vector<std::thread> _workers;
  unsigned int _running = 0;
};

#endif
