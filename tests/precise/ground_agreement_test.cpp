// The precise engine over ground and in stacks against nec2c on the same wires, computed
// in the test run: each geometry is written as a NEC-2 deck (100 segments per
// wavelength) with GN 1 for a perfect ground or GN 2 (Sommerfeld-Norton) for real ground,
// and nec2c's feed impedance and elevation pattern (0.25 degree steps, front and back)
// are read back. Every row is printed, so the run is the agreement table
// (scripts/ground_check.sh).
//
// Held to: the take-off angle within 1 degree, the gain there within 0.3 dB (also at 20
// degrees of elevation around the beam, where the field has a vertically polarised part:
// there down to 20 dB under the lobe, and below that the field within 1 % of the
// lobe's), and at
// heights of half a wavelength or more the feed R and X within 5 % of |Z| over real
// ground and within 1.5 ohms or 3 % over a perfect ground; a free-space stack's gain within
// 0.2 dB; a stack's feeds, driven in nec2c with the engine's voltages, within 1.5 ohms or
// 3 %.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "nec_ground.h"
#include "nec_run.h"
#include "precise/nec_cards.h"
#include "precise/precise_engine.h"
#include "precise/site_analysis.h"
#include "support/temp_folder.h"
#include "support/test_designs.h"
#include "yagi_recipes.h"

namespace tvx::precise {
namespace {

// Each test has a folder of its own: the tests run side by side.
using Folder = tvx::test::TempFolder;

test::NecResult necOver(const WireGeometry& g, const Ground& ground, const Folder& folder) {
    NecDeckOptions options;
    options.longestSegment = 1.0 / 100;
    if (!test::runNec(test::groundDeck(necCards(g, options), ground), folder / "deck")) return {};
    return test::readNecGround((folder / "deck.out").string());
}

const char* groundName(const Ground& g) {
    for (const auto& p : kGroundPresets)
        if (p.ground.kind == g.kind && p.ground.conductivity == g.conductivity &&
            p.ground.permittivity == g.permittivity)
            return p.name.data();
    return "free";
}

struct Case {
    const char* beam;
    Design design;
    double height;  // m
    Ground ground;
};

Ground preset(std::string_view name) {
    for (const auto& p : kGroundPresets)
        if (p.name == name) return p.ground;
    return {};
}

TEST(GroundAgreement, BeamsOverGroundMatchNec2c) {
    if (!test::necInstalled()) GTEST_SKIP() << "nec2c is not installed";
    const Folder folder;
    const Design three = tvx::test::threeElementDesign();
    const Design six = test::designOf({"", 50.1, 6, 0.002, 0.2, 0.2});
    const double sixLambda = test::wavelengthOf(50.1);
    const Case cases[] = {
        {"3 el 14.2", three, 10, preset("average")},
        {"3 el 14.2", three, 15, preset("average")},
        {"3 el 14.2", three, 20, preset("average")},
        {"3 el 14.2", three, 15, preset("perfect")},
        {"6 el 50.1", six, sixLambda, preset("average")},
        {"6 el 50.1", six, sixLambda, preset("perfect")},
    };
    PreciseEngine engine;
    SiteAnalysis site;
    std::printf("%-10s %6s %-8s %13s %13s %15s %15s\n", "beam", "h/wl", "ground", "take-off",
                "gain dBi", "R ohms", "X ohms");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.beam) + " at " + std::to_string(c.height));
        ASSERT_EQ(engine.analyse(c.design, false).status, Status::solved);
        const SiteFigures& f = site.analyse(engine.geometry(), c.ground, c.height, {});
        ASSERT_EQ(f.status, Status::solved) << f.cause;
        const auto nec = necOver(site.geometry(), c.ground, folder);
        ASSERT_FALSE(nec.pattern.empty());
        const auto lobe = test::necLobe(nec.pattern, 0);
        const double wl = c.height / test::wavelengthOf(c.design.frequency);
        const Complex z = f.feedImpedance[0];
        std::printf("%-10s %6.3f %-8s %6.2f %6.2f %6.2f %6.2f %7.2f %7.2f %7.2f %7.2f\n", c.beam,
                    wl, groundName(c.ground), f.lobe.takeOff, lobe.takeOff, f.lobe.gain, lobe.gain,
                    z.real(), nec.resistance, z.imag(), nec.reactance);
        EXPECT_NEAR(f.lobe.takeOff, lobe.takeOff, 1.0);
        EXPECT_NEAR(f.lobe.gain, lobe.gain, 0.3);
        for (double azimuth = 30; azimuth < 180; azimuth += 30) {
            const double mine = gainAt(site.solver(), 20, azimuth);
            const double theirs = test::necGainAt(nec.pattern, azimuth, 20);
            std::printf("%28s azimuth %3.0f at 20 deg: %6.2f %6.2f\n", "", azimuth, mine, theirs);
            // Within 0.3 dB down to 20 dB below the lobe, then the field within 1 % of
            // the lobe's, as for free space's back lobes.
            if (theirs > lobe.gain - 20)
                EXPECT_NEAR(mine, theirs, 0.3) << azimuth;
            else
                EXPECT_NEAR(std::pow(10, (mine - lobe.gain) / 20),
                            std::pow(10, (theirs - lobe.gain) / 20), 0.01)
                    << azimuth;
        }
        if (wl < 0.5) continue;
        if (c.ground.kind == GroundKind::perfect) {
            EXPECT_NEAR(z.real(), nec.resistance, std::max(1.5, 0.03 * std::abs(nec.resistance)));
            EXPECT_NEAR(z.imag(), nec.reactance, std::max(1.5, 0.03 * std::abs(nec.reactance)));
        } else {
            const double size = std::hypot(nec.resistance, nec.reactance);
            EXPECT_NEAR(z.real(), nec.resistance, 0.05 * size);
            EXPECT_NEAR(z.imag(), nec.reactance, 0.05 * size);
        }
    }
}

