#include "Jukebox.h"

#include <cstddef>
#include <cstdlib>
#include <utility>

#include "SndMusic.h"
#include "SndSoundEffect.h"
#include "SysAllocation.h"

namespace {

// The order of names in these tables sets the map keys, and countOf() measures each table, so a
// line can be added here without touching a count.
const char* const BONUS_VOICE_FILES[] = {"Voices/workitgirl1.ogg", "Voices/ohyeah2.ogg"};
const char* const GOOD_OUTFIT_VOICE_FILES[] = {"Voices/cool.ogg", "Voices/ohyeah.ogg",
                                               "Voices/thatoutfitlikesomatches1.ogg"};
const char* const BAD_OUTFIT_VOICE_FILES[] = {
    "Voices/hellofashionemergency.ogg", "Voices/thatlikesonotmatches2.ogg", "Voices/whatwereyouthinking.ogg"};
const char* const BAD_MOVE_VOICE_FILES[] = {"Voices/eww.ogg", "Voices/eww2.ogg", "Voices/likeeww.ogg",
                                            "Voices/nicetry.ogg", "Voices/yeacht.ogg"};
// Order matters here: playImpatientVoice() walks these lines in turn instead of drawing one at
// random.
const char* const IMPATIENT_VOICE_FILES[] = {
    "Voices/areyoustillthere.ogg", "Voices/heyimnotgettinganyyounger.ogg",
    "Voices/justpicksomethingalready.ogg", "Voices/heyimgettingsleepyhere.ogg"};
// A rising scale, one note per bonus multiplier from 2 on.
const char* const BONUS_NOTE_FILES[] = {
    "magicmallet_e.ogg",     "magicmallet_f.ogg",     "magicmallet_gflat.ogg",
    "magicmallet_g.ogg",     "magicmallet_aflat.ogg", "magicmallet_a.ogg",
    "magicmallet_bflat.ogg", "magicmallet_b.ogg",     "magicmallet_c.ogg"};
const int FIRST_BONUS_NOTE = 2;

const char* const FIRST_TRACK = "city_happy.ogg";
const char* const SECOND_TRACK = "coffee_break.ogg";
// The rotation counts up to this position before it wraps to 1, although only two positions start
// a track.
const int LAST_TRACK_POSITION = 6;

// Power-up voices speak one time in twenty.
const int POWER_UP_VOICE_CHANCE = 5;
const int JEWELRY_VOICE_CHANCE = 20;
const int BONUS_VOICE_CHANCE = 50;
// As a percentage this skips the random draw altogether in drawGroupVoice().
const int ALWAYS = 100;

// Takes the array by reference so that its length is deduced at compile time; a plain pointer
// would not compile here.
template <std::size_t N>
constexpr int countOf(const char* const (&)[N]) {
  return static_cast<int>(N);
}

// rand() % 100 gives 0 to 99, so 5 percent accepts the five values 0 to 4, 0 accepts none and 100
// accepts all.
bool chance(int percent) { return rand() % 100 <= percent - 1; }

// Clearing after the release leaves no pointer in the map to an effect that has been given back.
void releaseGroup(std::map<int, SndSoundEffect*>& group) {
  for (auto& entry : group) SndSoundEffect::release(entry.second);
  group.clear();
}

// Needs no null check, because loadGroup() stores only effects that loaded.
void setGroupVolume(std::map<int, SndSoundEffect*>& group, int volume) {
  for (auto& entry : group) entry.second->setVolume(volume);
}

}  // namespace

// The sounds of their own, in the order they are loaded: the drop sounds
// first, then (after the groups) the single voices and the power-up sounds.
const Jukebox::effect_file_type Jukebox::DROP_SOUNDS[DROP_SOUND_COUNT] = {
    {&Jukebox::_drop_hat_sound, "hats.ogg"},           {&Jukebox::_drop_shirt_sound, "pants-shirt2.ogg"},
    {&Jukebox::_drop_pants_sound, "pants-shirt1.ogg"}, {&Jukebox::_drop_shoes_sound, "shoes.ogg"},
    {&Jukebox::_drop_purse_sound, "accessory.ogg"},    {&Jukebox::_drop_shelf_sound, "shelf.ogg"}};
