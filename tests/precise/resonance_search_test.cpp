// The precise model's zero-reactance frequency and the re-tune of the fed element.
#include "precise/resonance_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "model/number_text.h"
#include "model/taper_equivalent.h"
#include "model/units.h"
#include "precise/precise_engine.h"
#include "yagi_recipes.h"

namespace tvx::precise {
namespace {

using test::YagiRecipe;

struct Case {
    const char* name;
    YagiRecipe recipe;
    bool feet = false;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// A design as the designer holds it: tapered elements compensated, in the chosen units.
Design heldDesign(const Case& c) {
    Design d = test::designOf(c.recipe);
    if (c.recipe.tapered) compensateTaper(d, false);
    if (c.feet) convertToFeet(d);
    return d;
}

double reactanceOf(const Design& d, bool feet) {
    PreciseEngine engine;
    const Solution& s = engine.analyse(d, feet);
    EXPECT_EQ(s.status, Status::solved) << s.cause;
    return s.feedImpedance.imag();
}

// The design's wires (built at its own frequency) solved at another frequency.
double reactanceAt(const Design& d, bool feet, double mhz) {
    PreciseEngine engine;
    engine.analyse(d, feet);
    WireGeometry g = engine.geometry();
    g.frequency = mhz;
    return engine.analyse(g).feedImpedance.imag();
}

const Case kCases[] = {
    {"ThreeElements", {"", 14.2, 3, 0.0012, 0.15, 0.15}},
    {"SeventeenElements", {"", 144.2, 17, 0.004, 0.2, 0.3}},
    {"Folded", {"", 50.1, 5, 0.003, 0.2, 0.25, true}},
    {"Tapered", {"", 28.5, 4, 0.003, 0.18, 0.2, false, true}},
    {"TaperedInFeet", {"", 21.2, 3, 0.007, 0.2, 0.2, false, true}, true},
};

class ResonanceSearch : public ::testing::TestWithParam<Case> {};

// After the re-tune the precise reactance at the design frequency is zero within a
// milliohm, and the zero-reactance frequency of the re-tuned design is the design
// frequency; before it, that frequency is where the reactance really changes sign.
TEST_P(ResonanceSearch, RetuneMakesTheDesignFrequencyTheZeroOfTheReactance) {
    const Case& c = GetParam();
    const Design d = heldDesign(c);
    const double before = reactanceOf(d, c.feet);
    ASSERT_GT(std::abs(before), 1.0) << "the recipe should start off resonance";

    const auto f = zeroReactanceFrequency(d, c.feet);
    ASSERT_TRUE(f.has_value());
    EXPECT_LT(std::abs(*f / d.frequency - 1), kResonanceSpan);
    EXPECT_LT(reactanceAt(d, c.feet, *f * (1 - 1e-5)) * reactanceAt(d, c.feet, *f * (1 + 1e-5)), 0);
    // A reactance below zero means the element is short: resonance lies above.
    EXPECT_EQ(*f > d.frequency, before < 0);

    const FedRetune r = retuneFedElement(d, c.feet);
    ASSERT_TRUE(r.tuned) << r.cause << " X " << r.reactance;
    EXPECT_TRUE(r.cause.empty());
    const Design tuned = withFedLength(d, c.feet, r.length);
    EXPECT_LT(std::abs(r.reactance), 1e-3);
    EXPECT_EQ(reactanceOf(tuned, c.feet), r.reactance);  // the same design, the same bits
    EXPECT_EQ(before<0, r.length> d.elementLength[2]);
    for (int e = 1; e <= tuned.elementCount; ++e) {
        if (e == 2) continue;
        EXPECT_FLOAT_EQ(tuned.elementLength[e], d.elementLength[e]) << e;
    }

    const auto resonance = zeroReactanceFrequency(tuned, c.feet);
    ASSERT_TRUE(resonance.has_value());
    EXPECT_NEAR(*resonance / d.frequency, 1, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Designs, ResonanceSearch, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A tapered fed element keeps its sections but the tip, which takes up the new length,
// and its equivalent uniform element is worked out again from them.
TEST(ResonanceSearchTaper, RetuneRefitsTheTipOfTheFedElementOnly) {
    const Case c{"", {"", 28.5, 4, 0.003, 0.18, 0.2, false, true}};
    const Design d = heldDesign(c);
    const FedRetune r = retuneFedElement(d, false);
    ASSERT_TRUE(r.tuned) << r.cause;
    const Design tuned = withFedLength(d, false, r.length);
    const int n = d.taperSectionCount;
    ASSERT_EQ(tuned.taperSectionCount, n);
    EXPECT_EQ(tuned.taperDiameter, d.taperDiameter);
    for (int s = 0; s < n - 1; ++s)
        EXPECT_EQ(tuned.taperSchedule[s][2], d.taperSchedule[s][2]) << s;
    const double oldTip = readNumber(d.taperSchedule[n - 1][2]);
    const double newTip = readNumber(tuned.taperSchedule[n - 1][2]);
    EXPECT_NE(newTip, oldTip);
    // The sections add up to the physical half length (cm), the compensation's two parts.
    double half = 0;
    for (int s = 0; s < n; ++s)
        half += readNumber(tuned.taperSchedule[s][2]);
    EXPECT_NEAR(half / 50, double(tuned.elementLength[2]) + tuned.lengthCorrection[2], 1e-5);
    EXPECT_NEAR(newTip - oldTip, half - (double(d.elementLength[2]) + d.lengthCorrection[2]) * 50,
                1e-4);
    Design recompensated = tuned;
    compensateTaper(recompensated, false);
    EXPECT_EQ(recompensated.elementLength[2], tuned.elementLength[2]);
    EXPECT_EQ(recompensated.lengthCorrection[2], tuned.lengthCorrection[2]);
    // The other elements keep their tubes.
    for (int e : {1, 3, 4})
        for (int s = 0; s < n; ++s)
            EXPECT_NEAR(readNumber(tuned.taperSchedule[s][e]), readNumber(d.taperSchedule[s][e]),
                        1e-4)
                << e << " " << s;
}

// Nothing is found, and nothing non-finite comes out, where there is nothing to find.
TEST(ResonanceSearchLimits, NoZeroNoTuneAndUnsolvableDesigns) {
    const Design d = heldDesign(kCases[0]);
    const double x = reactanceOf(d, false);
    ASSERT_GT(std::abs(x), 5.0);
    EXPECT_FALSE(zeroReactanceFrequency(d, false, 0.001).has_value());

    Design broken = d;
    broken.elementDiameter[2] = 0;
    EXPECT_FALSE(zeroReactanceFrequency(broken, false).has_value());
    const FedRetune r = retuneFedElement(broken, false);
    EXPECT_FALSE(r.tuned);
    EXPECT_EQ(r.cause, "an element has no positive length or diameter");

    // A fed element far from any resonance within the re-tune's reach: not tuned, and
    // the best length found is a finite one within that reach.
    Design far = d;
    far.elementLength[2] = far.elementLength[2] * 0.3f;
    const FedRetune none = retuneFedElement(far, false);
    EXPECT_FALSE(none.tuned);
    EXPECT_FALSE(none.cause.empty());
    EXPECT_TRUE(std::isfinite(none.length) && std::isfinite(none.reactance));
    EXPECT_LE(std::abs(none.length / far.elementLength[2] - 1), kRetuneSpan + 1e-6);
}

}  // namespace
}  // namespace tvx::precise
