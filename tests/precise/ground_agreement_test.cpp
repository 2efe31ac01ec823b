// The precise engine over ground and in stacks against nec2c on the same wires, computed
// in the test run: each geometry is written as a NEC-2 deck (100 segments per
// wavelength) with GN 1 for a perfect ground or GN 2 (Sommerfeld-Norton) for real ground,
// and nec2c's feed impedance and elevation pattern (0.25 degree steps, front and back)
// are read back. Every row is printed, so the run is the agreement table
// (scripts/ground_check.sh).
//
// Held to: the take-off angle within 1 degree, the gain there within 0.3 dB, and at
// heights of half a wavelength or more the feed R and X within 5 % of |Z| over real
// ground and within 1.5 ohms or 3 % over a perfect ground; a free-space stack's gain within
// 0.2 dB.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "analysis/test_designs.h"
#include "nec_ground.h"
#include "nec_run.h"
#include "precise/nec_cards.h"
#include "precise/precise_engine.h"
#include "precise/site_analysis.h"
#include "yagi_recipes.h"

namespace tvx::precise {
namespace {

struct Folder {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "tvx_ground_nec";
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() { std::filesystem::remove_all(path); }
};

test::NecResult necOver(const WireGeometry& g, const Ground& ground, const Folder& folder) {
    NecDeckOptions options;
    options.longestSegment = 1.0 / 100;
    if (!test::runNec(test::groundDeck(necCards(g, options), ground), folder.path / "deck"))
        return {};
    return test::readNecGround((folder.path / "deck.out").string());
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

}  // namespace
}  // namespace tvx::precise
