/*
 * Turns compact chord and melody text into timed notes and plays them into a MidiScore with small
 * human variations. Progressions and tunes are parsed separately, both in beats counted from the
 * start of their section, and the play functions add the section's start. Chords hold semitones
 * above the tonic until voiceChord makes them MIDI keys, while melody notes become keys during
 * parsing. The last step, finishMusic, works on rendered sound and evens out its level.
 */
#include "MusicKit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

const int MAJOR_SCALE[] = {0, 2, 4, 5, 7, 9, 11};

// Degrees start at 1 and may pass the octave: 9 gives index 8, octave 1, step 1, so 12 + 2 = 14.
// The negative branch rounds downwards, so degree 0 is the seventh below the tonic, -12 + 11 = -1.
int degreeToSemitones(int degree) {
  const int index = degree - 1;
  const int octave = index >= 0 ? index / 7 : -((6 - index) / 7);
  const int step = index - octave * 7;
  return octave * 12 + MAJOR_SCALE[step];
}

struct Numeral {
  const char* text;
  int degree;
};

const Numeral NUMERALS[] = {{"VII", 7}, {"III", 3}, {"VI", 6}, {"IV", 4}, {"II", 2}, {"V", 5}, {"I", 1}};

// Reads a Roman numeral at the start of text (either case); returns its length, 0 if none.
std::size_t readNumeral(const std::string& text, int& degree, bool& minor) {
  for (const Numeral& n : NUMERALS) {
    const std::string upper = n.text;
    std::string lower = upper;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text.compare(0, upper.size(), upper) == 0 || text.compare(0, lower.size(), lower) == 0) {
      degree = n.degree;
      minor = std::islower(static_cast<unsigned char>(text[0])) != 0;
      return upper.size();
    }
  }
  // degree and minor are left untouched here, so the caller's starting values stand.
  return 0;
}

}  // namespace

// Semitones above the root. The 9, m9 and maj9 chords leave out the fifth, and an unlisted kind,
// including maj, becomes a major triad.
std::vector<int> chordIntervals(const std::string& kind) {
  if (kind == "maj7") return {0, 4, 7, 11};
  if (kind == "m7") return {0, 3, 7, 10};
  if (kind == "7") return {0, 4, 7, 10};
  if (kind == "m") return {0, 3, 7};
  if (kind == "sus4") return {0, 5, 7};
  if (kind == "7sus4") return {0, 5, 7, 10};
  if (kind == "m7b5") return {0, 3, 6, 10};
  if (kind == "6") return {0, 4, 7, 9};
  if (kind == "m6") return {0, 3, 7, 9};
  if (kind == "9") return {0, 4, 10, 14};
  if (kind == "m9") return {0, 3, 10, 14};
  if (kind == "maj9") return {0, 4, 11, 14};
  if (kind == "add9") return {0, 4, 7, 14};
  return {0, 4, 7};
}

