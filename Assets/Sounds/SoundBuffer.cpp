/*
 * Holds the sample arithmetic behind the sounds: mixing into a growing stereo buffer, measuring
 * and shaping its level, repeatable random numbers and second-order filters. Both channels must
 * keep the same length, because frames() reads only the left one and the loops index both by it.
 * Times in seconds become frame positions through SOUND_RATE. Filters and random generators carry
 * state from call to call, so the order of calls affects the output.
 */
#include "SoundBuffer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double PI = 3.14159265358979323846;

}  // namespace

// Rounds up, so a fraction of a frame still gets a whole one.
SoundBuffer::SoundBuffer(double seconds) {
  resize(static_cast<std::size_t>(std::ceil(seconds * SOUND_RATE)));
}

void SoundBuffer::resize(std::size_t frames) {
  left.resize(frames, 0.0f);
  right.resize(frames, 0.0f);
}

// The buffer grows to fit the signal, while a start before zero drops it whole. Pan turns into an
// angle from 0 to 90 degrees. The factor sqrt(2) keeps a centred signal at its own gain: cos(45°)
// * 1.414 = 1 on both sides. Hard left gives 1.414 and 0.
void SoundBuffer::mixMono(const std::vector<float>& mono, double at_seconds, float gain, float pan) {
  const long start = std::lround(at_seconds * SOUND_RATE);
  if (start < 0) return;
  if (frames() < start + mono.size()) resize(start + mono.size());
  const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * PI / 4.0;
  const float gl = gain * static_cast<float>(std::cos(angle) * std::sqrt(2.0));
  const float gr = gain * static_cast<float>(std::sin(angle) * std::sqrt(2.0));
  for (std::size_t i = 0; i < mono.size(); ++i) {
    left[start + i] += mono[i] * gl;
    right[start + i] += mono[i] * gr;
  }
}

void SoundBuffer::mix(const SoundBuffer& other, double at_seconds, float gain) {
  const long start = std::lround(at_seconds * SOUND_RATE);
  if (start < 0) return;
  if (frames() < start + other.frames()) resize(start + other.frames());
  for (std::size_t i = 0; i < other.frames(); ++i) {
    left[start + i] += other.left[i] * gain;
    right[start + i] += other.right[i] * gain;
  }
}

float SoundBuffer::peak() const {
  float p = 0.0f;
  for (std::size_t i = 0; i < frames(); ++i) p = std::max({p, std::fabs(left[i]), std::fabs(right[i])});
  return p;
}

float SoundBuffer::rms() const {
  if (frames() == 0) return 0.0f;
  double sum = 0.0;
  for (std::size_t i = 0; i < frames(); ++i) sum += left[i] * left[i] + right[i] * right[i];
  return static_cast<float>(std::sqrt(sum / (2.0 * frames())));
}

float SoundBuffer::activeRms() const {
  // 44100 / 50 = 882 frames. A shorter remainder at the end is left out, and a sound with no full
  // block falls back to rms().
  const std::size_t block = SOUND_RATE / 50;
  std::vector<double> energies;
  for (std::size_t at = 0; at + block <= frames(); at += block) {
    double sum = 0.0;
    for (std::size_t i = at; i < at + block; ++i) sum += left[i] * left[i] + right[i] * right[i];
    energies.push_back(sum / (2.0 * block));
  }
  if (energies.empty()) return rms();
  // Blocks more than 30 dB below the loudest one are pauses, not speech.
  const double loudest = *std::max_element(energies.begin(), energies.end());
  double sum = 0.0;
  int counted = 0;
  for (double e : energies) {
    // These are energies, not amplitudes, so a factor of 0.001 is 30 dB. In pure silence every
    // block passes and the result is 0.
    if (e >= loudest * 1e-3) {
      sum += e;
      ++counted;
    }
  }
  return counted ? static_cast<float>(std::sqrt(sum / counted)) : 0.0f;
}

void SoundBuffer::scale(float gain) {
  for (std::size_t i = 0; i < frames(); ++i) {
    left[i] *= gain;
    right[i] *= gain;
  }
}

void SoundBuffer::normalisePeak(float target_peak) {
  const float p = peak();
  // A silent sound stays as it is, which avoids dividing by zero.
  if (p > 0.0f) scale(target_peak / p);
}

void SoundBuffer::trimSilence(float threshold, double keep_before, double keep_after) {
  // Starting first at frames() marks "nothing loud found"; such a sound is left uncut.
  std::size_t first = frames(), last = 0;
  for (std::size_t i = 0; i < frames(); ++i) {
    if (std::fabs(left[i]) > threshold || std::fabs(right[i]) > threshold) {
      first = std::min(first, i);
      last = i;
    }
  }
  if (first >= frames()) return;
  const std::size_t before = static_cast<std::size_t>(keep_before * SOUND_RATE);
  const std::size_t after = static_cast<std::size_t>(keep_after * SOUND_RATE);
  first = first > before ? first - before : 0;
  // One past the last kept frame. With loud frames 1000 to 5000, no margin before and 0.01 s (441
  // frames) after, the cut keeps 1000 up to but not including 5442.
  last = std::min(frames(), last + after + 1);
  left = std::vector<float>(left.begin() + first, left.begin() + last);
  right = std::vector<float>(right.begin() + first, right.begin() + last);
}

