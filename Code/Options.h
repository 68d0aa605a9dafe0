#ifndef OPTIONS_H
#define OPTIONS_H

#include <optional>
#include <string>

// The player's settings and their file "game.dat" in the application
// directory: filler, four flag bytes, three length-prefixed decimal volumes,
// filler.
class Options {
 public:
  // Lengths of the random filler blocks around the settings.
  static const int LEADING_FILLER = 37;
  static const int TRAILING_FILLER = 53;

  Options() : _fullscreen_this_start(_start_fullscreen) {}

  // Full screen or a window for this start only (from the command line): the
  // options made afterwards show it, but the file keeps the player's setting
  // until the player changes it.
  static void setStartFullscreen(std::optional<bool> on) { _start_fullscreen = on; }

  bool isFullscreen() const { return _fullscreen_this_start.value_or(_fullscreen); }
  void setFullscreen(bool on) {
    _fullscreen = on;
    _fullscreen_this_start.reset();
  }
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
  static inline std::optional<bool> _start_fullscreen;
  std::optional<bool> _fullscreen_this_start;
  bool _fullscreen = true;
  bool _sound_on = true;
  bool _music_on = true;
  bool _voices_on = true;
  int _sound_volume = 128;
  int _music_volume = 128;
  int _voice_volume = 128;
};

#endif
