/*
 * Checks the calculator formulas directly against worked figures, with no screen or keyboard
 * involved, so a failure here points at arithmetic rather than layout. The formulas covered are
 * splitting decimal feet into feet and inches, balun stub lengths, gamma-match rod spacing, slider
 * distance and capacitance, and the half-wave multiples of a feedline.
 */
#include "utilities/calculator_formulas.h"

#include <gtest/gtest.h>

namespace tvx {
namespace {

TEST(CalculatorFormulas, SplitsLengthsIntoWholeFeetAndInches) {
    struct Case {
        float feet;
        float wholeFeet;
        float inches;
    };
    for (const Case& c :
         {Case{17.5f, 17, 6}, Case{0.125f, 0, 1.5f}, Case{3, 3, 0}, Case{0.75f, 0, 9}}) {
        const FeetAndInches split = splitFeetAndInches(c.feet);
        EXPECT_EQ(split.feet, c.wholeFeet) << c.feet;
        EXPECT_FLOAT_EQ(split.inches, c.inches) << c.feet;
    }
}

TEST(CalculatorFormulas, BalunStubsAreHalfWaveCoaxAndQuarterWaveWire) {
    const BalunLengths at14 = balunLengths(14.2f, 0.66f);
    // The expected figures agree with 246 / f for the wire stub (246 / 14.2 = 17.324) and 492 × k
    // / f for the coaxial stub (492 × 0.66 / 14.2 = 22.868).
    EXPECT_NEAR(at14.wireStub, 17.324, 0.001);
    EXPECT_NEAR(at14.coaxialStub, 22.868, 0.001);
    // A velocity factor of 1 makes the coaxial stub a free-space half wave, twice the wire.
    const BalunLengths free = balunLengths(50, 1);
    EXPECT_FLOAT_EQ(free.coaxialStub, 9.84f);
    EXPECT_FLOAT_EQ(free.coaxialStub, 2 * free.wireStub);
}

TEST(CalculatorFormulas, GammaRodSpacingHasAMinimumAboveThirtyMegahertz) {
    struct Case {
        float frequency;
        double rodSpacing;
    };
    const Case cases[] = {
        {14.2f, 7.488 / 14.2},  // far above any minimum
        {28, 7.488 / 28},      {59, 7.488 / 59},
        {60, 0.125},  // 0.1248 raised
        {144, 0.125},          {250, 0.125},
        {251, 0.075},  // the smaller minimum starts above 250 MHz
        {432, 0.075},          {1296, 0.075},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(gammaMatch(c.frequency).rodSpacing, c.rodSpacing, 1e-6) << c.frequency;
}

TEST(CalculatorFormulas, GammaSliderDistanceAndCapacitanceFallWithFrequency) {
    const GammaMatch at14 = gammaMatch(14.2f);
    // The expected values agree with 78.72 / f for the slider distance and 1800 / f for the
    // capacitance: 1800 / 14.2 = 126.76 and 1800 / 144 = 12.5.
    EXPECT_NEAR(at14.sliderDistance, 5.544, 0.001);
    EXPECT_NEAR(at14.capacitance, 126.76, 0.01);
    const GammaMatch at144 = gammaMatch(144);
    EXPECT_NEAR(at144.sliderDistance, 0.54667, 1e-5);
    EXPECT_FLOAT_EQ(at144.capacitance, 12.5f);
}

TEST(CalculatorFormulas, FeedlineMultiplesAreWholeHalfWavesInTheLine) {
    const FeedlineLengths lengths = feedlineLengths(14.2f, 0.66f);
    // 492 × 0.66 / 14.2 = 22.8676 ft. Entry n of multiples is (n + 1) half waves, so entry 14 is
    // 15 × 22.8676 = 343.014.
    EXPECT_NEAR(lengths.halfWave, 22.8676, 0.0001);
    EXPECT_FLOAT_EQ(lengths.quarterWave, lengths.halfWave / 2);
    EXPECT_FLOAT_EQ(lengths.multiples[0], lengths.halfWave);
    EXPECT_NEAR(lengths.multiples[6], 7 * 22.8676, 0.001);
    EXPECT_NEAR(lengths.multiples[14], 343.014, 0.001);
}

}  // namespace
}  // namespace tvx
