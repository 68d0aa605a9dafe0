#ifndef VOICE_SHAPER_H
#define VOICE_SHAPER_H

#include <vector>

#include "VoiceLines.h"

// Moves a voice's pitch along a contour while keeping its formants, so a raised line still sounds
// like the same woman speaking rather than a sped-up tape. Length and timing stay as spoken.
class VoiceShaper {
 public:
  explicit VoiceShaper(int sample_rate);

  // The input shifted along the contour, exactly as many samples long as the input.
  std::vector<float> shift(const std::vector<float>& input, const VoiceContour& pitch) const;

 private:
  int _sample_rate;
};

#endif
