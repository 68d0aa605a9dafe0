/*
 * Plays shared samples as separate effects on mixer channels. instance enters each effect in a
 * catalog by id, play takes a channel and adds a queue entry, and refresh retires effects whose
 * sample has ended. A channel may pass to another effect once its sample ends, so methods that
 * change a running channel check ownsChannel first. Volume and distance fade are kept in the
 * effect, so they outlast the channel.
 */
#include "SndSoundEffect.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <new>

#include "SndListener.h"
#include "SndManager.h"
#include "SndPreloader.h"
#include "SndSound.h"
#include "SysAllocation.h"
#include "SysLog.h"
#include "SysSystem.h"

int SndSoundEffect::_next_id = 0;
bool SndSoundEffect::_sound_on = true;
double SndSoundEffect::_min_distance = 0.0;
double SndSoundEffect::_max_distance = 1000.0;
std::map<int, SndSoundEffect*>* SndSoundEffect::_catalog = nullptr;
std::list<SndSoundEffect*>* SndSoundEffect::_sound_queue = nullptr;

SndSoundEffect::SndSoundEffect(const std::string& path)
    : _id(_next_id++), _sound(SndSound::instance(path)), _filename(path) {}

SndSoundEffect::~SndSoundEffect() {
  // An effect played twice sits in the queue twice; no entry may outlive it.
  if (_sound_queue != nullptr) _sound_queue->remove(this);
  SndSound::release(_sound);
}

SndSoundEffect* SndSoundEffect::instance(const std::string& name) {
  if (name.empty()) return nullptr;
  const std::string path = SysSystem::instance()->getResourcePath() + "Audio/" + name;
  // This reference only proves that the file loads. The constructor takes its own, so a fresh
  // sample goes from 1 to 2 and the release below brings it back to 1.
  SndSound* sound = SndSound::instance(path);
  // Without a device nothing loads; the sound class says so once.
  if (sound == nullptr && !SndManager::isInitialized()) return nullptr;
  if (sound == nullptr) {
    SYS_LOG("Failed to instantiate SndSound for: " << path);
    return nullptr;
  }
  // The catalog and the queue exist only while an effect does.
  if (_catalog == nullptr) {
    _catalog = SysAllocation::create<std::map<int, SndSoundEffect*>>();
    _sound_queue = SysAllocation::create<std::list<SndSoundEffect*>>();
  }
  SndSoundEffect* effect = SysAllocation::checked(new (std::nothrow) SndSoundEffect(path));
  (*_catalog)[effect->_id] = effect;
  SndSound::release(sound);
  return effect;
}

void SndSoundEffect::preload(const std::vector<std::string>& names) {
  if (!SndManager::isInitialized()) return;
  std::vector<std::string> paths;
  for (const std::string& name : names) {
    // The same full path that instance builds, because the preloader finds a queued file by its
    // exact path.
    if (!name.empty()) paths.push_back(SysSystem::instance()->getResourcePath() + "Audio/" + name);
  }
  SndPreloader::start(paths);
}

void SndSoundEffect::release(SndSoundEffect*& effect) {
  if (effect == nullptr) return;
  if (effect->_playing) effect->stop(0);
  effect->decrementReferenceCount();
  if (effect->getReferenceCount() <= 0) {
    bool removed = false;
    if (_catalog != nullptr) {
      auto found = _catalog->find(effect->_id);
      if (found != _catalog->end() && found->second == effect) {
        _catalog->erase(found);
        removed = true;
      }
    }
    if (!removed) SYS_LOG("ERROR! Failed to find sound effect in map");
    // The destructor still removes entries from _sound_queue, so the queue may be deleted only
    // afterwards.
    delete effect;
    if (_catalog != nullptr && _catalog->empty()) {
      delete _catalog;
      _catalog = nullptr;
      delete _sound_queue;
      _sound_queue = nullptr;
    }
  }
  effect = nullptr;
}

int SndSoundEffect::effectiveVolume() const {
  // The cast drops the fraction: volume 128 at fade 0.6 gives 76, and volume 50 at fade 0.01 gives
  // 0.
  return _has_location ? static_cast<int>(_volume * _distance_fade) : _volume;
}

bool SndSoundEffect::ownsChannel() const {
  // A channel freed by a finished sample may already carry another effect.
  // The mixer's channel table is gone once the device is closed.
  if (!SndManager::isInitialized() || _channel < 0 || _channel >= Mix_AllocateChannels(-1) ||
      _sound == nullptr)
    return false;
  // Both tests are needed, as the mixer still names the last chunk of a channel that has finished.
  // A paused channel counts as playing, so pausing does not lose it.
  return Mix_Playing(_channel) != 0 && Mix_GetChunk(_channel) == _sound->getSound();
}