const Jukebox::effect_file_type Jukebox::CUES[CUE_COUNT] = {
    {&Jukebox::_start_game_voice, "Voices/readytogoshopping.ogg"},
    {&Jukebox::_one_outfit_voice, "Voices/onemoreoutfit.ogg"},
    {&Jukebox::_level_up_voice, "Voices/levelup.ogg"},
    {&Jukebox::_game_over_voice, "Voices/awwareyousureyoudontwanttoplayagain.ogg"},
    {&Jukebox::_gift_box_voice, "Voices/cachingcaching.ogg"},
    {&Jukebox::_credit_card_voice, "Voices/usetheplatinum.ogg"},
    {&Jukebox::_scissors_voice, "Voices/snipsnip.ogg"},
    {&Jukebox::_bleach_voice, "Voices/ewthatdeservestobewhite.ogg"},
    {&Jukebox::_gift_box_sound, "giftbox.ogg"},
    {&Jukebox::_credit_card_sound, "creditcardmachine.ogg"},
    {&Jukebox::_scissors_sound, "scissors.ogg"},
    {&Jukebox::_bleach_sound, "bucket1.ogg"}};

std::vector<std::string> Jukebox::soundFiles() {
  std::vector<std::string> files;
  for (const effect_file_type& single : DROP_SOUNDS) files.push_back(single.file);
  const std::pair<const char* const*, int> groups[] = {
      {BONUS_VOICE_FILES, countOf(BONUS_VOICE_FILES)},
      {GOOD_OUTFIT_VOICE_FILES, countOf(GOOD_OUTFIT_VOICE_FILES)},
      {BAD_OUTFIT_VOICE_FILES, countOf(BAD_OUTFIT_VOICE_FILES)},
      {BAD_MOVE_VOICE_FILES, countOf(BAD_MOVE_VOICE_FILES)},
      {IMPATIENT_VOICE_FILES, countOf(IMPATIENT_VOICE_FILES)},
      {BONUS_NOTE_FILES, countOf(BONUS_NOTE_FILES)}};
  for (const auto& group : groups) files.insert(files.end(), group.first, group.first + group.second);
  for (const effect_file_type& single : CUES) files.push_back(single.file);
  return files;
}

Jukebox::Jukebox() {
  // Loaded in this order: the drop sounds first, then the voice groups, then
  // the power-up voices and sounds.
  for (const effect_file_type& single : DROP_SOUNDS) this->*single.member = load(single.file);

  loadGroup(_bonus_voices, BONUS_VOICE_FILES, countOf(BONUS_VOICE_FILES), 0);
  loadGroup(_good_outfit_voices, GOOD_OUTFIT_VOICE_FILES, countOf(GOOD_OUTFIT_VOICE_FILES), 0);
  loadGroup(_bad_outfit_voices, BAD_OUTFIT_VOICE_FILES, countOf(BAD_OUTFIT_VOICE_FILES), 0);
  loadGroup(_bad_move_voices, BAD_MOVE_VOICE_FILES, countOf(BAD_MOVE_VOICE_FILES), 0);
  loadGroup(_impatient_voices, IMPATIENT_VOICE_FILES, countOf(IMPATIENT_VOICE_FILES), 0);
  loadGroup(_bonus_sounds, BONUS_NOTE_FILES, countOf(BONUS_NOTE_FILES), FIRST_BONUS_NOTE);

  for (const effect_file_type& single : CUES) this->*single.member = load(single.file);
}

