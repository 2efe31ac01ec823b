// The precise engine against nec2c on the same wires, computed in the test run: each
// design's geometry is written as a NEC-2 deck (necCards, 100 segments per wavelength,
// the EK card where segments are short against the radius) and nec2c's feed impedance
// and gains are read back. The bounds are what the engine meets today on simple and
// tapered elements of d/lambda up to 0.004; they are looser than the goal (see the
// report of the engine) and catch any fault that moves the solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "nec_run.h"
#include "precise/nec_cards.h"
#include "precise/precise_engine.h"
#include "yagi_recipes.h"

namespace tvx::precise {
namespace {

using test::YagiRecipe;

TEST(PreciseAgreement, MatchesNec2cOnTheSameWires) {
    if (!test::necInstalled()) GTEST_SKIP() << "nec2c is not installed";
    const YagiRecipe designs[] = {
        {"2 el 14 MHz", 14.2, 2, 0.001, 0.12, 0.2},
        {"3 el 144 MHz", 144.2, 3, 0.0015, 0.2, 0.2},
        {"3 el 28 MHz thin", 28.5, 3, 0.0005, 0.15, 0.18},
        {"5 el 50 MHz", 50.1, 5, 0.002, 0.2, 0.25},
        {"8 el 222 MHz", 222, 8, 0.004, 0.18, 0.3},
        {"10 el 144 MHz close", 144.2, 10, 0.003, 0.08, 0.15},
        {"4 el 50 MHz tapered", 50.1, 4, 0.004, 0.2, 0.2, false, true},
    };
    const auto folder = std::filesystem::temp_directory_path() / "tvx_precise_nec";
    std::filesystem::create_directories(folder);
    PreciseEngine engine;
    for (const YagiRecipe& r : designs) {
        const Solution s = engine.analyse(test::designOf(r), false);
        ASSERT_EQ(s.status, Status::solved) << r.name;
        NecDeckOptions options;
        options.longestSegment = 1.0 / 100;
        ASSERT_TRUE(test::runNec(necCards(engine.geometry(), options), folder / "deck"));
        const auto nec = test::readNecListing(folder / "deck.out");
        ASSERT_EQ(nec.size(), 1u) << r.name;
        const auto& n = nec[0];
        const double necRatio = n.forwardGain - n.backGain;
        std::printf("%-22s R %6.2f/%6.2f X %7.2f/%7.2f G %6.2f/%6.2f F/B %6.2f/%6.2f\n", r.name,
                    s.feedImpedance.real(), n.resistance, s.feedImpedance.imag(), n.reactance,
                    s.forwardGain, n.forwardGain, s.frontToBack, necRatio);
        EXPECT_NEAR(s.forwardGain, n.forwardGain, 0.15) << r.name;
        EXPECT_NEAR(s.feedImpedance.real(), n.resistance, std::max(2.0, 0.05 * n.resistance))
            << r.name;
        EXPECT_NEAR(s.feedImpedance.imag(), n.reactance, 7.0) << r.name;
        EXPECT_NEAR(s.frontToBack, necRatio, 1.2) << r.name;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tvx::precise