void SndSoundEffect::removeFromQueue() {
  if (_sound_queue == nullptr) return;
  auto found = std::find(_sound_queue->begin(), _sound_queue->end(), this);
  if (found != _sound_queue->end()) _sound_queue->erase(found);
}

void SndSoundEffect::play() {
  if (_sound == nullptr || _sound->getSound() == nullptr || !_sound_on || !SndManager::isInitialized())
    return;
  // An effect that still holds its channel restarts there. If its sample has ended, _channel may
  // belong to another effect, so -1 asks for a free one.
  const int requested = (_playing && !ownsChannel()) ? -1 : _channel;
  const int channel = Mix_PlayChannelTimed(requested, _sound->getSound(), _looping ? -1 : 0, -1);
  if (channel == -1) return;
  _channel = channel;
  // Set at each start, since a channel keeps the volume of whatever it played before.
  Mix_Volume(_channel, effectiveVolume());
  if (_sound_queue != nullptr) _sound_queue->push_back(this);
  _playing = true;
}

void SndSoundEffect::stop(unsigned int fade_ms) {
  if (!_playing) {
    _channel = -1;
    return;
  }
  if (ownsChannel()) {
    if (fade_ms != 0) {
      // The fade runs on in the mixer while the effect forgets the channel below, so later volume
      // changes do not reach it.
      Mix_FadeOutChannel(_channel, static_cast<int>(fade_ms));
    } else {
      Mix_HaltChannel(_channel);
    }
  }
  removeFromQueue();
  _playing = false;
  _channel = -1;
}

void SndSoundEffect::pause() {
  if (ownsChannel()) Mix_Pause(_channel);
}

void SndSoundEffect::resume() {
  if (ownsChannel()) Mix_Resume(_channel);
}

void SndSoundEffect::setVolume(int volume) {
  if (volume < 0 || volume > MIX_MAX_VOLUME) return;
  _volume = volume;
  if (_playing && ownsChannel()) Mix_Volume(_channel, effectiveVolume());
}

void SndSoundEffect::setLocation(const ShpCoord& location) {
  _location = location;
  _has_location = true;
  const ShpCoord& listener = SndManager::getListener()->getLocation();
  // The larger of the two axis offsets, not the straight-line distance: offsets of 300 and -400
  // give 400, and with the initial limits of 0 and 1000 the fade is 0.6.
  const double d =
      std::max(std::fabs(location.getX() - listener.getX()), std::fabs(location.getY() - listener.getY()));
  double fade = 1.0;
  // Tested first, so the division below runs only for a distance strictly between the two limits,
  // where its divisor is positive.
  if (d >= _max_distance) {
    fade = 0.01;
  } else if (d > _min_distance) {
    fade = 1.0 - (d - _min_distance) / (_max_distance - _min_distance);
  }
  setDistanceFade(fade);
}

void SndSoundEffect::setDistanceFade(double fade) {
  _distance_fade = fade;
  if (_playing && ownsChannel()) Mix_Volume(_channel, static_cast<int>(fade * _volume));
}

// Blocks later play calls only; effects already playing go on.
void SndSoundEffect::setSoundOn(bool on) { _sound_on = on; }

bool SndSoundEffect::isSoundOn() { return _sound_on; }

void SndSoundEffect::setSoundVolume(int volume) {
  if (_catalog == nullptr) return;
  // Reaches existing effects only; one created later starts at 128.
  for (auto& entry : *_catalog) entry.second->setVolume(volume);
}

void SndSoundEffect::setMinDistance(double distance) { _min_distance = distance; }

void SndSoundEffect::setMaxDistance(double distance) { _max_distance = distance; }

void SndSoundEffect::refresh() {
  if (_sound_queue == nullptr) return;
  auto entry = _sound_queue->begin();
  while (entry != _sound_queue->end()) {
    SndSoundEffect* effect = *entry;
    if (!effect->_playing) {
      entry = _sound_queue->erase(entry);
    } else if (!effect->ownsChannel()) {
      // stop removes an entry of this effect, so the walk starts over.
      effect->stop(0);
      // An ended effect that was queued twice loses its first entry to stop; the new walk finds
      // _playing false and erases the second.
      entry = _sound_queue->begin();
    } else {
      ++entry;
    }
  }
}
