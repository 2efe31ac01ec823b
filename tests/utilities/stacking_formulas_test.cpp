/*
 * Checks the stacking formulas on their own. It covers the spacing each arrangement gets from its
 * beamwidths, how far a phasing line must reach to the junction, the odd quarter-wave count of
 * cable chosen, the impedances at the junction, and the stacking gain. The gain tests pass
 * stackSpacings' result straight into stackingGainDb.
 */
#include "utilities/stacking_formulas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "utilities/stack_gain.h"

namespace tvx {
namespace {

TEST(StackingFormulas, SpacingFollowsTheBeamwidthAcrossTheStack) {
    struct Case {
        StackArrangement arrangement;
        double frequency, eBeamwidth, hBeamwidth;
        double vertical, sideBySide;  // metres
    };
    // 144.2 MHz: lambda = 2.07900 m; 2 sin(17 deg) = 0.58474, 2 sin(15 deg) = 0.51764.
    const Case cases[] = {
        {StackArrangement::Vertical, 144.2, 30, 34, 3.55541, 0},
        {StackArrangement::SideBySide, 144.2, 30, 34, 0, 4.01633},
        {StackArrangement::TwoByTwo, 144.2, 30, 34, 3.55541, 4.01633},
        // 60 degrees puts the beams one wavelength apart, 180 degrees half of one.
        {StackArrangement::TwoByTwo, 50, 60, 180, 2.99792, 5.99585},
    };
    for (const Case& c : cases) {
        const StackSpacings s =
            stackSpacings(c.arrangement, c.frequency, c.eBeamwidth, c.hBeamwidth);
        // A direction the arrangement does not use reports 0. The vertical spacing follows the
        // H-plane beamwidth and the side spacing the E-plane one, each as λ / (2 sin(beamwidth /
        // 2)).
        EXPECT_NEAR(s.vertical, c.vertical, 1e-4) << c.frequency << " " << c.hBeamwidth;
        EXPECT_NEAR(s.sideBySide, c.sideBySide, 1e-4) << c.frequency << " " << c.eBeamwidth;
    }
}

TEST(StackingFormulas, LinesReachTheCentreJunction) {
    // The reach is half of √(vertical² + side²), so {3, 4} gives 5 / 2.
    EXPECT_DOUBLE_EQ(junctionReach({3, 0}), 1.5);  // half the spacing
    EXPECT_DOUBLE_EQ(junctionReach({0, 4}), 2);
    EXPECT_DOUBLE_EQ(junctionReach({3, 4}), 2.5);  // half the diagonal
}

TEST(StackingFormulas, PhasingLinesAreTheShortestOddQuarterWaveThatReaches) {
    // 144.2 MHz, k = 0.66: an electrical quarter wave is 0.343035 m of cable.
    const double quarter = 0.66 * 299.792458 / 144.2 / 4;
    struct Case {
        double reach;
        int quarterWaves;
    };
    // The count is always odd and the smallest that reaches. Exactly 5 quarters gives 5, anything
    // just over gives 7, and 0.1 m still needs 1.
    for (const Case& c : {Case{1.77771, 7}, Case{5 * quarter, 5}, Case{5.01 * quarter, 7},
                          Case{0.1, 1}, Case{quarter * 1.001, 3}, Case{2.68185, 9}}) {
        // The arguments are frequency, velocity factor, cable impedance, beam impedance, beam
        // count and reach.
        const PhasingHarness h = phasingHarness(144.2, 0.66, 75, 50, 2, c.reach);
        EXPECT_EQ(h.quarterWaves, c.quarterWaves) << c.reach;
        EXPECT_NEAR(h.length, c.quarterWaves * quarter, 1e-9) << c.reach;
        // The chosen length is never shorter than the reach.
        EXPECT_GE(h.length, c.reach - 1e-9);
    }
}

TEST(StackingFormulas, EachLineTransformsTheBeamAndTheJunctionParallelsThem) {
    struct Case {
        double cable, beam;
        int beams;
        double atJunction, junction, matchingCable;
    };
    // At the junction each beam appears as cable² / beam (75² / 50 = 112.5), divided by the beam
    // count. The matching cable does not depend on the cable: both two-beam cases give 70.71 (√(50
    // × 100)), and four beams give √(50 × 200) = 100.
    for (const Case& c : {Case{75, 50, 2, 112.5, 56.25, 70.7107},
                          Case{75, 50, 4, 112.5, 28.125, 100}, Case{50, 50, 2, 50, 25, 70.7107}}) {
        const PhasingHarness h = phasingHarness(144.2, 0.66, c.cable, c.beam, c.beams, 1);
        EXPECT_DOUBLE_EQ(h.impedanceAtJunction, c.atJunction);
        EXPECT_DOUBLE_EQ(h.junctionImpedance, c.junction);
        EXPECT_NEAR(h.cableForMatchedJunction, c.matchingCable, 1e-4);
    }
}

TEST(StackGain, AtTheRuleSpacingMatchesAnIndependentIntegration) {
    // Reference figures from a separate integration of the same lobe model on another
    // grid.
    struct Case {
        StackArrangement arrangement;
        double frequency, eBeamwidth, hBeamwidth, gainDb;
    };
    // The gain must agree within 0.005 dB.
    for (const Case& c : {Case{StackArrangement::Vertical, 144.2, 30, 34, 2.9279},
                          Case{StackArrangement::SideBySide, 144.2, 30, 34, 2.9138},
                          Case{StackArrangement::TwoByTwo, 144.2, 30, 34, 5.8438},
                          Case{StackArrangement::Vertical, 432, 10, 12, 2.8925},
                          Case{StackArrangement::TwoByTwo, 50, 60, 70, 6.1480}}) {
        const StackSpacings s =
            stackSpacings(c.arrangement, c.frequency, c.eBeamwidth, c.hBeamwidth);
        EXPECT_NEAR(stackingGainDb(s, c.frequency, c.eBeamwidth, c.hBeamwidth), c.gainDb, 0.005)
            << c.frequency << " " << c.eBeamwidth << "/" << c.hBeamwidth;
    }
}

TEST(StackGain, TendsToNothingCloseTogetherAndToTheIdealFarApart) {
    // A near-zero spacing must give 0 dB, while a wide spacing must reach 10 log10(2) = 3.01 dB
    // for two beams or 6.02 dB for four.
    const double lambda = wavelengthMetres(144.2);
    // Two beams at one place radiate as one: no gain.
    EXPECT_NEAR(stackingGainDb({0.001 * lambda, 0}, 144.2, 30, 34), 0, 0.01);
    // Far apart the array lobes are many within the beam: the power simply adds.
    EXPECT_NEAR(stackingGainDb({10 * lambda, 0}, 144.2, 30, 34), 10 * std::log10(2.0), 0.02);
    EXPECT_NEAR(stackingGainDb({10 * lambda, 10 * lambda}, 144.2, 30, 34), 10 * std::log10(4.0),
                0.04);
}

}  // namespace
}  // namespace tvx
