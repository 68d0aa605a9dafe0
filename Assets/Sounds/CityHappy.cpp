// "City happy": bright shopping-street pop in D major, 120 beats a minute. Verse, chorus and a
// bridge, the chorus last lifted a whole step, ending on a held chord.
#include <cmath>

#include "MusicKit.h"
#include "MusicTracks.h"

namespace {

// At this tempo a beat lasts half a second and a bar two seconds, so the 72 bars of SECTIONS take
// 144 seconds before the closing chord.
constexpr double BPM = 120.0;
constexpr int TONIC = 62;  // D4

// Channel 9 is left free here because the drums play on it.
enum {
  CH_LEAD = 0,
  CH_DOUBLE = 1,
  CH_KEYS = 2,
  CH_BASS = 3,
  CH_PAD = 4,
  CH_GUITAR = 5,
  CH_BELLS = 6,
};

// General MIDI programs.
enum {
  GM_CELESTA = 8,
  GM_VIBES = 11,
  GM_ELECTRIC_PIANO = 4,
  GM_CLEAN_GUITAR = 27,
  GM_MUTED_GUITAR = 28,
  GM_FINGER_BASS = 33,
  GM_STRINGS = 48,
  GM_BRASS = 61,
  GM_ALTO_SAX = 65,
  GM_FLUTE = 73,
};

const char* const INTRO = "IVmaj7 | V7 | iii7 | vi7";
const char* const VERSE = "Imaj7 | iii7 | IVmaj7 | V7 | Imaj7 | vi7 | ii7 | V7";
const char* const CHORUS = "IVmaj7 | V7 | iii7 | vi7 | IVmaj7 | V7 | I | I";
const char* const BRIDGE = "ii7 | iii7 | IVmaj7 | V | ii7 | iii7 | bVIImaj7 | V7sus4";
const char* const OUTRO = "IVmaj7 | V7 | iii7 vi7 | ii7 V7sus4";

// Each word is a scale degree and a length in beats, r being a rest. The bar lines are skipped
// when this is parsed, so each bar's lengths have to add up to four or the tune drifts away from
// its chords.
const char* const VERSE_TUNE =
    "r/0.5 3/0.5 3/0.5 2/0.5 1/0.5 2/1 3/0.5 | r/0.5 3/0.5 3/0.5 5/0.5 7/1 5/1 | "
    "r/0.5 6/0.5 6/0.5 5/0.5 4/0.5 3/0.5 4/1 | 5/2 r/1 2/0.5 3/0.5 | "
    "r/0.5 3/0.5 3/0.5 2/0.5 1/0.5 2/1 3/0.5 | r/0.5 6/0.5 6/0.5 5/0.5 6/1 8/1 | "
    "9/1 8/0.5 6/0.5 5/1 6/0.5 5/0.5 | 5/3 r/1";
const char* const CHORUS_TUNE =
    "5/0.5 6/0.5 8/1 8/0.5 9/0.5 8/0.5 6/0.5 | 5/1.5 3/0.5 5/1 6/1 | 7/1.5 6/0.5 5/1 3/0.5 5/0.5 | 6/3 r/1 | "
    "5/0.5 6/0.5 8/1 8/0.5 9/0.5 10/0.5 9/0.5 | 7/1.5 6/0.5 5/1 3/1 | 6/0.5 5/0.5 3/1 5/0.5 6/0.5 8/1 | 8/3 "
    "r/1";
// The hook once more, slowing into the last chord.
const char* const OUTRO_TUNE =
    "5/0.5 6/0.5 8/1 8/0.5 9/0.5 8/0.5 6/0.5 | 5/1.5 3/0.5 5/1 6/1 | 7/2 6/2 | 5/3 r/1";
const char* const BRIDGE_TUNE =
    "6/2 5/1 6/1 | 7/2 5/2 | 8/3 6/1 | 9/4 | 6/2 5/1 6/1 | 7/2 8/1 9/1 | 9/3 8/1 | 9/2 r/2";

// One stretch of the song. A null tune leaves the lead silent and makes lead_program and
// double_tune irrelevant; transpose is in semitones and moves chords, bass and tune together.
struct Section {
  const char* chords;
  const char* tune;
  int lead_program;
  int transpose;
  int energy;  // 0 quiet .. 3 everything
  bool pad;
  bool double_tune;
};

// Played from top to bottom. The last chorus and the outro carry a transpose of 2, and the closing
// chord in composeCityHappy repeats that figure by hand, so the two must change together.
const Section SECTIONS[] = {
    {INTRO, nullptr, GM_ALTO_SAX, 0, 0, false, false},
    {VERSE, VERSE_TUNE, GM_ALTO_SAX, 0, 1, false, false},
    {CHORUS, CHORUS_TUNE, GM_BRASS, 0, 2, true, true},
    {VERSE, VERSE_TUNE, GM_CLEAN_GUITAR, 0, 1, true, false},
    {CHORUS, CHORUS_TUNE, GM_BRASS, 0, 2, true, true},
    {BRIDGE, BRIDGE_TUNE, GM_FLUTE, 0, 1, true, false},
    {VERSE, VERSE_TUNE, GM_VIBES, 0, 0, true, false},
    {CHORUS, CHORUS_TUNE, GM_BRASS, 0, 3, true, true},
    {CHORUS, CHORUS_TUNE, GM_BRASS, 2, 3, true, true},
    {OUTRO, OUTRO_TUNE, GM_BRASS, 2, 1, true, true},
};

void drums(MidiScore& score, double start, int bars, int energy, bool fill, bool crash, MusicHuman& human) {
  const int d = MIDI_DRUM_CHANNEL;
  for (int bar = 0; bar < bars; ++bar) {
    const double b = start + bar * 4.0;
    // The fill takes over the fourth beat of the last bar, so the backbeat below has to know about
    // it too.
    const bool last = fill && bar == bars - 1;
    if (crash && bar == 0) score.note(b, 2, d, MIDI_DRUM_CRASH, human.velocity(energy >= 2 ? 100 : 80, 5));
    // Kick: a pushed pop beat in the verses, four on the floor in the choruses.
    if (energy >= 2) {
      for (int k = 0; k < 4; ++k) score.note(b + k, 0.25, d, MIDI_DRUM_KICK, human.velocity(100, 5));
    } else if (energy == 1) {
      for (double k : {0.0, 1.5, 2.0}) score.note(b + k, 0.25, d, MIDI_DRUM_KICK, human.velocity(95, 5));
      // Every second bar gets an extra, softer kick half a beat before the next bar line.
      if (bar % 2) score.note(b + 3.5, 0.25, d, MIDI_DRUM_KICK, human.velocity(80, 5));
    } else {
      score.note(b, 0.25, d, MIDI_DRUM_KICK, human.velocity(80, 5));
      score.note(b + 2, 0.25, d, MIDI_DRUM_KICK, human.velocity(70, 5));
    }
    // Backbeat.
    for (double s : {1.0, 3.0}) {
      // Leaves beat four free for the snare run, which starts on that very beat; otherwise two
      // snares would strike together.
      if (last && s == 3.0) break;
      score.note(b + s, 0.25, d, energy == 0 ? MIDI_DRUM_SIDE_STICK : MIDI_DRUM_SNARE,
                 human.velocity(energy == 0 ? 70 : 92, 5));
      if (energy >= 2) score.note(b + s, 0.25, d, MIDI_DRUM_CLAP, human.velocity(70, 6));
    }
    // Hats: eighths, sixteenths when it is busiest, open on the off-beats in the choruses.
    const double step = energy >= 3 ? 0.25 : 0.5;
    for (double h = 0; h < 4.0 - 1e-9; h += step) {
      // True for the half-beat position only. At energy 3 one beat therefore runs closed, closed,
      // open, closed; at energy 2 it is closed, open.
      const bool off = std::fmod(h, 1.0) > 0.4 && std::fmod(h, 1.0) < 0.6;
      if (energy >= 2 && off) {
        score.note(b + h, 0.4, d, MIDI_DRUM_OPEN_HAT, human.velocity(62, 5));
      } else {
        const int level = std::fmod(h, 1.0) < 1e-6 ? 72 : 50;
        score.note(b + h + human.nudge(0.01), 0.2, d, MIDI_DRUM_CLOSED_HAT, human.velocity(level, 6));
      }
    }
    if (energy >= 2) {
      for (double t = 0.5; t < 4.0; t += 1.0)
        score.note(b + t, 0.2, d, MIDI_DRUM_TAMBOURINE, human.velocity(55, 6));
    }
    if (last) {
      // A short snare run into the next section.
      for (int k = 0; k < 4; ++k) score.note(b + 3 + k * 0.25, 0.2, d, MIDI_DRUM_SNARE, 60 + 12 * k);
    }
  }
}

void bass(MidiScore& score, const std::vector<MusicChord>& chords, double start, int tonic, int energy,
          MusicHuman& human) {
  for (std::size_t i = 0; i < chords.size(); ++i) {
    const MusicChord& c = chords[i];
    // Folding into 37..48 gives each pitch class exactly one place, whatever the chord or
    // transposition. With tonic 64, a vi chord starts at 64 - 24 + 9 = 49 and drops to 37.
    int root = tonic - 24 + c.root;
    while (root < 37) root += 12;
    while (root > 48) root -= 12;
    const int fifth = root + 7;
    // The last chord of a section has no successor in this list, so its own root stands in and the
    // approach note becomes the semitone above it.
    int next = i + 1 < chords.size() ? tonic - 24 + chords[i + 1].root : root;
    while (next < 37) next += 12;
    while (next > 48) next -= 12;
    // A semitone from the next root, on the side the line is coming from: going from 43 up to 45
    // it plays 44, going from 45 down to 42 it plays 43.
    const int approach = next > root ? next - 1 : next + 1;
    const double b = start + c.beat;
    // Bass lines by energy: offsets in beats, lengths, and which note of the chord.
    enum { ROOT, OCTAVE, FIFTH, APPROACH };
    struct Hit {
      double at, len;
      int which;
    };
    static const std::vector<Hit> calm = {{0, 1.8, ROOT}, {2, 1.8, ROOT}};
    static const std::vector<Hit> groove = {{0, 0.7, ROOT},       {0.75, 0.25, ROOT}, {1.5, 0.45, OCTAVE},
                                            {2, 0.45, ROOT},      {2.5, 0.45, FIFTH}, {3, 0.45, ROOT},
                                            {3.5, 0.45, APPROACH}};
    static const std::vector<Hit> drive = {{0, 0.45, ROOT},     {0.5, 0.45, OCTAVE},  {1, 0.45, ROOT},
                                           {1.5, 0.45, OCTAVE}, {2, 0.45, ROOT},      {2.5, 0.45, FIFTH},
                                           {3, 0.45, OCTAVE},   {3.5, 0.45, APPROACH}};
    const std::vector<Hit>& hits = energy == 0 ? calm : (energy == 1 ? groove : drive);
    const int note_of[] = {root, root + 12, fifth, approach};
    for (const Hit& h : hits) {
      // Chords shorter than a bar keep just the hits that start inside them. A two-beat chord in
      // the groove plays 0, 0.75 and 1.5 and loses the approach note.
      if (h.at >= c.beats - 1e-9) continue;
      const bool strong = std::fmod(h.at, 1.0) < 1e-6;
      score.note(b + h.at + human.nudge(0.008), h.len, CH_BASS, note_of[h.which],
                 human.velocity(strong ? 100 : 84, 5));
    }
  }
}

void keys(MidiScore& score, const std::vector<MusicChord>& chords, double start, int tonic, int energy,
          MusicHuman& human) {
  for (const MusicChord& c : chords) {
    // The voicing stays within 59..70, so the hand barely moves between chords. For Imaj7 on tonic
    // 62 the top note 73 folds down, giving 61, 62, 66, 69.
    const std::vector<int> voicing = voiceChord(tonic, c, 59);
    const double b = start + c.beat;
    if (energy == 0) {
      playChord(score, voicing, b, c.beats - 0.1, CH_KEYS, 66, human, 0.05);
      continue;
    }
    // The 3-3-2 push of city pop, shorter and crisper as the energy rises.
    const double len = energy >= 2 ? 0.4 : 0.9;
    for (double at : {0.0, 1.5, 3.0}) {
      if (at < c.beats - 1e-9)
        playChord(score, voicing, b + at, len, CH_KEYS, energy >= 2 ? 78 : 72, human, 0.02);
    }
  }
}

void pad(MidiScore& score, const std::vector<MusicChord>& chords, double start, int tonic,
         MusicHuman& human) {
  for (const MusicChord& c : chords) {
    std::vector<int> voicing = voiceChord(tonic, c, 55);
    // Ending slightly early releases keys shared with the next chord before they are struck again.
    playChord(score, voicing, start + c.beat, c.beats - 0.05, CH_PAD, 58, human);
  }
}

void mutedGuitar(MidiScore& score, const std::vector<MusicChord>& chords, double start, int tonic,
                 MusicHuman& human) {
  for (const MusicChord& c : chords) {
    const std::vector<int> voicing = voiceChord(tonic, c, 64);
    int index = 0;
    // The extra quarter beat puts the notes on the sixteenths between the eighths, at 0.25, 0.75,
    // 1.25 and so on, clear of the piano's hits. The index restarts with each chord, so every
    // chord begins on its lowest voiced key.
    for (double at = 0; at < c.beats - 1e-9; at += 0.5) {
      const int key = voicing[index++ % voicing.size()];
      score.note(start + c.beat + at + 0.25 + human.nudge(0.01), 0.2, CH_GUITAR, key, human.velocity(70, 8));
    }
  }
}

// Little celesta arpeggios, for the quiet sections.
void bells(MidiScore& score, const std::vector<MusicChord>& chords, double start, int tonic,
           MusicHuman& human) {
  for (const MusicChord& c : chords) {
    const std::vector<int> voicing = voiceChord(tonic, c, 76);
    for (int k = 0; k < 4 && k < static_cast<int>(c.beats * 2); ++k) {
      // Skips through the voicing: four keys give positions 1, 3, 1, 3, while a triad gives 1, 0,
      // 2, 1.
      const int key = voicing[(k * 2 + 1) % voicing.size()];
      // The two-beat offset puts the figure in the second half of a full-bar chord, answering the
      // chord struck at its start. It assumes chords four beats long, which the energy 0 sections
      // have.
      score.note(start + c.beat + 0.5 * k + 2.0, 0.45, CH_BELLS, key, human.velocity(50, 6));
    }
  }
}

}  // namespace

