#ifndef SND_MUSIC_H
#define SND_MUSIC_H

#include <SDL_mixer.h>

#include <string>

// One streamed music file on the mixer's single music stream.
class SndMusic {
 public:
  // Loads resource path + "Audio/" + name; silent when that fails or no
  // audio device is open.
  explicit SndMusic(const std::string& name);
  virtual ~SndMusic();

  // 0, or -1 when the file cannot be loaded.
  int read();
  // Starts the track unless any music is already playing.
  void play();
  void pause();
  void resume();
  void stop(unsigned int fade_ms);
  // The switch is on and the mixer plays music (any music).
  bool isPlaying() const;

  void setLooping(bool looping) { _looping = looping; }
  bool getLooping() const { return _looping; }
  const std::string& getFilename() const { return _filename; }
  void setMusic(Mix_Music* music) { _music = music; }
  Mix_Music* getMusic() const { return _music; }

  static void setMusicOn(bool on);
  static bool isMusicOn();
  // 0 to 128; other values are ignored.
  static void setVolume(int volume);
  static int getVolume();

  // Music files larger than this are refused unread.
  static const long MAX_FILE_SIZE = 64L * 1024L * 1024L;

 private:
  SndMusic(const SndMusic&) = delete;
  SndMusic& operator=(const SndMusic&) = delete;

  void freeMusic();

  std::string _filename;
  Mix_Music* _music = nullptr;
  bool _looping = false;

  static int _volume;
  static bool _music_on;
};

#endif
