#include "SoundEffects.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double PI = 3.14159265358979323846;

using Signal = std::vector<float>;

std::size_t framesOf(double seconds) { return static_cast<std::size_t>(std::ceil(seconds * SOUND_RATE)); }

// A resonance of a struck object: a sine that dies away exponentially.
struct Mode {
  double frequency;
  double decay;  // seconds to fall to 1/e
  double gain;
};

Signal modes(const std::vector<Mode>& list, double seconds, double attack = 0.0008) {
  Signal out(framesOf(seconds), 0.0f);
  for (const Mode& m : list) {
    // A partial above the band would fold back as a stray, unrelated tone.
    if (m.frequency >= 0.45 * SOUND_RATE) continue;
    const double w = 2 * PI * m.frequency / SOUND_RATE;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = static_cast<double>(i) / SOUND_RATE;
      const double rise = t < attack ? t / attack : 1.0;
      out[i] += static_cast<float>(m.gain * rise * std::exp(-t / m.decay) * std::sin(w * i));
    }
  }
  return out;
}

Signal noise(double seconds, SoundRandom& random) {
  Signal out(framesOf(seconds));
  for (float& s : out) s = random.noise();
  return out;
}

// Linear attack, then exponential decay.
void strike(Signal& s, double attack, double decay) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / SOUND_RATE;
    const double rise = attack > 0 && t < attack ? t / attack : 1.0;
    s[i] *= static_cast<float>(rise * std::exp(-std::max(0.0, t - attack) / decay));
  }
}

// A smooth swell and fade over the whole signal; peak at the given fraction of its length.
void swell(Signal& s, double peak_at) {
  const double n = static_cast<double>(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double x = i / n;
    const double g =
        x < peak_at ? std::sin(0.5 * PI * x / peak_at) : std::cos(0.5 * PI * (x - peak_at) / (1 - peak_at));
    s[i] *= static_cast<float>(g * g);
  }
}

// Noise through a band-pass whose centre glides from f0 to f1 (exponentially).
Signal glidingBand(double seconds, double f0, double f1, double q, SoundRandom& random) {
  Signal s = noise(seconds, random);
  SoundBiquad filter = SoundBiquad::bandPass(f0, q);
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (i % 32 == 0) {
      const double x = static_cast<double>(i) / s.size();
      filter.retune(SoundBiquad::bandPass(f0 * std::pow(f1 / f0, x), q));
    }
    s[i] = filter.process(s[i]);
  }
  return s;
}

// A sine whose pitch glides exponentially from f0 to f1 over glide seconds.
Signal chirp(double f0, double f1, double glide, double seconds, double decay) {
  Signal s(framesOf(seconds));
  double phase = 0.0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / SOUND_RATE;
    const double f = t < glide ? f0 * std::pow(f1 / f0, t / glide) : f1;
    phase += 2 * PI * f / SOUND_RATE;
    s[i] = static_cast<float>(std::sin(phase) * std::exp(-t / decay));
  }
  return s;
}

void filtered(Signal& s, SoundBiquad filter) { filter.apply(s); }

void add(Signal& into, const Signal& what, double at, float gain) {
  const std::size_t start = framesOf(at);
  if (into.size() < start + what.size()) into.resize(start + what.size(), 0.0f);
  for (std::size_t i = 0; i < what.size(); ++i) into[start + i] += what[i] * gain;
}

// A small room: a few early reflections, slightly different per side, for width.
void room(SoundBuffer& sound, float amount) {
  struct Tap {
    double delay;
    float gain;
  };
  const Tap left_taps[] = {{0.011, 0.5f}, {0.023, 0.3f}, {0.037, 0.18f}, {0.053, 0.1f}};
  const Tap right_taps[] = {{0.013, 0.5f}, {0.027, 0.3f}, {0.041, 0.18f}, {0.059, 0.1f}};
  const SoundBuffer dry = sound;
  sound.resize(sound.frames() + framesOf(0.08));
  for (int k = 0; k < 4; ++k) {
    const std::size_t dl = framesOf(left_taps[k].delay), dr = framesOf(right_taps[k].delay);
    // Reflections cross over, as in a real room.
    for (std::size_t i = 0; i < dry.frames(); ++i) {
      sound.left[i + dl] += amount * left_taps[k].gain * (k % 2 ? dry.right[i] : dry.left[i]);
      sound.right[i + dr] += amount * right_taps[k].gain * (k % 2 ? dry.left[i] : dry.right[i]);
    }
  }
}

