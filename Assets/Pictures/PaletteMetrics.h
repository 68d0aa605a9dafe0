#ifndef PALETTE_METRICS_H
#define PALETTE_METRICS_H

// Colour science used to check that the palette's colours stay apart:
// CIE L*a*b* (D65), the CIEDE2000 colour difference, and a simulation of
// red-green colour blindness.

struct LabColor {
  double l, a, b;
};

// 8-bit sRGB to CIE L*a*b* under D65.
LabColor srgbToLab(unsigned char r, unsigned char g, unsigned char b);

// CIEDE2000 difference with kL = kC = kH = 1.
double ciede2000(const LabColor& first, const LabColor& second);

// Difference of two 8-bit sRGB colours.
double colorDifference(const unsigned char first[3], const unsigned char second[3]);

enum ColorVisionDeficiency { CVD_PROTANOPIA = 0, CVD_DEUTERANOPIA = 1 };

// How a colour looks to a viewer with full protanopia or deuteranopia
// (Machado, Oliveira and Fernandes 2009, severity 1), in 8-bit sRGB.
void simulateColorVision(ColorVisionDeficiency deficiency, const unsigned char in[3], unsigned char out[3]);

#endif