// Lays the sections end to end on a running beat, then adds the final chord at the beat where the
// last one stops. Events may be written out of time order, because rendering sorts them.
MidiScore composeCityHappy() {
  MidiScore score(BPM);
  MusicHuman human(2024);
  // Must come before any note: events at the same instant keep the order they were written in, so
  // the opening notes at beat 0 would otherwise sound with the wrong instrument and levels.
  setUpParts(score, {{CH_LEAD, GM_ALTO_SAX, 100, 64, 45, 10},
                     {CH_DOUBLE, GM_VIBES, 110, 80, 60, 0},
                     {CH_KEYS, GM_ELECTRIC_PIANO, 66, 44, 40, 40},
                     {CH_BASS, GM_FINGER_BASS, 104, 64, 10, 0},
                     {CH_PAD, GM_STRINGS, 62, 76, 70, 30},
                     {CH_GUITAR, GM_MUTED_GUITAR, 110, 92, 30, 20},
                     {CH_BELLS, GM_CELESTA, 110, 36, 80, 0},
                     {MIDI_DRUM_CHANNEL, 0, 127, 64, 30, 0}});

  double beat = 0.0;
  // Matches the program given to CH_LEAD above, so the first verse needs no change.
  int previous_lead = GM_ALTO_SAX;
  const int count = static_cast<int>(sizeof SECTIONS / sizeof SECTIONS[0]);
  for (int s = 0; s < count; ++s) {
    const Section& section = SECTIONS[s];
    const int tonic = TONIC + section.transpose;
    const std::vector<MusicChord> chords = parseProgression(section.chords);
    const int bars = barCount(chords);
    // Every section but the last ends with a fill, and every section but the first opens with a
    // crash.
    drums(score, beat, bars, section.energy, s + 1 < count, s > 0, human);
    bass(score, chords, beat, tonic, section.energy, human);
    keys(score, chords, beat, tonic, section.energy, human);
    if (section.pad) pad(score, chords, beat, tonic, human);
    if (section.energy >= 2) mutedGuitar(score, chords, beat, tonic, human);
    if (section.energy == 0) bells(score, chords, beat, tonic, human);
    if (section.tune) {
      if (section.lead_program != previous_lead) {
        // Half a beat early, so the new instrument is in place even if the first note is nudged
        // ahead of the bar. The tunes end on a rest of at least one beat, so the switch falls in
        // silence.
        score.program(CH_LEAD, section.lead_program, beat - 0.5);
        previous_lead = section.lead_program;
      }
      const std::vector<MusicNote> tune = parseMelody(section.tune, tonic);
      // The vibes take the quiet verse an octave up, where they sparkle.
      const int octave = section.lead_program == GM_VIBES ? 12 : 0;
      playMelody(score, tune, beat, CH_LEAD, section.energy >= 3 ? 104 : 96, human, octave);
      // The double plays an octave up and holds each note for 0.6 of its length, which keeps it
      // detached from the lead.
      if (section.double_tune) playMelody(score, tune, beat, CH_DOUBLE, 80, human, 12, 0.6);
    }
    beat += bars * 4.0;
  }
  // The ending: the home chord held under a last crash.
  const int tonic = TONIC + 2;
  const MusicChord home{0, "add9", 0, 4};
  playChord(score, voiceChord(tonic, home, 59), beat, 3.8, CH_KEYS, 80, human, 0.04);
  playChord(score, voiceChord(tonic, home, 55), beat, 3.8, CH_PAD, 60, human);
  // Rolled over 0.3 beats through 76, 78, 80 and 83.
  playChord(score, voiceChord(tonic, home, 74), beat, 3.8, CH_DOUBLE, 70, human, 0.3);
  score.note(beat, 3.8, CH_BASS, tonic - 24, 100);
  score.note(beat, 3.8, CH_LEAD, tonic + 12, 90);
  score.note(beat, 2, MIDI_DRUM_CHANNEL, MIDI_DRUM_CRASH, 100);
  score.note(beat, 0.5, MIDI_DRUM_CHANNEL, MIDI_DRUM_KICK, 105);
  return score;
}
