// The voice lines are for understanding: an open speech recogniser (pocketsphinx with its US
// English model) must hear most of their words, as a player would.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TestEnv.h"
#include "VoiceLines.h"

extern char** environ;

namespace {

const char* const RECOGNISER = "/usr/bin/pocketsphinx_continuous";
constexpr int RECOGNISER_RATE = 16000;
// What the same voice reaches with no shaping at all: the lines must not be harder than that.
constexpr double LEAST_SHARE_HEARD = 0.76;

std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text + " ") {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if ((lower >= 'a' && lower <= 'z') || lower == '\'') {
      word += lower;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

// The words of the line heard in their order: the longest common subsequence, so a word heard
// out of place or twice counts once at most.
int wordsHeard(const std::string& said, const std::string& heard) {
  const std::vector<std::string> a = wordsOf(said), b = wordsOf(heard);
  std::vector<std::vector<int>> best(a.size() + 1, std::vector<int>(b.size() + 1, 0));
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j)
      best[i + 1][j + 1] = a[i] == b[j] ? best[i][j] + 1 : std::max(best[i][j + 1], best[i + 1][j]);
  return best[a.size()][b.size()];
}

// Decoded to mono at the file's own rate; empty when the file is missing or not Ogg Vorbis.
std::vector<float> decodeMono(const std::string& path, long& rate) {
  std::vector<float> mono;
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return mono;
  const vorbis_info* info = ov_info(&file, -1);
  rate = info->rate;
  const int channels = info->channels;
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    const long got = ov_read_float(&file, &pcm, 4096, &section);
    if (got <= 0) break;
    for (long i = 0; i < got; ++i) {
      float sum = 0;
      for (int c = 0; c < channels; ++c) sum += pcm[c][i];
      mono.push_back(sum / channels);
    }
  }
  ov_clear(&file);
  return mono;
}

// Band-limited resampling (windowed sinc, cut just below the new Nyquist frequency).
std::vector<float> resample(const std::vector<float>& in, long from, long to) {
  constexpr int TAPS = 24;
  const double PI = std::acos(-1.0);
  const double step = static_cast<double>(from) / to;
  const double cut = std::min(1.0, 1.0 / step) * 0.92;
  std::vector<float> out;
  for (double pos = 0; pos < in.size(); pos += step) {
    const long centre = static_cast<long>(pos);
    double sum = 0;
    for (long k = centre - TAPS * static_cast<long>(std::ceil(step)); k <= centre + TAPS * std::ceil(step);
         ++k) {
      if (k < 0 || k >= static_cast<long>(in.size())) continue;
      const double d = (pos - k) * cut;
      if (std::fabs(d) >= TAPS) continue;
      const double sinc = d == 0 ? 1.0 : std::sin(PI * d) / (PI * d);
      const double window = 0.5 + 0.5 * std::cos(PI * d / TAPS);
      sum += in[k] * cut * sinc * window;
    }
    out.push_back(static_cast<float>(sum));
  }
  return out;
}

bool writeWave16(const std::string& path, const std::vector<float>& samples, int rate) {
  auto little = [](std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    return s;
  };
  std::string data;
  for (float s : samples) {
    const long v = std::lround(std::max(-1.0f, std::min(1.0f, s)) * 32767.0f);
    data += little(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)), 2);
  }
  const std::string fmt =
      little(1, 2) + little(1, 2) + little(rate, 4) + little(rate * 2, 4) + little(2, 2) + little(16, 2);
  const std::string body =
      "WAVE" + std::string("fmt ") + little(16, 4) + fmt + "data" + little(data.size(), 4) + data;
  std::ofstream out(path, std::ios::binary);
  out << "RIFF" << little(body.size(), 4) << body;
  return static_cast<bool>(out.flush());
}

