// Every generated sound against the game's inventory: present, decodable by the game's mixer,
// the right length and format, clean edges, sensible levels, and the bonus notes in tune.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "AssetSteps.h"
#include "TestEnv.h"

namespace {

enum sound_kind { EFFECT, NOTE, MUSIC, VOICE };

// min_seconds is the floor for both the decoded length and the length of the chunk the mixer
// loads; the ceiling comes from maxSeconds by kind. The frequency is read only for NOTE rows and
// stays 0 elsewhere.
struct InventoryEntry {
  const char* path;
  sound_kind kind;
  double min_seconds;
  double frequency;  // bonus notes only
};

// Order matters for the NOTE rows: the pitch test compares each with the one before it, so they
// must climb one semitone at a time. The paths also serve as keys of the decoded map, and the
// level test looks for the rollover, click and cash register rows by their exact path.
const InventoryEntry INVENTORY[] = {
    {"Audio/menu_item_rollover.ogg", EFFECT, 0.03, 0},
    {"Audio/menu_item_click1.ogg", EFFECT, 0.03, 0},
    {"Audio/cash_register.ogg", EFFECT, 0.3, 0},
    {"Audio/giftbox.ogg", EFFECT, 0.2, 0},
    {"Audio/creditcardmachine.ogg", EFFECT, 0.2, 0},
    {"Audio/scissors.ogg", EFFECT, 0.1, 0},
    {"Audio/bucket1.ogg", EFFECT, 0.2, 0},
    {"Audio/hats.ogg", EFFECT, 0.1, 0},
    {"Audio/pants-shirt2.ogg", EFFECT, 0.1, 0},
    {"Audio/pants-shirt1.ogg", EFFECT, 0.1, 0},
    {"Audio/shoes.ogg", EFFECT, 0.1, 0},
    {"Audio/accessory.ogg", EFFECT, 0.1, 0},
    {"Audio/shelf.ogg", EFFECT, 0.1, 0},
    {"Audio/magicmallet_e.ogg", NOTE, 0.25, 659.26},
    {"Audio/magicmallet_f.ogg", NOTE, 0.25, 698.46},
    {"Audio/magicmallet_gflat.ogg", NOTE, 0.25, 739.99},
    {"Audio/magicmallet_g.ogg", NOTE, 0.25, 783.99},
    {"Audio/magicmallet_aflat.ogg", NOTE, 0.25, 830.61},
    {"Audio/magicmallet_a.ogg", NOTE, 0.25, 880.00},
    {"Audio/magicmallet_bflat.ogg", NOTE, 0.25, 932.33},
    {"Audio/magicmallet_b.ogg", NOTE, 0.25, 987.77},
    {"Audio/magicmallet_c.ogg", NOTE, 0.25, 1046.50},
    {"Audio/city_happy.ogg", MUSIC, 120.0, 0},
    {"Audio/coffee_break.ogg", MUSIC, 120.0, 0},
    {"Audio/Voices/readytogoshopping.ogg", VOICE, 0.6, 0},
    {"Audio/Voices/onemoreoutfit.ogg", VOICE, 0.45, 0},
    {"Audio/Voices/levelup.ogg", VOICE, 0.3, 0},
    {"Audio/Voices/awwareyousureyoudontwanttoplayagain.ogg", VOICE, 1.5, 0},
    {"Audio/Voices/cachingcaching.ogg", VOICE, 0.3, 0},
    {"Audio/Voices/usetheplatinum.ogg", VOICE, 0.45, 0},
    {"Audio/Voices/snipsnip.ogg", VOICE, 0.3, 0},
    {"Audio/Voices/ewthatdeservestobewhite.ogg", VOICE, 0.9, 0},
    {"Audio/Voices/workitgirl1.ogg", VOICE, 0.45, 0},
    {"Audio/Voices/ohyeah2.ogg", VOICE, 0.3, 0},
    {"Audio/Voices/cool.ogg", VOICE, 0.3, 0},
    {"Audio/Voices/ohyeah.ogg", VOICE, 0.3, 0},
    {"Audio/Voices/thatoutfitlikesomatches1.ogg", VOICE, 0.75, 0},
    {"Audio/Voices/hellofashionemergency.ogg", VOICE, 0.45, 0},
    {"Audio/Voices/thatlikesonotmatches2.ogg", VOICE, 0.75, 0},
    {"Audio/Voices/whatwereyouthinking.ogg", VOICE, 0.6, 0},
    {"Audio/Voices/eww.ogg", VOICE, 0.3, 0},
    {"Audio/Voices/eww2.ogg", VOICE, 0.3, 0},
    {"Audio/Voices/likeeww.ogg", VOICE, 0.3, 0},
    {"Audio/Voices/nicetry.ogg", VOICE, 0.3, 0},
    {"Audio/Voices/yeacht.ogg", VOICE, 0.3, 0},
    {"Audio/Voices/areyoustillthere.ogg", VOICE, 0.6, 0},
    {"Audio/Voices/heyimnotgettinganyyounger.ogg", VOICE, 0.9, 0},
    {"Audio/Voices/justpicksomethingalready.ogg", VOICE, 0.6, 0},
    {"Audio/Voices/heyimgettingsleepyhere.ogg", VOICE, 0.75, 0},
};

double maxSeconds(sound_kind kind) { return kind == MUSIC ? 180.0 : (kind == VOICE ? 4.0 : 3.0); }

// Amplitude 1.0 is 0 dB, 0.5 about -6 dB and 0.1 is -20 dB. Silence gives -200 instead of minus
// infinity, and so does a negative value, so signed samples need std::fabs first.
double toDb(double gain) { return gain > 0 ? 20.0 * std::log10(gain) : -200.0; }

// A decoded file: interleaved stereo floats.
struct Decoded {
  // Turns true only when decoding reached the end of the file. After a read error, rate, channels
  // and the samples read so far are still filled in, so check this first.
  bool ok = false;
  long rate = 0;
  int channels = 0;
  std::vector<float> samples;

