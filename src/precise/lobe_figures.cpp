/*
 * Turns the solver's far field into dBi figures at elevations and azimuths in degrees: fixed-step
 * patterns, and the main lobe's gain, take-off angle, 3 dB beamwidth and front-to-back ratio.
 * Peaks are refined by golden-section search, and beam edges by stepping along a cut and then
 * bisecting.
 */
#include "precise/lobe_figures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace tvx::precise {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

double decibels(const FarField& f) {
    const double power = std::norm(f.theta) + std::norm(f.phi);
    return power > 0 ? std::max(kFloorDbi, 10 * std::log10(power)) : kFloorDbi;
}

using Cut = std::function<double(double)>;

// The maximum of a cut between a and b, which brackets one peak, by golden sections.
double peakOf(const Cut& gain, double a, double b) {
    // Each step narrows the bracket by this 0.618 factor and reuses one inner gain, so it costs
    // one new evaluation; a 2-degree bracket needs 16 steps to reach 1e-3 degrees.
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double c = b - ratio * (b - a), d = a + ratio * (b - a);
    double gc = gain(c), gd = gain(d);
    while (b - a > 1e-3) {
        if (gc >= gd) {
            b = d;
            d = c;
            gd = gc;
            c = b - ratio * (b - a);
            gc = gain(c);
        } else {
            a = c;
            c = d;
            gc = gd;
            d = a + ratio * (b - a);
            gd = gain(d);
        }
    }
    return (a + b) / 2;
}

// Where the cut first falls to `level` going from `from` by `step` (signed) for at most
// `reach` degrees; the crossing is found by bisection. `from` + reach when it never does.
double edgeOf(const Cut& gain, double from, double step, double reach, double level) {
    double inside = from;
    for (double travelled = 0; travelled < reach;) {
        const double next = inside + step;
        travelled += std::abs(step);
        if (gain(next) < level) {
            double a = inside, b = next;
            // 40 halvings of a 0.5-degree step locate the crossing to about 5e-13 degrees.
            for (int i = 0; i < 40; ++i) {
                const double m = (a + b) / 2;
                (gain(m) < level ? b : a) = m;
            }
            return (a + b) / 2;
        }
        inside = next;
    }
    return from + (step > 0 ? reach : -reach);
}

}  // namespace

double gainAt(const Solver& solver, double elevation, double azimuth) {
    // The direction's components: along the boom, across it, up.
    const double e = elevation * kDegree, a = azimuth * kDegree;
    // Azimuth 0 points along +x, the boom, and elevation 0 is the horizon. The clamp keeps
    // rounding from taking acos outside its domain.
    const double x = std::cos(e) * std::cos(a), y = std::cos(e) * std::sin(a), z = std::sin(e);
    const double theta = std::acos(std::clamp(z, -1.0, 1.0));
    const double phi = std::atan2(y, x);
    return decibels(solver.farField(theta, phi));
}

double gainAtElevation(const Solver& solver, double elevation) {
    return gainAt(solver, elevation, 0);
}

void elevationPattern(const Solver& solver, int count, std::vector<double>& gains) {
    gains.clear();
    for (int i = 0; i < count; ++i)
        gains.push_back(gainAtElevation(solver, count > 1 ? 90.0 * i / (count - 1) : 0));
}

void azimuthPattern(const Solver& solver, double elevation, int count, std::vector<double>& gains) {
    gains.clear();
    for (int i = 0; i < count; ++i)
        gains.push_back(gainAt(solver, elevation, 360.0 * i / count));
}

LobeFigures lobeFigures(const Solver& solver, bool overGround, double step) {
    const Cut cut = [&](double e) { return gainAtElevation(solver, e); };
    LobeFigures f;
    f.gain = cut(0);
    if (overGround) {
        // h is 90 / ceil(90 / step), so the grid ends exactly at 90; a step of 4 gives 23 samples
        // 3.913 degrees apart.
        const int samples = static_cast<int>(std::ceil(90 / step));
        const double h = 90.0 / samples;
        double before = cut(0), here = cut(h);
        for (int i = 1; i <= samples; ++i) {
            // Past the top the next value is the floor, so a cut that is still rising can peak at
            // 90 degrees.
            const double after = i < samples ? cut((i + 1) * h) : kFloorDbi;
            // The horizon itself is never tested as a peak; a lobe replaces the horizon gain only
            // if it is higher.
            if (here >= before && here > after) {
                const double peak = peakOf(cut, (i - 1) * h, std::min(90.0, (i + 1) * h));
                if (const double g = cut(peak); g > f.gain) {
                    f.gain = g;
                    f.takeOff = peak;
                }
            }
            before = here;
            here = after;
        }
    }
    const double level = f.gain - 3;
    // Over ground the lobe cannot reach below the horizon; in free space it can.
    const double low = edgeOf(cut, f.takeOff, -0.5, overGround ? f.takeOff : 180, level);
    const double high = edgeOf(cut, f.takeOff, 0.5, 180 - f.takeOff, level);
    f.beamwidth = high - low;
    // Compared at the same elevation at azimuth 180, behind the boom.
    f.frontToBack = f.gain - gainAt(solver, f.takeOff, 180);
    return f;
}

double azimuthBeamwidth(const Solver& solver, double elevation) {
    const Cut cut = [&](double a) { return gainAt(solver, elevation, a); };
    // The 3 dB level is measured from azimuth 0, not from a searched peak.
    const double level = cut(0) - 3;
    return edgeOf(cut, 0, 0.5, 180, level) - edgeOf(cut, 0, -0.5, 180, level);
}

}  // namespace tvx::precise
