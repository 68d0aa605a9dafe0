/*
 * Turns a table of short texts into finished stereo voice clips by running the Festival
 * synthesizer once for the whole table. speakVoiceLines writes a Scheme script into a temporary
 * folder, lets Festival save one wave file per line, then reads each back, shifts its pitch,
 * converts it to the mixer's rate, levels it and puts a breath in front. Results keep the order of
 * the table, and callers match them by index. Any failure gives an empty result rather than a
 * partial one. The temporary folder object must outlive the reading of the waves, since its
 * destructor deletes them.
 */
#include "VoiceLines.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "VoiceShaper.h"

extern char** environ;

namespace {

constexpr double PI = 3.14159265358979323846;

// Festival and its most natural packaged English voice: a young American woman (HTS, 32 kHz).
const char* const FESTIVAL = TRENDORA_FESTIVAL_PATH;
// Written into the script as a function call, which is how Festival selects a voice.
const char* const FESTIVAL_VOICE = "voice_cmu_us_slt_arctic_hts";

// Loudness every line is brought to, and the ceiling no peak may pass.
constexpr double VOICE_LOUDNESS_DB = -16.0;
// Applied after the loudness step, so a line with high peaks can end up below the loudness target.
constexpr double VOICE_CEILING_DB = -1.5;

// Festival's lexicon spells disgust as "yoo"; these say it as players hear it.
const char* const LEXICON_ADDITIONS =
    "(lex.add.entry '(\"eww\" nil (((iy) 1) ((uw) 0))))\n"
    "(lex.add.entry '(\"ew\" nil (((iy) 1) ((uw) 0))))\n"
    "(lex.add.entry '(\"yeccht\" nil (((y eh k) 1) ((hh t) 0))))\n";

// Deletes the private working folder and everything the synthesizer left in it.
class WorkFolder {
 public:
  // A relative TMPDIR is ignored in favour of /tmp. mkdtemp overwrites the X characters in place,
  // so it needs a writable, null-terminated copy of the pattern. On failure _path stays empty,
  // which the caller has to check.
  WorkFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && base[0] == '/' ? base : "/tmp") + "/trendora-voices-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data())) _path = name.data();
  }
  // rmdir removes only an empty folder, so the files go first. Only names handed out by file() are
  // deleted; anything else written there would keep the folder alive.
  ~WorkFolder() {
    for (const std::string& file : _files) unlink(file.c_str());
    if (!_path.empty()) rmdir(_path.c_str());
  }
  const std::string& path() const { return _path; }
  // Creates nothing on disk: it builds the full path and records it for deletion. The path is
  // returned by value because a later push_back may move the stored strings.
  std::string file(const std::string& name) {
    _files.push_back(_path + "/" + name);
    return _files.back();
  }

 private:
  std::string _path;
  std::vector<std::string> _files;
};

// Scheme string literal of our own text.
std::string quoted(const std::string& text) {
  // Quotes and backslashes get a backslash in front, and control characters such as newlines are
  // dropped. The cast keeps bytes above 127, which would be negative where char is signed.
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) >= 32) out += c;
  }
  return out + "\"";
}

// Runs Festival on the script and waits for it; true only for a normal exit with status 0. It is
// started by path without a shell, so the script name needs no shell quoting.
bool runFestival(const std::string& script, const std::string& log) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // File actions run in the order they were added, so stderr is duplicated after stdout points at
  // the log and both end up there.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::vector<char*> argv = {const_cast<char*>(FESTIVAL), const_cast<char*>("--batch"),
                             const_cast<char*>(script.c_str()), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, FESTIVAL, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself, so the message uses that value and not errno.
  if (spawned != 0) {
    std::fprintf(stderr, "cannot run %s: %s (install festival and festvox-us-slt-hts)\n", FESTIVAL,
                 std::strerror(spawned));
    return false;
  }
  int status = 0;
  // A signal can interrupt the wait while the child is still running, so EINTR means wait again.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s failed; its output is in %s\n", FESTIVAL, log.c_str());
    return false;
  }
  return true;
}

// Reads least significant byte first whatever the machine's own order: 44 AC 00 00 in hex gives 68
// + 172 * 256 = 44100. The top byte is widened to unsigned before the shift, since a value of 128
// or more would not fit a signed int.
std::uint32_t little32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t little16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// A soft breath before the first word: it sounds at once, like the cue, and gives a listener's
// ear (and a recogniser's noise estimate) a moment to settle before the first consonant.
constexpr double BREATH_SECONDS = 0.05;
constexpr double BREATH_PEAK_DB = -36.0;

