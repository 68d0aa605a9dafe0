/*
 * Measures how different two sRGB colours look and simulates how a colour appears with red-green
 * colour blindness. Both jobs first undo the sRGB curve, because their matrices apply to linear
 * light. For a difference, colorDifference takes each colour through srgbToLab and compares the
 * two with ciede2000; simulateColorVision multiplies by a matrix and encodes the result as bytes
 * again. Nothing is stored between calls.
 */
#include "PaletteMetrics.h"

#include <algorithm>
#include <cmath>

namespace {

const double PI = 3.14159265358979323846;

double srgbToLinear(unsigned char value) {
  const double v = value / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Clamps first, because the simulation matrices have negative entries and can leave the range:
// pure blue under protanopia gives red = -0.205, which becomes 0.
unsigned char linearToSrgb(double value) {
  const double v = std::min(1.0, std::max(0.0, value));
  const double s = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
  return static_cast<unsigned char>(std::lround(s * 255.0));
}

double labCurve(double t) {
  const double delta = 6.0 / 29.0;
  // The straight line replaces the cube root near zero, where that gets infinitely steep. Both
  // branches give 6/29 at the threshold, so there is no jump.
  return t > delta * delta * delta ? std::cbrt(t) : t / (3.0 * delta * delta) + 4.0 / 29.0;
}

double degrees(double radians) { return radians * 180.0 / PI; }
double radians(double degrees_value) { return degrees_value * PI / 180.0; }

// Hue angle in degrees, 0 to 360; 0 for a colour without chroma.
double hueAngle(double b, double a) {
  if (a == 0.0 && b == 0.0) return 0.0;
  const double h = degrees(std::atan2(b, a));
  // atan2 returns -180 to 180, so -90 becomes 270.
  return h < 0.0 ? h + 360.0 : h;
}

}  // namespace

LabColor srgbToLab(unsigned char r, unsigned char g, unsigned char b) {
  const double lr = srgbToLinear(r), lg = srgbToLinear(g), lb = srgbToLinear(b);
  const double x = 0.4124564 * lr + 0.3575761 * lg + 0.1804375 * lb;
  const double y = 0.2126729 * lr + 0.7151522 * lg + 0.0721750 * lb;
  const double z = 0.0193339 * lr + 0.1191920 * lg + 0.9503041 * lb;
  // Dividing by the white point makes white come out as l = 100 with a and b practically 0.
  const double fx = labCurve(x / 0.95047), fy = labCurve(y / 1.0), fz = labCurve(z / 1.08883);
  return LabColor{116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double ciede2000(const LabColor& first, const LabColor& second) {
  const double c1 = std::hypot(first.a, first.b), c2 = std::hypot(second.a, second.b);
  const double c_mean7 = std::pow((c1 + c2) / 2.0, 7.0);
  // Close to 0.5 for greyish pairs and close to 0 for vivid ones, so a is stretched by up to half
  // for near-neutral colours. The constant under the fraction keeps the divisor above zero even
  // for two pure greys.
  const double g = 0.5 * (1.0 - std::sqrt(c_mean7 / (c_mean7 + std::pow(25.0, 7.0))));
  const double a1 = (1.0 + g) * first.a, a2 = (1.0 + g) * second.a;
  const double cp1 = std::hypot(a1, first.b), cp2 = std::hypot(a2, second.b);
  const double hp1 = hueAngle(first.b, a1), hp2 = hueAngle(second.b, a2);

  const double dl = second.l - first.l;
  const double dc = cp2 - cp1;
  double dh = 0.0;
  // A colour without chroma has no hue, so the hue difference stays 0.
  if (cp1 * cp2 != 0.0) {
    dh = hp2 - hp1;
    // Takes the short way round the circle: from 350 to 10 is -340, which becomes 20.
    if (dh > 180.0) dh -= 360.0;
    if (dh < -180.0) dh += 360.0;
  }
  const double dH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2.0));

  const double l_mean = (first.l + second.l) / 2.0;
  const double cp_mean = (cp1 + cp2) / 2.0;
  // If one colour is neutral its hue counts as 0 and the sum is simply the other's hue. Otherwise
  // the mean must lie on the shorter arc: 350 and 10 give (360 - 360) / 2 = 0, not 180.
  double hp_mean = hp1 + hp2;
  if (cp1 * cp2 != 0.0) {
    if (std::fabs(hp1 - hp2) <= 180.0)
      hp_mean /= 2.0;
    else
      hp_mean = hp1 + hp2 < 360.0 ? (hp_mean + 360.0) / 2.0 : (hp_mean - 360.0) / 2.0;
  }
  const double t = 1.0 - 0.17 * std::cos(radians(hp_mean - 30.0)) + 0.24 * std::cos(radians(2.0 * hp_mean)) +
                   0.32 * std::cos(radians(3.0 * hp_mean + 6.0)) -
                   0.20 * std::cos(radians(4.0 * hp_mean - 63.0));
  // Peaks at 30 for a mean hue of 275, in the blues, and fades quickly on both sides. Through rt
  // it ties the chroma and hue terms together there.
  const double d_theta = 30.0 * std::exp(-std::pow((hp_mean - 275.0) / 25.0, 2.0));
  const double cp_mean7 = std::pow(cp_mean, 7.0);
  const double rc = 2.0 * std::sqrt(cp_mean7 / (cp_mean7 + std::pow(25.0, 7.0)));
  const double l50 = (l_mean - 50.0) * (l_mean - 50.0);
  // Lightness differences count in full around l = 50 and less towards black and white: a mean of
  // 100 gives a divisor of about 1.75.
  const double sl = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
  const double sc = 1.0 + 0.045 * cp_mean;
  const double sh = 1.0 + 0.015 * cp_mean * t;
  const double rt = -std::sin(radians(2.0 * d_theta)) * rc;

  const double tl = dl / sl, tc = dc / sc, th = dH / sh;
  return std::sqrt(tl * tl + tc * tc + th * th + rt * tc * th);
}

double colorDifference(const unsigned char first[3], const unsigned char second[3]) {
  return ciede2000(srgbToLab(first[0], first[1], first[2]), srgbToLab(second[0], second[1], second[2]));
}

void simulateColorVision(ColorVisionDeficiency deficiency, const unsigned char in[3], unsigned char out[3]) {
  // Severity-1 matrices, applied to linear RGB.
  static const double PROTANOPIA[3][3] = {
      {0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}};
  static const double DEUTERANOPIA[3][3] = {
      {0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}};
  // Any value other than CVD_PROTANOPIA selects the deuteranopia matrix.
  const double(&m)[3][3] = deficiency == CVD_PROTANOPIA ? PROTANOPIA : DEUTERANOPIA;
  // All three inputs are read before out is written, so in and out may be the same array. Each
  // matrix row adds up to about 1, which leaves greys unchanged.
  const double lin[3] = {srgbToLinear(in[0]), srgbToLinear(in[1]), srgbToLinear(in[2])};
  for (int row = 0; row < 3; ++row)
    out[row] = linearToSrgb(m[row][0] * lin[0] + m[row][1] * lin[1] + m[row][2] * lin[2]);
}
