// The limits of the design values the form accepts, in metric units (MHz, m, mm).
//
// In feet and inches the minimums stay the same numbers and every maximum but the
// frequency's and the director count's is kFeetMaximumFactor times larger.
#pragma once

namespace tvx {

struct ValueLimits {
    float min;
    float max;
};

inline constexpr ValueLimits kFrequencyLimits{1.5f, 999.999f};
inline constexpr ValueLimits kDirectorCountLimits{0, 15};
inline constexpr ValueLimits kElementLengthLimits{0.001f, 100};  // reflector, fed element
inline constexpr ValueLimits kDirectorLengthLimits{0.01f, 100};
inline constexpr ValueLimits kSpacingLimits{0.001f, 50};  // reflector and directors
inline constexpr ValueLimits kDiameterLimits{0.1f, 120};
inline constexpr double kFeetMaximumFactor = 3.6;

// A value at a limit comes back within a few single-precision steps of it after a round
// trip through the other units (typed in feet and inches and saved in metric, say).
inline constexpr double kLimitSlack = 1e-6;

inline bool withinSlack(double value, double low, double high) {
    return value >= low * (1 - kLimitSlack) && value <= high * (1 + kLimitSlack);
}

// A length, spacing or diameter, given in both unit systems, that a design may hold: one
// the form takes in metric or in feet and inches (the units it was typed in may be
// either). Not a number: false.
inline bool withinEitherUnits(float metric, float feet, const ValueLimits& limits) {
    return withinSlack(metric, limits.min, limits.max) ||
           withinSlack(feet, limits.min, limits.max * kFeetMaximumFactor);
}

}  // namespace tvx
