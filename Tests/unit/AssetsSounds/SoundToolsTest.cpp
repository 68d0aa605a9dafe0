// The building blocks of the sound step: the composition notation, the speech resampler and the
// reader of the synthesizer's WAV files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "MusicKit.h"
#include "TestEnv.h"
#include "VoiceLines.h"

namespace {

constexpr double PI = 3.14159265358979323846;

TEST(MusicNotationTest, MelodyTokensBecomeKeysAndBeats) {
  struct Case {
    const char* token;
    int key;  // with the tonic at 60
    double beats;
  };
  // Numbers are steps of the major scale with 1 as the tonic: 3 is four semitones up, 64, and 9 is
  // step 2 an octave higher, 74. Counting goes on below 1, so 0 is the seventh under the tonic,
  // 59, and -6 the tonic an octave down, 48. A sharp or flat moves the step by one semitone, and a
  // rest has key -1.
  const Case cases[] = {{"1/1", 60, 1},      {"3/0.5", 64, 0.5}, {"8/2", 72, 2},
                        {"0/1", 59, 1},      {"-6/1", 48, 1},    {"#4/1", 66, 1},
                        {"b6/1.5", 68, 1.5}, {"9/1", 74, 1},     {"r/0.5", -1, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    const std::vector<MusicNote> notes = parseMelody(c.token, 60);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].key, c.key);
    EXPECT_DOUBLE_EQ(notes[0].beats, c.beats);
  }
  // Notes follow one another, bar lines do not take time.
  const std::vector<MusicNote> tune = parseMelody("1/1.5 2/0.5 | 3/2", 60);
  ASSERT_EQ(tune.size(), 3u);
  // Each start is the sum of the lengths before it: 1.5, then 1.5 + 0.5 = 2.0 in spite of the bar
  // line.
  EXPECT_DOUBLE_EQ(tune[1].beat, 1.5);
  EXPECT_DOUBLE_EQ(tune[2].beat, 2.0);
}

TEST(MusicNotationTest, ProgressionsGiveRootsKindsAndPlaces) {
  const std::vector<MusicChord> chords = parseProgression("Imaj7 | ii7 V7 | bVIImaj7 | iv7 VI7 | vi");
  struct Expected {
    int root;
    const char* kind;
    double beat, beats;
  };
  // Roots are semitones above the tonic, so bVII is 11 - 1 = 10. A bar has four beats shared
  // equally by its chords, which is why ii7 and V7 get two each from beat 4. The case of the
  // numeral decides major or minor: VI7 is "7" but vi is "m".
  const Expected expected[] = {{0, "maj7", 0, 4}, {2, "m7", 4, 2}, {7, "7", 6, 2}, {10, "maj7", 8, 4},
                               {5, "m7", 12, 2},  {9, "7", 14, 2}, {9, "m", 16, 4}};
  // Stops here on a wrong count, since the loop would otherwise read past the expected table.
  ASSERT_EQ(chords.size(), sizeof expected / sizeof expected[0]);
  for (std::size_t i = 0; i < chords.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(chords[i].root, expected[i].root);
    EXPECT_EQ(chords[i].kind, expected[i].kind);
    EXPECT_DOUBLE_EQ(chords[i].beat, expected[i].beat);
    EXPECT_DOUBLE_EQ(chords[i].beats, expected[i].beats);
  }
  // Beat 6.5 lies inside V7, which lasts from 6 to 8.
  EXPECT_EQ(chordAt(chords, 6.5).root, 7);
}

TEST(MusicNotationTest, VoicingsStayWithinTheirOctaveAndKeepEveryChordTone) {
  const MusicChord dominant{7, "7", 0, 4};  // G7 in C
  // The third argument is the lowest key allowed. The window of twelve keys, 58 to 69, has one
  // place for each pitch class, so the chord tones settle the keys completely.
  const std::vector<int> keys = voiceChord(60, dominant, 58);
  ASSERT_EQ(keys.size(), 4u);
  for (int key : keys) {
    EXPECT_GE(key, 58);
    EXPECT_LT(key, 70);
  }
  std::vector<int> classes;
  for (int key : keys) classes.push_back(key % 12);
  // Sorted because the test asks which tones are present, not in what order they are voiced.
  std::sort(classes.begin(), classes.end());
  EXPECT_EQ(classes, (std::vector<int>{2, 5, 7, 11}));  // D F G B
}

