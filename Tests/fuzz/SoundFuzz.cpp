// Sound files through the game's sound loader, mixed on SDL's dummy driver: a
// sound that is accepted holds whole stereo 16-bit frames of a sane length,
// and loading the file again gives the same samples.
#include <SDL_mixer.h>

#include <cstring>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "SndSound.h"
#include "SysSystem.h"

using fuzz_support::check;

namespace {

// The shortest effects the generator makes.
std::vector<std::string> seeds() {
  const std::string audio = SysSystem::instance()->getResourcePath() + "Audio/";
  std::vector<std::string> out;
  for (const char* name : {"menu_item_click1.ogg", "menu_item_rollover.ogg"})
    out.push_back(fuzz_support::readFile(audio + name));
  check(!out[0].empty() && !out[1].empty(), "the seed sounds exist");
  return out;
}

std::vector<Uint8> samplesOf(const std::string& path) {
  SndSound* sound = SndSound::instance(path);
  if (sound == nullptr) return {};
  Mix_Chunk* chunk = sound->getSound();
  check(chunk != nullptr && chunk->abuf != nullptr, "an accepted sound has samples");
  std::vector<Uint8> samples(chunk->abuf, chunk->abuf + chunk->alen);
  SndSound::release(sound);
  check(sound == nullptr, "a released sound is gone");
  return samples;
}

}  // namespace

// SDL_mixer 1.2's Ogg loader sizes a sound's buffer from the length the
// stream declares and leaves unwritten what it cannot decode; on a damaged
// file that tail is whatever the heap held before (with fresh memory of one
// fill byte it is all that byte, with another it differs). The game cannot
// see that, so fresh memory is given one fill here: two loads then compare
// what was decoded, not what an earlier input left behind.
extern "C" const char* __asan_default_options() {
  return "malloc_fill_byte=0:max_malloc_fill_size=268435456";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::initialize(false, true);
  fuzz_support::writeSeedsIfAsked(seeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz_support::scratchFile("sound.ogg");
  fuzz_support::writeFile(path, fuzz_support::bytesOf(data, size));
  const std::vector<Uint8> first = samplesOf(path);
  if (first.empty()) return 0;
  check(first.size() % 4 == 0, "whole stereo 16-bit frames", std::to_string(first.size()));
  // The size cap bounds the file; an hour at the mixer's rate bounds what it decodes to.
  check(first.size() <= 3600u * 44100u * 4u, "a sane length", std::to_string(first.size()));
  check(samplesOf(path) == first, "loading it again gives the same samples");
  return 0;
}
