#include "GphPreloader.h"

#include <FreeImage.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "GphImage.h"

namespace {

enum job_state_type { JOB_QUEUED, JOB_RUNNING, JOB_DONE };

struct Job {
  job_state_type state = JOB_QUEUED;
  FIBITMAP* bitmap = nullptr;
};

// Everything the workers and the main thread share, under one lock.
struct Shared {
  std::mutex lock;
  std::condition_variable finished;
  std::vector<std::string> queue;
  size_t next = 0;
  std::map<std::string, Job> jobs;
  std::vector<std::thread> workers;
  int running = 0;
};

Shared& shared() {
  static Shared* state = new Shared;  // lives to the end: workers may outlast static destructors
  return *state;
}

const unsigned int MAX_WORKERS = 3;

void work() {
  Shared& state = shared();
  std::unique_lock<std::mutex> guard(state.lock);
  while (state.next < state.queue.size()) {
    const std::string path = state.queue[state.next++];
    auto job = state.jobs.find(path);
    // Taken over by the main thread (or dropped) before a worker got to it.
    if (job == state.jobs.end() || job->second.state != JOB_QUEUED) continue;
    job->second.state = JOB_RUNNING;
    guard.unlock();
    FIBITMAP* bitmap = GphImage::decodeQuietly(path);
    guard.lock();
    job = state.jobs.find(path);
    if (job != state.jobs.end()) {
      job->second.bitmap = bitmap;
      job->second.state = JOB_DONE;
    } else if (bitmap != nullptr) {
      FreeImage_Unload(bitmap);
    }
    state.finished.notify_all();
  }
  --state.running;
}

}  // namespace

void GphPreloader::start(const std::vector<std::string>& paths) {
  Shared& state = shared();
  std::lock_guard<std::mutex> guard(state.lock);
  for (const std::string& path : paths) {
    if (path.empty() || state.jobs.count(path) != 0) continue;
    state.jobs[path] = Job();
    state.queue.push_back(path);
  }
  const unsigned int cores = std::max(2u, std::thread::hardware_concurrency());
  const unsigned int wanted = std::min(MAX_WORKERS, cores - 1);
  while (state.next < state.queue.size() && unsigned(state.running) < wanted) {
    ++state.running;
    state.workers.emplace_back(work);
  }
}

bool GphPreloader::take(const std::string& path, FIBITMAP*& bitmap) {
  bitmap = nullptr;
  Shared& state = shared();
  std::unique_lock<std::mutex> guard(state.lock);
  auto job = state.jobs.find(path);
  if (job == state.jobs.end()) return false;
  if (job->second.state == JOB_QUEUED) {
    // Nobody is on it: the caller is quicker doing it now than waiting.
    state.jobs.erase(job);
    return false;
  }
  state.finished.wait(guard, [&] { return job->second.state == JOB_DONE; });
  bitmap = job->second.bitmap;
  state.jobs.erase(job);
  return true;
}

void GphPreloader::finish() {
  Shared& state = shared();
  std::vector<std::thread> workers;
  {
    std::lock_guard<std::mutex> guard(state.lock);
    // Files no worker has started on are not decoded any more.
    state.next = state.queue.size();
    workers.swap(state.workers);
  }
  for (std::thread& worker : workers) worker.join();
  std::lock_guard<std::mutex> guard(state.lock);
  for (auto& job : state.jobs) {
    if (job.second.bitmap != nullptr) FreeImage_Unload(job.second.bitmap);
  }
  state.jobs.clear();
  state.queue.clear();
  state.next = 0;
}
