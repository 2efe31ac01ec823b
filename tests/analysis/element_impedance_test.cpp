/*
 * Tests the building blocks of the element analysis in isolation. These are self and mutual
 * impedance, the sine and cosine integrals they use, the packed index of the symmetric matrix, the
 * complex square root taken of pivots, and the folded dipole figures. Lengths are in metres at
 * 14.2 MHz. kWave is the wave number 2π/λ rounded to float, as the analysis uses it.
 */
#include "analysis/element_impedance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/folded_dipole.h"
#include "analysis/packed_index.h"
#include "analysis/sine_cosine_integrals.h"
#include "analysis/symmetric_solver.h"

namespace tvx {
namespace {

const double kLambda = 300 / 14.2;
const double kWave = static_cast<float>(3.1415927 * 14.2 * 2 / 300);

TEST(ElementImpedance, QuarterWaveHalfLengthSelfImpedance) {
    // A quarter-wave half length makes a half-wave dipole, whose impedance is about 73 + j42 ohms.
    const auto z = selfImpedance(kLambda / 4, 0.0125, kWave);
    EXPECT_NEAR(z.real(), 73.1, 0.05);
    EXPECT_NEAR(z.imag(), 42.3, 0.05);
}

TEST(ElementImpedance, MutualImpedanceAtFifteenHundredthsOfAWavelength) {
    const auto z = mutualImpedance(kLambda / 4, kLambda / 4, 0.15 * kLambda, kWave);
    EXPECT_NEAR(z.real(), 60.6, 0.05);
    EXPECT_NEAR(z.imag(), -6.6, 0.05);
}

TEST(ElementImpedance, MutualImpedanceIsOrientedByTheFirstElement) {
    const auto a = mutualImpedance(5.0, 5.5, 3.0, kWave);
    const auto b = mutualImpedance(5.5, 5.0, 3.0, kWave);
    EXPECT_GT(std::abs(a - b), 1e-3);  // the two-panel rule is not symmetric
}

TEST(ElementImpedance, PrecomputedTrigGivesTheSameImpedances) {
    const ElementTrig e1 = elementTrig(5.1, kWave), e2 = elementTrig(4.7, kWave);
    // The results must be bit for bit the same, so precomputing ElementTrig cannot change any
    // impedance.
    EXPECT_EQ(selfImpedance(e1, 0.0125, kWave), selfImpedance(5.1, 0.0125, kWave));
    EXPECT_EQ(mutualImpedance(e1, e2, 2.0, kWave), mutualImpedance(5.1, 4.7, 2.0, kWave));
}

TEST(SineCosineIntegrals, SeriesBelowOneKeepsOnlyTwoTermsOfCi) {
    for (double x : {0.001, 0.1, 0.5, 0.999999}) {
        const SineCosine sc = sineCosineIntegrals(x);
        // Below 1, Ci is exactly ln x plus Euler's constant to five places, while Si keeps four
        // terms of its series.
        EXPECT_DOUBLE_EQ(sc.ci, std::log(x) + 0.57722) << x;
        EXPECT_NEAR(sc.si, x - x * x * x / 18 + std::pow(x, 5) / 600 - std::pow(x, 7) / 35280,
                    1e-15);
    }
}

TEST(SineCosineIntegrals, RationalFormFromOneUpwardsFollowsTheTrueIntegrals) {
    struct Case {
        double x, si, ci;
    };
    // Reference values of Si and Ci.
    const Case cases[] = {{1.0, 0.946083, 0.337404},
                          {2.0, 1.605413, 0.422981},
                          {5.0, 1.549931, -0.190030},
                          {20.0, 1.548241, 0.044420}};
    for (const Case& c : cases) {
        const SineCosine sc = sineCosineIntegrals(c.x);
        EXPECT_NEAR(sc.si, c.si, 5e-4) << c.x;
        EXPECT_NEAR(sc.ci, c.ci, 5e-4) << c.x;
    }
}

TEST(PackedIndex, RowByRowUpperTriangle) {
    // Rows are packed one after another. For n = 3, row 1 fills slots 1 to 3, so (2,2) is slot 4.
    // With n = 17, (17,17) is the last of 17·18/2 = 153 slots.
    EXPECT_EQ(packedIndex(1, 1, 3), 1);
    EXPECT_EQ(packedIndex(1, 2, 3), 2);
    EXPECT_EQ(packedIndex(1, 3, 3), 3);
    EXPECT_EQ(packedIndex(2, 2, 3), 4);
    EXPECT_EQ(packedIndex(2, 3, 3), 5);
    EXPECT_EQ(packedIndex(3, 3, 3), 6);
    EXPECT_EQ(packedIndex(2, 2, 2), 3);
    EXPECT_EQ(packedIndex(17, 17, 17), 153);
}

TEST(PivotRoot, SquaresBackToThePivotInEveryQuadrant) {
    const double pivots[][2] = {{4, 0}, {3, 4},  {-3, 4}, {-3, -4},   {3, -4},
                                {0, 2}, {0, -2}, {-5, 0}, {-5, -0.0}, {-4.96, 1e-9}};
    for (const auto& z : pivots) {
        const ComplexRoot r = pivotRoot(z[0], z[1]);
        EXPECT_NEAR(r.re * r.re - r.im * r.im, z[0], 1e-12) << z[0] << " " << z[1];
        EXPECT_NEAR(2 * r.re * r.im, z[1], 1e-12) << z[0] << " " << z[1];
        EXPECT_GE(r.re, 0);
    }
}

TEST(PivotRoot, MatchesHalfTheAngleWhereTheRealPartIsPositive) {
    const double a = 2.5, b = -1.25;
    // atan(b/a)/2 is half the argument only because a > 0 here.
    const double t = std::atan(b / a) / 2, m = std::sqrt(std::hypot(a, b));
    const ComplexRoot r = pivotRoot(a, b);
    EXPECT_NEAR(r.re, m * std::cos(t), 1e-14);
    EXPECT_NEAR(r.im, m * std::sin(t), 1e-14);
}

TEST(FoldedDipole, EqualConductorsStepUpByOneWithGeometricMeanRadius) {
    for (float separation : {50.0f, 100.0f, 300.0f}) {
        // The element is 20 mm thick, so its radius is 0.010 m. The equivalent radius is the
        // geometric mean of that radius and the separation, both in metres.
        const FoldedDipole f = foldedDipole(20, separation, 10, kWave);
        EXPECT_FLOAT_EQ(f.stepUp, 1.0f);
        EXPECT_NEAR(f.equivalentRadius, std::sqrt(0.010 * separation * 0.001), 1e-7);
    }
}

TEST(FoldedDipole, StubNearHalfWaveIsTakenAsOpen) {
    const double halfWave = 3.1415927 / kWave;  // cos(k L / 2) = 0
    // Where cos(kL/2) is 0, the stub reactance comes out as exactly 1e8; at 0.9 of that length it
    // stays below 1e4.
    EXPECT_EQ(foldedDipole(20, 100, static_cast<float>(halfWave), kWave).stubReactance, 1e8f);
    const FoldedDipole shorter = foldedDipole(20, 100, static_cast<float>(0.9 * halfWave), kWave);
    EXPECT_LT(std::fabs(shorter.stubReactance), 1e4f);
}

TEST(FoldedDipole, DiameterLimitIsInclusive) {
    const float separation = 100;
    const float limit = static_cast<float>(0.466 * separation);
    EXPECT_TRUE(foldedDiameterTooLarge(limit, separation));
    // One float step below the limit is no longer too large, so the limit itself is included.
    EXPECT_FALSE(foldedDiameterTooLarge(std::nextafter(limit, 0.0f), separation));
}

}  // namespace
}  // namespace tvx
