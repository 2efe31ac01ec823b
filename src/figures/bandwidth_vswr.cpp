#include "figures/bandwidth_vswr.h"

#include <cmath>
#include <limits>

namespace tvx {

namespace {

constexpr float kFirstTolerance = 0.05f;
constexpr double kToleranceStep = 0.1;
constexpr float kLastTolerance = 2.5f;  // tolerances up to this; 2.45 is the last
constexpr float kInfinite = std::numeric_limits<float>::infinity();

}  // namespace

ResonanceReference findResonanceReference(std::span<const SweepSample> samples) {
    ResonanceReference reference;
    // The tolerance is a single that accumulates its steps, as it always has.
    for (float t = kFirstTolerance; t <= kLastTolerance;
         t = static_cast<float>(t + kToleranceStep)) {
        for (std::size_t i = 0; i < samples.size(); ++i) {
            if (!samples[i].analysed || !(std::abs(samples[i].results.feedReactance) <= t))
                continue;
            reference.sample = i;
            reference.found = true;
            break;
        }
        if (reference.found) break;
    }
    if (!samples.empty() && samples[reference.sample].analysed)
        reference.z0 = cutToTenth(samples[reference.sample].results.feedResistance);
    return reference;
}

float cutToTenth(float ohms) {
    // Tenths counted in single precision, so that a resistance the screen shows as 52.3
    // (held as 52.2999992) is cut to 52.3, not 52.2.
    const double tenths = double(ohms) * 10;
    if (!(std::abs(tenths) <= std::numeric_limits<float>::max())) return ohms;
    return static_cast<float>(std::trunc(static_cast<float>(tenths)) / 10.0);
}

float vswrOf(double resistance, double reactance, double z0) {
    const double a = std::hypot(resistance + z0, reactance);
    const double b = std::hypot(resistance - z0, reactance);
    const double vswr = (a + b) / (a - b);
    // Beyond the largest single it is as good as infinite (and cannot be stored).
    if (!(a - b > 0) || !(vswr <= std::numeric_limits<float>::max())) return kInfinite;
    return static_cast<float>(vswr);
}

std::vector<float> tableVswr(std::span<const SweepSample> samples,
                             const ResonanceReference& reference) {
    std::vector<float> vswr(samples.size(), 0.0f);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const SweepSample& s = samples[i];
        if (!s.analysed) continue;
        vswr[i] =
            vswrOf(cutToTenth(s.results.feedResistance), s.results.feedReactance, reference.z0);
    }
    return vswr;
}

std::vector<float> vswrAgainst(std::span<const SweepSample> samples, double z0) {
    std::vector<float> vswr(samples.size(), 0.0f);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const SweepSample& s = samples[i];
        if (s.analysed) vswr[i] = vswrOf(s.results.feedResistance, s.results.feedReactance, z0);
    }
    return vswr;
}

}  // namespace tvx