Jukebox::~Jukebox() {
  delete _music;
  _music = nullptr;
  // _voiceover only points at an effect held by another field or a group, so it is cleared here
  // and not released.
  _voiceover = nullptr;
  // Holds the addresses of the single effect fields. A new field that gets its effect from load()
  // must be added here, or it is never released.
  SndSoundEffect** singles[] = {
      &_start_game_voice,   &_one_outfit_voice,     &_level_up_voice,     &_game_over_voice,
      &_gift_box_voice,     &_credit_card_voice,    &_scissors_voice,     &_bleach_voice,
      &_gift_box_sound,     &_credit_card_sound,    &_scissors_sound,     &_bleach_sound,
      &_drop_hat_sound,     &_drop_shirt_sound,     &_drop_pants_sound,   &_drop_shoes_sound,
      &_drop_purse_sound,   &_drop_jacket_sound,    &_drop_jewelry_sound, &_drop_scarf_sound,
      &_drop_dress_sound,   &_drop_ball_gown_sound, &_drop_shelf_sound,   &_special_hat_voice,
      &_special_dress_voice};
  for (SndSoundEffect** effect : singles) SndSoundEffect::release(*effect);
  voice_group_type* groups[] = {&_bonus_sounds,       &_jewelry_voices,  &_good_outfit_voices,
                                &_bad_outfit_voices,  &_bad_move_voices, &_impatient_voices,
                                &_special_pet_voices, &_bonus_voices};
  for (voice_group_type* group : groups) releaseGroup(*group);
}

SndSoundEffect* Jukebox::load(const std::string& name) { return SndSoundEffect::instance(name); }

void Jukebox::loadGroup(voice_group_type& group, const char* const* names, int count, int first_key) {
  int key = first_key;
  for (int i = 0; i < count; ++i) {
    // The key advances only when a file loads, so keys stay consecutive. If the second of three
    // voice files fails, the other two get keys 0 and 1, which rand() % size can still reach.
    SndSoundEffect* effect = load(names[i]);
    if (effect != nullptr) group[key++] = effect;
  }
}

void Jukebox::play(SndSoundEffect* effect) {
  if (effect != nullptr) effect->play();
}

bool Jukebox::voiceoverPlaying() const { return _voiceover != nullptr && _voiceover->isPlaying(); }

void Jukebox::stopVoiceover() {
  if (_voiceover != nullptr) _voiceover->stop(0);
  _voiceover = nullptr;
}

// Replaces the followed voice without stopping it, so callers first check voiceoverPlaying() or
// call stopVoiceover() when two lines must not overlap. With voices off, _voiceover stays as it
// was.
void Jukebox::voice(SndSoundEffect* effect) {
  if (effect == nullptr || !_voices_on) return;
  effect->play();
  _voiceover = effect;
}

// ---- music ------------------------------------------------------------------

void Jukebox::playMusic() {
  // A track that was stopped still counts as current until update() deletes it, so a call before
  // that does nothing.
  if (_music != nullptr) return;
  _track = 1;
  startTrack();
}

// Overwrites _music without deleting it, so it must be null on entry: playMusic() checks this and
// update() deletes the old track first.
void Jukebox::startTrack() {
  _music = SysAllocation::create<SndMusic>(_track == 1 ? FIRST_TRACK : SECOND_TRACK);
  // A looping track would never end, and update() would never move on.
  _music->setLooping(false);
  _music->play();
}

void Jukebox::pauseMusic() {
  if (_music != nullptr) _music->pause();
}

void Jukebox::resumeMusic() {
  if (_music != nullptr) _music->resume();
}

void Jukebox::stopMusic(unsigned int fade_ms) {
  if (_music != nullptr) _music->stop(fade_ms);
}

void Jukebox::update(bool game_over) {
  if (_music != nullptr && !_music->isPlaying()) {
    delete _music;
    _music = nullptr;
    // When the game is over the ended track is not replaced. _music stays null, and playMusic()
    // can then begin again at track 1.
    if (!game_over) {
      // Only positions 1 and 2 hold a track; the others are stepped over.
      do {
        // From 1 this stops at 2. From 2 it passes 3, 4, 5 and 6, reaches 7, wraps to 1 and stops
        // there.
        ++_track;
        if (_track > LAST_TRACK_POSITION) _track = 1;
      } while (_track > 2);
      startTrack();
    }
  }
  if (_voiceover != nullptr && !_voiceover->isPlaying()) _voiceover = nullptr;
}