// Each fade is capped at the sound's length. Where the two overlap, their gains multiply.
void SoundBuffer::fadeEdges(double fade_in_seconds, double fade_out_seconds) {
  const std::size_t n = frames();
  const std::size_t in = std::min(n, static_cast<std::size_t>(fade_in_seconds * SOUND_RATE));
  const std::size_t out = std::min(n, static_cast<std::size_t>(fade_out_seconds * SOUND_RATE));
  for (std::size_t i = 0; i < in; ++i) {
    const float g = static_cast<float>(0.5 - 0.5 * std::cos(PI * i / in));
    left[i] *= g;
    right[i] *= g;
  }
  for (std::size_t i = 0; i < out; ++i) {
    // Reaches exactly zero on the last sample.
    const float g = static_cast<float>(0.5 - 0.5 * std::cos(PI * i / out));
    left[n - 1 - i] *= g;
    right[n - 1 - i] *= g;
  }
}

void SoundBuffer::softLimit(float threshold) {
  auto limit = [threshold](float x) {
    const float a = std::fabs(x);
    if (a <= threshold) return x;
    const float room = 1.0f - threshold;
    const float over = (a - threshold) / room;
    const float y = threshold + room * std::tanh(over);
    return x < 0 ? -y : y;
  };
  for (std::size_t i = 0; i < frames(); ++i) {
    left[i] = limit(left[i]);
    right[i] = limit(right[i]);
  }
}

// Every draw advances the state, so one more or one fewer shifts all later values from the same
// generator.
std::uint32_t SoundRandom::next() {
  // SplitMix64: tiny, fast, and the same on every platform.
  std::uint64_t z = (_state += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

// Divides by 2^32, one more than the largest draw, so 1.0 is never reached and pick() stays below
// its count.
double SoundRandom::uniform() { return next() / 4294967296.0; }

// The constructor divides all coefficients by the fourth argument, so process() needs no division.
// A constant signal passes at gain 1.
SoundBiquad SoundBiquad::lowPass(double frequency, double q) {
  const double w = 2 * PI * frequency / SOUND_RATE, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
  return SoundBiquad((1 - cw) / 2, 1 - cw, (1 - cw) / 2, 1 + alpha, -2 * cw, 1 - alpha);
}

SoundBiquad SoundBiquad::highPass(double frequency, double q) {
  const double w = 2 * PI * frequency / SOUND_RATE, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
  return SoundBiquad((1 + cw) / 2, -(1 + cw), (1 + cw) / 2, 1 + alpha, -2 * cw, 1 - alpha);
}

// The gain is 1 at the centre frequency, whatever q is.
SoundBiquad SoundBiquad::bandPass(double frequency, double q) {
  const double w = 2 * PI * frequency / SOUND_RATE, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
  return SoundBiquad(alpha, 0, -alpha, 1 + alpha, -2 * cw, 1 - alpha);
}

SoundBiquad SoundBiquad::peaking(double frequency, double q, double gain_db) {
  const double w = 2 * PI * frequency / SOUND_RATE, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
  // The square root of the wanted gain, because it counts twice at the centre: once above and once
  // below the fraction. For 6 dB it is 1.41, and 1.41 * 1.41 gives about 2.
  const double a = std::pow(10.0, gain_db / 40.0);
  return SoundBiquad(1 + alpha * a, -2 * cw, 1 - alpha * a, 1 + alpha / a, -2 * cw, 1 - alpha / a);
}

float SoundBiquad::process(float x) {
  const double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
  // The older value must be overwritten first, or both history slots would hold the same sample.
  _x2 = _x1;
  _x1 = x;
  _y2 = _y1;
  _y1 = y;
  return static_cast<float>(y);
}

// Works in place and starts from the history left by earlier samples, so an unrelated signal needs
// a fresh filter.
void SoundBiquad::apply(std::vector<float>& signal) {
  for (float& s : signal) s = process(s);
}

// Assigning the whole filter would also copy the other's history, zero for a new one, and cause a
// jump at each step of a glide.
void SoundBiquad::retune(const SoundBiquad& other) {
  _b0 = other._b0;
  _b1 = other._b1;
  _b2 = other._b2;
  _a1 = other._a1;
  _a2 = other._a2;
}

double decibelsToGain(double db) { return std::pow(10.0, db / 20.0); }

// Zero has no logarithm, so it and negative gains give -200 dB.
double gainToDecibels(double gain) { return gain > 0 ? 20.0 * std::log10(gain) : -200.0; }
