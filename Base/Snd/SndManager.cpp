/*
 * Opens and closes the SDL_mixer device and passes switches and volumes on to the music and effect
 * classes. The open flag and the listener are static, so all instances share them. Both teardown
 * paths finish the preloader first.
 */
#include "SndManager.h"

#include <SDL_mixer.h>

#include "SndListener.h"
#include "SndMusic.h"
#include "SndPreloader.h"
#include "SndSound.h"
#include "SndSoundEffect.h"
#include "SysAllocation.h"
#include "SysLog.h"

bool SndManager::_initialized = false;
SndListener* SndManager::_listener = nullptr;

SndManager::SndManager() {}

SndManager::~SndManager() {
  SndPreloader::finish();
  _initialized = false;
  delete _listener;
  // Cleared so that a later getListener() builds a new listener instead of returning the deleted
  // one.
  _listener = nullptr;
}

int SndManager::initialize(int channels) {
  // A repeated call keeps the open device: initialize(16) after initialize(8) returns 0 and leaves
  // 8 channels.
  if (_initialized) return 0;
  if (Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048) != 0) {
    SYS_LOG("Failed to initialize SDL_mixer library at CD quality (44.1 KHz)");
    SYS_LOG("Trying the more standard 22050 Hz instead...");
    // Half the rate with half the buffer keeps the same delay: 2048 / 44100 and 1024 / 22050 are
    // both about 46 ms.
    if (Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 1024) != 0) {
      SYS_LOG("Failed to initialize SDL_mixer library");
      return -1;
    }
  }
  SYS_LOG("SDL_mixer audio device opened");
  SndSound::resetNoDeviceReport();
  Mix_AllocateChannels(channels);
  getListener();
  _initialized = true;
  return 0;
}

bool SndManager::isInitialized() { return _initialized; }

SndListener* SndManager::getListener() {
  if (_listener == nullptr) _listener = SysAllocation::create<SndListener>();
  return _listener;
}

void SndManager::setMusicOn(bool on) { SndMusic::setMusicOn(on); }

void SndManager::setMusicVolume(int volume) { SndMusic::setVolume(volume); }

void SndManager::setSoundOn(bool on) { SndSoundEffect::setSoundOn(on); }

void SndManager::setSoundVolume(int volume) { SndSoundEffect::setSoundVolume(volume); }

int SndManager::shutdown() {
  // Music and samples loaded after this point would need an open device.
  // Samples still being decoded are waited for: no worker may outlive the device.
  SndPreloader::finish();
  // A second call, or one after a failed initialize(), finds the flag false and closes nothing.
  if (_initialized) Mix_CloseAudio();
  _initialized = false;
  return 0;
}
