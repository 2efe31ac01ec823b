/*
 * Places one single-fed beam at a height over a ground, alone or stacked, and reports its lobe
 * figures and each feed's impedance. SiteAnalysis::analyse checks the ground and height, builds
 * the stack into stack_, solves it on solver_, and when there is more than one feed re-drives it
 * through driveEqualPower before lobeFigures reads the pattern. The figures live in figures_, so
 * each call overwrites what the previous call returned. bestStackSpacing reuses one SiteAnalysis
 * for every trial spacing: a single-beam pass for the rules of thumb, a scan and golden-section
 * search per pair, then one pass at the spacings found.
 */
#include "precise/site_analysis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tvx::precise {

namespace {

// buildStack puts at most two levels of two beams, and analyse admits only one feed per beam, so a
// stack never has more than four feeds.
constexpr int kMaxFeeds = 4;
using FeedMatrix = std::array<std::array<Complex, kMaxFeeds>, kMaxFeeds>;

// The inverse of the n x n matrix by Gauss-Jordan elimination with partial pivoting;
// false when it is singular.
bool invert(FeedMatrix a, int n, FeedMatrix& inverse) {
    // The matrix is taken by value, so it is reduced in place while the caller's copy stays
    // intact.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            inverse[i][j] = i == j ? 1.0 : 0.0;
    for (int c = 0; c < n; ++c) {
        int pivot = c;
        for (int r = c + 1; r < n; ++r)
            if (std::abs(a[r][c]) > std::abs(a[pivot][c])) pivot = r;
        // Written as a negated comparison so a NaN pivot is also reported as singular.
        if (!(std::abs(a[pivot][c]) > 0)) return false;
        std::swap(a[c], a[pivot]);
        std::swap(inverse[c], inverse[pivot]);
        const Complex scale = 1.0 / a[c][c];
        for (int j = 0; j < n; ++j) {
            a[c][j] *= scale;
            inverse[c][j] *= scale;
        }
        for (int r = 0; r < n; ++r) {
            if (r == c) continue;
            const Complex f = a[r][c];
            for (int j = 0; j < n; ++j) {
                a[r][j] -= f * a[c][j];
                inverse[r][j] -= f * inverse[c][j];
            }
        }
    }
    return true;
}

constexpr int kPowerRounds = 30;

}  // namespace

bool SiteAnalysis::driveEqualPower(std::string_view& cause) {
    const int n = static_cast<int>(stack_.feeds.size());
    // The admittance matrix, one feed driven at a time.
    FeedMatrix admittance{}, impedance{};
    voltages_.assign(n, Complex{});
    // Column j holds the feed currents with 1 V on feed j and 0 V on the others, which is column j
    // of the feeds' admittance matrix.
    for (int j = 0; j < n; ++j) {
        std::fill(voltages_.begin(), voltages_.end(), Complex{});
        voltages_[j] = 1;
        solver_.drive(stack_, voltages_);
        for (int i = 0; i < n; ++i)
            admittance[i][j] = solver_.feedCurrent(i);
    }
    if (!invert(admittance, n, impedance)) {
        cause = "the stack's feeds have a singular impedance matrix";
        return false;
    }
    // Currents in phase, each amplitude 1 / sqrt(R) at its active impedance R.
    std::array<double, kMaxFeeds> amplitude{};
    std::fill(amplitude.begin(), amplitude.end(), 1.0);
    // Fixed-point iteration on real, in-phase currents. Each feed's active resistance is Re(sum of
    // Z_ij I_j) / I_i, and its next current is 1/sqrt(R), so I^2 R is the same for every feed. For
    // example, active resistances of 50 and 72 ohms give 0.1414 and 0.1179, scaled to 1 and 0.833,
    // and each then takes 50 W. R is a ratio, so the scaling does not change it.
    for (int round = 0; round < kPowerRounds; ++round) {
        std::array<double, kMaxFeeds> next{};
        double largest = 0;
        for (int i = 0; i < n; ++i) {
            Complex v;
            for (int j = 0; j < n; ++j)
                v += impedance[i][j] * amplitude[j];
            const double resistance = v.real() / amplitude[i];
            if (!(resistance > 0)) {
                cause = "a stacked beam's feed takes no power";
                return false;
            }
            next[i] = 1 / std::sqrt(resistance);
            largest = std::max(largest, next[i]);
        }
        // Scaling by the largest keeps the biggest amplitude at 1 between rounds.
        for (int i = 0; i < n; ++i)
            amplitude[i] = next[i] / largest;
    }
    // The voltages that produce these currents are V = Z I; driving with them replaces the
    // solution that the per-feed drives left behind.
    for (int i = 0; i < n; ++i) {
        voltages_[i] = 0;
        for (int j = 0; j < n; ++j)
            voltages_[i] += impedance[i][j] * amplitude[j];
    }
    solver_.drive(stack_, voltages_);
    return true;
}

