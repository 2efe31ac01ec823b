/*
 * Tests taper compensation. equivalentHalfElement reduces one half element built from sections of
 * different tube diameters to an equivalent uniform half at a frequency, giving per-section
 * factors, both half lengths and a validity flag. compensateTaper applies it to every element of a
 * design: the equivalent length goes into elementLength, the rest into lengthCorrection, and the
 * first tube's diameter into elementDiameter. fitTaperTips works the other way, pushing a changed
 * element length back into the tip section of the schedule. Feet designs hold sections and
 * diameters in inches; metric ones hold sections in cm and diameters in mm.
 */
#include "corrections/taper_compensation.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "model/number_text.h"
#include "program/tvx.h"

namespace tvx {
namespace {

// The worked element at 14.2 MHz: 48, 72 and 84 inch sections of 1.25, 1.0 and 0.75 inch
// tube, 408 inches long. Its equivalent is about 398.24 inches with a correction of
// about 9.76 inches; the section factors are 1, about 1.00548 and about 0.93723.
constexpr std::array<double, 3> kSections{48, 72, 84};
// Tube diameters in inches, the first section first.
constexpr std::array<double, 3> kDiameters{1.25, 1.0, 0.75};
constexpr double kEquivalentInches = 398.24;
constexpr double kCorrectionInches = 9.76;

// The first section is the reference and gets factor 1. The equivalent half is about 199.12 of the
// 204 inches, which leaves 4.88 per half and 9.76 for the whole element.
TEST(EquivalentHalfElement, WorkedElementFactorsAndLength) {
    const TaperEquivalent eq = equivalentHalfElement(kSections, kDiameters, 14.2);
    ASSERT_TRUE(eq.valid);
    ASSERT_EQ(eq.factor.size(), 3u);
    EXPECT_DOUBLE_EQ(eq.factor[0], 1.0);
    EXPECT_NEAR(eq.factor[1], 1.00548, 5e-5);
    EXPECT_NEAR(eq.factor[2], 0.93723, 5e-5);
    EXPECT_NEAR(2 * eq.equivalentHalf, kEquivalentInches, 0.01);
    EXPECT_NEAR(2 * (eq.halfLength - eq.equivalentHalf), kCorrectionInches, 0.01);
}

TEST(EquivalentHalfElement, EqualDiametersNeedNoCorrection) {
    const std::array<double, 3> same{1.0, 1.0, 1.0};
    const TaperEquivalent eq = equivalentHalfElement(kSections, same, 14.2);
    ASSERT_TRUE(eq.valid);
    for (const double k : eq.factor)
        EXPECT_DOUBLE_EQ(k, 1.0);
    // With one diameter throughout, the equivalent is the plain half length, 48 + 72 + 84 = 204.
    EXPECT_DOUBLE_EQ(eq.equivalentHalf, 204.0);
}

// A section of no length adds nothing: the element is the one without it.
TEST(EquivalentHalfElement, ZeroLengthSectionIsSkipped) {
    const std::array<double, 4> withGap{48, 0, 72, 84};
    const std::array<double, 4> gapDiameters{1.25, 1.1, 1.0, 0.75};
    const TaperEquivalent gap = equivalentHalfElement(withGap, gapDiameters, 14.2);
    const TaperEquivalent plain = equivalentHalfElement(kSections, kDiameters, 14.2);
    ASSERT_TRUE(gap.valid);
    EXPECT_DOUBLE_EQ(gap.equivalentHalf, plain.equivalentHalf);
    // The zero-length section keeps factor 1 although its 1.1 diameter differs from its
    // neighbours.
    EXPECT_DOUBLE_EQ(gap.factor[1], 1.0);
}

struct BadTaper {
    const char* name;
    std::array<double, 3> sections;
    std::array<double, 3> diameters;
    double frequency;
};

TEST(EquivalentHalfElement, DataThatCannotBeCompensated) {
    const double inf = INFINITY;
    const BadTaper cases[] = {
        {"all sections zero", {0, 0, 0}, {1.25, 1, .75}, 14.2},
        {"a zero diameter", {48, 72, 84}, {1.25, 0, .75}, 14.2},
        {"a negative section", {48, -72, 84}, {1.25, 1, .75}, 14.2},
        {"an endless section", {48, inf, 84}, {1.25, 1, .75}, 14.2},
        {"no frequency", {48, 72, 84}, {1.25, 1, .75}, 0},
        // lambda / r = e^(33.9 / 43.08): a line impedance of 0.
        {"zero line impedance",
         {48, 72, 84},
         {1.25, 1, 2 * 1.181e4 / 14.2 / std::exp(33.9 / 43.08)},
         14.2},
    };
    // None of these cases may yield a usable equivalent.
    for (const BadTaper& c : cases) {
        EXPECT_FALSE(equivalentHalfElement(c.sections, c.diameters, c.frequency).valid) << c.name;
    }
    // Empty section lists are refused as well.
    EXPECT_FALSE(equivalentHalfElement({}, {}, 14.2).valid);
}

// One element of the worked taper, in the design's units.
Design workedDesign(bool feet) {
    Design d;
    d.frequency = 14.2f;
    d.directorCount = 0;
    d.elementCount = 2;
    d.compensationState = 2;
    d.taperSectionCount = 3;
    // Metric designs keep diameters in mm and sections in cm.
    const double diameterFactor = feet ? 1 : 25.4;  // inches to mm
    const double sectionFactor = feet ? 1 : 2.54;   // inches to cm
    for (int s = 1; s <= 3; ++s)
        d.taperDiameter[s] = static_cast<float>(kDiameters[s - 1] * diameterFactor);
    for (int e = 1; e <= 2; ++e)
        for (int s = 0; s < 3; ++s)
            d.taperSchedule[s][e] = numberTextDouble(kSections[s] * sectionFactor);
    return d;
}

TEST(CompensateTaper, WorkedElementInFeetAndInches) {
    Design d = workedDesign(true);
    compensateTaper(d, true);
    EXPECT_NEAR(d.elementLength[1], kEquivalentInches / 12, 0.01 / 12);
    EXPECT_NEAR(d.lengthCorrection[1], kCorrectionInches / 12, 0.01 / 12);
    // 9.76 in / 12 gives about 0.813 ft.
    EXPECT_NEAR(d.lengthCorrection[1], 0.813, 0.0005);
    EXPECT_FLOAT_EQ(d.elementDiameter[1], 1.25f);
    // Equivalent plus correction gives back the physical 408 in, which is 34 ft.
    EXPECT_NEAR(d.elementLength[1] + d.lengthCorrection[1], 34.0, 1e-5);  // 408 in
}

// The metre result carries the factor 0.0254 once: the element is not twice as long.
TEST(CompensateTaper, WorkedElementInMetres) {
    Design d = workedDesign(false);
    compensateTaper(d, false);
    EXPECT_NEAR(d.elementLength[2], kEquivalentInches * 0.0254, 0.01 * 0.0254);
    EXPECT_NEAR(d.lengthCorrection[2], kCorrectionInches * 0.0254, 0.01 * 0.0254);
    EXPECT_NEAR(d.elementLength[2] + d.lengthCorrection[2], 408 * 0.0254, 1e-5);
    EXPECT_NEAR(d.elementDiameter[2], 31.75f, 1e-4);
}

TEST(CompensateTaper, TvxEntryUsesTheProgramUnitsAndSetsPi) {
    Tvx tvx;
    tvx.state.unitsFeet = 1;
    tvx.design = workedDesign(true);
    compensateTaper(tvx.design, tvx.state);
    EXPECT_FLOAT_EQ(tvx.state.pi, 3.1416f);
    EXPECT_NEAR(tvx.design.elementLength[1], kEquivalentInches / 12, 0.01 / 12);
}

TEST(CompensateTaper, UnusableTaperDataKeepTheElements) {
    // Empty, overflowing, negative and non-numeric section texts. Each keeps element 1's length
    // and diameter and zeroes its correction, while element 2 is still compensated.
    const char* bad[] = {"", "1e400", "-20", "abc"};
    for (const char* text : bad) {
        Design d = workedDesign(false);
        d.elementLength[1] = 10;
        d.elementDiameter[1] = 25;
        d.lengthCorrection[1] = 0.5f;
        for (int s = 0; s < 3; ++s)
            d.taperSchedule[s][1] = text;
        compensateTaper(d, false);
        EXPECT_EQ(d.elementLength[1], 10) << text;
        EXPECT_EQ(d.elementDiameter[1], 25) << text;
        EXPECT_EQ(d.lengthCorrection[1], 0) << text;
        EXPECT_NEAR(d.elementLength[2], kEquivalentInches * 0.0254, 0.001) << text;
    }
    // Section counts of 0, 6 and -3 compensate nothing.
    for (const int sections : {0, 6, -3}) {
        Design d = workedDesign(false);
        d.taperSectionCount = static_cast<std::int16_t>(sections);
        d.elementLength[1] = 10;
        compensateTaper(d, false);
        EXPECT_EQ(d.elementLength[1], 10) << sections;
    }
    Design zeroDiameter = workedDesign(false);
    // A zero tube diameter makes compensation fail, as in the equivalentHalfElement cases.
    zeroDiameter.taperDiameter[3] = 0;
    zeroDiameter.elementLength[1] = 10;
    compensateTaper(zeroDiameter, false);
    EXPECT_EQ(zeroDiameter.elementLength[1], 10);
    EXPECT_EQ(zeroDiameter.lengthCorrection[1], 0);
}

// A boom compensation of 0.01 ft on every element lengthens each tip by 0.06 inches.
TEST(FitTaperTips, BoomCompensationGoesIntoTheTips) {
    // 0.01 ft is 0.12 in on the whole element, so 0.06 in on each half. The tip goes from 84 to
    // 84.06 and the physical length from 34 to 34.01 ft.
    Design d = workedDesign(true);
    compensateTaper(d, true);
    for (int e = 1; e <= 2; ++e)
        d.elementLength[e] += 0.01f;
    fitTaperTips(d, true);
    for (int e = 1; e <= 2; ++e) {
        EXPECT_NEAR(readNumber(d.taperSchedule[2][e]), 84.06, 1e-4);
        EXPECT_EQ(readNumber(d.taperSchedule[0][e]), 48);
        EXPECT_NEAR(d.elementLength[e] + d.lengthCorrection[e], 34.01, 1e-4);
    }
}

TEST(FitTaperTips, NonFiniteLengthsLeaveTheScheduleReadable) {
    Design d = workedDesign(false);
    compensateTaper(d, false);
    // An infinite length leaves the tip at its 84 in, 213.36 cm.
    d.elementLength[1] = INFINITY;
    fitTaperTips(d, false);
    EXPECT_EQ(readNumber(d.taperSchedule[2][1]), 84 * 2.54);
    // The element is rebuilt from its unchanged sections.
    EXPECT_NEAR(d.elementLength[1], kEquivalentInches * 0.0254, 0.001);
    EXPECT_TRUE(std::isfinite(d.lengthCorrection[1]));
}

}  // namespace
}  // namespace tvx