// Two 12-element 144 MHz beams at the spacing that maximises their gain, one above the
// other and side by side, and the pair one above the other over average ground: nec2c
// drives both feeds with equal voltages, which for a symmetric stack in free space is
// what equal power in phase comes to; over ground the powers differ a little, so there
// only the take-off angle and gain are held.
TEST(GroundAgreement, StackOfTwoMatchesNec2c) {
    if (!test::necInstalled()) GTEST_SKIP() << "nec2c is not installed";
    const Folder folder;
    PreciseEngine engine;
    ASSERT_EQ(engine.analyse(test::designOf({"", 144.2, 12, 0.003, 0.2, 0.25}), false).status,
              Status::solved);
    const WireGeometry beam = engine.geometry();
    const double lambda = test::wavelengthOf(144.2);
    SiteAnalysis site;
    const double single = site.analyse(beam, {}, 0, {}).lobe.gain;
    for (StackKind kind : {StackKind::twoHigh, StackKind::twoWide}) {
        const StackSpacing best = bestStackSpacing(site, beam, kind);
        ASSERT_EQ(best.status, Status::solved) << best.cause;
        const SiteFigures& f = site.analyse(beam, {}, 0, {kind, best.vertical, best.horizontal});
        ASSERT_EQ(f.status, Status::solved) << f.cause;
        const auto nec = necOver(site.geometry(), {}, folder);
        ASSERT_EQ(nec.resistances.size(), 2u);
        const double necGain = test::necGainAt(nec.pattern, 0, 0);
        const double spacing = (best.vertical + best.horizontal) / lambda;
        const double rule = (best.ruleVertical + best.ruleHorizontal) / lambda;
        std::printf(
            "12 el 144.2 x2 %-4s best %.3f wl (rule %.3f wl): gain %.2f nec2c %.2f (single %.2f) "
            "feeds %.2f%+.2fj / %.2f%+.2fj nec2c %.2f%+.2fj / %.2f%+.2fj\n",
            kind == StackKind::twoHigh ? "high" : "wide", spacing, rule, f.lobe.gain, necGain,
            single, f.feedImpedance[0].real(), f.feedImpedance[0].imag(), f.feedImpedance[1].real(),
            f.feedImpedance[1].imag(), nec.resistances[0], nec.reactances[0], nec.resistances[1],
            nec.reactances[1]);
        EXPECT_NEAR(f.lobe.gain, necGain, 0.2);
        EXPECT_NEAR(best.gain, f.lobe.gain, 1e-9);
        EXPECT_GT(f.lobe.gain, single + 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(f.feedImpedance[i].real(), nec.resistances[i],
                        std::max(1.5, 0.03 * std::abs(nec.resistances[i])));
            EXPECT_NEAR(f.feedImpedance[i].imag(), nec.reactances[i],
                        std::max(1.5, 0.03 * std::abs(nec.reactances[i])));
        }
    }
    const Ground average{GroundKind::real, 0.005, 13};
    const SiteFigures& f =
        site.analyse(beam, average, 4 * lambda, {StackKind::twoHigh, 1.2 * lambda, 0});
    ASSERT_EQ(f.status, Status::solved) << f.cause;
    const auto nec = necOver(site.geometry(), average, folder);
    const auto lobe = test::necLobe(nec.pattern, 0);
    std::printf(
        "12 el 144.2 x2 high over average ground at 4 wl: take-off %.2f nec2c %.2f, gain "
        "%.2f nec2c %.2f\n",
        f.lobe.takeOff, lobe.takeOff, f.lobe.gain, lobe.gain);
    EXPECT_NEAR(f.lobe.takeOff, lobe.takeOff, 1.0);
    EXPECT_NEAR(f.lobe.gain, lobe.gain, 0.3);
}