// Folds every chord tone into the octave from low to low + 11, so the inversion follows from the
// register. V7 with tonic 60 and low 59 becomes 59, 62, 65, 67.
std::vector<int> voiceChord(int tonic, const MusicChord& chord, int low) {
  std::vector<int> keys;
  for (int interval : chordIntervals(chord.kind)) {
    int key = tonic + chord.root + interval;
    while (key < low) key += 12;
    while (key >= low + 12) key -= 12;
    keys.push_back(key);
  }
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

std::vector<MusicChord> parseProgression(const std::string& text) {
  std::vector<MusicChord> chords;
  std::stringstream bars(text);
  std::string bar;
  int bar_index = 0;
  while (std::getline(bars, bar, '|')) {
    std::stringstream words(bar);
    std::vector<std::string> names;
    std::string word;
    while (words >> word) names.push_back(word);
    for (std::size_t i = 0; i < names.size(); ++i) {
      std::string name = names[i];
      int flat = 0;
      // Accidentals come off before the numeral is read: bVIImaj7 becomes VIImaj7 with flat at -1,
      // so its root is 11 - 1 = 10.
      while (name.size() > 1 && (name[0] == 'b' || name[0] == '#')) {
        flat += name[0] == 'b' ? -1 : 1;
        name.erase(0, 1);
      }
      int degree = 1;
      bool minor = false;
      const std::size_t used = readNumeral(name, degree, minor);
      std::string kind = name.substr(used);
      // A lowercase numeral makes just these plain kinds minor; a kind that already spells out its
      // quality, such as m7b5, is kept.
      if (minor && (kind.empty() || kind == "7" || kind == "9" || kind == "6")) kind = "m" + kind;
      // Chords share their bar equally: two get 2 beats each.
      const double beats = 4.0 / names.size();
      chords.push_back({degreeToSemitones(degree) + flat, kind.empty() ? "maj" : kind,
                        bar_index * 4.0 + i * beats, beats});
    }
    ++bar_index;
  }
  return chords;
}

std::vector<MusicNote> parseMelody(const std::string& text, int tonic) {
  std::vector<MusicNote> notes;
  std::stringstream words(text);
  std::string word;
  double beat = 0.0;
  while (words >> word) {
    if (word == "|") continue;
    const std::size_t slash = word.find('/');
    // A word without a slash lasts one beat.
    const double beats = slash == std::string::npos ? 1.0 : std::atof(word.c_str() + slash + 1);
    std::string pitch = word.substr(0, slash);
    if (pitch == "r") {
      // A rest is stored with key -1 and still advances the beat below; playMelody skips it.
      notes.push_back({beat, beats, -1});
    } else {
      int shift = 0;
      while (!pitch.empty() && (pitch[0] == '#' || pitch[0] == 'b')) {
        shift += pitch[0] == '#' ? 1 : -1;
        pitch.erase(0, 1);
      }
      notes.push_back({beat, beats, tonic + degreeToSemitones(std::atoi(pitch.c_str())) + shift});
    }
    beat += beats;
  }
  return notes;
}

// The list must not be empty. The tolerance gives a beat on a boundary to the chord that starts
// there, and a beat outside all chords gets the last one. The reference is valid as long as the
// vector is.
const MusicChord& chordAt(const std::vector<MusicChord>& chords, double beat) {
  for (const MusicChord& c : chords) {
    if (beat >= c.beat - 1e-9 && beat < c.beat + c.beats - 1e-9) return c;
  }
  return chords.back();
}

void playMelody(MidiScore& score, const std::vector<MusicNote>& notes, double start, int channel,
                int velocity, MusicHuman& human, int transpose, double legato) {
  for (const MusicNote& n : notes) {
    if (n.key < 0) continue;
    const double in_beat = n.beat - std::floor(n.beat);
    // Counted from the start of the tune: beats 0 and 2 of a bar gain 8, beats 1 and 3 gain 4, and
    // notes off the beat gain nothing.
    const int accent = in_beat < 1e-6 ? (std::fmod(n.beat, 2.0) < 1e-6 ? 8 : 4) : 0;
    score.note(start + n.beat + human.nudge(0.01), n.beats * legato, channel, n.key + transpose,
               human.velocity(velocity + accent, 5));
  }
}

void playChord(MidiScore& score, const std::vector<int>& keys, double beat, double beats, int channel,
               int velocity, MusicHuman& human, double strum) {
  // One nudge for the whole chord keeps its keys together; just the velocities vary key by key.
  const double base = beat + human.nudge(0.008);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Spreads the keys evenly from lowest to highest: four keys with a strum of 0.3 start at 0,
    // 0.1, 0.2 and 0.3. A single key avoids the division by zero.
    const double offset = keys.size() > 1 ? strum * i / (keys.size() - 1) : 0.0;
    // Later keys are shortened by their delay, so the whole chord is released together.
    score.note(base + offset, std::max(0.05, beats - offset), channel, keys[i], human.velocity(velocity, 4));
  }
}

// Needs at least one chord. Rounding absorbs the error left by uneven splits such as three chords
// in a bar.
int barCount(const std::vector<MusicChord>& chords) {
  return static_cast<int>(std::lround((chords.back().beat + chords.back().beats) / 4.0));
}

void setUpParts(MidiScore& score, const std::vector<MusicPart>& parts) {
  for (const MusicPart& part : parts) score.program(part.channel, part.program);
  // General MIDI controllers: volume, pan, reverb send, chorus send.
  for (const MusicPart& part : parts) {
    score.controller(0, part.channel, 7, part.level);
    score.controller(0, part.channel, 10, part.pan);
    score.controller(0, part.channel, 91, part.reverb);
    score.controller(0, part.channel, 93, part.chorus);
  }
}

void finishMusic(SoundBuffer& music, double loudness_db, double ceiling_db) {
  // Trimming comes first, so silence at the edges does not lower the level measured next.
  music.trimSilence(static_cast<float>(decibelsToGain(-70)), 0.0, 0.05);
  const float level = music.rms();
  // A silent buffer is left unscaled, which avoids dividing by zero. With a target of -20 dB, a
  // gain of 0.1, a level of 0.05 is doubled.
  if (level > 0) music.scale(static_cast<float>(decibelsToGain(loudness_db) / level));
  music.softLimit(static_cast<float>(decibelsToGain(ceiling_db - 3.0)));
  // Checked after limiting, and applied only when the peak is still above the ceiling, so quieter
  // music is not raised to it.
  if (music.peak() > decibelsToGain(ceiling_db))
    music.normalisePeak(static_cast<float>(decibelsToGain(ceiling_db)));
  // A clean start and a real ending: the tracks follow one another without loop points.
  music.fadeEdges(0.005, 1.5);
}
