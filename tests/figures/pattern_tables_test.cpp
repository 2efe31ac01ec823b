#include "figures/pattern_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "analysis/analysis_core.h"
#include "support/test_designs.h"

namespace tvx {
namespace {

// The pattern worked out again in double precision, straight from its definition: the
// sum of the element currents times e^(j d k cos a), squared, times cos^2 a in the
// azimuth plane; relative dB = 4.343 ln(ratio), -50 at or below a ratio of 0.00001.
struct Reference {
    std::vector<double> azimuth, elevation;  // dB, 0..360
    int azimuthPeak = 0, elevationPeak = 0;
};

Reference referencePattern(double frequency, const std::vector<double>& distance,
                           const std::vector<std::complex<double>>& current) {
    const double k = 2 * M_PI * frequency / 300;
    std::vector<double> az(361), el(361);
    for (int a = 0; a <= 360; ++a) {
        const double c = std::cos(a * M_PI / 180);
        std::complex<double> sum = 0;
        for (std::size_t i = 0; i < distance.size(); ++i)
            sum += current[i] * std::polar(1.0, distance[i] * k * c);
        el[a] = std::norm(sum);
        az[a] = el[a] * c * c;
    }
    Reference ref;
    for (int a = 1; a <= 180; ++a) {
        if (az[a] > az[ref.azimuthPeak]) ref.azimuthPeak = a;
        if (el[a] > el[ref.elevationPeak]) ref.elevationPeak = a;
    }
    const auto toDb = [](std::vector<double>& table, double peak) {
        for (double& v : table) {
            const double ratio = v / peak;
            v = ratio > 0.00001 ? 4.343 * std::log(ratio) : -50;
        }
    };
    const double azPeak = az[ref.azimuthPeak], elPeak = el[ref.elevationPeak];
    toDb(az, azPeak);
    toDb(el, elPeak);
    ref.azimuth = az;
    ref.elevation = el;
    return ref;
}

// The -3 dB crossing above the peak, interpolated, times 1.95.
double referenceBeamwidth(const std::vector<double>& table, int peak) {
    int a = peak;
    while (table[a] > -3)
        ++a;
    const double x = (a - 1) + (-3 - table[a - 1]) / (table[a] - table[a - 1]);
    return (x - peak) * 1.95;
}

struct Currents {
    float frequency = 0;
    std::array<float, 22> distance{};
    ElementArray re{}, im{};
    int n = 0;