const SiteFigures& SiteAnalysis::analyse(const WireGeometry& beam, const Ground& ground,
                                         double height, const StackLayout& layout) {
    // Cleared first, so a refused call returns the default badGeometry status together with its
    // cause.
    figures_ = SiteFigures{};
    const bool overGround = ground.kind != GroundKind::freeSpace;
    if (const auto fault = groundFault(ground); !fault.empty()) {
        figures_.cause = fault;
        return figures_;
    }
    if (overGround && !(height > lowestBoomHeight(beam))) {
        figures_.cause =
            "the height is at or below 0.001 wavelength or twice the thickest element's radius";
        return figures_;
    }
    if (beam.feeds.size() != 1) {
        figures_.cause = "a beam to be placed has one feed";
        return figures_;
    }
    // In free space the stack is built at height 0.
    if (const auto fault = buildStack(beam, layout, overGround ? height : 0, stack_);
        !fault.empty()) {
        figures_.cause = fault;
        return figures_;
    }
    const Solution& s = solver_.solve(stack_, ground);
    if (s.status != Status::solved) {
        figures_.status = s.status;
        figures_.cause = s.cause;
        return figures_;
    }
    figures_.feeds = static_cast<int>(stack_.feeds.size());
    // A non-positive active resistance is also reported here with the singular status.
    if (figures_.feeds > 1 && !driveEqualPower(figures_.cause)) {
        figures_.status = Status::singular;
        return figures_;
    }
    // Checked again because driveEqualPower re-drives the solver after solve succeeded.
    if (solver_.solution().status != Status::solved) {
        figures_.status = solver_.solution().status;
        figures_.cause = solver_.solution().cause;
        return figures_;
    }
    bool feedsFinite = true;
    for (int i = 0; i < figures_.feeds; ++i) {
        figures_.feedImpedance[i] = solver_.feedImpedance(i);
        feedsFinite = feedsFinite && std::isfinite(figures_.feedImpedance[i].real()) &&
                      std::isfinite(figures_.feedImpedance[i].imag());
    }
    // Over ground, lobes sin(elevation) = lambda / (2 z) apart for the highest wire at z:
    // eight samples to each.
    double top = 0;
    for (const Wire& w : stack_.wires)
        top = std::max(top, w.start.z);
    // Example: highest wire at 30 m and 100 MHz gives lambda 2.998 m, asin(0.04997) = 2.86
    // degrees, and a step of 0.358 degrees. A top at or near 0 caps the sine at 1, giving 90/8
    // degrees, which is clamped to 1.
    const double lobes = std::asin(std::min(1.0, 299.792458 / beam.frequency / (2 * top)));
    figures_.lobe =
        lobeFigures(solver_, overGround, std::clamp(lobes * 180 / std::numbers::pi / 8, 0.01, 1.0));
    // A gain at or below kFloorDbi counts as not finite.
    const bool finite = feedsFinite && std::isfinite(figures_.lobe.gain) &&
                        std::isfinite(figures_.lobe.frontToBack) &&
                        std::isfinite(figures_.lobe.beamwidth) && figures_.lobe.gain > kFloorDbi;
    if (!finite) {
        figures_.status = Status::notFinite;
        figures_.cause = "the solution is not finite";
        return figures_;
    }
    figures_.status = Status::solved;
    return figures_;
}

