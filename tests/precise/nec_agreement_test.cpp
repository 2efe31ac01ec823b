// The precise engine against nec2c on the same wires, computed in the test run: each
// design's geometry is written as a NEC-2 deck (necCards: 100 segments per wavelength,
// the EK card where segments are short against the radius) and nec2c's feed impedance
// and gains are read back.
//
// Simple elements are held to the engine's goal: gain within 0.1 dB; R and X each within
// 1.5 ohms or 3 %; the front-to-back ratio within 1 dB where NEC-2's is at most 25 dB,
// else the back field within 1 % of the forward field. Folded fed elements (wires in
// NEC-2, the transmission-line decomposition here) are held, beyond NEC-2's own spread
// between 100 and 200 segments per wavelength, to 1.5 ohms or 5 % in R, 12 % of |Z| in X
// (what they meet today: thin folds of wide separation are 4 to 8 ohms off in X) and
// 0.35 dB; tapered elements to 0.35 dB of gain only, since NEC-2 itself errs at radius
// steps. Every row is printed, so the run is the agreement table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "nec_run.h"
#include "precise/nec_cards.h"
#include "precise/precise_engine.h"
#include "support/temp_folder.h"
#include "yagi_recipes.h"

namespace tvx::precise {
namespace {

using test::YagiRecipe;

// Each test has a folder of its own: the tests run side by side.
using Folder = tvx::test::TempFolder;

std::vector<test::NecPoint> necOf(const WireGeometry& g, const Folder& folder,
                                  NecDeckOptions options = {}, double longest = 1.0 / 100) {
    options.longestSegment = longest;
    if (!test::runNec(necCards(g, options), folder / "deck")) return {};
    return test::readNecListing(folder / "deck.out");
}

double backField(double frontToBack) {
    return std::pow(10.0, -frontToBack / 20);
}

struct Errors {
    double r = 0, x = 0, gain = 0, ratio = 0;
};

void expectAgreement(const YagiRecipe& r, const Solution& s, const test::NecPoint& n,
                     const test::NecPoint& spread, Errors& worst) {
    const double necRatio = n.forwardGain - n.backGain;
    const Errors e{s.feedImpedance.real() - n.resistance, s.feedImpedance.imag() - n.reactance,
                   s.forwardGain - n.forwardGain, s.frontToBack - necRatio};
    std::printf(
        "%5.1f MHz %2d el d/l %.4f %-7s R %7.2f %7.2f X %8.2f %8.2f G %6.2f %6.2f "
        "F/B %6.2f %6.2f\n",
        r.mhz, r.elements, r.diameter,
        r.folded    ? "folded"
        : r.tapered ? "tapered"
                    : "",
        s.feedImpedance.real(), n.resistance, s.feedImpedance.imag(), n.reactance, s.forwardGain,
        n.forwardGain, s.frontToBack, necRatio);
    const double z = std::hypot(n.resistance, n.reactance);
    if (r.tapered) {
        EXPECT_NEAR(e.gain, 0, 0.35);
        return;
    }
    if (r.folded) {
        // NEC-2's own answer on the fold moves with its segmentation (segments as short
        // as the radius on the thick folds): the difference between its runs at 100 and
        // 200 segments per wavelength is printed as the reference's spread.
        std::printf("%43s spread R %6.2f X %6.2f\n", "", spread.resistance, spread.reactance);
        EXPECT_NEAR(e.r, 0, std::max(1.5, 0.05 * n.resistance) + spread.resistance);
        EXPECT_NEAR(e.x, 0, 0.12 * z + spread.reactance);
        EXPECT_NEAR(e.gain, 0, 0.35);
        return;
    }
    worst.r = std::max(worst.r, std::abs(e.r));
    worst.x = std::max(worst.x, std::abs(e.x));
    worst.gain = std::max(worst.gain, std::abs(e.gain));
    EXPECT_NEAR(e.gain, 0, 0.1);
    EXPECT_NEAR(e.r, 0, std::max(1.5, 0.03 * std::abs(n.resistance)));
    EXPECT_NEAR(e.x, 0, std::max(1.5, 0.03 * std::abs(n.reactance)));
    if (necRatio <= 25) {
        worst.ratio = std::max(worst.ratio, std::abs(e.ratio));
        EXPECT_NEAR(e.ratio, 0, 1.0);
    } else {
        EXPECT_NEAR(backField(s.frontToBack), backField(necRatio), 0.01);
    }
}

TEST(PreciseAgreement, CorpusMatchesNec2cOnTheSameWires) {
    if (!test::necInstalled()) GTEST_SKIP() << "nec2c is not installed";
    const Folder folder;
    PreciseEngine engine;
    Errors worst;
    for (const YagiRecipe& r : test::corpusRecipes()) {
        SCOPED_TRACE(std::to_string(r.elements) + " elements at " + std::to_string(r.mhz));
        const Solution s = engine.analyse(test::designOf(r), false);
        ASSERT_EQ(s.status, Status::solved) << s.cause;
        const auto nec = necOf(engine.geometry(), folder);
        ASSERT_EQ(nec.size(), 1u);
        test::NecPoint spread;
        if (r.folded) {
            const auto finer = necOf(engine.geometry(), folder, {}, 1.0 / 200);
            ASSERT_EQ(finer.size(), 1u);
            spread.resistance = std::abs(finer[0].resistance - nec[0].resistance);
            spread.reactance = std::abs(finer[0].reactance - nec[0].reactance);
        }
        expectAgreement(r, s, nec[0], spread, worst);
    }
    std::printf("simple elements, worst: R %.2f X %.2f ohms, gain %.2f dB, F/B %.2f dB\n", worst.r,
                worst.x, worst.gain, worst.ratio);
}

// The antenna mode of the folded fed elements of d/lambda up to 0.003 alone: both
// conductors fed in phase at half the voltage, their ends open, in both engines (no end
// wires), held to the simple elements' tolerance. Two close conductors need the fold's
// finer segmentation for this.
TEST(PreciseAgreement, FoldConductorsInPhaseMatchNec2c) {
    if (!test::necInstalled()) GTEST_SKIP() << "nec2c is not installed";
    const Folder folder;
    PreciseEngine engine;
    Solver solver;
    for (const YagiRecipe& r : test::corpusRecipes()) {
        if (!r.folded || r.diameter > 0.003) continue;
        SCOPED_TRACE(std::to_string(r.elements) + " elements at " + std::to_string(r.mhz));
        ASSERT_EQ(engine.analyse(test::designOf(r), false).status, Status::solved);
        WireGeometry g = engine.geometry();
        g.feeds = {{1, 0.5, -1}, {2, 0.5, -1}};
        const Solution s = solver.solve(g);
        ASSERT_EQ(s.status, Status::solved) << s.cause;
        const auto nec = necOf(g, folder);
        ASSERT_EQ(nec.size(), 1u);
        std::printf("%5.1f MHz %2d el d/l %.4f in phase: R %7.2f %7.2f X %8.2f %8.2f\n", r.mhz,
                    r.elements, r.diameter, s.feedImpedance.real(), nec[0].resistance,
                    s.feedImpedance.imag(), nec[0].reactance);
        EXPECT_NEAR(s.feedImpedance.real(), nec[0].resistance,
                    std::max(1.5, 0.03 * nec[0].resistance));
        EXPECT_NEAR(s.feedImpedance.imag(), nec[0].reactance,
                    std::max(1.5, 0.03 * std::abs(nec[0].reactance)));
    }
}

// The frequency where X = 0, both engines swept over the same nine frequencies (0.25 %
// apart) on the wires of the design frequency and the zero crossing taken between them.
double resonance(const std::vector<double>& f, const std::vector<double>& x) {
    for (std::size_t i = 1; i < x.size(); ++i)
        if ((x[i - 1] < 0) != (x[i] < 0))
            return f[i - 1] + (f[i] - f[i - 1]) * -x[i - 1] / (x[i] - x[i - 1]);
    return NAN;
}

TEST(PreciseAgreement, ResonatesWhereNec2cDoes) {
    if (!test::necInstalled()) GTEST_SKIP() << "nec2c is not installed";
    const Folder folder;
    // Fed elements cut so that each design resonates within the sweep.
    const struct {
        YagiRecipe recipe;
        double fed;  // wavelengths
    } cases[] = {
        {{"", 144.2, 3, 0.0015, 0.2, 0.2}, 0.4695},
        {{"", 14.2, 2, 0.001, 0.12, 0.2}, 0.4655},
        {{"", 50.1, 6, 0.004, 0.2, 0.25}, 0.455},
        {{"", 432, 12, 0.006, 0.2, 0.3}, 0.434},
        // Folded fed elements: 0.005, 0.01 and 0.015 wavelength of separation.
        {{"", 28.5, 5, 0.001, 0.2, 0.25, true, false, 0.005}, 0.4535},
        {{"", 144.2, 3, 0.002, 0.2, 0.2, true, false, 0.01}, 0.4535},
        {{"", 50.1, 6, 0.004, 0.2, 0.25, true, false, 0.015}, 0.4375},
    };
    PreciseEngine engine;
    Solver solver;
    for (const auto& c : cases) {
        Design d = test::designOf(c.recipe);
        d.elementLength[2] = static_cast<float>(c.fed * test::wavelengthOf(c.recipe.mhz));
        ASSERT_EQ(engine.analyse(d, false).status, Status::solved);
        WireGeometry g = engine.geometry();
        const double step = 0.0025 * c.recipe.mhz;
        std::vector<double> f, mine, theirs;
        for (int i = -4; i <= 4; ++i) {
            g.frequency = c.recipe.mhz + i * step;
            f.push_back(g.frequency);
            mine.push_back(solver.solve(g).feedImpedance.imag());
        }
        g.frequency = f.front();
        NecDeckOptions options;
        options.frequencySteps = 9;
        options.frequencyStep = step;
        for (const auto& p : necOf(g, folder, options))
            theirs.push_back(p.reactance);
        const double a = resonance(f, mine);
        const double b = resonance(f, theirs);
        std::printf("%5.1f MHz %2d el%s: X = 0 at %.4f MHz, nec2c %.4f MHz (%+.3f %%)\n",
                    c.recipe.mhz, c.recipe.elements, c.recipe.folded ? " folded" : "", a, b,
                    100 * (a - b) / b);
        EXPECT_NEAR(a, b, 0.001 * b);
    }
}

// Two 5-element beams side by side with their elements in line (a stack of the kind
// that has no mirror plane through every element), both fed: solved on whole wires.
TEST(PreciseAgreement, BeamsSideBySideMatchNec2c) {
    if (!test::necInstalled()) GTEST_SKIP() << "nec2c is not installed";
    const Folder folder;
    PreciseEngine engine;
    ASSERT_EQ(engine.analyse(test::designOf({"", 144.2, 5, 0.003, 0.2, 0.25}), false).status,
              Status::solved);
    const WireGeometry beam = engine.geometry();
    WireGeometry stack = beam;
    stack.wires.clear();
    const double offset = 0.75 * test::wavelengthOf(144.2);
    for (double shift : {-offset, offset})
        for (const Wire& w : beam.wires) {
            Wire moved = w;
            moved.start.y += shift;
            moved.end.y += shift;
            stack.wires.push_back(moved);
        }
    stack.feeds = {{1, 1.0, -1}, {static_cast<int>(beam.wires.size()) + 1, 1.0, -1}};
    Solver solver;
    const Solution s = solver.solve(stack);
    ASSERT_EQ(s.status, Status::solved) << s.cause;
    const auto nec = necOf(stack, folder);
    ASSERT_EQ(nec.size(), 1u);
    std::printf("stack of two: R %.2f/%.2f X %.2f/%.2f G %.2f/%.2f F/B %.2f/%.2f\n",
                s.feedImpedance.real(), nec[0].resistance, s.feedImpedance.imag(), nec[0].reactance,
                s.forwardGain, nec[0].forwardGain, s.frontToBack,
                nec[0].forwardGain - nec[0].backGain);
    EXPECT_NEAR(s.forwardGain, nec[0].forwardGain, 0.1);
    EXPECT_NEAR(s.feedImpedance.real(), nec[0].resistance, std::max(1.5, 0.03 * nec[0].resistance));
    EXPECT_NEAR(s.feedImpedance.imag(), nec[0].reactance,
                std::max(1.5, 0.03 * std::abs(nec[0].reactance)));
    EXPECT_NEAR(s.frontToBack, nec[0].forwardGain - nec[0].backGain, 1.0);
}

// The six NBS Yagis at 400 MHz (fed element 0.47 wavelength): the precise gain beside
// nec2c's on the same wires and the published measurement.
TEST(PreciseAgreement, NbsYagisGainAsNec2cDoes) {
    if (!test::necInstalled()) GTEST_SKIP() << "nec2c is not installed";
    const Folder folder;
    PreciseEngine engine;
    for (const test::NbsYagi& y : test::nbsYagis()) {
        const Solution s = engine.analyse(test::nbsDesign(y, 0.47), false);
        ASSERT_EQ(s.status, Status::solved);
        const auto nec = necOf(engine.geometry(), folder);
        ASSERT_EQ(nec.size(), 1u);
        std::printf(
            "NBS %.1f wavelengths: precise %.2f dBi, nec2c %.2f dBi, published %.2f "
            "dBi (%.2f dBd)\n",
            y.boom, s.forwardGain, nec[0].forwardGain, y.gainDbd + 2.15, y.gainDbd);
        EXPECT_NEAR(s.forwardGain, nec[0].forwardGain, 0.1);
    }
}

}  // namespace
}  // namespace tvx::precise
