#ifndef SOUND_BUFFER_H
#define SOUND_BUFFER_H

#include <cstdint>
#include <vector>

// Every sound is made at the mixer's own format so the game converts nothing.
constexpr int SOUND_RATE = 44100;

// A stereo sound in floating point, full scale = 1.0.
struct SoundBuffer {
  std::vector<float> left;
  std::vector<float> right;

  SoundBuffer() = default;
  explicit SoundBuffer(double seconds);

  std::size_t frames() const { return left.size(); }
  double seconds() const { return static_cast<double>(left.size()) / SOUND_RATE; }
  void resize(std::size_t frames);

  // Adds a mono signal at a time offset, panned (-1 left .. +1 right) with equal power.
  void mixMono(const std::vector<float>& mono, double at_seconds, float gain, float pan);
  void mix(const SoundBuffer& other, double at_seconds, float gain);

  float peak() const;
  // Root mean square over both channels.
  float rms() const;
  // RMS over the 20 ms frames that are not near-silent: the level a listener hears.
  float activeRms() const;

  void scale(float gain);
  void normalisePeak(float target_peak);
  // Cuts leading and trailing parts quieter than threshold (linear), keeping a small margin.
  void trimSilence(float threshold, double keep_before, double keep_after);
  // Raised-cosine fades so nothing starts or stops with a click.
  void fadeEdges(double fade_in_seconds, double fade_out_seconds);
  // Gentle soft-knee limiting above threshold; keeps speech peaks from dominating its loudness.
  void softLimit(float threshold);
};

// Deterministic noise and random choices: every file is the same byte for byte on each run.
class SoundRandom {
 public:
  explicit SoundRandom(std::uint32_t seed) : _state(seed * 2654435761u + 0x9e3779b9u) {}
  std::uint32_t next();
  // Uniform in [0, 1).
  double uniform();
  // Uniform in [-1, 1).
  float noise() { return static_cast<float>(uniform() * 2.0 - 1.0); }
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  int pick(int count) { return static_cast<int>(uniform() * count); }

 private:
  std::uint64_t _state;
};

// Second-order filter (the usual audio-cookbook biquads).
class SoundBiquad {
 public:
  static SoundBiquad lowPass(double frequency, double q);
  static SoundBiquad highPass(double frequency, double q);
  static SoundBiquad bandPass(double frequency, double q);
  static SoundBiquad peaking(double frequency, double q, double gain_db);
  float process(float x);
  void apply(std::vector<float>& signal);
  // Takes another filter's response but keeps this one's state: for filters that glide.
  void retune(const SoundBiquad& other);

 private:
  SoundBiquad(double b0, double b1, double b2, double a0, double a1, double a2)
      : _b0(b0 / a0), _b1(b1 / a0), _b2(b2 / a0), _a1(a1 / a0), _a2(a2 / a0) {}
  double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
  double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

double decibelsToGain(double db);
double gainToDecibels(double gain);

#endif
