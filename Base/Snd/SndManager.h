#ifndef SND_MANAGER_H
#define SND_MANAGER_H

class SndListener;

// The audio device (one per process), the global switches and volumes of
// effects and music, and the listener.
class SndManager {
 public:
  SndManager();
  virtual ~SndManager();

  // Opens the device at 44.1 kHz, falling back to 22.05 kHz, and allocates
  // `channels` mixing channels. 0 on success, -1 when no device opens: the
  // game then stays silent.
  int initialize(int channels);
  static bool isInitialized();

  // Created on first call; owned by the manager.
  static SndListener* getListener();

  void setMusicOn(bool on);
  void setMusicVolume(int volume);
  void setSoundOn(bool on);
  void setSoundVolume(int volume);

  // Closes the device. Always 0.
  int shutdown();

 private:
  SndManager(const SndManager&) = delete;
  SndManager& operator=(const SndManager&) = delete;

  static bool _initialized;
  static SndListener* _listener;
};

#endif