// The recogniser's transcript of one wave file; false when it could not be run.
bool recognise(const std::string& wave, const std::string& transcript_path, std::string& transcript) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, transcript_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv = {const_cast<char*>(RECOGNISER),   const_cast<char*>("-infile"),
                             const_cast<char*>(wave.c_str()), const_cast<char*>("-logfn"),
                             const_cast<char*>("/dev/null"),  nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, RECOGNISER, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  std::ifstream in(transcript_path);
  std::ostringstream text;
  for (std::string line; std::getline(in, line);) text << line << ' ';
  transcript = text.str();
  while (!transcript.empty() && transcript.back() == ' ') transcript.pop_back();
  return true;
}

TEST(VoiceWordScoringTest, CountsTheWordsOfTheLineHeardInTheirOrder) {
  struct Case {
    const char* said;
    const char* heard;
    int words;
  };
  const Case cases[] = {
      {"Ready to go shopping!", "ready to go shopping", 4},
      {"Ready to go shopping!", "ready to get champagne", 2},
      {"Hey, I'm getting sleepy here!", "hey i'm getting sleepy hair", 4},
      // Hyphenated words count as their parts, as they are spoken.
      {"Ca-ching, ca-ching!", "ca ching ca ching", 4},
      {"Ca-ching, ca-ching!", "cutting cutting", 0},
      // A word heard twice or out of order counts once, in order.
      {"Snip, snip!", "snip snip snip", 2},
      {"Oh yeah!", "yeah oh", 1},
      {"What were you thinking?", "", 0},
      // Case and punctuation do not matter; apostrophes belong to the word.
      {"You don't want to", "YOU DON'T want... to", 4},
      {"You don't want to", "you dont want to", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.said) + " / " + c.heard);
    EXPECT_EQ(wordsHeard(c.said, c.heard), c.words);
  }
  EXPECT_EQ(wordsOf("Aww, are you sure you don't want to play again?").size(), 10u);
}

TEST(VoiceIntelligibilityTest, TheRecogniserHearsMostWordsOfTheVoiceLines) {
  ASSERT_EQ(access(RECOGNISER, X_OK), 0)
      << RECOGNISER
      << " is missing: install pocketsphinx and pocketsphinx-en-us (scripts/packages/tests.txt)";
  const std::vector<VoiceLine>& lines = voiceLines();
  const std::string folder = test_env::makeTempDirectory("voices");
  struct Result {
    bool ok = false;
    std::string transcript;
  };
  std::vector<Result> results(lines.size());
  std::atomic<std::size_t> next{0};
  auto work = [&]() {
    for (std::size_t i = next++; i < lines.size(); i = next++) {
      long rate = 0;
      const std::vector<float> mono =
          decodeMono(test_env::resourceDirectory() + "Audio/Voices/" + lines[i].file, rate);
      if (mono.empty() || rate <= 0) continue;
      // The file as it is, nothing added around it: what the recogniser hears is what the player
      // hears.
      const std::vector<float> heard = resample(mono, rate, RECOGNISER_RATE);
      const std::string wave = folder + "/line" + std::to_string(i) + ".wav";
      results[i].ok =
          writeWave16(wave, heard, RECOGNISER_RATE) && recognise(wave, wave + ".txt", results[i].transcript);
    }
  };
  // Each run of the recogniser loads its model first: a few at a time keep the test short.
  const unsigned cores = std::max(2u, std::min(4u, std::thread::hardware_concurrency()));
  std::vector<std::thread> workers;
  for (unsigned w = 0; w < cores; ++w) workers.emplace_back(work);
  for (std::thread& t : workers) t.join();

  int heard = 0, words = 0;
  std::ostringstream report;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i].file);
    ASSERT_TRUE(results[i].ok) << "could not decode the line or run the recogniser on it";
    const int line_words = static_cast<int>(wordsOf(lines[i].says).size());
    const int line_heard = wordsHeard(lines[i].says, results[i].transcript);
    heard += line_heard;
    words += line_words;
    report << "  " << lines[i].file << ": " << line_heard << "/" << line_words << " \""
           << results[i].transcript << "\"\n";
  }
  std::printf("words heard, line by line:\n%s  in all %d of %d (%.1f %%)\n", report.str().c_str(), heard,
              words, 100.0 * heard / words);
  EXPECT_GE(heard, std::ceil(LEAST_SHARE_HEARD * words)) << report.str();
}

}  // namespace