  std::size_t frames() const { return channels ? samples.size() / channels : 0; }
  double seconds() const { return rate ? static_cast<double>(frames()) / rate : 0.0; }
  // The louder channel's sample of a frame.
  float at(std::size_t frame) const {
    // Keeps the sign of the sample with the larger magnitude: left 0.2 and right -0.5 give -0.5.
    // Averaging instead would let opposite channels cancel and hide a click or a peak.
    float v = 0;
    for (int c = 0; c < channels; ++c) {
      const float s = samples[frame * channels + c];
      if (std::fabs(s) > std::fabs(v)) v = s;
    }
    return v;
  }
  // Covers frames from up to but not including to, cut at the end of the file; an empty range
  // gives 0, which toDb turns into -200.
  float peak(std::size_t from = 0, std::size_t to = SIZE_MAX) const {
    float p = 0;
    for (std::size_t i = from; i < std::min(to, frames()); ++i) p = std::max(p, std::fabs(at(i)));
    return p;
  }
  double rms() const {
    double sum = 0;
    for (float s : samples) sum += s * s;
    return samples.empty() ? 0 : std::sqrt(sum / samples.size());
  }
  // Loudness over the 20 ms blocks that are not pauses (within 30 dB of the loudest).
  double activeRms() const {
    // 882 frames at 44100 Hz. A rate below 50 would make this 0, and the loop tests for that
    // because it could not advance otherwise. A last piece shorter than a block is left out.
    const std::size_t block = rate / 50;
    std::vector<double> energies;
    for (std::size_t f = 0; block && f + block <= frames(); f += block) {
      double sum = 0;
      for (std::size_t i = f * channels; i < (f + block) * channels; ++i) sum += samples[i] * samples[i];
      energies.push_back(sum / (block * channels));
    }
    // A sound shorter than one block has no energies to compare, so the plain average over the
    // whole of it stands in.
    if (energies.empty()) return rms();
    const double loudest = *std::max_element(energies.begin(), energies.end());
    double sum = 0;
    int n = 0;
    for (double e : energies) {
      // The energies are mean squares, so 30 dB is a factor of 1000 here, not about 32 as for
      // amplitudes. The loudest block passes its own test, even at zero, so n is at least 1 in the
      // division below.
      if (e >= loudest * 1e-3) {
        sum += e;
        ++n;
      }
    }
    return std::sqrt(sum / n);
  }
  // Averages the channels of up to count frames; the result is shorter when the file ends first.
  std::vector<float> mono(std::size_t from, std::size_t count) const {
    std::vector<float> out;
    for (std::size_t i = from; i < std::min(frames(), from + count); ++i) {
      float sum = 0;
      for (int c = 0; c < channels; ++c) sum += samples[i * channels + c];
      out.push_back(sum / channels);
    }
    return out;
  }
};

Decoded decode(const std::string& path) {
  Decoded d;
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return d;
  const vorbis_info* info = ov_info(&file, -1);
  d.rate = info->rate;
  d.channels = info->channels;
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    // The count is in frames per channel, not single samples. The pcm buffers belong to the
    // decoder and hold good only until the next read, so they are copied out at once.
    const long got = ov_read_float(&file, &pcm, 4096, &section);
    // A negative count is a gap or damage in the stream. Returning here leaves ok false, so a
    // partly readable file counts as a failure.
    if (got < 0) {
      ov_clear(&file);
      return d;
    }
    if (got == 0) break;
    for (long i = 0; i < got; ++i)
      for (int c = 0; c < d.channels; ++c) d.samples.push_back(pcm[c][i]);
  }
  ov_clear(&file);
  d.ok = true;
  return d;
}