// The breath is noise in the band of an in-breath, rising quickly and fading into the word; its
// seed comes from the line's file name so each line keeps its own breath wherever it is listed.
SoundBuffer withBreathBefore(const SoundBuffer& voice, const std::string& name) {
  // Each byte is mixed in by xor and then multiplication, with unsigned wrap-around, so both the
  // letters and their order affect the seed. Renaming a file therefore changes its breath.
  std::uint32_t seed = 2166136261u;
  for (char c : name) seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
  SoundRandom random(seed);
  SoundBiquad band = SoundBiquad::bandPass(1500, 0.7);
  const std::size_t length = static_cast<std::size_t>(BREATH_SECONDS * SOUND_RATE);
  std::vector<float> breath(length);
  float loudest = 0.0f;
  for (float& sample : breath) {
    sample = band.process(random.noise());
    loudest = std::max(loudest, std::fabs(sample));
  }
  // The peak is measured on the filtered noise, whose level depends on the seed, so every breath
  // reaches the same height before the envelope. The test avoids dividing by zero.
  const float gain = loudest > 0 ? static_cast<float>(decibelsToGain(BREATH_PEAK_DB)) / loudest : 0.0f;
  for (std::size_t k = 0; k < length; ++k) {
    // With 2205 frames in 50 ms, the first factor rises over the first tenth (5 ms) and the second
    // falls over the last fifth (10 ms); between them both are 1.
    const double t = static_cast<double>(k) / length;
    breath[k] *= gain * static_cast<float>(std::min(1.0, t * 10) * std::min(1.0, (1 - t) * 5));
  }
  SoundBuffer with;
  with.resize(length + voice.frames());
  with.mixMono(breath, 0.0, 1.0f, 0.0f);
  with.mix(voice, static_cast<double>(length) / SOUND_RATE, 1.0f);
  return with;
}

// Windowed sinc weight for a sample x positions away, zero from distance a outwards. The first
// test avoids 0/0 at the centre. At other whole distances the weight is practically zero, so a
// position that falls exactly on a sample returns that sample.
double lanczos(double x, int a) {
  if (x == 0.0) return 1.0;
  if (std::fabs(x) >= a) return 0.0;
  const double px = PI * x;
  return a * std::sin(px) * std::sin(px / a) / (px * px);
}

}  // namespace

// The list is built on the first call and lives until the program ends, so references to it stay
// valid. The braced numbers are the pitch at the start, middle and end of the line.
const std::vector<VoiceLine>& voiceLines() {
  // Speed relative to the voice's own and pitch in semitones above it: a rising end sounds eager,
  // a falling one tired. Where the synthesizer slurs a word, it reads it spelled the way it should
  // sound.
  static const std::vector<VoiceLine> lines = {
      {"readytogoshopping.ogg", "Ready to go shopping!", "Ready to go shopping!", 1.08, {1.5, 2.0, 3.0}},
      {"onemoreoutfit.ogg", "One more outfit!", "One more outfit!", 1.0, {0.75, 1.25, 1.5}},
      {"levelup.ogg", "Level up!", "Level up!", 0.95, {2.0, 2.5, 3.0}},
      {"awwareyousureyoudontwanttoplayagain.ogg",
       "Aww, are you sure you don't want to play again?",
       "Aww, are you sure you don't want to play again?",
       0.92,
       {2.5, 0.5, 1.5}},
      {"cachingcaching.ogg", "Ca-ching, ca-ching!", "Ca-ching, ca-ching!", 0.95, {0.5, 1.0, 1.5}},
      {"usetheplatinum.ogg", "Use the platinum!", "Use the platinum!", 0.8075, {0.5, 0.75, 1.0}},
      {"snipsnip.ogg", "Snip, snip!", "Sniip, sniip!", 1.05, {2.0, 2.5, 2.5}},
      {"ewthatdeservestobewhite.ogg",
       "Ew, that deserves to be white!",
       "Ew, that deserves to be white!",
       1.0,
       {1.0, 0.0, -0.5}},
      {"workitgirl1.ogg", "Work it, girl!", "Work it, girl!", 1.15, {2.0, 2.5, 3.0}},
      {"ohyeah2.ogg", "Oh yeah!", "O, yeah!", 0.85, {1.0, 1.5, 1.5}},
      {"cool.ogg", "Cool!", "Cool!", 0.95, {2.0, 2.5, 2.0}},
      {"ohyeah.ogg", "Oh yeah!", "O, yeah!", 1.0, {1.5, 2.0, 2.0}},
      {"thatoutfitlikesomatches1.ogg",
       "That outfit, like, so matches!",
       "That outfit, like, so matches!",
       0.8925,
       {2.0, 2.5, 3.0}},
      {"hellofashionemergency.ogg",
       "Hello? Fashion emergency!",
       "Hello? Fashion emergency!",
       0.952,
       {3.5, 2.5, 3.0}},
      {"thatlikesonotmatches2.ogg",
       "That, like, so not matches!",
       "That like so not matches!",
       0.95,
       {1.5, 0.5, -0.5}},
      {"whatwereyouthinking.ogg", "What were you thinking?", "What were you thinking?", 1.0, {1.5, 2.5, 3.0}},
      {"eww.ogg", "Eww!", "Eww!", 0.9, {2.0, 1.5, 1.0}},
      {"eww2.ogg", "Eww!", "Eww!", 0.68, {3.0, 2.0, 0.5}},
      {"likeeww.ogg", "Like, eww!", "Like, eww!", 0.68, {0.75, 0.75, 0.25}},
      {"nicetry.ogg", "Nice try!", "Nice try!", 0.95, {1.0, 2.5, 1.0}},
      {"yeacht.ogg", "Yeccht!", "Yeccht!", 0.62, {1.0, 0.5, -0.5}},
      {"areyoustillthere.ogg", "Are you still there?", "Are you still there?", 0.95, {1.0, 1.5, 2.5}},
      {"heyimnotgettinganyyounger.ogg",
       "Hey, I'm not getting any younger!",
       "Hey, I'm not getting any younger!",
       1.05,
       {1.0, 0.75, 0.5}},
      {"justpicksomethingalready.ogg",
       "Just pick something already!",
       "Just pick something already!",
       1.05,
       {1.5, 1.0, 0.5}},
      {"heyimgettingsleepyhere.ogg",
       "Hey, I'm getting sleepy here!",
       "Hey, I'm getting sleepy heer!",
       0.78,
       {0.5, -1.0, -2.5}},
  };
  return lines;
}