// A small bright bell: the "ting" of sparkles, jingles and the till.
Signal bell(double frequency, double seconds, double decay) {
  return modes({{frequency, decay, 1.0},
                {frequency * 2.0, decay * 0.5, 0.35},
                {frequency * 2.76, decay * 0.25, 0.18},
                {frequency * 5.4, decay * 0.12, 0.08}},
               seconds);
}

// ---- the menu ------------------------------------------------------------------------------

SoundBuffer makeRollover() {
  SoundBuffer out;
  Signal blip = chirp(520, 980, 0.035, 0.07, 0.018);
  strike(blip, 0.003, 1.0);
  out.mixMono(blip, 0.0, 1.0f, 0.0f);
  return out;
}

SoundBuffer makeClick() {
  SoundRandom random(11);
  SoundBuffer out;
  Signal pop = chirp(1500, 520, 0.025, 0.08, 0.022);
  strike(pop, 0.0008, 1.0);
  Signal tick = noise(0.01, random);
  filtered(tick, SoundBiquad::bandPass(4200, 1.2));
  strike(tick, 0.0003, 0.0025);
  add(pop, tick, 0.0, 0.9f);
  out.mixMono(pop, 0.0, 1.0f, 0.0f);
  return out;
}

// ---- drops on a doll or a shelf ------------------------------------------------------------

SoundBuffer makeHatDrop() {
  SoundRandom random(21);
  SoundBuffer out;
  Signal felt = noise(0.3, random);
  filtered(felt, SoundBiquad::lowPass(700, 0.7));
  filtered(felt, SoundBiquad::lowPass(900, 0.7));
  strike(felt, 0.012, 0.06);
  Signal thump = chirp(150, 95, 0.05, 0.25, 0.05);
  strike(thump, 0.004, 1.0);
  add(felt, thump, 0.0, 0.5f);
  out.mixMono(felt, 0.0, 1.0f, 0.0f);
  room(out, 0.25f);
  return out;
}

SoundBuffer makeFabricSwish(double low, double high, double seconds, float body, std::uint32_t seed) {
  SoundRandom random(seed);
  SoundBuffer out;
  Signal swish = glidingBand(seconds, low, high, 1.4, random);
  swell(swish, 0.35);
  Signal under = noise(seconds, random);
  filtered(under, SoundBiquad::lowPass(low * 0.8, 0.7));
  swell(under, 0.3);
  add(swish, under, 0.0, body);
  // The cloth travels a little across the doll.
  Signal second = glidingBand(seconds, low * 1.1, high * 1.1, 1.4, random);
  swell(second, 0.45);
  out.mixMono(swish, 0.0, 1.0f, -0.25f);
  out.mixMono(second, 0.01, 0.6f, 0.3f);
  return out;
}

SoundBuffer makeTopDrop() { return makeFabricSwish(2200, 5600, 0.22, 0.15f, 31); }

SoundBuffer makeBottomDrop() { return makeFabricSwish(700, 2300, 0.32, 0.5f, 41); }

Signal heelClack(double pitch, SoundRandom& random) {
  Signal clack = modes({{pitch, 0.018, 1.0}, {pitch * 1.73, 0.012, 0.6}, {pitch * 0.46, 0.03, 0.5}}, 0.12);
  Signal grit = noise(0.02, random);
  filtered(grit, SoundBiquad::highPass(2500, 0.7));
  strike(grit, 0.0002, 0.003);
  add(clack, grit, 0.0, 0.7f);
  return clack;
}

SoundBuffer makeShoesDrop() {
  SoundRandom random(51);
  SoundBuffer out;
  out.mixMono(heelClack(1850, random), 0.0, 1.0f, -0.2f);
  out.mixMono(heelClack(1700, random), 0.17, 0.85f, 0.2f);
  room(out, 0.35f);
  return out;
}

SoundBuffer makeAccessoryDrop() {
  SoundRandom random(61);
  SoundBuffer out;
  Signal clasp = modes({{3900, 0.012, 1.0}, {6400, 0.008, 0.5}, {2100, 0.02, 0.3}}, 0.08);
  out.mixMono(clasp, 0.0, 1.0f, 0.0f);
  out.mixMono(clasp, 0.045, 0.6f, 0.0f);
  // Small chain and charm tinkles after the clasp shuts.
  const double tinkles[] = {3520, 4186, 4699, 3951, 5274};
  for (int i = 0; i < 5; ++i) {
    const double at = 0.07 + 0.05 * i + random.range(0.0, 0.02);
    out.mixMono(bell(tinkles[i], 0.35, 0.09), at, 0.22f - 0.02f * i,
                static_cast<float>(random.range(-0.6, 0.6)));
  }
  return out;
}

