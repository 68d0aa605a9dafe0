// The sound step: every effect, bonus note, music track and voice line of the game, made here
// and written as Ogg Vorbis below <resource dir>/Audio/.
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "AssetSteps.h"
#include "MusicKit.h"
#include "MusicTracks.h"
#include "OggVorbisWriter.h"
#include "SoundEffects.h"
#include "VoiceLines.h"

namespace {

// Music sits under the voices: quieter on average, and with more headroom.
constexpr double MUSIC_LOUDNESS_DB = -23.0;
// As a linear gain, -4 dB is about 0.63 of full scale.
constexpr double MUSIC_CEILING_DB = -4.0;

constexpr float EFFECT_QUALITY = 0.5f;
constexpr float VOICE_QUALITY = 0.4f;
constexpr float MUSIC_QUALITY = 0.3f;

struct BonusNote {
  const char* file;
  double frequency;
};

// E5 up to C6, one semitone apart: the rising scale of the bonus multipliers.
const BonusNote BONUS_NOTES[] = {
    {"magicmallet_e.ogg", 659.255},     {"magicmallet_f.ogg", 698.456},
    {"magicmallet_gflat.ogg", 739.989}, {"magicmallet_g.ogg", 783.991},
    {"magicmallet_aflat.ogg", 830.609}, {"magicmallet_a.ogg", 880.000},
    {"magicmallet_bflat.ogg", 932.328}, {"magicmallet_b.ogg", 987.767},
    {"magicmallet_c.ogg", 1046.502},
};

// Creates one level only, so generateSounds calls it parent first. A path that already exists
// counts as success, which lets a repeated build carry on.
bool makeFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0755) == 0 || errno == EEXIST) return true;
  std::fprintf(stderr, "cannot create %s: %s\n", path.c_str(), std::strerror(errno));
  return false;
}

// Written beside its final name and renamed, so an interrupted build leaves no half file.
bool writeSound(const std::string& path, const SoundBuffer& sound, float quality) {
  // Refused before anything is opened, so an earlier file under the final name stays as it was.
  if (sound.frames() == 0) {
    std::fprintf(stderr, "%s: nothing to write\n", path.c_str());
    return false;
  }
  const std::string temporary = path + ".part";
  if (!writeOggVorbis(temporary, sound, quality)) {
    std::remove(temporary.c_str());
    return false;
  }
  // Both names are in the same folder, so the rename stays within one file system and replaces an
  // earlier file in a single step.
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::fprintf(stderr, "cannot rename %s: %s\n", temporary.c_str(), std::strerror(errno));
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

bool makeMusic(const std::string& path, const MidiScore& score) {
  SoundBuffer music = renderMidi(score, MUSIC_TAIL_SECONDS, 0.5f);
  if (music.frames() == 0) return false;
  finishMusic(music, MUSIC_LOUDNESS_DB, MUSIC_CEILING_DB);
  return writeSound(path, music, MUSIC_QUALITY);
}

bool makeVoices(const std::string& folder) {
  const std::vector<SoundBuffer> spoken = speakVoiceLines();
  const std::vector<VoiceLine>& lines = voiceLines();
  // speakVoiceLines answers any failure with an empty vector; comparing sizes catches that before
  // spoken is indexed.
  if (spoken.size() != lines.size()) return false;
  // The loop below calls writeSound on the left of &&, so one failed line is remembered but the
  // remaining lines are still written.
  bool ok = true;
  for (std::size_t i = 0; i < lines.size(); ++i)
    ok = writeSound(folder + lines[i].file, spoken[i], VOICE_QUALITY) && ok;
  return ok;
}

// Runs the jobs on a few threads, the longest first; true when every one succeeded.
bool runJobs(const std::vector<std::function<bool()>>& jobs) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> ok{true};
  // The library may report 0 when it cannot tell. Both 0 and 1 give two workers, and there are
  // never more workers than jobs.
  const unsigned cores = std::thread::hardware_concurrency();
  const std::size_t workers = std::min<std::size_t>(jobs.size(), cores > 1 ? cores : 2);
  std::vector<std::thread> threads;
  for (std::size_t w = 0; w < workers; ++w) {
    threads.emplace_back([&]() {
      // Each fetch-and-add hands out an index once: with two workers, one gets 0 and the other 1,
      // and whoever finishes first takes 2. A failed job only clears ok, so the rest still run.
      for (std::size_t i = next++; i < jobs.size(); i = next++) {
        if (!jobs[i]()) ok = false;
      }
    });
  }
  // The workers hold references to next, ok and jobs, so all must be joined before this function
  // returns.
  for (std::thread& t : threads) t.join();
  return ok;
}

}  // namespace

bool generateSounds(const std::string& resource_dir) {
  std::string base = resource_dir;
  if (!base.empty() && base.back() != '/') base += '/';
  const std::string audio = base + "Audio/";
  const std::string voices = audio + "Voices/";
  if (!makeFolder(base) || !makeFolder(audio) || !makeFolder(voices)) return false;

  // Jobs are taken from the front, so the music and the voices go in first; a long job started
  // last would leave the other threads idle.
  std::vector<std::function<bool()>> jobs;
  jobs.push_back([audio]() { return makeMusic(audio + "city_happy.ogg", composeCityHappy()); });
  jobs.push_back([audio]() { return makeMusic(audio + "coffee_break.ogg", composeCoffeeBreak()); });
  jobs.push_back([voices]() { return makeVoices(voices); });
  for (const BonusNote& note : BONUS_NOTES) {
    // The note is copied into the job; its file pointer refers to a string literal, which lives as
    // long as the program.
    jobs.push_back([audio, note]() {
      SoundBuffer sound = makeMalletNote(note.frequency);
      finishEffect(sound, -3.0);
      return writeSound(audio + note.file, sound, EFFECT_QUALITY);
    });
  }
  for (const SoundEffectRecipe& recipe : soundEffectRecipes()) {
    // Holding a reference is enough here because the recipes sit in a function-local static vector
    // that is not changed after it is built.
    jobs.push_back([audio, &recipe]() {
      SoundBuffer sound = recipe.make();
      finishEffect(sound, recipe.peak_db);
      return writeSound(audio + recipe.file, sound, EFFECT_QUALITY);
    });
  }
  return runJobs(jobs);
}
