/*
 * Tests frequency scaling at two levels. First the pure checks: which option a frequency change
 * allows, which target frequencies are accepted, and the range a partial option takes. Then the
 * scaling of a design's sizes by the ratio of the old to the new frequency. The scaleDesign dialog
 * ties them together: it prompts for the target, offers Element lengths (E), Both lengths and
 * spacings (B) or All (A), and explains any refusal before offering the options again. E and B
 * only take moderate changes. A is refused only where the scaled sizes would leave the form's
 * limits.
 */
#include "corrections/frequency_scaling.h"

#include <gtest/gtest.h>

#include "correction_test_support.h"
#include "corrections/scaling_dialog.h"
#include "model/number_text.h"
#include "model/units.h"

namespace tvx::testing {
namespace {

// One change of frequency, an option, and whether that option may scale it.
struct RangeCase {
    float from;
    float to;
    ScaleOption option;
    bool allowed;
};

TEST(FrequencyScaling, PartialOptionsOnlyForModerateChanges) {
    const auto E = ScaleOption::elementLengths;
    const auto B = ScaleOption::lengthsAndSpacings;
    const auto A = ScaleOption::all;
    // From 14 MHz, B takes 10.6 but neither 10.57 nor 10.5, and E takes 15.75 but not 15.76.
    // Doubling 14.2 to 28.4 is left to All, which also goes down to 1.5.
    const RangeCase cases[] = {
        {14.0f, 10.6f, B, true},  {14.0f, 10.5f, B, false},  {14.0f, 10.57f, B, false},
        {14.0f, 15.75f, E, true}, {14.0f, 15.76f, E, false}, {14.2f, 28.4f, E, false},
        {14.2f, 28.4f, B, false}, {14.2f, 28.4f, A, true},   {14.2f, 1.5f, A, true},
    };
    for (const RangeCase& c : cases)
        EXPECT_EQ(scaleOptionAllowed(c.option, c.from, c.to), c.allowed) << c.from << " " << c.to;
}

TEST(FrequencyScaling, FrequencyRangeIncludesItsEnds) {
    EXPECT_TRUE(scaleFrequencyAccepted(1.5f));
    // The upper end is read from text as a typed entry is, so the float tested is the one the
    // dialog would get.
    EXPECT_TRUE(scaleFrequencyAccepted(static_cast<float>(readNumber("999.999"))));
    EXPECT_FALSE(scaleFrequencyAccepted(1.49f));
    EXPECT_FALSE(scaleFrequencyAccepted(1000));
    // NaN is refused, just as the out-of-range values are.
    EXPECT_FALSE(scaleFrequencyAccepted(NAN));
}

TEST(FrequencyScaling, TaperOnlyDesignScalesItsPhysicalLengths) {
    Tvx tvx;
    setThreeElementDesign(tvx);
    makeTapered(tvx);
    const Design before = tvx.design;
    // Scaling the element lengths from 14.2 to 15 MHz keeps each correction, so the equivalent
    // length takes the whole change and the physical length comes out scaled by 14.2/15.
    ASSERT_TRUE(scaleDesignTo(tvx.design, ScaleOption::elementLengths, 15, false));
    const double q = 14.2 / 15;
    for (int e = 1; e <= 3; ++e) {
        EXPECT_EQ(tvx.design.lengthCorrection[e], before.lengthCorrection[e]);
        EXPECT_NEAR(tvx.design.elementLength[e] + tvx.design.lengthCorrection[e],
                    (before.elementLength[e] + before.lengthCorrection[e]) * q, 2e-6);
    }
}

TEST(FrequencyScaling, SimpleDipoleKeepsItsSeparation) {
    Tvx tvx;
    setThreeElementDesign(tvx);
    // A simple dipole keeps its 50 mm separation through the doubling. Once folded, going back
    // from 28.4 to 14.2 doubles it to 100.
    tvx.design.foldSeparation = 50;
    ASSERT_TRUE(scaleDesignTo(tvx.design, ScaleOption::all, 28.4f, false));
    EXPECT_EQ(tvx.design.foldSeparation, 50);
    tvx.design.foldedDipole = 1;
    ASSERT_TRUE(scaleDesignTo(tvx.design, ScaleOption::all, 14.2f, false));
    EXPECT_EQ(tvx.design.foldSeparation, 100);
}

// A scaling that would leave lengths no design may hold (above 100 m and 360 ft) is
// refused; one the form takes in either unit system stands, as its file loads: 14.2 to
// 1.5 MHz makes a 100.0002 m reflector, 328 ft.
TEST(FrequencyScaling, FarDownIsRefusedBeforeTheLengthsLeaveTheForm) {
    Tvx tvx;
    setThreeElementDesign(tvx);
    tvx.design.elementLength[1] = 12;
    const Design before = tvx.design;
    // A failed scaling leaves every field as it was.
    EXPECT_FALSE(scaleDesignTo(tvx.design, ScaleOption::all, 1.5f, false));  // 113.6 m
    EXPECT_TRUE(tvx.design == before);
    tvx.design.elementLength[1] = 10.5634f;
    ASSERT_TRUE(scaleDesignTo(tvx.design, ScaleOption::all, 1.5f, false));
    EXPECT_GT(tvx.design.elementLength[1], 100);
    // A metric design with 1 mm elements, held in feet and inches (.03937 in, below the
    // .1 in the form takes in those units), scales all the same.
    Tvx thin;
    setThreeElementDesign(thin, 1);
    convertToFeet(thin.design);
    EXPECT_TRUE(scaleDesignTo(thin.design, ScaleOption::all, 14.0f, true));
}

// ---- The dialog ------------------------------------------------------------------------

TEST(ScaleDesign, PromptsAndOptionMenu) {
    DialogRun run;
    run.ready();
    // 1.4 MHz lies below the 1.5 lower end and beeps; 14 is then taken and the option menu shows.
    run.enter("1.4").enter("14");
    EXPECT_THROW(scaleDesign(run.tvx), ScriptExhausted);
    EXPECT_EQ(run.screen.beepCount(), 1u);  // 1.4 MHz refused
    EXPECT_TRUE(run.shows(15, 55, " Select Scaler Option "));
    EXPECT_TRUE(run.shows(17, 56, " Element length only"));
    EXPECT_TRUE(run.shows(19, 56, " Both len & spacing "));
    EXPECT_TRUE(run.shows(21, 56, " All"));

    DialogRun prompt;
    prompt.ready();
    // With no keys at all, the script runs out at the frequency prompt.
    EXPECT_THROW(scaleDesign(prompt.tvx), ScriptExhausted);
    EXPECT_TRUE(prompt.shows(15, 57, " Scaling Antenna "));
    EXPECT_TRUE(prompt.shows(18, 54, " Enter: The frequency"));
    EXPECT_TRUE(prompt.shows(19, 54, " to be scaled to... "));
    EXPECT_TRUE(prompt.shows(21, 55, "{MHz}"));
}

// A refused option says why and which frequencies E and B take (each accepted, the
// next thousandth outside refused), waits for a key and offers the options again.
TEST(ScaleDesign, BothRefusedForTooLargeAChangeSaysWhy) {
    DialogRun run;
    run.ready();
    run.tvx.design.frequency = 14.0f;
    const Design before = run.tvx.design;
    // 14 to 10.57 MHz is outside the partial range, so B is refused with the message below.
    run.enter("10.57").keys("B");
    EXPECT_THROW(scaleDesign(run.tvx), ScriptExhausted);
    EXPECT_EQ(run.screen.beepCount(), 1u);
    EXPECT_TRUE(run.shows(16, 59, "TOO FAR FOR E OR B"));
    EXPECT_TRUE(run.shows(18, 53, "E and B allow only"));
    EXPECT_TRUE(run.shows(19, 53, "10.571 to 15.75 MHz;"));
    EXPECT_TRUE(run.shows(20, 53, "A scales any ratio."));
    EXPECT_TRUE(run.shows(22, 52, "   Any key continues... "));

    // x dismisses the message, then Esc at the options returns false with the design unchanged.
    run.keys("x").press(keys::Esc);
    EXPECT_FALSE(scaleDesign(run.tvx));
    EXPECT_TRUE(run.tvx.design == before);

    DialogRun again;
    again.ready();
    again.enter("28.4").keys("E");
    EXPECT_THROW(scaleDesign(again.tvx), ScriptExhausted);
    // 10.721 and 15.975 themselves lie just outside the single-precision bounds.
    EXPECT_TRUE(again.shows(19, 53, "10.722 to 15.974 MHz;"));
}

TEST(FrequencyScaling, PartialRangeNamesTheFirstAndLastAcceptedThousandth) {
    for (float from : {14.0f, 14.2f, 1.6f, 7.05f, 144.0f, 950.0f}) {
        // For each start, both ends pass the frequency check and the option check, while one
        // thousandth beyond either end fails. From 1.6 or 950 MHz the range must also stop inside
        // the accepted 1.5 to 999.999 MHz, since the lambda demands both checks.
        const ScaleRange range = partialScaleRange(from);
        const auto allowed = [from](double mhz) {
            const auto f = static_cast<float>(mhz);
            return scaleFrequencyAccepted(f) &&
                   scaleOptionAllowed(ScaleOption::lengthsAndSpacings, from, f);
        };
        EXPECT_TRUE(allowed(range.lowest)) << from;
        EXPECT_TRUE(allowed(range.highest)) << from;
        EXPECT_FALSE(allowed(range.lowest - 0.001)) << from;
        EXPECT_FALSE(allowed(range.highest + 0.001)) << from;
    }
}

// All is refused only where the scaled sizes leave the form's limits; that says so too.
TEST(ScaleDesign, AllRefusedBeyondTheFormsLimitsSaysWhy) {
    DialogRun run;
    run.ready();
    run.tvx.design.elementLength[1] = 12;
    // A 12 m reflector scaled from 14.2 to 1.5 MHz would be 113.6 m long.
    run.enter("1.5").keys("A");
    EXPECT_THROW(scaleDesign(run.tvx), ScriptExhausted);
    EXPECT_EQ(run.screen.beepCount(), 1u);
    EXPECT_TRUE(run.shows(16, 59, "CANNOT SCALE"));
    EXPECT_TRUE(run.shows(18, 53, "Scaled sizes would leave"));
}

TEST(ScaleDesign, ElementLengthsOnlyAtTheUpperBound) {
    DialogRun run;
    run.ready();
    run.tvx.design.frequency = 14.0f;
    const Design before = run.tvx.design;
    run.enter("15.75").keys("e");
    // At the upper bound E still scales. Only the lengths change, by 14/15.75; diameters,
    // positions and spacings stay.
    EXPECT_TRUE(scaleDesign(run.tvx));
    const Design& d = run.tvx.design;
    EXPECT_EQ(d.frequency, 15.75f);
    for (int e = 1; e <= 3; ++e) {
        EXPECT_NEAR(d.elementLength[e], before.elementLength[e] * 14 / 15.75, 1e-6);
        EXPECT_EQ(d.elementDiameter[e], before.elementDiameter[e]);
        EXPECT_EQ(d.elementPosition[e], before.elementPosition[e]);
    }
    EXPECT_EQ(d.directorSpacing[1], before.directorSpacing[1]);
}

TEST(ScaleDesign, AllHalvesEverythingAndKeepsTheElectricalDesign) {
    DialogRun run;
    run.ready();
    run.tvx.state.fileName = "YAGI";
    run.tvx.design.foldedDipole = 1;
    run.tvx.design.foldSeparation = 100;
    analyzeDesign(run.tvx);
    const Design before = run.tvx.design;
    const Results was = run.tvx.results;
    // Each refused option beeps and waits for a key, which x supplies. A then halves every size,
    // since 28.4 is twice 14.2.
    run.enter("28.4").keys("Ex").keys("Bx").keys("A");  // each refusal waits for a key
    EXPECT_TRUE(scaleDesign(run.tvx));
    EXPECT_EQ(run.screen.beepCount(), 2u);  // E and B refused
    const Design& d = run.tvx.design;
    for (int e = 1; e <= 3; ++e) {
        EXPECT_FLOAT_EQ(d.elementLength[e], before.elementLength[e] / 2);
        EXPECT_FLOAT_EQ(d.elementDiameter[e], before.elementDiameter[e] / 2);
        EXPECT_FLOAT_EQ(d.elementPosition[e], before.elementPosition[e] / 2);
    }
    EXPECT_FLOAT_EQ(d.directorSpacing[1], before.directorSpacing[1] / 2);
    EXPECT_FLOAT_EQ(d.foldSeparation, 50);
    // A scaled design no longer carries the file name.
    EXPECT_EQ(run.tvx.state.fileName, "");
    // Halving every size at twice the frequency leaves the analysed results within small
    // tolerances.
    analyzeDesign(run.tvx);
    const Results& now = run.tvx.results;
    EXPECT_NEAR(now.forwardGain, was.forwardGain, 1e-3);
    EXPECT_NEAR(now.frontToBack, was.frontToBack, 1e-2);
    EXPECT_NEAR(now.feedResistance, was.feedResistance, 0.05);
    EXPECT_NEAR(now.feedReactance, was.feedReactance, 0.05);
}

// A tapered design scaled as a whole scales its tubes too, so it stays the same antenna.
TEST(ScaleDesign, AllOnATaperedDesignKeepsTheElectricalDesign) {
    DialogRun run;
    run.ready();
    makeTapered(run.tvx);
    analyzeDesign(run.tvx);
    const Results was = run.tvx.results;
    const Design before = run.tvx.design;
    run.enter("28.4").keys("A");
    EXPECT_TRUE(scaleDesign(run.tvx));
    EXPECT_FLOAT_EQ(run.tvx.design.taperDiameter[1], before.taperDiameter[1] / 2);
    // The 180 cm middle section of element 2 is halved to 90 cm along with the tube diameters.
    EXPECT_NEAR(readNumber(run.tvx.design.taperSchedule[1][2]), 90, 1e-4);
    analyzeDesign(run.tvx);
    EXPECT_NEAR(run.tvx.results.forwardGain, was.forwardGain, 1e-3);
    EXPECT_NEAR(run.tvx.results.feedResistance, was.feedResistance, 0.05);
    EXPECT_NEAR(run.tvx.results.feedReactance, was.feedReactance, 0.05);
}

// A small scaling of a tapered design moves the length change into the tip sections
// at once, so that the schedule (which the file keeps) carries it.
TEST(ScaleDesign, PartialScalingOfATaperedDesignRefitsTheTips) {
    DialogRun run;
    run.ready();
    makeTapered(run.tvx);
    const Design before = run.tvx.design;
    run.enter("14.5").keys("B");
    EXPECT_TRUE(scaleDesign(run.tvx));
    const Design& d = run.tvx.design;
    for (int e = 1; e <= 3; ++e) {
        // Half of the physical element in cm: (length + correction) in metres times 100, divided
        // by 2.
        const double half = (double(before.elementLength[e]) + before.lengthCorrection[e]) * 50;
        double sections = 0;
        for (int s = 0; s < 3; ++s)
            sections += readNumber(d.taperSchedule[s][e]);
        // The sections together scale by 14.2/14.5, while the first 120 cm section stays, so the
        // whole change lands in the tip.
        EXPECT_NEAR(sections, half * 14.2 / 14.5, 1e-3) << e;
        EXPECT_EQ(readNumber(d.taperSchedule[0][e]), 120);
    }
}

}  // namespace
}  // namespace tvx::testing
