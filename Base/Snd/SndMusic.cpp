/*
 * Loads one music file and drives the mixer's single music stream with it. The constructor calls
 * read, which leaves _music null on failure or without a device, and play, pause and resume then
 * do nothing. The volume and the on/off switch are static, so all tracks share them.
 */
#include "SndMusic.h"

#include "SndManager.h"
#include "SndUtils.h"
#include "SysLog.h"
#include "SysSystem.h"

int SndMusic::_volume = MIX_MAX_VOLUME;
bool SndMusic::_music_on = true;

SndMusic::SndMusic(const std::string& name)
    : _filename(SysSystem::instance()->getResourcePath() + "Audio/" + name) {
  read();
}

SndMusic::~SndMusic() { freeMusic(); }

void SndMusic::freeMusic() {
  if (_music == nullptr) return;
  // Halt whatever the switch says: freeing music that still fades out would
  // block until the fade has run its course.
  if (SndManager::isInitialized()) Mix_HaltMusic();
  Mix_FreeMusic(_music);
  _music = nullptr;
}

int SndMusic::read() {
  freeMusic();
  // No device counts as success: the result is 0 with _music null, so the track is simply silent.
  if (!SndManager::isInitialized()) return 0;
  const std::string failure = "ERROR! Failed to load music file!";
  if (!SndUtils::isLoadableOggFile(_filename, MAX_FILE_SIZE, failure)) return -1;
  _music = Mix_LoadMUS(_filename.c_str());
  if (_music == nullptr) {
    SYS_LOG(failure);
    SYS_LOG("       SDL returned error: " << Mix_GetError());
    return -1;
  }
  return 0;
}

void SndMusic::play() {
  if (!_music_on || !SndManager::isInitialized() || _music == nullptr) return;
  // A track never restarts or cuts off another.
  if (Mix_PlayingMusic()) return;
  // The volume may have been chosen while the switch was off.
  Mix_VolumeMusic(_volume);
  if (Mix_PlayMusic(_music, _looping ? -1 : 1) != 0) SYS_LOG("Failed to play music: " << _filename);
}

void SndMusic::pause() {
  if (_music_on && _music != nullptr && SndManager::isInitialized()) Mix_PauseMusic();
}

void SndMusic::resume() {
  if (_music_on && _music != nullptr && SndManager::isInitialized()) Mix_ResumeMusic();
}

void SndMusic::stop(unsigned int fade_ms) {
  // _music is not tested here: this ends whatever the shared stream plays, even another object's
  // track.
  if (!_music_on || !SndManager::isInitialized()) return;
  if (fade_ms != 0) {
    // Returns at once. The mixer counts the stream as playing until the fade ends, so play is
    // refused meanwhile.
    Mix_FadeOutMusic(static_cast<int>(fade_ms));
  } else {
    Mix_HaltMusic();
  }
}

bool SndMusic::isPlaying() const {
  return _music_on && SndManager::isInitialized() && Mix_PlayingMusic() != 0;
}

// Flips the flag only. Running music goes on, and stop does nothing once the switch is off, so
// call stop first for silence.
void SndMusic::setMusicOn(bool on) { _music_on = on; }

bool SndMusic::isMusicOn() { return _music_on; }

void SndMusic::setVolume(int volume) {
  if (volume < 0 || volume > MIX_MAX_VOLUME) return;
  _volume = volume;
  if (_music_on && SndManager::isInitialized()) Mix_VolumeMusic(volume);
}

int SndMusic::getVolume() { return _volume; }
