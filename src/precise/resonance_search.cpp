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

}  // namespace

std::optional<double> zeroReactanceFrequency(const Design& design, bool feet, double span) {
    PreciseEngine engine;
    const Solution& atDesign = engine.analyse(design, feet);
    if (atDesign.status != Status::solved) return std::nullopt;
    const double f0 = design.frequency;
    if (atDesign.feedImpedance.imag() == 0) return f0;
    WireGeometry geometry = engine.geometry();
    auto reactance = [&](double f) -> std::optional<double> {
        geometry.frequency = f;
        const Solution& s = engine.analyse(geometry);
        if (s.status != Status::solved) return std::nullopt;
        return s.feedImpedance.imag();
    };
    const Sample centre{f0, atDesign.feedImpedance.imag()};
    Sample up = centre, down = centre;
    bool upOpen = true, downOpen = true;  // a side closes where the model fails
    const int steps = static_cast<int>(std::ceil(span / kScanStep - 1e-9));
    const double resolution = f0 * 1e-10;
    for (int k = 1; k <= steps && (upOpen || downOpen); ++k) {
        const double reach = std::min(k * kScanStep, span);
        std::optional<Sample> found;
        for (const int side : {1, -1}) {
            Sample& last = side > 0 ? up : down;
            bool& open = side > 0 ? upOpen : downOpen;
            if (!open) continue;
            const double f = f0 * (1 + side * reach);
            const std::optional<double> x = reactance(f);
            if (!x) {
                open = false;
                continue;
            }
            const Sample next{f, *x};
            if (*x == 0 || opposite(last.x, *x)) {
                const Sample zero = *x == 0 ? next : refineZero(reactance, last, next, resolution);
                if (!found || std::abs(zero.at - f0) < std::abs(found->at - f0)) found = zero;
            }
            last = next;
        }
        if (found) return found->at;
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
    Sample a{l0, *x0};
    Sample best = a;
    // Steps along the secant (the reactance rises with the length near resonance) until
    // the reactance changes sign, then the zero between the last two lengths.
    double slope = kFirstSlope / l0;
    for (int i = 0; i < 20 && std::abs(best.x) > 0; ++i) {
        const double step = std::clamp(-a.x / slope, -0.1 * l0, 0.1 * l0);
        const double b =
            a.at + (std::abs(step) < 0.002 * l0 ? std::copysign(0.002 * l0, step) : step);
        if (std::abs(b - l0) > kRetuneSpan * l0) break;
        const std::optional<double> xb = reactance(b);
        if (!xb) break;
        const Sample next{b, *xb};
        if (*xb == 0 || opposite(a.x, *xb)) {
            best = *xb == 0 ? next : refineZero(reactance, a, next, l0 * 1e-8);
            break;
        }
        const double secant = (*xb - a.x) / (b - a.at);
        if (std::isfinite(secant) && secant > 0) slope = secant;
        if (std::abs(*xb) < std::abs(best.x)) best = next;
        a = next;
    }
    result.length = static_cast<float>(best.at);
    result.reactance = best.x;
    result.tuned = std::abs(best.x) <= kRetuneTolerance;
    if (!result.tuned) result.cause = "no fed element length within 30 % makes the reactance 0";
    return result;
}

}  // namespace tvx::precise
