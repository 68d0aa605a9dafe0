#ifndef SOUND_TEST_SUPPORT_H
#define SOUND_TEST_SUPPORT_H

// Shared by the sound and jukebox tests: an open dummy audio device, a private
// resource folder and short tones encoded on the fly.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "SndManager.h"
#include "SndMusic.h"
#include "SndSound.h"
#include "SndSoundEffect.h"
#include "SysLog.h"
#include "SysSystem.h"
#include "TestEnv.h"

extern char** environ;

namespace sound_test {

const int CHANNELS = 16;

inline std::string logPath() { return test_env::homeDirectory() + "/trlog.txt"; }

inline std::string readLog() {
  game_log_file.flush();
  return test_env::readFile(logPath());
}

// Opens the log and the audio device once for the whole test program.
class AudioEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    game_log_file.open(logPath(), std::ios::trunc);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(_manager.initialize(CHANNELS), 0);
  }
  void TearDown() override {
    _manager.shutdown();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  SndManager& manager() { return _manager; }

 private:
  SndManager _manager;
};

// Registered once per test program by including this header.
inline AudioEnvironment* const audio_environment =
    static_cast<AudioEnvironment*>(::testing::AddGlobalTestEnvironment(new AudioEnvironment));

inline AudioEnvironment& audio() { return *audio_environment; }

// Runs a program with fixed arguments (no shell); true when it exits with 0.
inline bool run(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Bytes of an Ogg Vorbis sine tone at the mixer's format, encoded once per
// length and pitch.
inline const std::string& tone(double seconds, int frequency = 440) {
  static std::map<std::pair<double, int>, std::string> cache;
  auto found = cache.find({seconds, frequency});
  if (found != cache.end()) return found->second;
  const std::string path = test_env::makeTempDirectory("tone") + "/tone.ogg";
  const bool encoded = run({"sox", "-n", "-r", "44100", "-c", "2", path, "synth", std::to_string(seconds),
                            "sine", std::to_string(frequency)});
  std::string bytes = encoded ? test_env::readFile(path) : std::string();
  EXPECT_FALSE(bytes.empty()) << "could not encode a test tone with sox";
  return cache[{seconds, frequency}] = bytes;
}

// The 44-byte header of a PCM WAV file (16-bit stereo at the mixer's rate)
// that announces data_size bytes of samples.
inline std::string waveHeader(unsigned int data_size) {
  auto little = [](std::string& out, unsigned int value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  std::string out = "RIFF";
  little(out, 36 + data_size, 4);
  out += "WAVEfmt ";
  little(out, 16, 4);
  little(out, 1, 2);  // PCM
  little(out, 2, 2);
  little(out, 44100, 4);
  little(out, 44100 * 4, 4);
  little(out, 4, 2);
  little(out, 16, 2);
  out += "data";
  little(out, data_size, 4);
  return out;
}

// A playable WAV file of a quiet square wave: a sound the mixer would take,
// but not one of ours.
inline std::string waveFile(int frames = 4410) {
  std::string out = waveHeader(static_cast<unsigned int>(frames) * 4);
  for (int frame = 0; frame < frames; ++frame) {
    const char high = (frame / 50) % 2 == 0 ? 0x08 : static_cast<char>(0xF8);
    out += std::string{0, high, 0, high};
  }
  return out;
}

// A fresh resource folder with "Audio/" and "Audio/Voices/", made the game's
// resource path.
inline std::string useFreshResourceFolder() {
  const std::string folder = test_env::makeTempDirectory("resources") + "/";
  std::filesystem::create_directories(folder + "Audio/Voices");
  SysSystem::instance()->setResourcePath(folder);
  return folder;
}

inline std::string audioPath(const std::string& name) {
  return SysSystem::instance()->getResourcePath() + "Audio/" + name;
}

inline void writeTone(const std::string& name, double seconds, int frequency = 440) {
  ASSERT_TRUE(test_env::writeFile(audioPath(name), tone(seconds, frequency)));
}

// The loaded sample of that "Audio/" name, or null.
inline Mix_Chunk* chunkOf(const std::string& name) {
  const auto* catalog = SndSound::getCatalog();
  if (catalog == nullptr) return nullptr;
  auto found = catalog->find(audioPath(name));
  return found == catalog->end() ? nullptr : found->second->getSound();
}

// True when the mixer is playing the loaded sample of that "Audio/" name on
// some channel (paused or fading counts).
inline bool sounding(const std::string& name) {
  Mix_Chunk* chunk = chunkOf(name);
  if (chunk == nullptr) return false;
  for (int channel = 0; channel < CHANNELS; ++channel) {
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
  }
  return false;
}

// Polls until the condition holds or the time runs out; the condition's last value.
inline bool waitFor(const std::function<bool()>& condition, int timeout_ms = 5000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// A seed after which the first rand() % 100 satisfies the test.
inline unsigned int seedWhereFirstPercent(const std::function<bool(int)>& test) {
  for (unsigned int seed = 1;; ++seed) {
    srand(seed);
    if (test(rand() % 100)) return seed;
  }
}

// Every test leaves a silent mixer, the default switches and no effect or
// sample alive.
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override { useFreshResourceFolder(); }
  void TearDown() override {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    SndSoundEffect::setSoundOn(true);
    SndSoundEffect::setMinDistance(0.0);
    SndSoundEffect::setMaxDistance(1000.0);
    SndMusic::setMusicOn(true);
    SndMusic::setVolume(MIX_MAX_VOLUME);
    EXPECT_EQ(SndSoundEffect::getCatalog(), nullptr) << "a test left effects alive";
    EXPECT_EQ(SndSound::getCatalog(), nullptr) << "a test left samples loaded";
  }
};

}  // namespace sound_test

#endif
