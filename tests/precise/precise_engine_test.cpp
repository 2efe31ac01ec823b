#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <numbers>
#include <string>

#include "model/number_text.h"
#include "model/units.h"
#include "nec_run.h"
#include "precise/nec_cards.h"
#include "precise/precise_engine.h"
#include "yagi_recipes.h"

namespace tvx::precise {
namespace {

using test::YagiRecipe;

// Counts heap allocations, so a test can show that analysing again allocates nothing.
int allocations = 0;

}  // namespace
}  // namespace tvx::precise

void* operator new(std::size_t size) {
    ++tvx::precise::allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace tvx::precise {
namespace {

WireGeometry dipolePair(double spacing, double radius, int segments) {
    WireGeometry g;
    g.frequency = 299.792458;  // one metre wavelength
    for (int i = 0; i < 2; ++i) {
        const double half = i == 0 ? 0.245 : 0.235;
        g.beginWire({i * spacing, -half, 0}, {i * spacing, half, 0});
        g.addSection({2 * half, radius, segments});
    }
    g.feeds.push_back({1, 1.0, -1});
    return g;
}

// Each fault of the geometry is refused with its own cause, before anything is solved.
TEST(PreciseGeometry, RefusesWhatTheSolverCannotTake) {
    struct Case {
        const char* cause;
        void (*spoil)(WireGeometry&);
    };
    const Case cases[] = {
        {"parallel to the y axis", [](WireGeometry& g) { g.wires[0].end.x = 0.01; }},
        {"touch or overlap",
         [](WireGeometry& g) { g.wires[1].start.x = g.wires[1].end.x = 0.003; }},
        {"shorter than twice", [](WireGeometry& g) { g.sections[0].segments = 200; }},
        {"do not add up", [](WireGeometry& g) { g.wires[0].start.y = -0.3; }},
        {"touch or overlap",
         [](WireGeometry& g) {  // end to end, 1 mm apart
             g.wires[1].start = {0, 0.246, 0};
             g.wires[1].end = {0, 0.716, 0};
         }},
        {"no node at its centre", [](WireGeometry& g) { g.sections[1].segments = 9; }},
        {"positive number", [](WireGeometry& g) { g.frequency = std::nan(""); }},
        {"not a finite point", [](WireGeometry& g) { g.wires[0].end.z = INFINITY; }},
        {"no feed", [](WireGeometry& g) { g.feeds.clear(); }},
        {"names no wire", [](WireGeometry& g) { g.feeds[0].wire = 7; }},
        {"segmented alike", [](WireGeometry& g) { g.feeds[0].foldPartner = 0; }},
        // Half-wave segments make the sinusoidal basis degenerate (sin kh = 0).
        {"longer than a quarter",
         [](WireGeometry& g) {
             g.sections[1].segments = 2;
             g.frequency = 400;
         }},
    };
    for (const Case& c : cases) {
        WireGeometry g = dipolePair(0.2, 0.002, 10);
        c.spoil(g);
        Solver solver;
        const Solution& s = solver.solve(g);
        EXPECT_EQ(s.status, Status::badGeometry) << c.cause;
        EXPECT_NE(std::string(s.cause).find(c.cause), std::string::npos) << s.cause;
        EXPECT_EQ(s.forwardGain, 0);
    }
}

TEST(PreciseGeometry, RefusesDesignsWithoutAGeometry) {
    YagiRecipe r{"", 144, 3, 0.002, 0.2, 0.2};
    Design nan = test::designOf(r);
    nan.frequency = std::nanf("");
    Design negative = test::designOf(r);
    negative.elementLength[3] = -1;
    Design boom = test::designOf(r);
    boom.boomCompensation = 5;  // longer than every element
    Design directors = test::designOf(r);
    directors.directorCount = 16;
    PreciseEngine engine;
    for (const Design& d : {nan, negative, boom, directors}) {
        const Solution& s = engine.analyse(d, false);
        EXPECT_EQ(s.status, Status::badGeometry);
        EXPECT_FALSE(s.cause.empty());
    }
}

// The same design gives the same bits, and a second analysis of a design no larger than
// the first allocates nothing.
TEST(PreciseEngine, RepeatsBitForBitWithoutAllocating) {
    const Design big = test::designOf({"", 144, 12, 0.003, 0.2, 0.25, true});
    const Design small = test::designOf({"", 50, 5, 0.002, 0.2, 0.2});
    PreciseEngine engine;
    const Solution first = engine.analyse(big, false);
    ASSERT_EQ(first.status, Status::solved);
    allocations = 0;
    engine.analyse(small, false);
    const Solution again = engine.analyse(big, false);
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(again.feedImpedance, first.feedImpedance);
    EXPECT_EQ(again.forwardGain, first.forwardGain);
    EXPECT_EQ(again.frontToBack, first.frontToBack);
}

// The design's units and its boom compensation reach the wires as the designer's
// analysis takes them: a design in feet and inches analyses as in metres, and the boom
// compensation comes off every element (off the centre tube of a tapered one).
TEST(PreciseDesign, UnitsAndBoomCompensationGiveTheSameWires) {
    PreciseEngine engine;
    for (const YagiRecipe& r : {YagiRecipe{"", 144, 6, 0.003, 0.2, 0.25, true},
                                YagiRecipe{"", 28.5, 4, 0.002, 0.18, 0.2, false, true}}) {
        const Design metric = test::designOf(r);
        const Solution reference = engine.analyse(metric, false);
        ASSERT_EQ(reference.status, Status::solved);
        Design feet = metric;
        feet.elementCount = static_cast<float>(r.elements);
        convertToFeet(feet);
        const Solution inFeet = engine.analyse(feet, true);
        ASSERT_EQ(inFeet.status, Status::solved) << inFeet.cause;
        EXPECT_NEAR(std::abs(inFeet.feedImpedance - reference.feedImpedance), 0, 1e-3);
        EXPECT_NEAR(inFeet.forwardGain, reference.forwardGain, 1e-4);

        const float boom = 0.02f;
        Design compensated = metric;
        compensated.boomCompensation = boom;
        for (int i = 1; i <= r.elements; ++i) {
            compensated.elementLength[i] += boom;
            if (r.tapered)
                compensated.taperSchedule[0][i] =
                    numberTextDouble(readNumber(metric.taperSchedule[0][i]) + boom * 50);
        }
        const Solution withBoom = engine.analyse(compensated, false);
        ASSERT_EQ(withBoom.status, Status::solved);
        EXPECT_NEAR(std::abs(withBoom.feedImpedance - reference.feedImpedance), 0, 1e-3);
        EXPECT_NEAR(withBoom.frontToBack, reference.frontToBack, 1e-4);
    }
}

// Two feeds (a stack's): each feed's impedance is what superposing the single-feed
// solutions gives, and identical elements fed alike see the same impedance.
TEST(PreciseSolver, SeveralFeedsSuperpose) {
    WireGeometry one;
    one.frequency = 299.792458;
    for (double z : {0.0, 0.6}) {
        one.beginWire({0.1, -0.24, z}, {0.1, 0.24, z});
        one.addSection({0.48, 0.003, 12});
    }
    one.feeds.push_back({0, 1.0, -1});
    WireGeometry both = one;
    both.feeds.push_back({1, 1.0, -1});
    Solver single, pair;
    ASSERT_EQ(single.solve(one).status, Status::solved);
    ASSERT_EQ(pair.solve(both).status, Status::solved);
    const Complex own = 1.0 / single.feedImpedance(0);
    const Complex coupled = single.nodeCurrents(1)[0];
    EXPECT_NEAR(std::abs(pair.feedImpedance(0) - 1.0 / (own + coupled)), 0, 1e-9);
    // Alike to the quadrature's accuracy: the coupling is integrated over one wire.
    EXPECT_NEAR(std::abs(pair.feedImpedance(1) - pair.feedImpedance(0)), 0, 1e-6);
}

// Solved on whole wires, a symmetric geometry gives what its even mode gives; the same
// beam moved along its elements (no longer centred on y = 0) keeps its impedance and
// pattern.
TEST(PreciseSolver, WholeWiresAgreeWithTheEvenMode) {
    PreciseEngine engine;
    for (const YagiRecipe& r :
         {YagiRecipe{"", 144, 5, 0.003, 0.2, 0.25}, YagiRecipe{"", 28.5, 4, 0.002, 0.18, 0.2, true},
          YagiRecipe{"", 50, 3, 0.004, 0.2, 0.2, false, true}}) {
        ASSERT_EQ(engine.analyse(test::designOf(r), false).status, Status::solved);
        WireGeometry g = engine.geometry();
        Solver even, whole(false);
        const Solution a = even.solve(g);
        const Solution b = whole.solve(g);
        ASSERT_EQ(b.status, Status::solved) << b.cause;
        EXPECT_NEAR(std::abs(a.feedImpedance - b.feedImpedance), 0,
                    1e-6 * std::abs(a.feedImpedance));
        EXPECT_NEAR(a.forwardGain, b.forwardGain, 1e-6);
        EXPECT_NEAR(even.gainDbi(1.0, 2.0), whole.gainDbi(1.0, 2.0), 1e-6);
        for (Wire& w : g.wires) {
            w.start.y += 1.7;
            w.end.y += 1.7;
        }
        Solver moved;
        const Solution c = moved.solve(g);
        ASSERT_EQ(c.status, Status::solved) << c.cause;
        EXPECT_NEAR(std::abs(a.feedImpedance - c.feedImpedance), 0,
                    1e-6 * std::abs(a.feedImpedance));
        EXPECT_NEAR(even.gainDbi(1.0, 2.0), moved.gainDbi(1.0, 2.0), 1e-6);
    }
}

// A beam turned round (boom along -x) has the same feed impedance and throws its forward
// gain backwards; the currents on the element halves mirror each other by construction,
// so the pattern is the same at +/- phi.
TEST(PreciseSolver, TurnedRoundBeamMirrorsItsPattern) {
    WireGeometry g = dipolePair(0.15, 0.002, 10);
    WireGeometry turned = g;
    for (Wire& w : turned.wires)
        w.start.x = w.end.x = -w.start.x;
    Solver a, b;
    const Solution sa = a.solve(g);
    const Solution sb = b.solve(turned);
    ASSERT_EQ(sa.status, Status::solved);
    EXPECT_NEAR(std::abs(sa.feedImpedance - sb.feedImpedance), 0, 1e-9);
    const double pi = std::numbers::pi;
    EXPECT_NEAR(a.gainDbi(pi / 2, 0), b.gainDbi(pi / 2, pi), 1e-9);
    EXPECT_NEAR(a.gainDbi(1.1, 0.7), a.gainDbi(1.1, -0.7), 1e-9);
}

// The far field integrated over the sphere gives back the input power (gain averages to
// one), and the field of an element's axis is zero: the pattern and the feed agree.
TEST(PreciseSolver, FarFieldCarriesTheInputPower) {
    PreciseEngine engine;
    for (const YagiRecipe& r :
         {YagiRecipe{"", 14.2, 3, 0.001, 0.15, 0.2}, YagiRecipe{"", 144, 8, 0.004, 0.2, 0.3, true},
          YagiRecipe{"", 50, 4, 0.004, 0.2, 0.2, false, true}}) {
        ASSERT_EQ(engine.analyse(test::designOf(r), false).status, Status::solved);
        const Solver& s = engine.solver();
        const int steps = 90;
        const double h = std::numbers::pi / steps;
        double sum = 0;
        for (int i = 0; i < steps; ++i) {
            const double theta = (i + 0.5) * h;
            for (int j = 0; j < 2 * steps; ++j) {
                const FarField f = s.farField(theta, (j + 0.5) * h);
                sum += (std::norm(f.theta) + std::norm(f.phi)) * std::sin(theta) * h * h;
            }
        }
        EXPECT_NEAR(sum / (4 * std::numbers::pi), 1, 0.005);
        const FarField axis = s.farField(std::numbers::pi / 2, std::numbers::pi / 2);
        EXPECT_NEAR(std::abs(axis.theta) + std::abs(axis.phi), 0, 1e-6);
    }
}

}  // namespace
}  // namespace tvx::precise
