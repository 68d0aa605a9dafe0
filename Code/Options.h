#ifndef OPTIONS_H
#define OPTIONS_H

#include <string>

// The player's settings and their file "game.dat" in the application
// directory: filler, four flag bytes, three length-prefixed decimal volumes,
// filler.
class Options {
 public:
  // Lengths of the random filler blocks around the settings.
  static const int LEADING_FILLER = 37;
  static const int TRAILING_FILLER = 53;

  Options() {}

  bool isFullscreen() const { return _fullscreen; }
  void setFullscreen(bool on) { _fullscreen = on; }
  bool isSoundOn() const { return _sound_on; }
  void setSoundOn(bool on) { _sound_on = on; }
  bool isMusicOn() const { return _music_on; }
  void setMusicOn(bool on) { _music_on = on; }
  bool isVoicesOn() const { return _voices_on; }
  void setVoicesOn(bool on) { _voices_on = on; }
  int getSoundVolume() const { return _sound_volume; }
  void setSoundVolume(int volume) { _sound_volume = volume; }
  int getMusicVolume() const { return _music_volume; }
  void setMusicVolume(int volume) { _music_volume = volume; }
  int getVoiceVolume() const { return _voice_volume; }
  void setVoiceVolume(int volume) { _voice_volume = volume; }

  // 0, or -1 when the file cannot be opened (the settings stay as they are).
  int read();
  // 0, or -1 (logged unless quiet) when the file cannot be written.
  int write(bool quiet);

  // The file's contents for these settings, with fresh filler.
  std::string encode() const;
  // Takes what the bytes hold; fields past their end, or that are not a
  // volume, keep their current values. False when anything was missing.
  bool decode(const std::string& bytes);

  static std::string getPath();

 private:
  bool _fullscreen = true;
  bool _sound_on = true;
  bool _music_on = true;
  bool _voices_on = true;
  int _sound_volume = 128;
  int _music_volume = 128;
  int _voice_volume = 128;
};

#endif