SoundBuffer makeShelfDrop() {
  SoundRandom random(71);
  SoundBuffer out;
  auto knock = [&random](float gain) {
    Signal wood = modes({{210, 0.045, 1.0}, {470, 0.03, 0.6}, {930, 0.018, 0.35}, {1650, 0.01, 0.2}}, 0.25);
    Signal tap = noise(0.01, random);
    filtered(tap, SoundBiquad::bandPass(1800, 0.8));
    strike(tap, 0.0002, 0.002);
    add(wood, tap, 0.0, 0.6f);
    for (float& s : wood) s *= gain;
    return wood;
  };
  out.mixMono(knock(1.0f), 0.0, 1.0f, 0.0f);
  out.mixMono(knock(0.35f), 0.065, 1.0f, 0.1f);
  room(out, 0.3f);
  return out;
}

// ---- the till and the power-ups ------------------------------------------------------------

SoundBuffer makeCashRegister() {
  SoundRandom random(81);
  SoundBuffer out;
  // Three keys punched.
  for (int k = 0; k < 3; ++k) {
    Signal key = modes({{1250.0 + 90 * k, 0.012, 1.0}, {2900, 0.008, 0.5}, {520, 0.02, 0.4}}, 0.07);
    Signal clunk = noise(0.02, random);
    filtered(clunk, SoundBiquad::bandPass(1500, 0.9));
    strike(clunk, 0.0005, 0.004);
    add(key, clunk, 0.0, 0.8f);
    out.mixMono(key, 0.09 * k, 0.55f, -0.3f + 0.3f * k);
  }
  // The drawer rolls out on its runners and bangs open.
  Signal roll = noise(0.24, random);
  filtered(roll, SoundBiquad::bandPass(900, 0.9));
  for (std::size_t i = 0; i < roll.size(); ++i) {
    const double t = static_cast<double>(i) / SOUND_RATE;
    roll[i] *= static_cast<float>(0.6 + 0.4 * std::sin(2 * PI * 38 * t));
  }
  swell(roll, 0.6);
  out.mixMono(roll, 0.3, 0.7f, 0.0f);
  Signal bang = modes({{180, 0.05, 1.0}, {410, 0.03, 0.5}, {1300, 0.012, 0.3}}, 0.25);
  out.mixMono(bang, 0.54, 0.7f, 0.0f);
  // Coins jump in their trays as the drawer stops.
  for (int c = 0; c < 6; ++c) {
    const double pitch = random.range(3200, 5200);
    Signal coin = modes({{pitch, 0.03, 1.0}, {pitch * 1.47, 0.02, 0.5}, {pitch * 2.3, 0.012, 0.3}}, 0.15);
    out.mixMono(coin, 0.55 + random.range(0.0, 0.14), 0.1f, static_cast<float>(random.range(-0.6, 0.6)));
  }
  // "Ka-ching": the bell, struck twice.
  auto till_bell = [](double seconds, double decay) {
    // The two fundamentals a hair apart make the slow shimmer of a real bell.
    return modes({{2093, decay, 0.6},
                  {2097.5, decay, 0.5},
                  {2093 * 2.02, decay * 0.6, 0.45},
                  {2093 * 2.93, decay * 0.4, 0.3},
                  {2093 * 4.16, decay * 0.25, 0.18},
                  {2093 * 0.5, decay * 0.8, 0.15}},
                 seconds, 0.0015);
  };
  out.mixMono(till_bell(0.12, 0.03), 0.5, 0.5f, -0.15f);
  out.mixMono(till_bell(1.5, 0.42), 0.58, 0.9f, 0.15f);
  room(out, 0.2f);
  return out;
}

// A cascade of high bell notes, the "magic" of gift boxes and bonus notes.
void sparkle(SoundBuffer& out, double at, const std::vector<double>& notes, double spacing, float gain,
             SoundRandom& random) {
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const double when = at + spacing * i + random.range(0.0, spacing * 0.3);
    const float pan = static_cast<float>(random.range(-0.7, 0.7));
    out.mixMono(bell(notes[i], 0.6, 0.16), when, gain * static_cast<float>(1.0 - 0.05 * i), pan);
  }
}

