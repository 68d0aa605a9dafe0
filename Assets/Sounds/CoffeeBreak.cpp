// "Coffee break": an easy bossa in F major, 100 beats a minute. Flute and vibraphone take the
// tune over nylon guitar, upright bass and brushed percussion; two choruses are improvised.
#include <algorithm>
#include <cmath>
#include <set>

#include "MusicKit.h"
#include "MusicTracks.h"

namespace {

// A beat is 0.6 seconds, so the 64 bars of SECTIONS last 153.6 seconds before the ending.
constexpr double BPM = 100.0;
constexpr int TONIC = 65;  // F4

enum {
  CH_FLUTE = 0,
  CH_VIBES = 1,
  CH_GUITAR = 2,
  CH_BASS = 3,
  CH_PIANO = 4,
  CH_STRINGS = 5,
};

enum {
  GM_PIANO = 0,
  GM_ELECTRIC_PIANO = 4,
  GM_VIBES = 11,
  GM_NYLON_GUITAR = 24,
  GM_UPRIGHT_BASS = 32,
  GM_SLOW_STRINGS = 49,
  GM_FLUTE = 73,
};

const char* const INTRO = "Imaj7 | ii7 V7 | Imaj7 | ii7 V7";
// Case matters: VI7 is a dominant seventh with a major third, where vi7 would be minor. This
// version ends on a turnaround leading back to the first chord; A2_CHORDS settles on two bars of
// Imaj7 instead.
const char* const A_CHORDS = "Imaj7 | ii7 V7 | Imaj7 | iii7 VI7 | ii7 | V7 | iii7 VI7 | ii7 V7";
const char* const A2_CHORDS = "Imaj7 | ii7 V7 | Imaj7 | iii7 VI7 | ii7 | V7 | Imaj7 | Imaj7";
const char* const B_CHORDS = "IVmaj7 | iv7 bVII7 | iii7 | VI7 | ii7 | V7 | Imaj7 VI7 | ii7 V7";
const char* const OUTRO = "Imaj7 | ii7 V7 | iii7 VI7 | ii7 V7";

// An accidental shifts one degree: #8 is 12 + 1 = 13 semitones above the tonic, which is the major
// third of the VI7 chord beneath it.
const char* const A_TUNE =
    "5/1.5 3/0.5 5/1 7/1 | 6/1 5/0.5 4/0.5 3/1 2/1 | 3/3 r/1 | r/0.5 5/0.5 6/0.5 7/0.5 #8/1 6/1 | "
    "6/1.5 4/0.5 6/1 9/1 | 7/2 6/1 5/1 | 5/1 3/1 #4/1 6/1 | 5/3 r/1";
const char* const A2_TUNE =
    "5/1.5 3/0.5 5/1 7/1 | 6/1 5/0.5 4/0.5 3/1 2/1 | 3/3 r/1 | r/0.5 5/0.5 6/0.5 7/0.5 #8/1 6/1 | "
    "6/1.5 4/0.5 6/1 9/1 | 5/1 7/1 6/0.5 5/0.5 4/0.5 2/0.5 | 3/2 1/1 3/1 | r/2 5/0.5 6/0.5 7/0.5 8/0.5";
const char* const B_TUNE =
    "9/2 8/1 6/1 | b6/1.5 5/0.5 4/1 2/1 | 3/3 r/0.5 5/0.5 | #8/1.5 6/0.5 5/1 #4/1 | "
    "2/1.5 4/0.5 6/1 8/1 | 7/2 5/2 | 3/1 5/1 #8/1 6/1 | 5/2 r/2";

// The two solo values go with a null tune in SECTIONS; the line is then invented by improvise from
// the chords alone.
enum lead_type { LEAD_NONE, LEAD_FLUTE, LEAD_VIBES, LEAD_BOTH, LEAD_VIBES_SOLO, LEAD_PIANO_SOLO };

struct Section {
  const char* chords;
  const char* tune;
  lead_type lead;
  bool ride;     // the drummer moves to the ride for the solos
  bool strings;  // a soft string bed
};

const Section SECTIONS[] = {
    {INTRO, nullptr, LEAD_NONE, false, false},        {A_CHORDS, A_TUNE, LEAD_FLUTE, false, false},
    {A2_CHORDS, A2_TUNE, LEAD_FLUTE, false, false},   {B_CHORDS, B_TUNE, LEAD_VIBES, false, true},
    {A2_CHORDS, A2_TUNE, LEAD_BOTH, false, false},    {A_CHORDS, nullptr, LEAD_VIBES_SOLO, true, false},
    {B_CHORDS, nullptr, LEAD_PIANO_SOLO, true, true}, {A2_CHORDS, A2_TUNE, LEAD_FLUTE, false, true},
    {OUTRO, nullptr, LEAD_NONE, false, true},
};

void percussion(MidiScore& score, double start, int bars, bool ride, bool intro, MusicHuman& human) {
  const int d = MIDI_DRUM_CHANNEL;
  for (int bar = 0; bar < bars; ++bar) {
    const double b = start + bar * 4.0;
    // The bossa clave on the rim, two bars long.
    const std::vector<double> clave =
        bar % 2 == 0 ? std::vector<double>{0.0, 1.5, 3.0} : std::vector<double>{1.0, 2.5};
    for (double c : clave) score.note(b + c, 0.2, d, MIDI_DRUM_SIDE_STICK, human.velocity(64, 5));
    // Shaker sixteenths, leaning on the off-beats.
    for (int k = 0; k < 16; ++k) {
      // The levels within a beat run 40, 30, 52, 30.
      const int level = k % 4 == 2 ? 52 : (k % 2 ? 30 : 40);
      score.note(b + k * 0.25 + human.nudge(0.01), 0.2, d, MIDI_DRUM_SHAKER, human.velocity(level, 4));
    }
    // For the first two bars of the intro just rim and shaker play, since everything below is
    // skipped.
    if (intro && bar < 2) continue;
    for (double k : {0.0, 1.5, 2.0, 3.5}) {
      score.note(b + k, 0.3, d, MIDI_DRUM_KICK, human.velocity(std::fmod(k, 1.0) < 1e-6 ? 62 : 46, 4));
    }
    if (ride) {
      for (int k = 0; k < 4; ++k)
        score.note(b + k, 0.5, d, MIDI_DRUM_RIDE, human.velocity(k % 2 ? 46 : 54, 4));
      for (double k : {1.0, 3.0}) score.note(b + k, 0.2, d, MIDI_DRUM_PEDAL_HAT, human.velocity(44, 4));
    }
  }
}

void guitar(MidiScore& score, const std::vector<MusicChord>& chords, double start, int bars,
            MusicHuman& human) {
  for (int bar = 0; bar < bars; ++bar) {
    // The same two-bar pattern as the rim click in percussion; change both or the guitar and the
    // clave come apart.
    const std::vector<double> hits =
        bar % 2 == 0 ? std::vector<double>{0.0, 1.5, 3.0} : std::vector<double>{1.0, 2.5};
    for (double h : hits) {
      const double at = bar * 4.0 + h;
      const MusicChord& c = chordAt(chords, at);
      // A chord rings for at most 1.4 beats and never past its own end. In a bar of ii7 V7, the
      // hit at 1.5 is cut at 2, giving 2 - 1.5 - 0.05 = 0.45 beats.
      const double until = std::min(c.beat + c.beats, at + 1.4);
      playChord(score, voiceChord(TONIC, c, 53), start + at, until - at - 0.05, CH_GUITAR, 70, human, 0.03);
    }
  }
}

void bass(MidiScore& score, const std::vector<MusicChord>& chords, double start, MusicHuman& human) {
  for (const MusicChord& c : chords) {
    // Roots fold into 40..51, one place for each pitch class.
    int root = TONIC - 24 + c.root;
    while (root < 40) root += 12;
    while (root > 51) root -= 12;
    // Takes the fifth below when the one above would pass 55: root 48 goes up to 55, but root 50
    // goes down to 45.
    const int fifth = root + 7 > 55 ? root - 5 : root + 7;
    const double b = start + c.beat;
    score.note(b + human.nudge(0.01), 1.4, CH_BASS, root, human.velocity(96, 4));
    score.note(b + 1.5 + human.nudge(0.01), 0.45, CH_BASS, fifth, human.velocity(80, 4));
    // Two-beat chords stop after the first pair of notes; the second pair would run into the next
    // chord.
    if (c.beats >= 4) {
      score.note(b + 2 + human.nudge(0.01), 1.4, CH_BASS, fifth, human.velocity(90, 4));
      score.note(b + 3.5 + human.nudge(0.01), 0.45, CH_BASS, root, human.velocity(78, 4));
    }
  }
}

void sustained(MidiScore& score, const std::vector<MusicChord>& chords, double start, int channel, int low,
               int velocity, MusicHuman& human) {
  for (const MusicChord& c : chords) {
    playChord(score, voiceChord(TONIC, c, low), start + c.beat, c.beats - 0.08, channel, velocity, human);
  }
}

// The notes that fit a chord: the key's scale, with the chord's own tones replacing any scale
// note a semitone from them (the F sharp of D7, the D flat of B flat minor).
std::vector<int> scaleFor(const MusicChord& c) {
  // Pitch classes counted from the tonic, not from C.
  std::set<int> classes = {0, 2, 4, 5, 7, 9, 11};
  for (int interval : chordIntervals(c.kind)) {
    // The second modulo keeps the class in 0..11 even for a negative sum, since % keeps the sign
    // in C++.
    const int pc = ((c.root + interval) % 12 + 12) % 12;
    if (classes.count(pc)) continue;
    // Both neighbours go, so no scale note clashes with the chord tone. For VI7 the tone 9 + 4
    // gives class 1, which removes 0 and 2 and leaves 1, 4, 5, 7, 9, 11.
    classes.erase((pc + 1) % 12);
    classes.erase((pc + 11) % 12);
    classes.insert(pc);
  }
  std::vector<int> keys;
  // Ascending order matters: improvise treats neighbouring entries as scale steps. The set cannot
  // run empty, because each removal is followed by an insertion.
  for (int key = TONIC; key <= TONIC + 26; ++key) {
    if (classes.count(((key - TONIC) % 12 + 12) % 12)) keys.push_back(key);
  }
  return keys;
}

// Compares pitch classes, so the octave of key does not matter.
bool isChordTone(const MusicChord& c, int key) {
  for (int interval : chordIntervals(c.kind)) {
    if (((key - TONIC - c.root - interval) % 12 + 12) % 12 == 0) return true;
  }
  return false;
}

// An improvised chorus: phrases of swung-feeling eighths and longer notes that walk the scale,
// land on chord tones on the beat, and breathe between phrases.
void improvise(MidiScore& score, const std::vector<MusicChord>& chords, double start, int bars, int channel,
               int velocity, MusicHuman& human) {
  // Onsets in beats within a bar, in rising order because note lengths come from the gaps between
  // them. The 6 passed to random.pick has to match the number of rows.
  static const std::vector<std::vector<double>> rhythms = {
      {0, 0.5, 1, 1.5, 2, 3}, {0.5, 1, 1.5, 2.5, 3},        {0, 1.5, 2, 2.5, 3, 3.5}, {0, 1, 2},
      {1, 1.5, 2, 2.5},       {0, 0.5, 1.5, 2, 2.5, 3, 3.5}};
  SoundRandom& random = human.random();
  // Key and direction carry over from bar to bar, so the line stays continuous across chord
  // changes. It starts near the middle of the 65..91 range.
  int key = TONIC + 12;
  int direction = 1;
  for (int bar = 0; bar < bars; ++bar) {
    // Every fourth bar ends a phrase with a held note and a breath.
    const bool cadence = bar % 4 == 3;
    const std::vector<double> rhythm = cadence ? std::vector<double>{0, 0.5, 1} : rhythms[random.pick(6)];
    for (std::size_t i = 0; i < rhythm.size(); ++i) {
      const double at = bar * 4.0 + rhythm[i];
      const MusicChord& c = chordAt(chords, at);
      const std::vector<int> scale = scaleFor(c);
      // Nearest scale position, then a step or a small leap.
      std::size_t index = 0;
      // The previous key may be missing from this chord's scale, so the walk resumes from the
      // closest entry; on a tie the lower one wins.
      for (std::size_t k = 0; k < scale.size(); ++k) {
        if (std::abs(scale[k] - key) < std::abs(scale[index] - key)) index = k;
      }
      const int move = random.uniform() < 0.75 ? 1 : 2;
      // Turns round at either end of the scale, and now and then in the middle. From the top entry
      // of a 16-note scale, a step up would reach 16, so the line goes down to 14.
      if (index + move * direction >= scale.size() || static_cast<int>(index) + move * direction < 0 ||
          random.uniform() < 0.15)
        direction = -direction;
      // The clamp is still needed because a random turn can point outwards: at index 0 heading up,
      // a flip asks for -1 and the note repeats instead.
      index = static_cast<std::size_t>(
          std::clamp<int>(static_cast<int>(index) + move * direction, 0, static_cast<int>(scale.size()) - 1));
      key = scale[index];
      const bool on_beat = std::fmod(rhythm[i], 1.0) < 1e-6;
      if (on_beat && !isChordTone(c, key)) {
        // Tries the nearest shifts first, upwards before downwards. The seventh chords used here
        // have no gap wider than four semitones, so one of the four always fits.
        for (int shift : {1, -1, 2, -2}) {
          if (isChordTone(c, key + shift)) {
            key += shift;
            break;
          }
        }
      }
      // The last note of a bar measures its length up to the bar line.
      const double next = i + 1 < rhythm.size() ? rhythm[i + 1] : (cadence ? 4.0 : 4.0 + 0.0);
      // The closing note of a phrase starts at beat 1 with 3 beats of room, is capped at 2.5 and
      // sounds for 0.9 of that, 2.25 beats. It ends at 3.25, and the rest of the bar is the
      // breath.
      const double length =
          std::max(0.3, std::min(next - rhythm[i], cadence && i + 1 == rhythm.size() ? 2.5 : 1.5));
      score.note(start + at + human.nudge(0.015), length * 0.9, channel, key,
                 human.velocity(velocity + (on_beat ? 6 : 0), 6));
    }
  }
}

}  // namespace

