#ifndef MUSIC_KIT_H
#define MUSIC_KIT_H

#include <string>
#include <vector>

#include "MidiScore.h"
#include "SoundBuffer.h"

// Tools the compositions share: chords in a key, voicings that move smoothly, melodies written
// as short text, and a player's small unevenness.

// A chord by its root (semitones above the key's tonic) and its kind: "maj7", "m7", "7", "maj",
// "m", "sus4", "7sus4", "m7b5", "6", "m6", "9", "add9".
struct MusicChord {
  int root;
  std::string kind;
  double beat;   // where it starts, in beats from the start of its section
  double beats;  // how long it lasts
};

// Intervals above the root of a chord kind (the root included).
std::vector<int> chordIntervals(const std::string& kind);

// Chord tones as MIDI keys in [low, low + 12): close voicings that stay in one place, so
// successive chords move by small steps.
std::vector<int> voiceChord(int tonic, const MusicChord& chord, int low);

// "I | vi7 | ii7 V7" style: bars separated by '|', chords in a bar share it equally. Roots are
// Roman numerals of the major scale, optionally flattened with 'b' ("bVII"), in upper case; the
// kind follows the numeral ("IVmaj7", "ii7" = minor seventh on the second degree, "V7").
std::vector<MusicChord> parseProgression(const std::string& text);

// A melody as "degree/beats" tokens: degrees of the major scale counted from 1 (8 is the octave,
// 0 and below go down), '#' or 'b' in front for sharps and flats, "r" for a rest.
struct MusicNote {
  double beat;
  double beats;
  int key;  // MIDI key; -1 for a rest
};
std::vector<MusicNote> parseMelody(const std::string& text, int tonic);

// The chord sounding at a beat of a progression.
const MusicChord& chordAt(const std::vector<MusicChord>& chords, double beat);

// Small timing and velocity unevenness, the same on every run.
class MusicHuman {
 public:
  explicit MusicHuman(std::uint32_t seed) : _random(seed) {}
  double nudge(double beats) { return _random.range(-beats, beats); }
  int velocity(int base, int spread) { return base + static_cast<int>(_random.range(-spread, spread + 1)); }
  SoundRandom& random() { return _random; }

 private:
  SoundRandom _random;
};

// Plays a melody from a beat on, a little detached (legato = share of each note held), with
// strong beats slightly accented.
void playMelody(MidiScore& score, const std::vector<MusicNote>& notes, double start, int channel,
                int velocity, MusicHuman& human, int transpose = 0, double legato = 0.92);

// Strikes the keys together, or spread upwards over strum beats like a guitar.
void playChord(MidiScore& score, const std::vector<int>& keys, double beat, double beats, int channel,
               int velocity, MusicHuman& human, double strum = 0.0);

// Whole bars a progression spans.
int barCount(const std::vector<MusicChord>& chords);

// A part of a track: its channel, General MIDI program and place in the mix (level, pan, reverb
// and chorus send, 0..127), all set at the start.
struct MusicPart {
  int channel;
  int program;
  int level, pan, reverb, chorus;
};
// Sets every part's program, then every part's mix, in the order given.
void setUpParts(MidiScore& score, const std::vector<MusicPart>& parts);

// Mixes a rendered track to the level of the game's music: loudness, ceiling, clean edges.
void finishMusic(SoundBuffer& music, double loudness_db, double ceiling_db);

#endif