SoundBuffer makeGiftBox() {
  SoundRandom random(91);
  SoundBuffer out;
  // Wrapping paper: crackles of many tiny grains over a soft hiss.
  Signal paper = noise(0.5, random);
  filtered(paper, SoundBiquad::bandPass(3500, 0.6));
  swell(paper, 0.4);
  out.mixMono(paper, 0.0, 0.25f, 0.0f);
  for (int g = 0; g < 70; ++g) {
    Signal grain = noise(0.012, random);
    filtered(grain, SoundBiquad::bandPass(random.range(2000, 7000), 2.0));
    strike(grain, 0.0005, 0.003);
    const double at = random.range(0.0, 0.48);
    const float level = static_cast<float>(0.5 + 0.5 * std::sin(PI * at / 0.48));
    out.mixMono(grain, at, 0.9f * level, static_cast<float>(random.range(-0.5, 0.5)));
  }
  // The ribbon pulled through.
  Signal ribbon = glidingBand(0.16, 1500, 6000, 3.0, random);
  swell(ribbon, 0.7);
  out.mixMono(ribbon, 0.44, 0.8f, 0.2f);
  // Magic: a rising major arpeggio of little bells.
  sparkle(out, 0.6, {1568, 1976, 2349, 3136, 3951, 4699, 6272}, 0.055, 0.35f, random);
  room(out, 0.3f);
  return out;
}

SoundBuffer makeCardMachine() {
  SoundRandom random(101);
  SoundBuffer out;
  // The swipe through the reader's slot, about 0.45 s.
  Signal swipe = glidingBand(0.45, 1200, 2600, 1.5, random);
  swell(swipe, 0.5);
  Signal hum = noise(0.45, random);
  filtered(hum, SoundBiquad::lowPass(400, 0.7));
  swell(hum, 0.5);
  add(swipe, hum, 0.0, 0.6f);
  out.mixMono(swipe, 0.0, 0.7f, -0.4f);
  // Two beeps of the terminal.
  auto beep = []() {
    // Flat-topped with short ramps: a terminal's beep is square-ish, not struck.
    Signal b(framesOf(0.09));
    for (std::size_t i = 0; i < b.size(); ++i) {
      const double x = static_cast<double>(i) / b.size();
      const double g = std::min({1.0, x / 0.05, (1.0 - x) / 0.08});
      const double t = static_cast<double>(i) / SOUND_RATE;
      b[i] = static_cast<float>(g * (0.9 * std::sin(2 * PI * 2000 * t) + 0.12 * std::sin(2 * PI * 6000 * t)));
    }
    return b;
  };
  out.mixMono(beep(), 0.55, 0.45f, 0.0f);
  out.mixMono(beep(), 0.72, 0.45f, 0.0f);
  // The receipt printer's burr: a fast train of tiny motor steps.
  Signal burr(framesOf(0.45), 0.0f);
  for (int step = 0; step < 0.45 * 70; ++step) {
    Signal tick = noise(0.008, random);
    filtered(tick, SoundBiquad::bandPass(2600, 1.5));
    strike(tick, 0.0003, 0.002);
    add(burr, tick, step / 70.0, 1.0f);
  }
  Signal motor = noise(0.45, random);
  filtered(motor, SoundBiquad::bandPass(700, 2.0));
  add(burr, motor, 0.0, 0.35f);
  swell(burr, 0.15);
  out.mixMono(burr, 0.9, 0.6f, 0.35f);
  room(out, 0.15f);
  return out;
}

Signal snip(SoundRandom& random) {
  // Blades sliding, then meeting.
  Signal slide = glidingBand(0.06, 3500, 7500, 2.5, random);
  swell(slide, 0.8);
  Signal shut = modes({{3150, 0.012, 1.0}, {5200, 0.008, 0.7}, {7800, 0.005, 0.4}, {1800, 0.015, 0.3}}, 0.08);
  Signal crisp = noise(0.012, random);
  filtered(crisp, SoundBiquad::highPass(5000, 0.7));
  strike(crisp, 0.0002, 0.002);
  add(shut, crisp, 0.0, 0.8f);
  add(slide, shut, 0.055, 1.0f);
  return slide;
}

SoundBuffer makeScissors() {
  SoundRandom random(111);
  SoundBuffer out;
  out.mixMono(snip(random), 0.0, 0.9f, -0.15f);
  out.mixMono(snip(random), 0.21, 1.0f, 0.15f);
  room(out, 0.2f);
  return out;
}

