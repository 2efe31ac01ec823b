// The automatic design's numbers: default dimensions, the director fill with its
// quarter-wave rule, and the factor tables.
#include <gtest/gtest.h>

#include <cmath>

#include "model/units.h"
#include "optimise/default_design.h"
#include "optimise/director_generation.h"

namespace tvx {
namespace {

Design newDesign(float frequency, int directors, float diameter = 25) {
    Design d;
    d.frequency = frequency;
    d.directorCount = float(directors);
    d.elementCount = float(directors + 2);
    for (int e = 1; e <= directors + 2; ++e)
        d.elementDiameter[e] = diameter;
    return d;
}

// The worked 3-director beam at 14.2 MHz with option O: the factors are those of table
// O for 5 elements, which the form's mode indicator chose when the diameter was asked.
TEST(DefaultDesign, ThreeDirectorsAt14MHzWithOptionO) {
    Design d = newDesign(14.2f, 3);
    DirectorFactors factors{1.35f, 0.96f};
    computeDefaultDesign(d, factors, {});
    EXPECT_NEAR(d.elementLength[2], 10.3099, 5e-5);
    EXPECT_NEAR(d.elementLength[1], 10.7958, 5e-5);
    EXPECT_NEAR(d.elementPosition[2], 3.1690, 5e-5);
    EXPECT_NEAR(d.elementLength[3], 9.8975, 5e-5);
    // Director 1 stood at 2.6408 m (37.5 / f); the fill took director 2's spacing from
    // it, shortened it by the factor and 0.8, and the step for 3 directors by 0.8 again.
    const double s1 = 37.5 / 14.2;
    EXPECT_NEAR(s1, 2.6408, 5e-5);
    EXPECT_NEAR(d.directorSpacing[2], s1 * 1.35, 1e-5);
    EXPECT_NEAR(d.directorSpacing[3], s1 * 1.35 * 1.35, 1e-5);
    EXPECT_NEAR(d.directorSpacing[1], s1 * 1.35 * 0.8 * 0.8, 1e-5);
    EXPECT_NEAR(d.elementLength[4], 9.8975 * 0.96, 1e-4);
    EXPECT_NEAR(d.elementLength[5], 9.8975 * 0.96 * 0.96, 1e-4);
    // The positions follow the final spacings.
    EXPECT_NEAR(d.elementPosition[3], d.elementPosition[2] + d.directorSpacing[1], 1e-5);
    EXPECT_NEAR(
        d.elementPosition[5],
        d.elementPosition[2] + d.directorSpacing[1] + d.directorSpacing[2] + d.directorSpacing[3],
        1e-5);
    EXPECT_FLOAT_EQ(factors.spacing, 1.35f);  // no spacing reached a quarter wavelength
}

TEST(DefaultDesign, FedElementAt144MHzForAnyCount) {
    for (int directors : {1, 2, 3, 4, 6, 15}) {
        for (const bool optionM : {false, true}) {
            Design d = newDesign(144, directors, 6);
            DirectorFactors factors;
            DefaultDesignChoice choice;
            choice.optionM = optionM;
            computeDefaultDesign(d, factors, choice);
            EXPECT_NEAR(d.elementLength[2], 0.99633, 5e-6) << directors << " directors";
        }
    }
}

// The rows of the default dimensions table (metres, f in MHz).
struct DefaultRow {
    int directors;
    bool optionM;
    double reflectorSpacing, reflector, firstSpacing, firstLengthOfFed;
};

TEST(DefaultDesign, FirstElementsByDirectorCountAndOption) {
    const DefaultRow rows[] = {
        {1, false, 60, 150, 45, 0.945},      {1, true, 60, 150, 45, 0.945},
        {2, true, 37.5, 153.3, 30, 0.96},    {3, false, 45, 153.3, 37.5, 0.96},
        {4, true, 37.5, 151.875, 30, 0.955}, {4, false, 45, 151.875, 37.5, 0.955},
        {5, true, 37.5, 151.875, 30, 0.945}, {9, false, 45, 151.875, 37.5, 0.945},
    };
    const float f = 50;
    for (const DefaultRow& row : rows) {
        Design d = newDesign(f, row.directors);
        // Factors of 1: the spacings and lengths the fill generates equal director 1's.
        DirectorFactors factors{1, 1};
        DefaultDesignChoice choice;
        choice.optionM = row.optionM;
        computeDefaultDesign(d, factors, choice);
        const double fed = 146.4 / f;
        EXPECT_NEAR(d.elementPosition[2], row.reflectorSpacing / f, 1e-6) << row.directors;
        EXPECT_NEAR(d.elementLength[1], row.reflector / f, 1e-6) << row.directors;
        EXPECT_NEAR(d.elementLength[3], row.firstLengthOfFed * fed, 1e-6) << row.directors;
        // Director 2's spacing is director 1's as the table gives it (factor 1), except
        // option M with 2 directors, whose second spacing is shortened to 66 %. (Option O
        // sets it from the shortened first spacing from 4 directors on.)
        const double second = row.firstSpacing / f * (row.optionM && row.directors == 2 ? 0.66 : 1);
        if (row.directors >= 2 && (row.optionM || row.directors <= 3)) {
            EXPECT_NEAR(d.directorSpacing[2], second, 1e-6) << row.directors;
        }
    }
}

TEST(DefaultDesign, OneDirectorOnlyDerivesThePositions) {
    Design d = newDesign(28, 1);
    DirectorFactors factors{1.5f, 0.9f};
    computeDefaultDesign(d, factors, {});
    EXPECT_NEAR(d.directorSpacing[1], 45.0 / 28, 1e-6);
    EXPECT_EQ(d.directorSpacing[2], 0);
    EXPECT_EQ(d.elementLength[4], 0);
    EXPECT_NEAR(d.elementPosition[3], 60.0 / 28 + 45.0 / 28, 1e-6);
    EXPECT_FLOAT_EQ(factors.spacing, 1.5f);
}

// The reflector keeps what it has, in the units it was typed in: in feet and inches the
// whole design is converted at the end, and a reflector of 3 ft at 144 ft used to come
// out at 9.84 ft and 472 ft.
TEST(DefaultDesign, NoDirectorsSetsOnlyTheFedElement) {
    Design d = newDesign(14.2f, 0);
    d.elementLength[1] = 11;
    d.elementPosition[2] = 3;
    DirectorFactors factors;
    computeDefaultDesign(d, factors, {});
    EXPECT_NEAR(d.elementLength[2], 146.4 / 14.2, 1e-5);
    EXPECT_EQ(d.elementLength[1], 11);
    EXPECT_EQ(d.elementPosition[2], 3);

    Design feet = newDesign(3, 0, 0.5f);
    feet.elementLength[1] = 3;
    feet.elementPosition[2] = 144;
    DefaultDesignChoice choice;
    choice.feet = true;
    computeDefaultDesign(feet, factors, choice);
    EXPECT_NEAR(feet.elementLength[2], 146.4 / 3 * 3.2808399, 1e-3);
    EXPECT_NEAR(feet.elementLength[1], 3, 1e-5);
    EXPECT_NEAR(feet.elementPosition[2], 144, 1e-4);
    EXPECT_NEAR(feet.elementDiameter[1], 0.5, 1e-6);
}

// A tapered design has no diameter field to choose its factors: the table does it.
TEST(DefaultDesign, TaperedDesignTakesTheTableFactors) {
    Design d = newDesign(144, 7, 0);
    d.compensationState = 2;
    DirectorFactors factors{1, 0.99f};
    DefaultDesignChoice choice;
    choice.optionM = true;
    computeDefaultDesign(d, factors, choice);
    EXPECT_FLOAT_EQ(factors.spacing, 1.175f);  // 9 elements, table M
    EXPECT_NEAR(factors.length, 1 - 0.4 / 9, 1e-6);
    EXPECT_NEAR(d.elementLength[4], d.elementLength[3] * (1 - 0.4 / 9), 1e-6);
}

// In feet/inches the diameters were typed in inches and come back as typed; every
// length is the metric one in feet.
TEST(DefaultDesign, FeetAndInches) {
    Design metric = newDesign(14.2f, 4, 25.4f);
    Design feet = newDesign(14.2f, 4, 1);
    feet.foldSeparation = 0.5f;
    DirectorFactors a{1.65f, 0.95f};
    DirectorFactors b = a;
    computeDefaultDesign(metric, a, {});
    DefaultDesignChoice choice;
    choice.feet = true;
    computeDefaultDesign(feet, b, choice);
    for (int e = 1; e <= 6; ++e) {
        EXPECT_NEAR(feet.elementLength[e], metric.elementLength[e] * 3.2808399, 1e-5) << e;
        EXPECT_NEAR(feet.elementDiameter[e], 1, 1e-6) << e;
    }
    EXPECT_NEAR(feet.elementPosition[2], metric.elementPosition[2] * 3.2808399, 1e-5);
    EXPECT_NEAR(feet.directorSpacing[3], metric.directorSpacing[3] * 3.2808399, 1e-5);
    EXPECT_NEAR(feet.foldSeparation, 0.5, 1e-6);
}

// Option O's quarter-wave rule, worked by hand at 14.2 MHz (a quarter wavelength is
// 5.2817 m): director 1 at 4 m, length 10 m, factors 1.5 (or 2) and 0.95.
Design ruleDesign(int directors, float spacing) {
    Design d = newDesign(14.2f, directors);
    d.directorSpacing[1] = spacing;
    d.elementLength[3] = 10;
    d.elementPosition[2] = 3;
    return d;
}

TEST(FillDirectors, ShortBeamsShrinkTheSpacingsPastAQuarterWavelength) {
    Design d = ruleDesign(5, 4);  // 7 elements
    DirectorFactors factors{1.5f, 0.95f};
    fillDirectors(d, factors, FillRule::optimisedSpacings);
    EXPECT_NEAR(d.directorSpacing[1], 4.8, 1e-5);   // 4 x 1.5 x 0.8
    EXPECT_NEAR(d.directorSpacing[2], 7.2, 1e-5);   // 4.8 x 1.5 (6 m reached the quarter)
    EXPECT_NEAR(d.directorSpacing[3], 4.56, 1e-5);  // 6 x 0.76
    EXPECT_NEAR(d.directorSpacing[4], 3.4656, 1e-5);
    EXPECT_NEAR(d.directorSpacing[5], 2.633856, 1e-5);
    EXPECT_NEAR(d.elementLength[7], 10 * std::pow(0.95, 4), 1e-5);
    EXPECT_FLOAT_EQ(factors.spacing, 0.76f);  // the changed factor stays
    EXPECT_NEAR(d.elementPosition[7], 3 + 4.8 + 7.2 + 4.56 + 3.4656 + 2.633856, 1e-4);
}

TEST(FillDirectors, LongBeamsKeepTheSpacingsPastAQuarterWavelength) {
    Design d = ruleDesign(6, 4);  // 8 elements
    DirectorFactors factors{1.5f, 0.95f};
    fillDirectors(d, factors, FillRule::optimisedSpacings);
    EXPECT_NEAR(d.directorSpacing[2], 7.2, 1e-5);
    for (int s = 3; s <= 6; ++s)
        EXPECT_NEAR(d.directorSpacing[s], 6, 1e-5) << s;
    EXPECT_FLOAT_EQ(factors.spacing, 1);
}

TEST(FillDirectors, ALaterQuarterWavelengthClearsTheFlag) {
    Design d = ruleDesign(4, 4);  // 6 elements
    DirectorFactors factors{2, 0.95f};
    fillDirectors(d, factors, FillRule::optimisedSpacings);
    EXPECT_NEAR(d.directorSpacing[1], 6.4, 1e-5);
    EXPECT_NEAR(d.directorSpacing[2], 9.6, 1e-5);
    EXPECT_NEAR(d.directorSpacing[3], 6.08, 1e-5);  // 8 x 0.76, still past the quarter
    EXPECT_NEAR(d.directorSpacing[4], 6.08, 1e-5);  // the flag cleared: factor 1
    EXPECT_FLOAT_EQ(factors.spacing, 1);
}

// Form edits generate only what was edited; option M and given dimensions both.
TEST(FillDirectors, RulesOfTheFormAndTheOptions) {
    struct Case {
        FillRule rule;
        bool lengths, spacings;
    };
    for (const Case c :
         {Case{FillRule::lengthsOnly, true, false}, Case{FillRule::spacingsOnly, false, true},
          Case{FillRule::bothFactors, true, true}, Case{FillRule::positionsOnly, false, false}}) {
        Design d = ruleDesign(3, 2);
        DirectorFactors factors{1.2f, 0.9f};
        fillDirectors(d, factors, c.rule);
        EXPECT_NEAR(d.elementLength[5], c.lengths ? 10 * 0.9 * 0.9 : 0, 1e-5);
        EXPECT_NEAR(d.directorSpacing[3], c.spacings ? 2 * 1.2 * 1.2 : 0, 1e-5);
        EXPECT_NEAR(d.directorSpacing[1], 2, 1e-6);
        EXPECT_NEAR(d.elementPosition[4], 3 + 2 + d.directorSpacing[2], 1e-5);
    }
    EXPECT_EQ(fillRuleFor(true, 41, AutoDesignChoice::optimised, false), FillRule::lengthsOnly);
    EXPECT_EQ(fillRuleFor(true, 17, AutoDesignChoice::none, true), FillRule::spacingsOnly);
    EXPECT_EQ(fillRuleFor(false, 17, AutoDesignChoice::manual, false), FillRule::bothFactors);
    EXPECT_EQ(fillRuleFor(false, 41, AutoDesignChoice::none, true), FillRule::bothFactors);
    EXPECT_EQ(fillRuleFor(false, 41, AutoDesignChoice::optimised, false),
              FillRule::optimisedSpacings);
    EXPECT_EQ(fillRuleFor(false, 41, AutoDesignChoice::none, false), FillRule::optimisedSpacings);
}

TEST(AutoFactors, TableMFormulaAndRows) {
    const float pi = 3.1415927f;
    struct Row {
        int n;
        double spacing, length;
    };
    const Row tableM[] = {{4, 2.5, 0.875},     {5, 1.4298, 0.92}, {6, 1.3519, 0.9333},
                          {7, 1.2741, 0.9429}, {8, 1.1962, 0.95}, {9, 1.175, 0.9556},
                          {10, 1.175, 0.96},   {11, 1.14, 0.98},  {12, 1.13, 0.98},
                          {13, 1.12, 0.98},    {14, 1.11, 0.98},  {17, 1.11, 0.98}};
    for (const Row& row : tableM) {
        const auto f = autoFactorTable(row.n, true, pi);
        ASSERT_TRUE(f) << row.n;
        EXPECT_NEAR(f->spacing, row.spacing, 5e-5) << row.n;
        EXPECT_NEAR(f->length, row.length, 5e-5) << row.n;
    }
    const Row tableO[] = {{4, 1.65, 0.95},  {5, 1.35, 0.96},  {6, 1.25, 0.961}, {7, 1.22, 0.95},
                          {8, 1.33, 0.975}, {9, 1.29, 0.98},  {10, 1.25, 0.98}, {11, 1.25, 0.98},
                          {12, 1.24, 0.98}, {13, 1.23, 0.98}, {15, 1.24, 0.99}, {17, 1.25, 0.99}};
    for (const Row& row : tableO) {
        const auto f = autoFactorTable(row.n, false, pi);
        ASSERT_TRUE(f) << row.n;
        EXPECT_NEAR(f->spacing, row.spacing, 1e-6) << row.n;
        EXPECT_NEAR(f->length, row.length, 1e-6) << row.n;
    }
    for (int n : {0, 2, 3, 18})
        EXPECT_FALSE(autoFactorTable(n, true, pi)) << n;
}

TEST(AutoFactors, NineElementsInTableMGive1175) {
    const auto f = autoFactorTable(9, true, 3.1416f);
    ASSERT_TRUE(f);
    EXPECT_FLOAT_EQ(f->spacing, 1.175f);
}

}  // namespace
}  // namespace tvx
