#include "SndPreloader.h"

#include <sys/stat.h>

#include "SndSound.h"
#include "SysFilePreloader.h"

namespace {

Mix_Chunk* decode(const std::string& path) {
  struct stat info;
  // The same refusals as the normal load, without its log lines.
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > SndSound::MAX_FILE_SIZE) {
    return nullptr;
  }
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  return file != nullptr ? Mix_LoadWAV_RW(file, 1) : nullptr;
}

SysFilePreloader<Mix_Chunk*>& preloader() {
  // Lives to the end: workers may outlast static destructors. A sound that
  // was queued is always waited for: its owner counts on the worker.
  static auto* loader =
      new SysFilePreloader<Mix_Chunk*>(decode, Mix_FreeChunk, SysFilePreloader<Mix_Chunk*>::WAIT_FOR_WORKER);
  return *loader;
}

}  // namespace

void SndPreloader::start(const std::vector<std::string>& paths) { preloader().start(paths); }

bool SndPreloader::isQueued(const std::string& path) { return preloader().isQueued(path); }

bool SndPreloader::take(const std::string& path, Mix_Chunk*& chunk) { return preloader().take(path, chunk); }

void SndPreloader::finish() { preloader().finish(); }
