#ifndef VOICE_LINES_H
#define VOICE_LINES_H

#include <string>
#include <vector>

#include "SoundBuffer.h"

// A pitch curve over a line: semitones at its start, middle and end, straight between.
struct VoiceContour {
  double start;
  double middle;
  double end;

  double at(double progress) const;
};

// One spoken line: its file below Audio/Voices/, the words a player hears, what the synthesizer
// reads (spelled for its ears), and how it is delivered.
struct VoiceLine {
  std::string file;
  std::string says;
  std::string text;
  // Speaking speed relative to the voice's own (1 = as trained).
  double rate;
  // The line's melody: pitch at its start, middle and end, in semitones above the voice's own.
  VoiceContour pitch;
};

const std::vector<VoiceLine>& voiceLines();

// Speaks every line with the packaged Festival voice, in one run of the synthesizer, and returns
// the lines in the order of voiceLines(), shaped to the game's format: 44.1 kHz stereo, speed
// and pitch applied (formants kept), silence trimmed, loudness evened out, a soft breath before
// the words. Empty after printing why on stderr.
std::vector<SoundBuffer> speakVoiceLines();
// The same for any lines, so other deliveries can be tried and compared.
std::vector<SoundBuffer> speakVoiceLines(const std::vector<VoiceLine>& lines);

// Reads a 16-bit PCM mono or stereo WAV file into mono samples; false when it is not one.
bool readWaveFile(const std::string& path, std::vector<float>& samples, int& sample_rate);

// Resamples speech to the game's rate while shifting its pitch (and with it the speed) along
// the contour.
std::vector<float> resampleWithPitch(const std::vector<float>& input, int input_rate,
                                     const VoiceContour& pitch);

#endif