// Fundamental by normalised autocorrelation: the first lag whose correlation comes close to the
// best one, refined between samples, so a strong octave partial cannot pass for the note.
double fundamental(const std::vector<float>& x, double rate, double lowest, double highest) {
  const int min_lag = static_cast<int>(rate / highest), max_lag = static_cast<int>(rate / lowest) + 2;
  const int n = static_cast<int>(x.size()) - max_lag;
  std::vector<double> r(max_lag + 2, 0.0);
  for (int lag = min_lag - 1; lag <= max_lag + 1; ++lag) {
    double xy = 0, xx = 0, yy = 0;
    for (int i = 0; i < n; ++i) {
      xy += x[i] * x[i + lag];
      xx += x[i] * x[i];
      yy += x[i + lag] * x[i + lag];
    }
    // Dividing by the energy of both stretches keeps a ringing note's decay from marking down the
    // longer lags. The tiny constant avoids 0/0 on silence.
    r[lag] = xy / std::sqrt(xx * yy + 1e-20);
  }
  double best = 0;
  for (int lag = min_lag; lag <= max_lag; ++lag) best = std::max(best, r[lag]);
  for (int lag = min_lag; lag <= max_lag; ++lag) {
    // A periodic tone matches itself again at twice its period. At 44100 Hz an 880 Hz note peaks
    // near lags 50 and 100, both inside the 400 to 1500 Hz search, so simply taking the highest
    // peak could report 440 Hz.
    if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
      const double a = r[lag - 1], b = r[lag], c = r[lag + 1];
      const double denominator = a - 2 * b + c;
      // Vertex of the parabola through the three points: 0.8, 1.0, 0.9 give 0.5 * -0.1 / -0.3,
      // about 0.17 of a sample towards the higher neighbour. Whole lags are too coarse near 1046.5
      // Hz, where 42 and 43 mean 1050 and 1026 Hz.
      const double shift = denominator != 0 ? 0.5 * (a - c) / denominator : 0.0;
      return rate / (lag + shift);
    }
  }
  // No peak found; the caller's ratio to the expected frequency is then 0 and its check fails.
  return 0;
}

class GeneratedSoundsTest : public ::testing::Test {
 protected:
  // Decodes the whole inventory once, as the music alone runs to minutes; the tests then only read
  // the results. A file that fails to open is stored with ok false and reported by the tests.
  static void SetUpTestSuite() {
    for (const InventoryEntry& e : INVENTORY)
      decoded_[e.path] = decode(test_env::resourceDirectory() + e.path);
  }
  static void TearDownTestSuite() { decoded_.clear(); }
  static const Decoded& sound(const InventoryEntry& e) { return decoded_[e.path]; }

  static std::map<std::string, Decoded> decoded_;
};

std::map<std::string, Decoded> GeneratedSoundsTest::decoded_;

