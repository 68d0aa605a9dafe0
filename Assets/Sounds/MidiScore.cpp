/*
 * Collects notes and channel changes as timed events and turns them into stereo sound with
 * FluidSynth. The writing methods convert beats to seconds, limit most values to MIDI ranges and
 * append through add, which also tracks the latest time. renderMidi works on a sorted copy of the
 * events and alternates between rendering audio up to an event and applying it, so changes land on
 * their sample frame. Each call builds and frees its own synthesizer; only the setup is shared and
 * locked.
 */
#include "MidiScore.h"

#include <fluidsynth.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>

namespace {

// Chosen when configuring; the music and its credits assume FluidR3 GM.
const char* const SOUNDFONTS[] = {TRENDORA_SOUNDFONT_PATH};

std::mutex synth_setup_mutex;

void quietLog(int, const char*, void*) {}

}  // namespace

// Times before zero are moved to zero. The list size at insertion becomes the order number, which
// later settles ties.
void MidiScore::add(double second, int kind, int channel, int a, int b) {
  _events.push_back({std::max(0.0, second), static_cast<int>(_events.size()), kind, channel, a, b});
  _last_second = std::max(_last_second, second);
}

void MidiScore::program(int channel, int program, double beat) {
  add(secondsAt(beat), EVENT_PROGRAM, channel, program, 0);
}

void MidiScore::controller(double beat, int channel, int number, int value) {
  add(secondsAt(beat), EVENT_CONTROLLER, channel, number, std::clamp(value, 0, 127));
}

// Bend is a 14-bit value with 8192 as the centre, meaning no bend.
void MidiScore::pitchBend(double beat, int channel, int value) {
  add(secondsAt(beat), EVENT_PITCH_BEND, channel, std::clamp(value, 0, 16383), 0);
}

// A key outside 0 to 127 drops the whole note, so no lone note-on or note-off is left.
void MidiScore::note(double beat, double beats_long, int channel, int key, int velocity) {
  if (key < 0 || key > 127) return;
  const double on = secondsAt(beat);
  // A hair shorter, so a repeated key is released before it strikes again.
  const double off = std::max(on + 0.01, secondsAt(beat + beats_long) - 0.004);
  // Velocity is at least 1 because MIDI reads a note-on with velocity 0 as a note-off.
  add(on, EVENT_NOTE_ON, channel, key, std::clamp(velocity, 1, 127));
  add(off, EVENT_NOTE_OFF, channel, key, 0);
}

std::string findSoundFont() {
  for (const char* path : SOUNDFONTS) {
    if (access(path, R_OK) == 0) return path;
  }
  return std::string();
}

SoundBuffer renderMidi(const MidiScore& score, double tail_seconds, float gain) {
  const std::string soundfont = findSoundFont();
  if (soundfont.empty()) {
    std::fprintf(
        stderr,
        "no General MIDI SoundFont at %s (install fluid-soundfont-gm, or configure TRENDORA_SOUNDFONT)\n",
        SOUNDFONTS[0]);
    return SoundBuffer();
  }
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  {
    // FluidSynth's logging and settings registry are process-wide.
    std::lock_guard<std::mutex> lock(synth_setup_mutex);
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
      fluid_set_log_function(level, quietLog, nullptr);
    // The settings come before the synthesizer, which is created from them.
    settings = new_fluid_settings();
    if (settings) {
      fluid_settings_setnum(settings, "synth.sample-rate", SOUND_RATE);
      fluid_settings_setnum(settings, "synth.gain", gain);
      fluid_settings_setint(settings, "synth.polyphony", 256);
      fluid_settings_setint(settings, "synth.cpu-cores", 1);
      fluid_settings_setint(settings, "synth.reverb.active", 1);
      fluid_settings_setint(settings, "synth.chorus.active", 1);
      fluid_settings_setnum(settings, "synth.reverb.room-size", 0.55);
      fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
      fluid_settings_setnum(settings, "synth.reverb.width", 0.9);
      fluid_settings_setnum(settings, "synth.reverb.level", 0.7);
      synth = new_fluid_synth(settings);
    }
  }
  if (!synth || fluid_synth_sfload(synth, soundfont.c_str(), 1) == FLUID_FAILED) {
    std::fprintf(stderr, "FluidSynth could not start with %s\n", soundfont.c_str());
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
    return SoundBuffer();
  }

  std::vector<MidiScore::Event> events = score.events();
  // Sorts by time, then note-offs first so a restruck key isn't silenced by its earlier note, then
  // by order written.
  std::stable_sort(events.begin(), events.end(), [](const MidiScore::Event& x, const MidiScore::Event& y) {
    if (x.second != y.second) return x.second < y.second;
    if ((x.kind == MidiScore::EVENT_NOTE_OFF) != (y.kind == MidiScore::EVENT_NOTE_OFF))
      return x.kind == MidiScore::EVENT_NOTE_OFF;
    return x.order < y.order;
  });

  SoundBuffer out(score.lastSecond() + tail_seconds);
  std::size_t done = 0;
  // Advances the sound to the given frame in blocks of up to 1024: from 0 to 2500 takes 1024, 1024
  // and 452. A frame already reached renders nothing, and the buffer's end is never passed.
  auto renderTo = [&](std::size_t frame) {
    frame = std::min(frame, out.frames());
    while (done < frame) {
      const int count = static_cast<int>(std::min<std::size_t>(1024, frame - done));
      fluid_synth_write_float(synth, count, out.left.data(), static_cast<int>(done), 1, out.right.data(),
                              static_cast<int>(done), 1);
      done += count;
    }
  };
  for (const MidiScore::Event& e : events) {
    renderTo(static_cast<std::size_t>(std::llround(e.second * SOUND_RATE)));
    switch (e.kind) {
      case MidiScore::EVENT_PROGRAM:
        // Bank 128 holds the drum kits. It is selected first because the program change looks up
        // its preset in the current bank.
        if (e.channel == MIDI_DRUM_CHANNEL) fluid_synth_bank_select(synth, e.channel, 128);
        fluid_synth_program_change(synth, e.channel, e.a);
        break;
      case MidiScore::EVENT_CONTROLLER:
        fluid_synth_cc(synth, e.channel, e.a, e.b);
        break;
      case MidiScore::EVENT_NOTE_ON:
        fluid_synth_noteon(synth, e.channel, e.a, e.b);
        break;
      case MidiScore::EVENT_NOTE_OFF:
        fluid_synth_noteoff(synth, e.channel, e.a);
        break;
      case MidiScore::EVENT_PITCH_BEND:
        fluid_synth_pitch_bend(synth, e.channel, e.a);
        break;
    }
  }
  // Renders what remains after the last event, so releases and reverb can ring out.
  renderTo(out.frames());
  // The synthesizer goes first, since it still refers to its settings.
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return out;
}
