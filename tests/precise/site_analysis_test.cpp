// The precise engine over ground and in stacks: its refusals, the ground's reflection,
// free space left as it was, and the equal-power feeding of a stack.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "precise/ground.h"
#include "precise/precise_engine.h"
#include "precise/site_analysis.h"
#include "support/test_designs.h"
#include "yagi_recipes.h"

namespace tvx::precise {
namespace {

WireGeometry threeElementBeam() {
    PreciseEngine engine;
    engine.analyse(tvx::test::threeElementDesign(), false);
    return engine.geometry();
}

// 25 mm elements at 14.2 MHz: twice the radius (25 mm) is above 0.001 wavelength (21 mm),
// so 25 mm is the lowest height; the 10.56 m reflector makes beams side by side touch
// below 10.585 m.
TEST(SiteAnalysis, RefusesWhatCannotBePutUp) {
    const WireGeometry beam = threeElementBeam();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Ground average{GroundKind::real, 0.005, 13};
    const Ground perfect{GroundKind::perfect, 0, 1};
    const struct {
        Ground ground;
        double height;
        StackLayout layout;
        const char* cause;
    } cases[] = {
        {average, 0.025, {}, "the height is at or below"},
        {perfect, 0, {}, "the height is at or below"},
        {perfect, -3, {}, "the height is at or below"},
        {perfect, nan, {}, "the height is at or below"},
        {{GroundKind::real, -0.001, 13}, 10, {}, "conductivity is negative"},
        {{GroundKind::real, nan, 13}, 10, {}, "conductivity is negative"},
        {{GroundKind::real, 0.005, 0.99}, 10, {}, "permittivity is below 1"},
        {{}, 0, {StackKind::twoHigh, 0.025, 0}, "touch or overlap"},
        {{}, 0, {StackKind::twoHigh, -1, 0}, "not a positive number"},
        {{}, 0, {StackKind::twoWide, 0, 10.58}, "touch or overlap"},
        {perfect, 10, {StackKind::fourSquare, 3, 10.5}, "touch or overlap"},
        {perfect, 10, {StackKind::fourSquare, nan, 12}, "not a positive number"},
    };
    SiteAnalysis site;
    for (const auto& c : cases) {
        const SiteFigures& f = site.analyse(beam, c.ground, c.height, c.layout);
        EXPECT_EQ(f.status, Status::badGeometry) << c.cause;
        EXPECT_NE(std::string(f.cause).find(c.cause), std::string::npos) << f.cause;
    }
    // Just above the limit is taken.
    EXPECT_EQ(site.analyse(beam, average, 0.0251, {}).status, Status::solved);
}

TEST(SiteAnalysis, SolverRefusesWiresAtOrUnderTheGround) {
    WireGeometry g = threeElementBeam();
    Solver solver;
    EXPECT_EQ(solver.solve(g, {GroundKind::perfect, 0, 1}).status, Status::badGeometry);
    for (Wire& w : g.wires)
        w.start.z = w.end.z = 5;
    EXPECT_EQ(solver.solve(g, {GroundKind::perfect, 0, 1}).status, Status::solved);
    g.wires[1].start.z = g.wires[1].end.z = -5;
    EXPECT_EQ(solver.solve(g, {GroundKind::perfect, 0, 1}).status, Status::badGeometry);
}

// Grazing waves are reflected reversed in both polarisations; a lossless ground reflects
// no vertically polarised wave at the Brewster angle; at normal incidence both
// coefficients have the magnitude |(1 - n) / (1 + n)|.
TEST(Ground, FresnelCoefficientsAtTheirKnownAngles) {
    const Ground glass{GroundKind::real, 0, 4};
    const Reflection grazing = fresnel(glass, 14, 0);
    EXPECT_NEAR(std::abs(grazing.horizontal + 1.0), 0, 1e-12);
    EXPECT_NEAR(std::abs(grazing.vertical + 1.0), 0, 1e-12);
    EXPECT_NEAR(std::abs(fresnel(glass, 14, std::atan(0.5)).vertical), 0, 1e-12);
    const Reflection normal = fresnel(glass, 14, std::numbers::pi / 2);
    EXPECT_NEAR(normal.horizontal.real(), -1.0 / 3, 1e-12);
    EXPECT_NEAR(normal.vertical.real(), 1.0 / 3, 1e-12);
    EXPECT_EQ(imageFactor(glass, 14), normal.horizontal);
    EXPECT_EQ(imageFactor({GroundKind::perfect, 0, 1}, 14), Complex(-1));
    EXPECT_EQ(imageFactor({}, 14), Complex(0));
    // Sea water at 14 MHz: eps - j 17975 * 5 / 14.
    EXPECT_NEAR(complexPermittivity({GroundKind::real, 5, 81}, 14).imag(), -6419.68, 0.01);
}

// A ground of enormous conductivity is a perfect one: the same impedance and the same
// pattern in both polarisations, also away from the boom's plane where the field has a
// vertical part.
TEST(SiteAnalysis, AGoodConductorActsAsAPerfectGround) {
    const WireGeometry beam = threeElementBeam();
    SiteAnalysis real, perfect;
    const SiteFigures& a = real.analyse(beam, {GroundKind::real, 1e9, 1}, 12, {});
    const SiteFigures& b = perfect.analyse(beam, {GroundKind::perfect, 0, 1}, 12, {});
    ASSERT_EQ(a.status, Status::solved);
    ASSERT_EQ(b.status, Status::solved);
    EXPECT_NEAR(std::abs(a.feedImpedance[0] - b.feedImpedance[0]), 0, 0.01);
    EXPECT_NEAR(a.lobe.takeOff, b.lobe.takeOff, 0.01);
    for (double azimuth : {0.0, 40.0, 90.0, 135.0})
        EXPECT_NEAR(gainAt(real.solver(), 35, azimuth), gainAt(perfect.solver(), 35, azimuth),
                    0.01);
}

// Free space through the ground's path gives the bits of the plain solution, and the
// beam's forward gain is its free-space figure.
TEST(SiteAnalysis, FreeSpaceIsTheFreeSpaceSolution) {
    PreciseEngine engine;
    const Solution plain = engine.analyse(test::designOf({"", 50.1, 6, 0.002, 0.2, 0.2}), false);
    Solver solver;
    const Solution& s = solver.solve(engine.geometry(), Ground{});
    EXPECT_EQ(s.feedImpedance, plain.feedImpedance);
    EXPECT_EQ(s.forwardGain, plain.forwardGain);
    SiteAnalysis site;
    const SiteFigures& f = site.analyse(engine.geometry(), {}, 0, {});
    EXPECT_EQ(f.lobe.gain, plain.forwardGain);
    EXPECT_EQ(f.feedImpedance[0], plain.feedImpedance);
    EXPECT_NEAR(f.lobe.frontToBack, plain.frontToBack, 1e-9);
    EXPECT_EQ(f.lobe.takeOff, 0);
}

// Far above a perfect ground the impedance approaches free space's, and the lobes
// follow the image's: the lowest peak at asin(1 / (4 h)) wavelengths.
TEST(SiteAnalysis, HighAbovePerfectGroundTheImageTheoryHolds) {
    const WireGeometry beam = threeElementBeam();
    const double lambda = 299.792458 / beam.frequency;
    SiteAnalysis site;
    const Complex free = site.analyse(beam, {}, 0, {}).feedImpedance[0];
    const SiteFigures& f = site.analyse(beam, {GroundKind::perfect, 0, 1}, 8 * lambda, {});
    ASSERT_EQ(f.status, Status::solved);
    EXPECT_NEAR(std::abs(f.feedImpedance[0] - free), 0, 0.02 * std::abs(free));
    EXPECT_NEAR(f.lobe.takeOff, std::asin(1.0 / 32) * 180 / std::numbers::pi, 0.05);
    std::vector<double> pattern;
    elevationPattern(site.solver(), 91, pattern);
    ASSERT_EQ(pattern.size(), 91u);
    EXPECT_EQ(pattern.front(), kFloorDbi);  // the horizon
    EXPECT_NEAR(pattern[2], gainAtElevation(site.solver(), 2), 1e-12);
    // Around the beam at the take-off angle: the lobe ahead, the F/B behind.
    azimuthPattern(site.solver(), f.lobe.takeOff, 8, pattern);
    ASSERT_EQ(pattern.size(), 8u);
    EXPECT_NEAR(pattern[0], f.lobe.gain, 1e-9);
    EXPECT_NEAR(pattern[4], f.lobe.gain - f.lobe.frontToBack, 1e-9);
    EXPECT_NEAR(pattern[1], pattern[7], 1e-6);  // the beam is symmetric about its boom
}

// Over ground the two beams of a stack one above the other see different impedances;
// fed with equal power in phase, their currents stay in phase and each takes half.
TEST(SiteAnalysis, StackBeamsTakeEqualPowerInPhase) {
    const WireGeometry beam = threeElementBeam();
    const double lambda = 299.792458 / beam.frequency;
    SiteAnalysis site;
    const SiteFigures& f = site.analyse(beam, {GroundKind::real, 0.005, 13}, 0.3 * lambda,
                                        {StackKind::twoHigh, 0.5 * lambda, 0});
    ASSERT_EQ(f.status, Status::solved) << f.cause;
    ASSERT_EQ(f.feeds, 2);
    EXPECT_GT(std::abs(f.feedImpedance[0] - f.feedImpedance[1]), 1.0);
    const Solver& s = site.solver();
    const Complex i0 = s.feedCurrent(0), i1 = s.feedCurrent(1);
    EXPECT_NEAR(std::arg(i0 / i1), 0, 1e-9);
    const double p0 = std::norm(i0) * f.feedImpedance[0].real();
    const double p1 = std::norm(i1) * f.feedImpedance[1].real();
    EXPECT_NEAR(p0 / p1, 1, 1e-9);
    // Four beams in free space are alike by symmetry.
    const SiteFigures& q =
        site.analyse(beam, {}, 0, {StackKind::fourSquare, 0.6 * lambda, 1.0 * lambda});
    ASSERT_EQ(q.status, Status::solved) << q.cause;
    for (int i = 1; i < 4; ++i)
        EXPECT_NEAR(std::abs(q.feedImpedance[i] - q.feedImpedance[0]), 0, 1e-4);
}

}  // namespace
}  // namespace tvx::precise
