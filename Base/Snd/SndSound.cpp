/*
 * Shares decoded samples through a catalog keyed by path, with a reference count in each sample.
 * instance finds or loads a sample and release gives it up; the last release removes the catalog
 * entry and frees the chunk. When a preloading worker has the file, read only marks the sample
 * pending, and getSound or the destructor collects it from the worker later.
 */
#include "SndSound.h"

#include <sys/stat.h>

#include <new>

#include "ShpRecordIo.h"
#include "SndManager.h"
#include "SndPreloader.h"
#include "SndUtils.h"
#include "SysAllocation.h"
#include "SysLog.h"
#include "SysSystem.h"

std::map<std::string, SndSound*>* SndSound::_catalog = nullptr;
bool SndSound::_no_device_reported = false;

SndSound::SndSound(const std::string& path) : _filename(path) {}

SndSound::~SndSound() {
  // claim is not used here, as it would load a failed file again just to free it. Taking the
  // sample makes this object its owner, so it is freed below.
  if (_pending) {
    Mix_Chunk* chunk = nullptr;
    if (SndPreloader::take(_filename, chunk)) _sound = chunk;
    _pending = false;
  }
  if (_sound != nullptr) Mix_FreeChunk(_sound);
}

Mix_Chunk* SndSound::getSound() const {
  if (_pending) claim();
  return _sound;
}

void SndSound::claim() const {
  // Cleared first, so a file that cannot be decoded is tried here once and later getSound calls
  // return null without another load.
  _pending = false;
  Mix_Chunk* chunk = nullptr;
  // take forgets the job even when its sample is null, so read below finds nothing queued and
  // decodes the file itself.
  if (SndPreloader::take(_filename, chunk) && chunk != nullptr) {
    _sound = chunk;
    return;
  }
  // The worker could not decode it: the normal load reports why.
  const_cast<SndSound*>(this)->read();
}

SndSound* SndSound::instance(const std::string& path) {
  if (path.empty()) return nullptr;
  if (!SndManager::isInitialized()) {
    if (!_no_device_reported) SYS_LOG("No audio device: sounds are not loaded");
    _no_device_reported = true;
    return nullptr;
  }
  if (_catalog != nullptr) {
    auto found = _catalog->find(path);
    if (found != _catalog->end()) {
      found->second->incrementReferenceCount();
      return found->second;
    }
  }
  SndSound* sound = SysAllocation::checked(new (std::nothrow) SndSound(path));
  // The sample enters the catalog only after read succeeds, so a failed path is tried afresh next
  // time.
  if (sound->read() != 0) {
    SYS_LOG("Failed to read sound: " << path);
    delete sound;
    return nullptr;
  }
  // The catalog exists only while it holds a sample.
  if (_catalog == nullptr) _catalog = SysAllocation::create<std::map<std::string, SndSound*>>();
  (*_catalog)[path] = sound;
  return sound;
}

SndSound* SndSound::instance(std::ifstream& in) {
  std::string open_tag, path, close_tag, end_tag;
  if (!ShpRecordIo::readToken(in, open_tag) || !ShpRecordIo::readToken(in, path) ||
      !ShpRecordIo::readToken(in, close_tag) || !ShpRecordIo::readToken(in, end_tag) ||
      open_tag != "<FILENAME>" || close_tag != "</FILENAME>" || end_tag != "</SOUND>") {
    SYS_LOG("ERROR! Damaged sound record");
    return nullptr;
  }
  // A record may come from anywhere: it names a file of the sound folder or nothing.
  const std::string folder = SysSystem::instance()->getResourcePath() + "Audio/";
  // With the folder res/Audio/, the path res/Audio/a.ogg passes, but the bare folder does not,
  // being no longer than the prefix. res/Audio/../a.ogg matches the prefix too, hence the search
  // for two dots.
  const bool inside = path.compare(0, folder.size(), folder) == 0 && path.size() > folder.size();
  if (!inside || path.find("..") != std::string::npos) {
    SYS_LOG("ERROR! Sound record names a file outside the sound folder: " << path);
    return nullptr;
  }
  return instance(path);
}

void SndSound::release(SndSound*& sound) {
  if (sound == nullptr) return;
  sound->decrementReferenceCount();
  if (sound->getReferenceCount() <= 0) {
    bool removed = false;
    if (_catalog != nullptr) {
      auto found = _catalog->find(sound->_filename);
      if (found != _catalog->end() && found->second == sound) {
        _catalog->erase(found);
        removed = true;
      }
      if (_catalog->empty()) {
        delete _catalog;
        _catalog = nullptr;
      }
    }
    if (!removed) SYS_LOG("ERROR! Failed to find sound in map");
    delete sound;
  }
  sound = nullptr;
}

int SndSound::read() {
  if (_sound != nullptr) {
    Mix_FreeChunk(_sound);
    _sound = nullptr;
  }
  struct stat info;
  const bool plain_file =
      stat(_filename.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= MAX_FILE_SIZE;
  if (!_pending && plain_file && SndPreloader::isQueued(_filename)) {
    // Decoded by a worker meanwhile; taken when it is first played.
    _pending = true;
    // Success here means queued, not decoded: a file that cannot be decoded shows up later as null
    // from getSound.
    return 0;
  }
  const std::string failure = "ERROR! Failed to load " + _filename;
  if (!SndUtils::isLoadableOggFile(_filename, MAX_FILE_SIZE, failure)) return -1;
  SDL_RWops* file = SDL_RWFromFile(_filename.c_str(), "rb");
  // The 1 has the mixer close the file, whether or not decoding works.
  if (file != nullptr) _sound = Mix_LoadWAV_RW(file, 1);
  if (_sound == nullptr) {
    SYS_LOG(failure);
    SYS_LOG("       SDL returned error: " << Mix_GetError());
    return -1;
  }
  return 0;
}

int SndSound::write(std::ofstream& out) {
  ShpRecordIo::writeToken(out, "<SOUND>");
  ShpRecordIo::writeField(out, "FILENAME", _filename);
  ShpRecordIo::writeToken(out, "</SOUND>");
  return 0;
}
