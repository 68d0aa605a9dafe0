#ifndef JUKEBOX_H
#define JUKEBOX_H

#include <map>
#include <string>
#include <vector>

class SndMusic;
class SndSoundEffect;

// What the play screen sounds like: the music rotation, the sound cue of
// every move and the voice-overs. At most one voice is followed at a time;
// most cues wait while it talks, a few interrupt it. Any missing file only
// makes its cue silent.
class Jukebox {
 public:
  // Loads every sound and voice file.
  Jukebox();
  virtual ~Jukebox();

  // Music.
  // Starts the first track when none is current.
  void playMusic();
  void pauseMusic();
  void resumeMusic();
  void stopMusic(unsigned int fade_ms);
  // Once per frame: moves the rotation on when a track ended (not while the
  // game is over) and forgets a voice that has finished.
  void update(bool game_over);

  // Voice control.
  void setVoicesOn(bool on);
  // Changes the voices only; effects and bonus notes keep their volume.
  void setVoiceVolume(int volume);
  void pauseVoiceover();
  void resumeVoiceover();

  // Voice cues.
  void playStartGameVoice();
  void playOneOutfitVoice();
  void playLevelUpVoice();
  void playGameOverVoice();
  void playGiftBoxVoice();
  void playCreditCardVoice();
  void playBleachVoice();
  void playScissorsVoice();
  void playSpecialHatVoice();
  void playSpecialDressVoice();
  void playSpecialPetVoice();
  void playJewelryVoice();
  void playBonusVoice();
  void playGoodOutfitVoice();
  void playBadOutfitVoice();
  void playBadMoveVoice();
  void playImpatientVoice();

  // Sound cues.
  // The note of bonus multiplier m (2 to 10); nothing for other values.
  void playBonusSound(int m);
  void playDropHatSound();
  void playDropShirtSound();
  void playDropPantsSound();
  void playDropShoesSound();
  void playDropPurseSound();
  void playDropJacketSound();
  void playDropJewelrySound();
  void playDropScarfSound();
  void playDropDressSound();
  void playDropBallGownSound();
  void playDropShelfSound();

  // Every sound file the jukebox loads (below "Audio/"), in its load order,
  // for decoding them ahead of time.
  static std::vector<std::string> soundFiles();

  // Queries for the play screen and tests.
  const SndMusic* getMusic() const { return _music; }
  int getTrack() const { return _track; }
  bool getVoicesOn() const { return _voices_on; }
  const SndSoundEffect* getVoiceover() const { return _voiceover; }

 private:
  typedef std::map<int, SndSoundEffect*> voice_group_type;
  // A sound of its own and the file it plays.
  struct effect_file_type {
    SndSoundEffect* Jukebox::*member;
    const char* file;
  };
  static constexpr int DROP_SOUND_COUNT = 6;
  static constexpr int CUE_COUNT = 12;
  static const effect_file_type DROP_SOUNDS[DROP_SOUND_COUNT];
  static const effect_file_type CUES[CUE_COUNT];

  Jukebox(const Jukebox&) = delete;
  Jukebox& operator=(const Jukebox&) = delete;

  static SndSoundEffect* load(const std::string& name);
  // Appends the files that load under the keys first_key, first_key + 1, ...
  static void loadGroup(voice_group_type& group, const char* const* names, int count, int first_key);
  static void play(SndSoundEffect* effect);
  bool voiceoverPlaying() const;
  void stopVoiceover();
  // Plays effect (when loaded and voices are on) and follows it.
  void voice(SndSoundEffect* effect);
  // Power-up cue: the sound, then its voice one time in twenty.
  void playPowerUp(SndSoundEffect* sound, SndSoundEffect* voice_line);
  // A random line of the group that is not playing; nothing when every line
  // plays. Groups of one line never speak.
  void drawVoice(const voice_group_type& group);
  // The group draw of the cues that wait for a talking voice; chance_percent
  // of 100 always draws.
  void drawGroupVoice(const voice_group_type& group, int chance_percent);
  void startTrack();

  SndMusic* _music = nullptr;
  int _track = 0;
  bool _voices_on = true;
  SndSoundEffect* _voiceover = nullptr;
  SndSoundEffect* _start_game_voice = nullptr;
  SndSoundEffect* _one_outfit_voice = nullptr;
  SndSoundEffect* _level_up_voice = nullptr;
  SndSoundEffect* _game_over_voice = nullptr;
  SndSoundEffect* _gift_box_voice = nullptr;
  SndSoundEffect* _credit_card_voice = nullptr;
  SndSoundEffect* _scissors_voice = nullptr;
  SndSoundEffect* _bleach_voice = nullptr;
  SndSoundEffect* _gift_box_sound = nullptr;
  SndSoundEffect* _credit_card_sound = nullptr;
  SndSoundEffect* _scissors_sound = nullptr;
  SndSoundEffect* _bleach_sound = nullptr;
  SndSoundEffect* _drop_hat_sound = nullptr;
  SndSoundEffect* _drop_shirt_sound = nullptr;
  SndSoundEffect* _drop_pants_sound = nullptr;
  SndSoundEffect* _drop_shoes_sound = nullptr;
  SndSoundEffect* _drop_purse_sound = nullptr;
  SndSoundEffect* _drop_jacket_sound = nullptr;
  SndSoundEffect* _drop_jewelry_sound = nullptr;
  SndSoundEffect* _drop_scarf_sound = nullptr;
  SndSoundEffect* _drop_dress_sound = nullptr;
  SndSoundEffect* _drop_ball_gown_sound = nullptr;
  SndSoundEffect* _drop_shelf_sound = nullptr;
  SndSoundEffect* _special_hat_voice = nullptr;
  SndSoundEffect* _special_dress_voice = nullptr;
  voice_group_type _bonus_sounds;
  voice_group_type _jewelry_voices;
  voice_group_type _good_outfit_voices;
  voice_group_type _bad_outfit_voices;
  voice_group_type _bad_move_voices;
  voice_group_type _impatient_voices;
  voice_group_type _special_pet_voices;
  voice_group_type _bonus_voices;
  int _impatient_index = 0;
};

#endif