// Walks the chunks of a RIFF file until it meets the audio, and mixes that down to mono in [-1,
// 1). Only 16-bit PCM with one or two channels is accepted. sample_rate may already be set when
// the result is false.
bool readWaveFile(const std::string& path, std::vector<float>& samples, int& sample_rate) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
    return false;
  int channels = 0, bits = 0;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::uint32_t size = little32(data + at + 4);
    const std::size_t body = at + 8;
    // A chunk may claim more bytes than the file holds, so reads are limited to what is there.
    const std::size_t available = std::min<std::size_t>(size, bytes.size() - body);
    if (std::memcmp(data + at, "fmt ", 4) == 0 && available >= 16) {
      // Format tag 1 is plain PCM.
      if (little16(data + body) != 1) return false;
      channels = little16(data + body + 2);
      sample_rate = static_cast<int>(little32(data + body + 4));
      bits = little16(data + body + 14);
    } else if (std::memcmp(data + at, "data", 4) == 0) {
      // bits and channels are still 0 if no format chunk came first, so such a file is rejected
      // here.
      if (bits != 16 || channels < 1 || channels > 2 || sample_rate <= 0) return false;
      // Rounds down, dropping an incomplete last frame: 10 bytes of stereo give 2 frames.
      const std::size_t frames = available / (2 * channels);
      samples.assign(frames, 0.0f);
      for (std::size_t i = 0; i < frames; ++i) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c)
          sum += static_cast<std::int16_t>(little16(data + body + 2 * (i * channels + c))) / 32768.0f;
        samples[i] = sum / channels;
      }
      return true;
    }
    // Chunks are padded to an even length that the size field leaves out: a body of 5 bytes is
    // followed by one pad byte.
    at = body + size + (size & 1);
  }
  return false;
}

// Two straight lines that meet at the middle. For 1.5, 2.0, 3.0, progress 0.25 gives 1.75 and
// progress 0.75 gives 2.5.
double VoiceContour::at(double progress) const {
  return progress < 0.5 ? start + (middle - start) * progress * 2
                        : middle + (end - middle) * (progress - 0.5) * 2;
}

// Reads the input at a moving fractional position, one output sample per step. A higher pitch
// means larger steps and so a shorter result. input_rate must be above zero or the position would
// never advance; readWaveFile rejects other rates.
std::vector<float> resampleWithPitch(const std::vector<float>& input, int input_rate,
                                     const VoiceContour& pitch) {
  constexpr int TAPS = 8;
  std::vector<float> out;
  if (input.empty()) return out;
  // Input samples per output sample: 32000 / 44100 is about 0.726.
  const double base_step = static_cast<double>(input_rate) / SOUND_RATE;
  const double length = static_cast<double>(input.size());
  // Above the input's own band the step would alias; the factors used stay far below that.
  for (double pos = 0.0; pos < length;) {
    const long centre = static_cast<long>(std::floor(pos));
    double sum = 0.0;
    // Sixteen neighbours, from 7 before centre to 8 after it. Those beyond either end are skipped,
    // which treats the sound as silent there.
    for (long k = centre - TAPS + 1; k <= centre + TAPS; ++k) {
      if (k < 0 || k >= static_cast<long>(input.size())) continue;
      sum += input[k] * lanczos(pos - k, TAPS);
    }
    out.push_back(static_cast<float>(sum));
    const double progress = pos / length;
    // Twelve semitones double the step.
    pos += base_step * std::pow(2.0, pitch.at(progress) / 12.0);
  }
  return out;
}

