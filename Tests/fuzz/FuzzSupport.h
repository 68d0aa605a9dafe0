#ifndef FUZZ_SUPPORT_H
#define FUZZ_SUPPORT_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "TrendoraApplication.h"

// Shared by the fuzz targets: a private home and application folder, the
// generated resources, the game's window when a reader needs one, seed files
// written by the game's own writers, and the check that reports a broken
// property as a crash libFuzzer keeps the input of.
namespace fuzz_support {

// Private HOME, the log thrown away, the build's resources. With a window:
// SDL video and the game's 800x600 window. With a window or with sound: the
// mixer on SDL's dummy audio driver.
void initialize(bool with_window, bool with_sound = false);

// "<application directory>/<name>".
std::string applicationFile(const std::string& name);
// A file of the scratch folder that nothing else uses.
std::string scratchFile(const std::string& name);

bool writeFile(const std::string& path, const std::string& bytes);
std::string readFile(const std::string& path);

inline std::string bytesOf(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// When TRENDORA_FUZZ_SEEDS names a folder, writes each seed there (made by
// the given function) and ends the process: the build's way to make a
// corpus from the game's own writers.
void writeSeedsIfAsked(const std::function<std::vector<std::string>()>& make_seeds);

// A broken property: says which, and aborts so that libFuzzer keeps the input.
[[noreturn]] void fail(const char* property, const std::string& detail = std::string());
inline void check(bool holds, const char* property, const std::string& detail = std::string()) {
  if (!holds) fail(property, detail);
}

// The application the screens report to; acts on nothing.
class QuietApplication : public TrendoraApplication {
 public:
  QuietApplication();
  ~QuietApplication() override;
  void onGameWindowClosed() override {}
  void onGameOver(Score*, tr_skill_level_type) override {}
  void onHighScoreScreenClosed() override {}
  void onProfileWindowClosed(Profile*) override {}
};

}  // namespace fuzz_support

#endif