SoundBuffer makeBleachSplash() {
  SoundRandom random(121);
  SoundBuffer out;
  // The body of the splash: noise whose brightness falls as the liquid lands.
  Signal splash = noise(0.55, random);
  SoundBiquad filter = SoundBiquad::lowPass(6000, 0.8);
  for (std::size_t i = 0; i < splash.size(); ++i) {
    if (i % 32 == 0) {
      const double t = static_cast<double>(i) / SOUND_RATE;
      filter.retune(SoundBiquad::lowPass(900 + 5500 * std::exp(-t / 0.12), 0.8));
    }
    splash[i] = filter.process(splash[i]);
  }
  strike(splash, 0.008, 0.13);
  out.mixMono(splash, 0.0, 1.0f, 0.0f);
  // Droplets: tiny rising chirps, the sound of drops hitting liquid.
  for (int d = 0; d < 26; ++d) {
    const double at = 0.04 + 0.7 * std::pow(random.uniform(), 1.6);
    const double f0 = random.range(700, 1600);
    Signal drop = chirp(f0, f0 * random.range(1.8, 2.6), 0.012, 0.05, 0.012);
    out.mixMono(drop, at, static_cast<float>(random.range(0.15, 0.4)),
                static_cast<float>(random.range(-0.8, 0.8)));
  }
  room(out, 0.3f);
  return out;
}

}  // namespace

SoundBuffer makeMalletNote(double frequency) {
  SoundRandom random(static_cast<std::uint32_t>(frequency * 100));
  SoundBuffer out;
  // Harmonic partials keep the note's pitch unmistakable; one inharmonic overtone and a click
  // give the metal bar its strike.
  Signal bar = modes({{frequency, 0.75, 1.0},
                      {frequency * 2.0, 0.32, 0.3},
                      {frequency * 3.0, 0.16, 0.12},
                      {frequency * 4.0, 0.09, 0.06},
                      {frequency * 2.76, 0.05, 0.08}},
                     2.2, 0.0015);
  Signal click = noise(0.01, random);
  filtered(click, SoundBiquad::highPass(3000, 0.7));
  strike(click, 0.0002, 0.0015);
  add(bar, click, 0.0, 0.15f);
  out.mixMono(bar, 0.0, 1.0f, 0.0f);
  // The sparkle: octaves, fifths and thirds high above, all harmonics of the note.
  const double above[] = {4, 6, 5, 8, 10, 12};
  for (int i = 0; i < 6; ++i) {
    const double at = 0.04 + 0.045 * i + random.range(0.0, 0.015);
    Signal ping = modes({{frequency * above[i], 0.12, 1.0}, {frequency * above[i] * 2, 0.05, 0.2}}, 0.5);
    out.mixMono(ping, at, 0.07f, static_cast<float>(random.range(-0.7, 0.7)));
  }
  room(out, 0.25f);
  return out;
}

void finishEffect(SoundBuffer& sound, double peak_db) {
  sound.normalisePeak(1.0f);
  sound.trimSilence(static_cast<float>(decibelsToGain(-60)), 0.0, 0.01);
  sound.fadeEdges(0.003, 0.02);
  sound.normalisePeak(static_cast<float>(decibelsToGain(peak_db)));
}

const std::vector<SoundEffectRecipe>& soundEffectRecipes() {
  static const std::vector<SoundEffectRecipe> recipes = {
      // Heard on every pointer move: gentle and well below the click.
      {"menu_item_rollover.ogg", makeRollover, -12.0},
      {"menu_item_click1.ogg", makeClick, -4.0},
      // The bonus note sounds together with the till and must ride above it.
      {"cash_register.ogg", makeCashRegister, -4.5},
      {"giftbox.ogg", makeGiftBox, -3.0},
      {"creditcardmachine.ogg", makeCardMachine, -3.0},
      {"scissors.ogg", makeScissors, -3.0},
      {"bucket1.ogg", makeBleachSplash, -3.0},
      {"hats.ogg", makeHatDrop, -3.0},
      {"pants-shirt2.ogg", makeTopDrop, -3.0},
      {"pants-shirt1.ogg", makeBottomDrop, -3.0},
      {"shoes.ogg", makeShoesDrop, -3.0},
      {"accessory.ogg", makeAccessoryDrop, -3.0},
      {"shelf.ogg", makeShelfDrop, -3.0},
  };
  return recipes;
}
