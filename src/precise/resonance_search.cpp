#include "precise/resonance_search.h"

#include <algorithm>
#include <cmath>

#include "model/taper_equivalent.h"
#include "precise/precise_engine.h"

namespace tvx::precise {

namespace {

// The frequency scan's step, as a fraction of the design frequency: fine enough that two
// crossings (a long beam's reactance can cross zero more than once) rarely share a step.
constexpr double kScanStep = 0.005;
// A half-wave dipole's reactance rises by roughly 8 ohms per percent of length: the
// first step of a re-tune before the secant knows better (ohms per unit relative length).
constexpr double kFirstSlope = 800;
constexpr int kMaxRefinements = 80;

struct Sample {
    double at = 0;
    double x = 0;
};

// The zero of a reactance between two samples of opposite signs, by false position with
// the Illinois modification (it never stalls on one side). Stops at `resolution` or on
// a point the model cannot solve; returns the sample of least reactance seen.
template <class Reactance>
Sample refineZero(Reactance& reactance, Sample a, Sample b, double resolution) {
    Sample best = std::abs(a.x) < std::abs(b.x) ? a : b;
    double fa = a.x, fb = b.x;
    int kept = 0;  // which end stayed last time: -1 a, +1 b
    for (int i = 0; i < kMaxRefinements && std::abs(b.at - a.at) > resolution; ++i) {
        const double c = (a.at * fb - b.at * fa) / (fb - fa);
        const std::optional<double> x = reactance(c);
        if (!x) break;
        if (std::abs(*x) < std::abs(best.x)) best = {c, *x};
        if (*x == 0) break;
        if ((*x > 0) == (fb > 0)) {
            b = {c, *x};
            fb = *x;
            if (kept == -1) fa /= 2;
            kept = -1;
        } else {
            a = {c, *x};
            fa = *x;
            if (kept == 1) fb /= 2;
            kept = 1;
        }
    }
    return best;
}

bool opposite(double x, double y) {
    return (x < 0 && y > 0) || (x > 0 && y < 0);
}

// One direction of the frequency scan away from the design frequency.
struct ScanSide {
    double sign;
    Sample last;
    bool open = true;  // closed where the model cannot solve
};

// The next step of one side, out to `reach` (a fraction of f0): the zero it passed, if any.
template <class Reactance>
std::optional<Sample> scanStep(Reactance& reactance, ScanSide& side, double f0, double reach) {
    if (!side.open) return std::nullopt;
    const double f = f0 * (1 + side.sign * reach);
    const std::optional<double> x = reactance(f);
    if (!x) {
        side.open = false;
        return std::nullopt;
    }
    const Sample next{f, *x};
    std::optional<Sample> zero;
    if (*x == 0)
        zero = next;
    else if (opposite(side.last.x, *x))
        zero = refineZero(reactance, side.last, next, f0 * 1e-10);
    side.last = next;
    return zero;
}

// From the stored length l0 (reactance x0) along the secant, the reactance rising with
// the length near resonance, until it changes sign within kRetuneSpan; then the zero
// between the last two lengths. The sample of least reactance found.
template <class Reactance>
Sample zeroReactanceLength(Reactance& reactance, double l0, double x0) {
    const double shortest = l0 * (1 - kRetuneSpan), longest = l0 * (1 + kRetuneSpan);
    Sample a{l0, x0};
    Sample best = a;
    double slope = kFirstSlope / l0;
    for (int i = 0; i < 20 && best.x != 0; ++i) {
        double step = std::clamp(-a.x / slope, -0.1 * l0, 0.1 * l0);
        if (std::abs(step) < 0.002 * l0) step = std::copysign(0.002 * l0, step);
        const double b = std::clamp(a.at + step, shortest, longest);
        if (b == a.at) break;  // at the end of the span
        const std::optional<double> xb = reactance(b);
        if (!xb) break;
        const Sample next{b, *xb};
        if (*xb == 0) return next;
        if (opposite(a.x, *xb)) return refineZero(reactance, a, next, l0 * 1e-8);
        const double secant = (*xb - a.x) / (b - a.at);
        if (std::isfinite(secant) && secant > 0) slope = secant;
        if (std::abs(*xb) < std::abs(best.x)) best = next;
        a = next;
    }
    return best;
}

}  // namespace

std::optional<double> zeroReactanceFrequency(const Design& design, bool feet, double span) {
    PreciseEngine engine;
    const Solution& atDesign = engine.analyse(design, feet);
    if (atDesign.status != Status::solved) return std::nullopt;
    const double f0 = design.frequency;
    const Sample centre{f0, atDesign.feedImpedance.imag()};
    if (centre.x == 0) return f0;
    WireGeometry geometry = engine.geometry();
    auto reactance = [&](double f) -> std::optional<double> {
        geometry.frequency = f;
        const Solution& s = engine.analyse(geometry);
        if (s.status != Status::solved) return std::nullopt;
        return s.feedImpedance.imag();
    };
    ScanSide up{1, centre}, down{-1, centre};
    const int steps = static_cast<int>(std::ceil(span / kScanStep - 1e-9));
    for (int k = 1; k <= steps && (up.open || down.open); ++k) {
        const double reach = std::min(k * kScanStep, span);
        const std::optional<Sample> above = scanStep(reactance, up, f0, reach);
        const std::optional<Sample> below = scanStep(reactance, down, f0, reach);
        if (above && below) return above->at - f0 <= f0 - below->at ? above->at : below->at;
        if (above || below) return (above ? above : below)->at;
    }
    return std::nullopt;
}

Design withFedLength(const Design& design, bool feet, float length) {
    Design out = design;
    out.elementLength[2] = length;
    if (out.compensationState > 1) fitTaperTips(out, feet);
    return out;
}

FedRetune retuneFedElement(const Design& design, bool feet) {
    FedRetune result;
    PreciseEngine engine;
    Design work;
    std::string_view failure;
    // The reactance with the fed element stored as `length` (a single, as the form holds it).
    auto reactance = [&](double length) -> std::optional<double> {
        work = withFedLength(design, feet, static_cast<float>(length));
        const Solution& s = engine.analyse(work, feet);
        if (s.status != Status::solved) {
            failure = s.cause;
            return std::nullopt;
        }
        return s.feedImpedance.imag();
    };
    const double l0 = design.elementLength[2];
    const std::optional<double> x0 = std::isfinite(l0) && l0 > 0 ? reactance(l0) : std::nullopt;
    if (!x0) {
        result.cause = failure.empty() ? "the fed element has no positive length" : failure;
        return result;
    }
    const Sample best = zeroReactanceLength(reactance, l0, *x0);
    result.length = static_cast<float>(best.at);
    result.reactance = best.x;
    result.tuned = std::abs(best.x) <= kRetuneTolerance;
    if (!result.tuned) result.cause = "no fed element length within 30 % makes the reactance 0";
    return result;
}

}  // namespace tvx::precise
