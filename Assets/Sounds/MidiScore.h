#ifndef MIDI_SCORE_H
#define MIDI_SCORE_H

#include <string>
#include <vector>

#include "SoundBuffer.h"

// General MIDI drum keys (channel 10, index 9) used by the compositions.
enum midi_drum_type {
  MIDI_DRUM_KICK = 36,
  MIDI_DRUM_SIDE_STICK = 37,
  MIDI_DRUM_SNARE = 38,
  MIDI_DRUM_CLAP = 39,
  MIDI_DRUM_CLOSED_HAT = 42,
  MIDI_DRUM_PEDAL_HAT = 44,
  MIDI_DRUM_OPEN_HAT = 46,
  MIDI_DRUM_CRASH = 49,
  MIDI_DRUM_RIDE = 51,
  MIDI_DRUM_RIDE_BELL = 53,
  MIDI_DRUM_TAMBOURINE = 54,
  MIDI_DRUM_SPLASH = 55,
  MIDI_DRUM_SHAKER = 70,
  MIDI_DRUM_CABASA = 69,
  MIDI_DRUM_TRIANGLE = 81
};

constexpr int MIDI_DRUM_CHANNEL = 9;

// A piece as timed events, written in beats at one tempo and rendered through FluidSynth.
class MidiScore {
 public:
  explicit MidiScore(double beats_per_minute) : _beats_per_minute(beats_per_minute) {}

  void program(int channel, int program, double beat = 0.0);
  void controller(double beat, int channel, int number, int value);
  void note(double beat, double beats_long, int channel, int key, int velocity);
  void pitchBend(double beat, int channel, int value);

  double secondsAt(double beat) const { return beat * 60.0 / _beats_per_minute; }
  double lastSecond() const { return _last_second; }

  struct Event {
    double second;
    int order;  // keeps events of one instant in the order written: note-offs first
    int kind;
    int channel;
    int a;
    int b;
  };
  const std::vector<Event>& events() const { return _events; }

  enum { EVENT_PROGRAM, EVENT_CONTROLLER, EVENT_NOTE_OFF, EVENT_NOTE_ON, EVENT_PITCH_BEND };

 private:
  void add(double second, int kind, int channel, int a, int b);

  double _beats_per_minute;
  double _last_second = 0.0;
  std::vector<Event> _events;
};

// The packaged General MIDI SoundFont; empty when none is installed.
std::string findSoundFont();

// Renders the score, then lets it ring for tail_seconds. gain is FluidSynth's master gain.
// An empty sound means the synthesizer or SoundFont could not be loaded (printed on stderr).
SoundBuffer renderMidi(const MidiScore& score, double tail_seconds, float gain);

#endif