TEST_F(GeneratedSoundsTest, EveryFileIsStereoVorbisAtTheMixerRateWithinItsLengths) {
  for (const InventoryEntry& e : INVENTORY) {
    SCOPED_TRACE(e.path);
    const Decoded& d = sound(e);
    // An ASSERT ends the whole test, so entries after the first undecodable file are not examined;
    // the EXPECT checks below let the loop go on.
    ASSERT_TRUE(d.ok) << "missing or not Ogg Vorbis";
    EXPECT_EQ(d.rate, 44100);
    EXPECT_EQ(d.channels, 2);
    EXPECT_GE(d.seconds(), e.min_seconds);
    EXPECT_LE(d.seconds(), maxSeconds(e.kind));
  }
}

TEST_F(GeneratedSoundsTest, NothingIsSilentOrClipped) {
  for (const InventoryEntry& e : INVENTORY) {
    SCOPED_TRACE(e.path);
    const Decoded& d = sound(e);
    ASSERT_TRUE(d.ok);
    EXPECT_GT(toDb(d.peak()), -20.0) << "too quiet to hear";
    EXPECT_GT(toDb(d.rms()), -45.0) << "almost silent";
    EXPECT_LT(toDb(d.peak()), -0.5) << "no headroom: the mixer would clip";
  }
}

TEST_F(GeneratedSoundsTest, CuesStartAtOnceAndEndWithoutAClick) {
  for (const InventoryEntry& e : INVENTORY) {
    SCOPED_TRACE(e.path);
    const Decoded& d = sound(e);
    ASSERT_TRUE(d.ok);
    // Guards the subtraction in the last check: one millisecond is 44 frames at 44100 Hz, and with
    // unsigned sizes a shorter file would wrap round.
    ASSERT_GT(d.frames(), 200u);
    const std::size_t ms = d.rate / 1000;
    // Leading silence trimmed: something audible within the first 30 ms (music: 100 ms).
    const std::size_t onset = (e.kind == MUSIC ? 100 : 30) * ms;
    EXPECT_GT(toDb(d.peak(0, onset)), -40.0);
    // Both edges start and end near zero (the encoder's own ripple aside), so neither clicks.
    EXPECT_LT(std::fabs(d.at(0)), 0.05f);
    EXPECT_LT(toDb(d.peak(d.frames() - ms, d.frames())), -40.0);
  }
}

TEST_F(GeneratedSoundsTest, VoiceLinesOpenWithASoftBreathAndTheWordsFollowAtOnce) {
  for (const InventoryEntry& e : INVENTORY) {
    if (e.kind != VOICE) continue;
    SCOPED_TRACE(e.path);
    const Decoded& d = sound(e);
    ASSERT_TRUE(d.ok);
    const std::size_t ms = d.rate / 1000;
    // Speech is what rises within 25 dB of the line's peak; the breath stays under that.
    const double speech = toDb(d.peak()) - 25.0;
    // The search ends inside any file that is not silent, because the peak itself lies above the
    // threshold.
    std::size_t first_word = 0;
    while (first_word < d.frames() && toDb(std::fabs(d.at(first_word))) < speech) ++first_word;
    // A consonant at the very first sample is half lost on the listener; a long lead-in delays
    // the cue.
    EXPECT_GE(first_word, 40 * ms);
    EXPECT_LE(first_word, 100 * ms);
    // Stricter than the onset check: with a peak of -6 dB speech begins at -31 dB, and the first
    // 40 ms must stay below -34 dB.
    EXPECT_LT(toDb(d.peak(0, 40 * ms)), speech - 3.0) << "the breath is as loud as a word";
  }
}

TEST_F(GeneratedSoundsTest, BonusNotesSoundAtTheirNamedPitchAndRiseByASemitone) {
  double previous = 0;
  for (const InventoryEntry& e : INVENTORY) {
    if (e.kind != NOTE) continue;
    SCOPED_TRACE(e.path);
    const Decoded& d = sound(e);
    ASSERT_TRUE(d.ok);
    // After the strike, where the bar rings.
    const double f = fundamental(d.mono(d.rate / 20, d.rate / 5), d.rate, 400, 1500);
    // One percent is well inside a semitone, which is about 5.9 percent, so a neighbouring note
    // cannot pass for this one.
    EXPECT_NEAR(f / e.frequency, 1.0, 0.01) << "measured " << f << " Hz";
    // Zero for the first note, which has nothing to be compared with, and after a note whose pitch
    // was not found.
    if (previous > 0) {
      EXPECT_NEAR(f / previous, std::pow(2.0, 1.0 / 12), 0.01);
    }
    previous = f;
  }
}