// ---- voice control ------------------------------------------------------------

void Jukebox::setVoicesOn(bool on) { _voices_on = on; }

void Jukebox::setVoiceVolume(int volume) {
  SndSoundEffect* singles[] = {_start_game_voice,  _one_outfit_voice,   _level_up_voice, _game_over_voice,
                               _gift_box_voice,    _credit_card_voice,  _scissors_voice, _bleach_voice,
                               _special_hat_voice, _special_dress_voice};
  for (SndSoundEffect* effect : singles) {
    // A voice whose file did not load is null here, unlike the entries of the groups below.
    if (effect != nullptr) effect->setVolume(volume);
  }
  voice_group_type* groups[] = {&_jewelry_voices,  &_good_outfit_voices, &_bad_outfit_voices,
                                &_bad_move_voices, &_impatient_voices,   &_special_pet_voices,
                                &_bonus_voices};
  for (voice_group_type* group : groups) setGroupVolume(*group, volume);
}

void Jukebox::pauseVoiceover() {
  if (_voiceover != nullptr) _voiceover->pause();
}

// Acts on the voice followed now; one that was dropped since the pause is not resumed.
void Jukebox::resumeVoiceover() {
  if (_voiceover != nullptr) _voiceover->resume();
}

// ---- voice cues ---------------------------------------------------------------

void Jukebox::playStartGameVoice() {
  if (_voices_on) play(_start_game_voice);
}

void Jukebox::playOneOutfitVoice() {
  // The talking voice is cut even when voices are off and no new line follows.
  stopVoiceover();
  voice(_one_outfit_voice);
}

void Jukebox::playLevelUpVoice() {
  stopVoiceover();
  voice(_level_up_voice);
}

void Jukebox::playGameOverVoice() {
  stopVoiceover();
  // Uses play() and not voice(), so the line is not followed: later cues neither wait for it nor
  // stop it, and pauseVoiceover() does not reach it. The start-game line works the same way.
  if (_voices_on) play(_game_over_voice);
}

void Jukebox::playGiftBoxVoice() {
  // The sound plays even while a voice talks; only the spoken line waits.
  play(_gift_box_sound);
  if (!voiceoverPlaying()) voice(_gift_box_voice);
}

void Jukebox::playPowerUp(SndSoundEffect* sound, SndSoundEffect* voice_line) {
  // Without its sound the whole cue is silent, the voice included.
  if (sound == nullptr) return;
  sound->play();
  if (voice_line != nullptr && _voices_on && chance(POWER_UP_VOICE_CHANCE) && !voiceoverPlaying())
    voice(voice_line);
}

void Jukebox::playCreditCardVoice() { playPowerUp(_credit_card_sound, _credit_card_voice); }

void Jukebox::playBleachVoice() { playPowerUp(_bleach_sound, _bleach_voice); }

void Jukebox::playScissorsVoice() {
  if (_scissors_sound == nullptr) return;
  // The spoken line replaces the snip.
  if (_scissors_voice != nullptr && _voices_on && chance(POWER_UP_VOICE_CHANCE) && !voiceoverPlaying()) {
    voice(_scissors_voice);
  } else {
    // Reached when the line is missing, voices are off, the draw fails or another voice is
    // talking, so the cue is still heard.
    _scissors_sound->play();
  }
}

void Jukebox::playSpecialHatVoice() {
  if (!voiceoverPlaying()) voice(_special_hat_voice);
}

void Jukebox::playSpecialDressVoice() {
  if (!voiceoverPlaying()) voice(_special_dress_voice);
}

void Jukebox::playSpecialPetVoice() {
  // The empty test also protects the remainder below from a division by zero.
  if (voiceoverPlaying() || _special_pet_voices.empty() || !_voices_on) return;
  auto found = _special_pet_voices.find(rand() % static_cast<int>(_special_pet_voices.size()));
  if (found != _special_pet_voices.end() && !found->second->isPlaying()) voice(found->second);
}