    PatternSource source() const { return {frequency, n, distance, re, im}; }
    std::vector<double> distances() const {
        return {distance.begin() + 1, distance.begin() + n + 1};
    }
    std::vector<std::complex<double>> currents() const {
        std::vector<std::complex<double>> out;
        for (int i = 1; i <= n; ++i)
            out.emplace_back(re[i], im[i]);
        return out;
    }
};

Currents threeElementCurrents() {
    Design design = test::threeElementDesign();
    AnalysisArrays arrays;
    Results results;
    EXPECT_EQ(analyseMetricDesign(design, {}, arrays, results), AnalysisOutcome::analysed);
    Currents c;
    c.frequency = design.frequency;
    c.n = 3;
    c.distance = arrays.frontDistance;
    c.re = arrays.currentRe;
    c.im = arrays.currentIm;
    return c;
}

TEST(PatternTables, ThreeElementDesignAgainstTheFormulasWorkedOutAgain) {
    const Currents c = threeElementCurrents();
    const PatternTables tables = patternTables(c.source());
    const Reference ref = referencePattern(c.frequency, c.distances(), c.currents());

    // A working beam: both planes peak towards the front-most element.
    EXPECT_EQ(ref.azimuthPeak, 180);
    EXPECT_EQ(tables.azimuthPeak, ref.azimuthPeak);
    EXPECT_EQ(tables.elevationPeak, ref.elevationPeak);
    for (int a = 0; a <= 360; ++a) {
        EXPECT_NEAR(tables.azimuth[a], ref.azimuth[a], 0.01) << a;
        EXPECT_NEAR(tables.elevation[a], ref.elevation[a], 0.01) << a;
    }
    // The rear (angle 0) is the front-to-back ratio's direction: about 18 dB down.
    EXPECT_NEAR(tables.elevation[0], -18.0, 0.1);
    // Mirrored: 180 + x holds the value of 180 - x.
    EXPECT_EQ(tables.azimuth[200], tables.azimuth[160]);
    EXPECT_EQ(tables.elevationDisplay[359], tables.elevationDisplay[1]);

    const auto az = beamwidth(tables.azimuth, tables.azimuthPeak);
    const auto el = beamwidth(tables.elevation, tables.elevationPeak);
    ASSERT_TRUE(az && el);
    EXPECT_NEAR(*az, referenceBeamwidth(ref.azimuth, ref.azimuthPeak), 0.05);
    EXPECT_NEAR(*el, referenceBeamwidth(ref.elevation, ref.elevationPeak), 0.05);
    // The element factor narrows the azimuth lobe.
    EXPECT_LT(*az, *el);
}

// Two elements a quarter wave apart (75 MHz: 1 m) fed in quadrature so that the rear
// is the strongest direction and the front a null.
Currents rearFiring() {
    Currents c;
    c.frequency = 75;
    c.n = 2;
    c.distance[1] = 1;
    c.re[1] = 1;
    c.im[2] = 1;
    return c;
}

TEST(PatternTables, PeakAtAngleZeroSearchesTheBeamwidthFromThere) {
    const Currents c = rearFiring();
    const PatternTables tables = patternTables(c.source());
    const Reference ref = referencePattern(c.frequency, c.distances(), c.currents());
    EXPECT_EQ(tables.elevationPeak, 0);
    EXPECT_EQ(tables.azimuthPeak, 0);
    EXPECT_FLOAT_EQ(tables.elevation[0], 0);
    EXPECT_EQ(tables.elevation[180], -50);  // the null is floored
    EXPECT_FLOAT_EQ(tables.elevationDisplay[180], -49.9f);
    const auto el = beamwidth(tables.elevation, 0);
    ASSERT_TRUE(el);
    EXPECT_NEAR(*el, referenceBeamwidth(ref.elevation, 0), 0.05);
}

// Two elements in one place with equal currents: the same power at every angle in the
// elevation plane, and cos^2 a in the azimuth plane, equal at 0 and 180.
Currents sideBySide() {
    Currents c;
    c.frequency = 14.2f;
    c.n = 2;
    c.re[1] = 0.01f;
    c.re[2] = 0.01f;
    return c;
}

TEST(PatternTables, EqualMaximaKeepTheSmallerAngle) {
    const PatternTables tables = patternTables(sideBySide().source());
    EXPECT_EQ(tables.elevationPeak, 0);
    EXPECT_EQ(tables.azimuthPeak, 0);
    EXPECT_FLOAT_EQ(tables.azimuth[180], 0);
    // cos^2 a is half power at 45 degrees.
    const auto az = beamwidth(tables.azimuth, 0);
    ASSERT_TRUE(az);
    EXPECT_NEAR(*az, 45.0 * 1.95, 0.2);
}

TEST(PatternTables, APatternWithoutACrossingHasNoBeamwidth) {
    const PatternTables tables = patternTables(sideBySide().source());
    for (int a = 0; a <= 360; ++a)
        ASSERT_EQ(tables.elevation[a], 0) << a;
    EXPECT_FALSE(beamwidth(tables.elevation, tables.elevationPeak));
    // Nor does a table below -3 dB at its own peak, or a peak outside the table.
    PatternTable floor;
    floor.fill(-50);
    EXPECT_FALSE(beamwidth(floor, 0));
    EXPECT_FALSE(beamwidth(tables.azimuth, 361));
}

TEST(PatternTables, NoCurrentsOrABadElementCountGiveTheFloorEverywhere) {
    Currents none = sideBySide();
    none.re = {};
    Currents tooMany = sideBySide();
    tooMany.n = 18;
    for (const Currents& c : {none, tooMany}) {
        const PatternTables tables = patternTables(c.source());
        for (int a = 0; a <= 360; ++a) {
            ASSERT_EQ(tables.azimuth[a], -50) << a;
            ASSERT_EQ(tables.elevationDisplay[a], -49.9f) << a;
        }
    }
}

TEST(PatternTables, TablesAreRecomputedFromScratchOnEveryCall) {
    // A value left over from an earlier call (a bigger peak) must not leak in.
    PatternTables tables;
    tables.azimuthPeakPower = 1e9f;
    tables.elevationPeak = 90;
    computePatternPower(threeElementCurrents().source(), tables);
    normalisePattern(tables);
    EXPECT_EQ(tables.elevationPeak, 180);
    EXPECT_FLOAT_EQ(tables.azimuth[180], 0);
}

}  // namespace
}  // namespace tvx