MidiScore composeCoffeeBreak() {
  MidiScore score(BPM);
  MusicHuman human(1957);
  // Each instrument has a channel of its own, so no program changes are needed later in the piece.
  setUpParts(score, {{CH_FLUTE, GM_FLUTE, 96, 70, 55, 0},
                     {CH_VIBES, GM_VIBES, 127, 54, 55, 20},
                     {CH_GUITAR, GM_NYLON_GUITAR, 92, 44, 35, 10},
                     {CH_BASS, GM_UPRIGHT_BASS, 96, 64, 15, 0},
                     {CH_PIANO, GM_ELECTRIC_PIANO, 78, 84, 45, 30},
                     {CH_STRINGS, GM_SLOW_STRINGS, 56, 64, 80, 20},
                     {MIDI_DRUM_CHANNEL, 0, 115, 64, 35, 0}});

  double beat = 0.0;
  const int count = static_cast<int>(sizeof SECTIONS / sizeof SECTIONS[0]);
  for (int s = 0; s < count; ++s) {
    const Section& section = SECTIONS[s];
    const std::vector<MusicChord> chords = parseProgression(section.chords);
    const int bars = barCount(chords);
    percussion(score, beat, bars, section.ride, s == 0, human);
    guitar(score, chords, beat, bars, human);
    // The bass holds back until the intro is over.
    if (s > 0) bass(score, chords, beat, human);
    if (section.strings) sustained(score, chords, beat, CH_STRINGS, 57, 50, human);
    // The electric piano accompanies just the vibes. In its own solo it must not, as chords and
    // solo would share one channel.
    const bool piano_comps = section.lead == LEAD_VIBES || section.lead == LEAD_VIBES_SOLO;
    if (piano_comps) sustained(score, chords, beat, CH_PIANO, 60, 54, human);
    if (section.tune) {
      const std::vector<MusicNote> tune = parseMelody(section.tune, TONIC);
      if (section.lead == LEAD_FLUTE || section.lead == LEAD_BOTH)
        playMelody(score, tune, beat, CH_FLUTE, 88, human, 12);
      // The flute plays an octave above the written tune and the vibes at pitch, so together they
      // sound in octaves, with the vibes softer.
      if (section.lead == LEAD_VIBES || section.lead == LEAD_BOTH)
        playMelody(score, tune, beat, CH_VIBES, section.lead == LEAD_BOTH ? 70 : 92, human, 0, 1.0);
    }
    if (section.lead == LEAD_VIBES_SOLO) improvise(score, chords, beat, bars, CH_VIBES, 86, human);
    if (section.lead == LEAD_PIANO_SOLO) improvise(score, chords, beat, bars, CH_PIANO, 80, human);
    beat += bars * 4.0;
  }
  // The ending: a soft major-ninth chord, the vibes rolling up through it.
  const MusicChord home{0, "maj9", 0, 4};
  playChord(score, voiceChord(TONIC, home, 53), beat, 3.8, CH_GUITAR, 72, human, 0.25);
  playChord(score, voiceChord(TONIC, home, 57), beat, 3.8, CH_STRINGS, 56, human);
  // Starts half a beat late and is shortened to match: the keys enter at about 0.5, 0.9, 1.3 and
  // 1.7 and all release around 3.8, with the guitar and strings.
  playChord(score, voiceChord(TONIC, home, 72), beat + 0.5, 3.3, CH_VIBES, 70, human, 1.2);
  score.note(beat, 3.8, CH_BASS, TONIC - 24, 96);
  score.note(beat, 1, MIDI_DRUM_CHANNEL, MIDI_DRUM_TRIANGLE, 50);
  return score;
}
