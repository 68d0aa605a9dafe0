#include "SndPreloader.h"

#include <malloc.h>
#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "SndSound.h"

namespace {

struct Job {
  bool done = false;
  Mix_Chunk* chunk = nullptr;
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

Mix_Chunk* decode(const std::string& path) {
  struct stat info;
  // The same refusals as the normal load, without its log lines.
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > SndSound::MAX_FILE_SIZE) {
    return nullptr;
  }
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  return file != nullptr ? Mix_LoadWAV_RW(file, 1) : nullptr;
}

void work() {
  Shared& state = shared();
  std::unique_lock<std::mutex> guard(state.lock);
  while (state.next < state.queue.size()) {
    const std::string path = state.queue[state.next++];
    guard.unlock();
    Mix_Chunk* chunk = decode(path);
    guard.lock();
    auto job = state.jobs.find(path);
    if (job != state.jobs.end()) {
      job->second.chunk = chunk;
      job->second.done = true;
    } else if (chunk != nullptr) {
      Mix_FreeChunk(chunk);
    }
    state.finished.notify_all();
  }
  if (--state.running == 0) {
    // The decoders' scratch memory is free now: give it back to the system.
    guard.unlock();
    malloc_trim(0);
  }
}

}  // namespace

void SndPreloader::start(const std::vector<std::string>& paths) {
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

bool SndPreloader::isQueued(const std::string& path) {
  Shared& state = shared();
  std::lock_guard<std::mutex> guard(state.lock);
  return state.jobs.count(path) != 0;
}

bool SndPreloader::take(const std::string& path, Mix_Chunk*& chunk) {
  Shared& state = shared();
  std::unique_lock<std::mutex> guard(state.lock);
  auto job = state.jobs.find(path);
  if (job == state.jobs.end()) return false;
  state.finished.wait(guard, [&] { return job->second.done; });
  chunk = job->second.chunk;
  state.jobs.erase(job);
  return true;
}

void SndPreloader::finish() {
  Shared& state = shared();
  std::vector<std::thread> workers;
  {
    std::lock_guard<std::mutex> guard(state.lock);
    // Files nobody asked for yet are not decoded any more.
    state.next = state.queue.size();
    workers.swap(state.workers);
  }
  for (std::thread& worker : workers) worker.join();
  std::lock_guard<std::mutex> guard(state.lock);
  for (auto& job : state.jobs) {
    if (job.second.chunk != nullptr) Mix_FreeChunk(job.second.chunk);
  }
  state.jobs.clear();
  state.queue.clear();
  state.next = 0;
}
