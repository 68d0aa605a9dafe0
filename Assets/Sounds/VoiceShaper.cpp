#include "VoiceShaper.h"

#include <rubberband/RubberBandStretcher.h>

#include <algorithm>
#include <cmath>

namespace {

// Small blocks let the pitch follow the contour smoothly.
constexpr std::size_t BLOCK = 256;

double pitchScale(double semitones) { return std::pow(2.0, semitones / 12.0); }

}  // namespace

VoiceShaper::VoiceShaper(int sample_rate) : _sample_rate(sample_rate) {}

std::vector<float> VoiceShaper::shift(const std::vector<float>& input, const VoiceContour& pitch) const {
  using RubberBand::RubberBandStretcher;
  if (input.empty() || _sample_rate <= 0) return {};
  // The finer engine with formant preservation; the real-time mode is what lets the pitch change
  // while the line plays. One thread, so every run computes the same samples.
  const RubberBandStretcher::Options options =
      RubberBandStretcher::OptionProcessRealTime | RubberBandStretcher::OptionEngineFiner |
      RubberBandStretcher::OptionFormantPreserved | RubberBandStretcher::OptionPitchHighConsistency |
      RubberBandStretcher::OptionThreadingNever;
  RubberBandStretcher stretcher(static_cast<std::size_t>(_sample_rate), 1, options, 1.0,
                                pitchScale(pitch.at(0.0)));
  stretcher.setMaxProcessSize(BLOCK);
  const std::size_t pad = stretcher.getPreferredStartPad();
  const std::size_t delay = stretcher.getStartDelay();

  // Silence before the line primes the stretcher, silence after it flushes the tail out.
  std::vector<float> padded(pad, 0.0f);
  padded.insert(padded.end(), input.begin(), input.end());
  padded.resize(padded.size() + delay + BLOCK, 0.0f);

  std::vector<float> out;
  out.reserve(padded.size() + BLOCK);
  std::vector<float> chunk(BLOCK);
  const double length = static_cast<double>(input.size());
  for (std::size_t at = 0; at < padded.size(); at += BLOCK) {
    const std::size_t count = std::min(BLOCK, padded.size() - at);
    const double spoken = at > pad ? static_cast<double>(at - pad) : 0.0;
    stretcher.setPitchScale(pitchScale(pitch.at(std::min(1.0, spoken / length))));
    const float* block = padded.data() + at;
    stretcher.process(&block, count, at + count >= padded.size());
    for (int ready = stretcher.available(); ready > 0; ready = stretcher.available()) {
      chunk.resize(static_cast<std::size_t>(ready));
      float* into = chunk.data();
      const std::size_t got = stretcher.retrieve(&into, chunk.size());
      out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<long>(got));
    }
  }
  std::vector<float> shifted(input.size(), 0.0f);
  for (std::size_t i = 0; i < shifted.size() && i + delay < out.size(); ++i) shifted[i] = out[i + delay];
  return shifted;
}