namespace {

// The beamwidth is in degrees, and the factor pi/360 halves it and converts it to radians. For
// example, 30 degrees at a 3 m wavelength gives 3 / (2 sin 15 degrees) = 5.80 m.
double ruleOfThumb(double wavelength, double beamwidth) {
    return wavelength / (2 * std::sin(beamwidth * std::numbers::pi / 360));
}

// The best spacing of a pair by a scan from 0.4 to 1.8 times the rule, refined by golden
// sections between the best sample's neighbours. Spacings where the stack cannot be
// built count as no gain.
struct Found {
    double spacing = 0, gain = kFloorDbi;
};

Found searchPair(SiteAnalysis& analysis, const WireGeometry& beam, StackKind kind, double rule,
                 std::string_view& cause) {
    // Both spacings of the layout are set, so one lambda serves both the twoHigh and twoWide
    // kinds; a failed analysis records its cause and scores kFloorDbi.
    const auto gainAt = [&](double spacing) {
        StackLayout layout{kind, spacing, spacing};
        const SiteFigures& f = analysis.analyse(beam, Ground{}, 0, layout);
        if (f.status != Status::solved) {
            cause = f.cause;
            return kFloorDbi;
        }
        return f.lobe.gain;
    };
    constexpr int kSamples = 15;
    const double from = 0.4 * rule, to = 1.8 * rule, step = (to - from) / (kSamples - 1);
    int best = -1;
    double top = kFloorDbi;
    for (int i = 0; i < kSamples; ++i)
        if (const double g = gainAt(from + i * step); g > top) {
            top = g;
            best = i;
        }
    // No sample rose above the floor, so the spacing stays 0, which bestStackSpacing reads as a
    // failure.
    if (best < 0) return {};
    // Failures during the scan are forgiven once some spacing works. A failure during the
    // refinement below sets cause again, and the caller then rejects the result.
    cause = {};
    double a = from + std::max(0, best - 1) * step,
           b = from + std::min(kSamples - 1, best + 1) * step;
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double c = b - ratio * (b - a), d = a + ratio * (b - a);
    double gc = gainAt(c), gd = gainAt(d);
    const double tolerance = 1e-3 * rule;
    // Golden-section search for a maximum, reusing one interior point each round. With a rule of
    // 5.8 m the bracket is 1.16 m wide, and shrinking it to 5.8 mm takes about 11 analyses.
    while (b - a > tolerance) {
        if (gc >= gd) {
            b = d, d = c, gd = gc;
            c = b - ratio * (b - a);
            gc = gainAt(c);
        } else {
            a = c, c = d, gc = gd;
            d = a + ratio * (b - a);
            gd = gainAt(d);
        }
    }
    const double spacing = (a + b) / 2;
    return {spacing, gainAt(spacing)};
}

}  // namespace

StackSpacing bestStackSpacing(SiteAnalysis& analysis, const WireGeometry& beam, StackKind kind) {
    StackSpacing result;
    // `single` refers to the analysis's figures_, and the solver still holds this beam's solution.
    // Both rules must therefore be read before searchPair runs further analyses.
    const SiteFigures& single = analysis.analyse(beam, Ground{}, 0, {});
    if (single.status != Status::solved) {
        result.status = single.status;
        result.cause = single.cause;
        return result;
    }
    const double wavelength = 299.792458 / beam.frequency;
    const bool high = kind == StackKind::twoHigh || kind == StackKind::fourSquare;
    const bool wide = kind == StackKind::twoWide || kind == StackKind::fourSquare;
    if (high) result.ruleVertical = ruleOfThumb(wavelength, single.lobe.beamwidth);
    if (wide)
        result.ruleHorizontal = ruleOfThumb(wavelength, azimuthBeamwidth(analysis.solver(), 0));
    std::string_view cause;
    if (high) {
        result.vertical =
            searchPair(analysis, beam, StackKind::twoHigh, result.ruleVertical, cause).spacing;
        if (!cause.empty() || result.vertical == 0) {
            result.cause = cause.empty() ? "no stacking distance could be analysed" : cause;
            return result;
        }
    }
    if (wide) {
        result.horizontal =
            searchPair(analysis, beam, StackKind::twoWide, result.ruleHorizontal, cause).spacing;
        if (!cause.empty() || result.horizontal == 0) {
            result.cause = cause.empty() ? "no stacking distance could be analysed" : cause;
            return result;
        }
    }
    // Four-square takes each pair's best spacing independently and analyses the full stack only
    // here, once.
    const SiteFigures& f =
        analysis.analyse(beam, Ground{}, 0, {kind, result.vertical, result.horizontal});
    result.status = f.status;
    result.cause = f.cause;
    result.gain = f.lobe.gain;
    return result;
}

}  // namespace tvx::precise