// Expects keys 0 to size - 1, as loadGroup() gives with first key 0. An empty group has no silent
// line and returns before the remainder is taken.
void Jukebox::drawVoice(const voice_group_type& group) {
  bool any_silent = false;
  for (const auto& entry : group) any_silent = any_silent || !entry.second->isPlaying();
  // Drawing for a silent line would never end when every line talks.
  if (!any_silent) return;
  const int size = static_cast<int>(group.size());
  // Draws again until it hits a silent line. With three lines, one of them playing, each draw
  // succeeds about two times in three.
  for (;;) {
    auto found = group.find(rand() % size);
    if (found != group.end() && !found->second->isPlaying()) {
      voice(found->second);
      return;
    }
  }
}

void Jukebox::drawGroupVoice(const voice_group_type& group, int chance_percent) {
  if (voiceoverPlaying()) return;
  if (group.size() < 2 || !_voices_on) return;
  // Drawn last, so a random number is used only when a line could really be spoken.
  if (chance_percent < ALWAYS && !chance(chance_percent)) return;
  drawVoice(group);
}

void Jukebox::playJewelryVoice() { drawGroupVoice(_jewelry_voices, JEWELRY_VOICE_CHANCE); }

void Jukebox::playBonusVoice() { drawGroupVoice(_bonus_voices, BONUS_VOICE_CHANCE); }

void Jukebox::playGoodOutfitVoice() { drawGroupVoice(_good_outfit_voices, ALWAYS); }

void Jukebox::playBadOutfitVoice() { drawGroupVoice(_bad_outfit_voices, ALWAYS); }

void Jukebox::playBadMoveVoice() {
  // A bad move interrupts instead of waiting, so it calls drawVoice() directly and skips the check
  // in drawGroupVoice().
  stopVoiceover();
  if (_bad_move_voices.size() < 2 || !_voices_on) return;
  drawVoice(_bad_move_voices);
}

void Jukebox::playImpatientVoice() {
  // Clearing without stopping lets the talking voice finish.
  _voiceover = nullptr;
  if (_impatient_voices.empty() || !_voices_on) return;
  auto found = _impatient_voices.find(_impatient_index);
  if (found != _impatient_voices.end() && !found->second->isPlaying()) voice(found->second);
  // Advances even when the line was skipped because it was still playing. Four loaded lines give
  // 0, 1, 2, 3, then 0 again.
  _impatient_index = (_impatient_index + 1) % static_cast<int>(_impatient_voices.size());
}

// ---- sound cues ---------------------------------------------------------------

void Jukebox::playBonusSound(int m) {
  // find() is used because operator[] would insert a null effect for an unknown multiplier, and
  // the next call with it would play through that null.
  auto found = _bonus_sounds.find(m);
  if (found != _bonus_sounds.end()) found->second->play();
}

// The drop sounds go straight to play(): they ignore the voice setting, never become the followed
// voice, and stay silent when the effect is null.
void Jukebox::playDropHatSound() { play(_drop_hat_sound); }
void Jukebox::playDropShirtSound() { play(_drop_shirt_sound); }
void Jukebox::playDropPantsSound() { play(_drop_pants_sound); }
void Jukebox::playDropShoesSound() { play(_drop_shoes_sound); }
void Jukebox::playDropPurseSound() { play(_drop_purse_sound); }
void Jukebox::playDropJacketSound() { play(_drop_jacket_sound); }
void Jukebox::playDropJewelrySound() { play(_drop_jewelry_sound); }
void Jukebox::playDropScarfSound() { play(_drop_scarf_sound); }
void Jukebox::playDropDressSound() { play(_drop_dress_sound); }
void Jukebox::playDropBallGownSound() { play(_drop_ball_gown_sound); }
void Jukebox::playDropShelfSound() { play(_drop_shelf_sound); }
