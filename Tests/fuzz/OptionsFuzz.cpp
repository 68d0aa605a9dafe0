// The options file: whatever is accepted is a valid setting, and the file
// written for those settings reads back to the same settings.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Options.h"

using fuzz_support::check;

namespace {

// A setting added to Options is covered by the round trip only once it is a field here, is
// compared below and is filled in by settingsOf.
struct Settings {
  bool fullscreen, sound, music, voices;
  int sound_volume, music_volume, voice_volume;
  bool operator==(const Settings& o) const {
    return fullscreen == o.fullscreen && sound == o.sound && music == o.music && voices == o.voices &&
           sound_volume == o.sound_volume && music_volume == o.music_volume && voice_volume == o.voice_volume;
  }
};

Settings settingsOf(const Options& options) {
  // Filled by position, so the order must follow the fields of Settings; two swapped flags would
  // still compile.
  return {options.isFullscreen(),   options.isSoundOn(),      options.isMusicOn(),     options.isVoicesOn(),
          options.getSoundVolume(), options.getMusicVolume(), options.getVoiceVolume()};
}

std::vector<std::string> seeds() {
  std::vector<std::string> out;
  const int volumes[] = {0, 7, 64, 99, 128};
  for (int i = 0; i < 5; ++i) {
    Options options;
    options.setFullscreen(i % 2 == 0);
    options.setSoundOn(i % 3 != 0);
    options.setMusicOn(i != 2);
    options.setVoicesOn(i != 4);
    options.setSoundVolume(volumes[i]);
    // The offsets 0, 1 and 3 give each seed three different volumes: for i = 0 they are 0, 7 and
    // 99.
    options.setMusicVolume(volumes[(i + 1) % 5]);
    options.setVoiceVolume(volumes[(i + 3) % 5]);
    out.push_back(options.encode());
  }
  // A file that ends early: the first seed cut six bytes after its leading filler.
  out.push_back(out[0].substr(0, Options::LEADING_FILLER + 6));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::initialize(false);
  fuzz_support::writeSeedsIfAsked(seeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The file's bytes as read() hands them over (the file layer has tests of its own).
  Options options;
  // The result is ignored because the settings must be valid even when decode refuses the bytes.
  options.decode(fuzz_support::bytesOf(data, size));
  const Settings read = settingsOf(options);
  for (int volume : {read.sound_volume, read.music_volume, read.voice_volume})
    check(volume >= 0 && volume <= 128, "every volume is within 0 to 128", std::to_string(volume));

  Options again;
  // Start from values that differ from those expected, so a decode that left these two untouched
  // would fail the comparison. A sound volume of 1 becomes 2, any other becomes 1.
  again.setFullscreen(!read.fullscreen);
  again.setSoundVolume(read.sound_volume == 1 ? 2 : 1);
  check(again.decode(options.encode()), "the written settings are whole");
  check(settingsOf(again) == read, "the written settings read back the same");
  return 0;
}