TEST_F(GeneratedSoundsTest, LevelsAreBalancedBetweenEffectsVoicesAndMusic) {
  // Lows start at full scale and highs at toDb's floor, so the first sound measured replaces them.
  // If the cash register row went missing, till_peak would stay at 0 dB and the last check would
  // fail.
  double voice_low = 0, voice_high = -200, music_high = -200, till_peak = 0, note_low = 0;
  double rollover_peak = 0, click_peak = 0;
  for (const InventoryEntry& e : INVENTORY) {
    SCOPED_TRACE(e.path);
    const Decoded& d = sound(e);
    ASSERT_TRUE(d.ok);
    const double peak = toDb(d.peak());
    const std::string path = e.path;
    if (e.kind == VOICE) {
      // Pauses are left out, so a line with gaps between its words is not judged quieter than one
      // spoken without a break.
      const double loudness = toDb(d.activeRms());
      voice_low = std::min(voice_low, loudness);
      voice_high = std::max(voice_high, loudness);
    } else if (e.kind == MUSIC) {
      music_high = std::max(music_high, toDb(d.rms()));
    } else if (e.kind == NOTE) {
      note_low = std::min(note_low, peak);
    } else if (path == "Audio/menu_item_rollover.ogg") {
      // The rollover is exempt from the -6 dB floor below, since it has to be softer than the
      // click.
      rollover_peak = peak;
    } else {
      if (path == "Audio/menu_item_click1.ogg") click_peak = peak;
      if (path == "Audio/cash_register.ogg") till_peak = peak;
      // Effects are made full and even, a few dB under full scale.
      EXPECT_GE(peak, -6.0);
    }
  }
  EXPECT_LT(voice_high - voice_low, 3.0) << "voices are not evenly loud";
  // Compares the quietest voice with the loudest track, so the margin holds for every pairing.
  EXPECT_GT(voice_low, music_high + 4.0) << "voices must stand clearly above the music";
  EXPECT_LT(rollover_peak, click_peak - 3.0) << "the rollover is heard all the time: softer than a click";
  EXPECT_GT(note_low, till_peak) << "the bonus note must ride above the till";
}

TEST(GeneratedSoundsMixerTest, TheGameMixerLoadsEveryEffectVoiceAndTrack) {
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  // The mixer must be open before anything is loaded, because Mix_LoadWAV converts to the format
  // of the open device.
  ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  for (const InventoryEntry& e : INVENTORY) {
    SCOPED_TRACE(e.path);
    const std::string path = test_env::resourceDirectory() + e.path;
    if (e.kind == MUSIC) {
      Mix_Music* music = Mix_LoadMUS(path.c_str());
      EXPECT_NE(music, nullptr) << Mix_GetError();
      if (music) Mix_FreeMusic(music);
    } else {
      Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
      EXPECT_NE(chunk, nullptr) << Mix_GetError();
      if (chunk) {
        // Decoded whole at the device format: 16-bit stereo, as long as the file.
        const double seconds = chunk->alen / 4.0 / 44100.0;
        EXPECT_GE(seconds, e.min_seconds);
        Mix_FreeChunk(chunk);
      }
    }
  }
  Mix_CloseAudio();
  SDL_Quit();
}

// Generates the whole set into a new temporary folder and compares it with the files in the
// resource directory, so those must come from the same generator code as this test.
TEST(GeneratedSoundsDeterminismTest, GeneratingAgainGivesTheSameBytes) {
  const std::string fresh = test_env::makeTempDirectory("sounds");
  ASSERT_TRUE(generateSounds(fresh));
  for (const InventoryEntry& e : INVENTORY) {
    SCOPED_TRACE(e.path);
    const std::string built = test_env::readFile(test_env::resourceDirectory() + e.path);
    // Without this, two empty reads would compare as equal and pass.
    ASSERT_FALSE(built.empty());
    // A plain comparison inside EXPECT_TRUE keeps a mismatch from printing whole binary files, as
    // EXPECT_EQ would.
    EXPECT_TRUE(built == test_env::readFile(fresh + "/" + e.path));
  }
}

}  // namespace