// Four 3-element beams two by two over a perfect ground: the feeds see different
// impedances, so equal power in phase takes different voltages. nec2c is driven with the
// same voltages (each EX card given the engine's complex voltage) and must find the same
// four impedances and the same lobe.
TEST(GroundAgreement, FourBeamsOverGroundFedAsTheEngineFeedsThem) {
    if (!test::necInstalled()) GTEST_SKIP() << "nec2c is not installed";
    const Folder folder;
    PreciseEngine engine;
    ASSERT_EQ(engine.analyse(tvx::test::threeElementDesign(), false).status, Status::solved);
    SiteAnalysis site;
    const Ground perfect{GroundKind::perfect, 0, 1};
    const SiteFigures& f =
        site.analyse(engine.geometry(), perfect, 10, {StackKind::fourSquare, 10, 14});
    ASSERT_EQ(f.status, Status::solved) << f.cause;
    NecDeckOptions options;
    options.longestSegment = 1.0 / 100;
    std::string deck = test::groundDeck(necCards(site.geometry(), options), perfect);
    std::size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        const Complex v = f.feedImpedance[i] * site.solver().feedCurrent(i);
        at = deck.find("EX 0 ", at);
        ASSERT_NE(at, std::string::npos);
        const std::size_t end = deck.find('\n', at);
        std::istringstream card(deck.substr(at, end - at));
        std::string ex, type, tag, segment;
        card >> ex >> type >> tag >> segment;
        const std::string line = "EX 0 " + tag + " " + segment + " 0 " + std::to_string(v.real()) +
                                 " " + std::to_string(v.imag());
        deck.replace(at, end - at, line);
        at += line.size();
    }
    ASSERT_TRUE(test::runNec(deck, folder / "deck"));
    const auto nec = test::readNecGround((folder / "deck.out").string());
    ASSERT_EQ(nec.resistances.size(), 4u);
    const auto lobe = test::necLobe(nec.pattern, 0);
    std::printf(
        "3 el 14.2 x4 over perfect ground at 10 m: take-off %.2f nec2c %.2f, gain %.2f "
        "nec2c %.2f\n",
        f.lobe.takeOff, lobe.takeOff, f.lobe.gain, lobe.gain);
    EXPECT_NEAR(f.lobe.takeOff, lobe.takeOff, 1.0);
    EXPECT_NEAR(f.lobe.gain, lobe.gain, 0.3);
    for (int i = 0; i < 4; ++i) {
        const Complex z = f.feedImpedance[i];
        std::printf("  feed %d: %.2f%+.2fj nec2c %.2f%+.2fj\n", i + 1, z.real(), z.imag(),
                    nec.resistances[i], nec.reactances[i]);
        EXPECT_NEAR(z.real(), nec.resistances[i],
                    std::max(1.5, 0.03 * std::abs(nec.resistances[i])));
        EXPECT_NEAR(z.imag(), nec.reactances[i], std::max(1.5, 0.03 * std::abs(nec.reactances[i])));
    }
}

}  // namespace
}  // namespace tvx::precise
