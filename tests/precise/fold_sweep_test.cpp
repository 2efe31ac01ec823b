// A folded fed element swept over a fixed geometry across 10 % either side of its design
// frequency, as `tvx --sweep --model precise` moves it: the feed resistance stays
// positive everywhere and the impedance follows nec2c's on the same wires (the conductors
// joined by end wires there). Solved as two free conductors, the antenna mode once
// resonated between them about 6 % above the design frequency of a 7-element beam and
// gave negative resistance or no solution there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "nec_run.h"
#include "precise/nec_cards.h"
#include "precise/precise_engine.h"
#include "support/temp_folder.h"
#include "yagi_recipes.h"

namespace tvx::precise {
namespace {

using test::YagiRecipe;

constexpr int kPoints = 121;  // as `--points 121 --span 20`
constexpr int kNecEvery = 6;  // nec2c on every sixth: 21 frequencies

double frequencyAt(double mhz, int i) {
    return mhz * (0.9 + 0.2 * i / (kPoints - 1));
}

WireGeometry geometryOf(const YagiRecipe& r) {
    PreciseEngine engine;
    EXPECT_EQ(engine.analyse(test::designOf(r), false).status, Status::solved);
    return engine.geometry();
}

TEST(PreciseFoldSweep, ResistanceStaysPositiveAcrossTenPerCent) {
    std::vector<YagiRecipe> designs{{"", 144.2, 7, 0.002, 0.2, 0.2, true, false, 0.01}};
    for (const YagiRecipe& r : test::corpusRecipes())
        if (r.folded) designs.push_back(r);
    Solver solver;
    for (const YagiRecipe& r : designs) {
        WireGeometry g = geometryOf(r);
        for (int i = 0; i < kPoints; ++i) {
            g.frequency = frequencyAt(r.mhz, i);
            const Solution& s = solver.solve(g);
            SCOPED_TRACE(std::to_string(r.elements) + " elements at " +
                         std::to_string(g.frequency));
            EXPECT_EQ(s.status, Status::solved) << s.cause;
            if (s.status == Status::solved) {
                EXPECT_GT(s.feedImpedance.real(), 0);
            }
        }
    }
}

// R and X each within 4 % of nec2c's |Z| (what the folds meet at their design frequency,
// and far less than the swing of the difference mode's resonance), beyond nec2c's own
// spread between 100 and 200 segments per wavelength: towards the element's parallel
// resonance (|Z| of several hundred ohms) a thick fold's answer there still moves by
// tens of ohms with NEC-2's segmentation.
constexpr std::size_t kNecPoints = (kPoints - 1) / kNecEvery + 1;

// nec2c's sweep at every sixth frequency, `perWavelength` segments per wavelength.
std::vector<test::NecPoint> necSweep(WireGeometry g, double mhz, double perWavelength,
                                     const tvx::test::TempFolder& folder) {
    g.frequency = frequencyAt(mhz, 0);
    NecDeckOptions options;
    options.longestSegment = 1 / perWavelength;
    options.frequencySteps = static_cast<int>(kNecPoints);
    options.frequencyStep = frequencyAt(mhz, kNecEvery) - g.frequency;
    if (!test::runNec(necCards(g, options), folder / "deck")) return {};
    return test::readNecListing(folder / "deck.out");
}

TEST(PreciseFoldSweep, ImpedanceFollowsNec2cAcrossTenPerCent) {
    if (!test::necInstalled()) GTEST_SKIP() << "nec2c is not installed";
    const tvx::test::TempFolder folder;
    const YagiRecipe designs[] = {
        {"", 144.2, 7, 0.002, 0.2, 0.2, true, false, 0.01},
        {"", 50.1, 6, 0.004, 0.2, 0.25, true, false, 0.015},
    };
    Solver solver;
    for (const YagiRecipe& r : designs) {
        WireGeometry g = geometryOf(r);
        g.frequency = frequencyAt(r.mhz, 0);
        const auto nec = necSweep(g, r.mhz, 100, folder);
        const auto finer = necSweep(g, r.mhz, 200, folder);
        ASSERT_EQ(nec.size(), kNecPoints);
        ASSERT_EQ(finer.size(), kNecPoints);
        for (std::size_t i = 0; i < kNecPoints; ++i) {
            g.frequency = frequencyAt(r.mhz, static_cast<int>(i) * kNecEvery);
            const Complex z = solver.solve(g).feedImpedance;
            const test::NecPoint& n = nec[i];
            const double spread =
                std::hypot(finer[i].resistance - n.resistance, finer[i].reactance - n.reactance);
            const double tolerance = 0.04 * std::hypot(n.resistance, n.reactance) + spread;
            std::printf("%7.2f MHz R %7.2f %7.2f X %8.2f %8.2f spread %6.2f\n", g.frequency,
                        z.real(), n.resistance, z.imag(), n.reactance, spread);
            SCOPED_TRACE(std::to_string(r.elements) + " elements at " +
                         std::to_string(g.frequency));
            EXPECT_NEAR(z.real(), n.resistance, tolerance);
            EXPECT_NEAR(z.imag(), n.reactance, tolerance);
        }
    }
}

}  // namespace
}  // namespace tvx::precise
