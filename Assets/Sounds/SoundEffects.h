#ifndef SOUND_EFFECTS_H
#define SOUND_EFFECTS_H

#include <string>
#include <vector>

#include "SoundBuffer.h"

// One synthesised sound effect: its file below Audio/ and how to make it. Each recipe
// seeds its own noise, so the recipes can run on any thread in any order.
struct SoundEffectRecipe {
  std::string file;
  SoundBuffer (*make)();
  // Peak level the finished effect is scaled to, in dBFS.
  double peak_db;
};

const std::vector<SoundEffectRecipe>& soundEffectRecipes();

// The bonus notes: a bright mallet struck at exactly this frequency, with a sparkle above it.
SoundBuffer makeMalletNote(double frequency);

// Scales to the peak level, trims what is silent and fades both edges.
void finishEffect(SoundBuffer& sound, double peak_db);

#endif
