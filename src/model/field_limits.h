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

}  // namespace tvx