// Zero crossings per second over a share of a signal: its frequency, for a pure tone.
double toneFrequency(const std::vector<float>& s, double rate, double from_share = 0.25,
                     double to_share = 0.75) {
  int crossings = 0;
  const std::size_t from = static_cast<std::size_t>(s.size() * from_share);
  const std::size_t to = static_cast<std::size_t>(s.size() * to_share);
  // Zero counts as positive, so a sample exactly on the axis does not add a second crossing.
  for (std::size_t i = from + 1; i < to; ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
  // A cycle crosses zero twice: 200 crossings in half a second are 100 cycles, or 200 Hz.
  return crossings / 2.0 / ((to - from) / rate);
}

TEST(SpeechResamplingTest, RaisesPitchAndSpeedByTheFactorAtTheGameRate) {
  const int rate = 32000;
  std::vector<float> tone(rate);  // one second of 200 Hz
  for (int i = 0; i < rate; ++i) tone[i] = static_cast<float>(0.5 * std::sin(2 * PI * 200 * i / rate));
  for (double semitones : {0.0, 3.0, -2.0}) {
    SCOPED_TRACE(semitones);
    // Pitch and speed change together. Three semitones up is a factor of 1.189, so the 200 Hz
    // second becomes about 238 Hz and lasts 0.841 s; two down gives about 178 Hz and 1.122 s.
    const double factor = std::pow(2.0, semitones / 12);
    const std::vector<float> out = resampleWithPitch(tone, rate, {semitones, semitones, semitones});
    EXPECT_NEAR(out.size() / 44100.0, 1.0 / factor, 0.002);
    EXPECT_NEAR(toneFrequency(out, 44100), 200 * factor, 200 * factor * 0.01);
  }
  // A rising contour: low at the start, high at the end.
  const std::vector<float> rising = resampleWithPitch(tone, rate, {0.0, 1.5, 3.0});
  // The contour climbs evenly from 0 to 3 semitones, so the first tenth centres on 0.15 semitones,
  // about 201.7 Hz, and the last on 2.85, about 235.8 Hz.
  EXPECT_NEAR(toneFrequency(rising, 44100, 0.0, 0.1), 200 * std::pow(2.0, 0.15 / 12), 3.0);
  EXPECT_NEAR(toneFrequency(rising, 44100, 0.9, 1.0), 200 * std::pow(2.0, 2.85 / 12), 3.0);
}

// The lowest `bytes` bytes of v, least significant first, as WAV stores numbers: 32000 in four
// bytes is 00 7D 00 00.
std::string little(std::uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
  return s;
}

// Builds a WAV file in memory. `bits` changes only the header field, as samples are always written
// in 16 bits, and a nonzero `claimed` replaces the true data length to imitate a header that
// promises too much.
std::string wave(int channels, int bits, const std::vector<std::int16_t>& samples,
                 std::uint32_t claimed = 0) {
  std::string data;
  for (std::int16_t s : samples) data += little(static_cast<std::uint16_t>(s), 2);
  // PCM format tag, channels, rate, bytes per second, bytes per frame and bits: 16 bytes in all,
  // the chunk size written below.
  std::string fmt = little(1, 2) + little(channels, 2) + little(32000, 4) + little(32000 * channels * 2, 4) +
                    little(channels * 2, 2) + little(bits, 2);
  std::string body = "WAVE" + std::string("fmt ") + little(16, 4) + fmt + "data" +
                     little(claimed ? claimed : data.size(), 4) + data;
  return "RIFF" + little(body.size(), 4) + body;
}

TEST(SpeechWaveReaderTest, ReadsMonoAndStereoAndRefusesWhatItCannotRead) {
  const std::string folder = test_env::makeTempDirectory("waves");
  struct Case {
    const char* name;
    std::string bytes;
    bool ok;
    std::size_t frames;
    float first;
  };
  const std::string good = wave(1, 16, {16384, -16384, 0});
  // Samples are scaled by 1/32768, so 16384 reads as 0.5, and a stereo frame of 16384 and 0
  // averages to 0.25. The 20 bytes of the truncated case end right after the size of the fmt
  // chunk, before any of its fields.
  const Case cases[] = {
      {"mono", good, true, 3, 0.5f},
      {"stereo frames are averaged", wave(2, 16, {16384, 0, -16384, -16384}), true, 2, 0.25f},
      {"data longer than the file is cut at its end", wave(1, 16, {100, 200}, 1 << 30), true, 2,
       100 / 32768.0f},
      {"eight-bit", wave(1, 8, {1, 2}), false, 0, 0},
      {"not RIFF", "RIFX" + good.substr(4), false, 0, 0},
      {"truncated header", good.substr(0, 20), false, 0, 0},
      {"empty", "", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder + "/case.wav";
    ASSERT_TRUE(test_env::writeFile(path, c.bytes));
    std::vector<float> samples;
    int rate = 0;
    EXPECT_EQ(readWaveFile(path, samples, rate), c.ok);
    // For a refused file only the return value matters; nothing is expected of the outputs.
    if (!c.ok) continue;
    EXPECT_EQ(rate, 32000);
    ASSERT_EQ(samples.size(), c.frames);
    EXPECT_FLOAT_EQ(samples[0], c.first);
  }
}

}  // namespace
