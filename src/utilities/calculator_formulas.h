// The construction formulas of the three calculators, free of any screen.
// Frequencies are in MHz, lengths in feet; 492 / F is a free-space half wavelength.
#pragma once

#include <array>

namespace tvx {

struct FeetAndInches {
    float feet = 0;    // whole feet
    float inches = 0;  // the remainder, in inches
};

// Whole feet below x and the rest of x in inches.
FeetAndInches splitFeetAndInches(float lengthFeet);

struct BalunLengths {
    float coaxialStub = 0;  // Lx: an electrical half wavelength of the cable
    float wireStub = 0;     // Sx: a free-space quarter wavelength of wire
};

BalunLengths balunLengths(float frequency, float velocityFactor);

struct GammaMatch {
    float sliderDistance = 0;  // D1: feed point to slider along the element, feet
    float rodSpacing = 0;      // D2: element to gamma rod, feet
    float capacitance = 0;     // C, picofarads
};

// The rod spacing has a practical minimum above 30 MHz: 1.5 in up to 250 MHz, 0.9 in
// above.
GammaMatch gammaMatch(float frequency);

inline constexpr int kFeedlineMultiples = 15;

struct FeedlineLengths {
    float halfWave = 0;                                 // H, in the line
    float quarterWave = 0;                              // Q = H / 2
    std::array<float, kFeedlineMultiples> multiples{};  // n x H for n = 1 to 15
};

FeedlineLengths feedlineLengths(float frequency, float velocityFactor);

}  // namespace tvx