std::vector<SoundBuffer> speakVoiceLines() { return speakVoiceLines(voiceLines()); }

std::vector<SoundBuffer> speakVoiceLines(const std::vector<VoiceLine>& lines) {
  // Declared first so that the folder and its waves exist until the function returns, on every
  // path.
  WorkFolder folder;
  if (folder.path().empty()) {
    std::perror("cannot make a private folder for the voice lines");
    return {};
  }
  std::ostringstream script;
  // The voice is selected before the pronunciations are added, because Festival adds entries to
  // the lexicon currently in use.
  script << "(" << FESTIVAL_VOICE << ")\n" << LEXICON_ADDITIONS;
  // Utterance does not evaluate its text, so the call is built as a list.
  script << "(define (say text file rate)\n"
            "  (set! hts_engine_params (append cmu_us_slt_arctic_hts::hts_engine_params (list (list \"-r\" "
            "rate))))\n"
            "  (utt.save.wave (utt.synth (eval (list 'Utterance 'Text text))) file 'riff))\n";
  std::vector<std::string> waves;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const VoiceLine& line = lines[i];
    // The synthesizer sets the speed itself; the pitch is moved afterwards without touching it.
    waves.push_back(folder.file("line" + std::to_string(i) + ".wav"));
    char rate[32];
    // Four decimals keep every speed in the table exact, such as 0.8075.
    std::snprintf(rate, sizeof rate, "%.4f", line.rate);
    script << "(say " << quoted(line.text) << " " << quoted(waves.back()) << " " << rate << ")\n";
  }
  const std::string script_path = folder.file("lines.scm");
  const std::string log_path = folder.file("festival.log");
  {
    // The inner block closes the stream before Festival opens the script. The flush makes a write
    // error, such as a full disk, show up here.
    std::ofstream out(script_path);
    out << script.str();
    if (!out.flush()) {
      std::fprintf(stderr, "cannot write %s\n", script_path.c_str());
      return {};
    }
  }
  if (!runFestival(script_path, log_path)) return {};

  std::vector<SoundBuffer> spoken;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::vector<float> samples;
    int rate = 0;
    if (!readWaveFile(waves[i], samples, rate) || samples.empty()) {
      std::fprintf(stderr, "the synthesizer gave no speech for %s\n", lines[i].file.c_str());
      return {};
    }
    const std::vector<float> shaped = VoiceShaper(rate).shift(samples, lines[i].pitch);
    // A contour of zeros leaves the pitch alone, so this only converts the synthesizer's rate to
    // the mixer's.
    const std::vector<float> mono = resampleWithPitch(shaped, rate, {0.0, 0.0, 0.0});
    SoundBuffer voice;
    voice.mixMono(mono, 0.0, 1.0f / std::sqrt(2.0f), 0.0f);
    // Speech sits in the middle: remove the rumble below the voice and cut the pauses.
    for (std::vector<float>* channel : {&voice.left, &voice.right})
      SoundBiquad::highPass(90, 0.7).apply(*channel);
    // This threshold is absolute, about 0.0056 of full scale, and is applied before levelling, so
    // the gain used above affects where the cut falls.
    voice.trimSilence(static_cast<float>(decibelsToGain(-45)), 0.005, 0.03);
    // Measured after filtering and trimming, so rumble does not count. A loudness of 0.05 against
    // a target of about 0.158 gives a gain near 3.2; zero skips the division.
    const float loudness = voice.activeRms();
    if (loudness > 0) voice.scale(static_cast<float>(decibelsToGain(VOICE_LOUDNESS_DB)) / loudness);
    // Limiting starts at -5.5 dB, 4 dB under the ceiling, so peaks are bent before the hard check
    // below. That check only ever turns a line down.
    voice.softLimit(static_cast<float>(decibelsToGain(VOICE_CEILING_DB - 4.0)));
    if (voice.peak() > decibelsToGain(VOICE_CEILING_DB))
      voice.normalisePeak(static_cast<float>(decibelsToGain(VOICE_CEILING_DB)));
    voice.fadeEdges(0.004, 0.03);
    // Added last, so the breath keeps its own fixed level and is neither trimmed away nor counted
    // in the line's loudness.
    voice = withBreathBefore(voice, lines[i].file);
    spoken.push_back(std::move(voice));
  }
  return spoken;
}
