// The automatic design and the tapered entry through the menus and the first pass,
// with the real command loop on the in-memory screen.
#include <gtest/gtest.h>

#include <cmath>

#include "corrections/taper_compensation.h"
#include "menu_test_support.h"
#include "model/number_text.h"
#include "optimise/optimiser_test_support.h"

namespace tvx {
namespace {

using testing::DesignerRun;

// F5, A, A: the Select Options dialog, then the given keys there.
void selectOptions(DesignerRun& run, const std::string& keys) {
    run.press(keys::F5).type("A").type("A");
    for (char k : keys)
        run.press(std::string(1, k));
}

// The first pass of the armed automatic design: frequency, the same-diameter question,
// director count and one diameter for all elements.
void askedValues(DesignerRun& run, const std::string& frequency, const std::string& directors) {
    run.enter(frequency).type("Y").enter(directors).enter("6");
}

TEST(AutomaticDesign, OptionMBuildsAndOptimisesA144MHzBeam) {
    DesignerRun run;
    selectOptions(run, "M");
    askedValues(run, "144", "6");
    EXPECT_FALSE(run.runForm());  // the keys ran out in edit mode
    const Tvx& t = run.tvx;
    const Design& d = t.design;
    EXPECT_TRUE(t.state.designReady);
    EXPECT_EQ(d.elementCount, 8);
    EXPECT_EQ(t.state.modeCode, EntryMode::manual);
    EXPECT_FALSE(t.commands.autoMode);
    EXPECT_EQ(t.commands.autoDesignChoice, AutoDesignChoice::none);
    EXPECT_TRUE(t.state.unsavedChanges);
    for (int e = 1; e <= 8; ++e)
        EXPECT_EQ(d.elementDiameter[e], 6) << e;
    // Option M's spacings from table M for 8 elements; the optimiser moved lengths only.
    const double sf = 1 + (10.52 - 8) / (3.1415927 * 4.088);
    EXPECT_NEAR(d.elementPosition[2], 37.5 / 144, 1e-6);
    EXPECT_NEAR(d.directorSpacing[1], 30.0 / 144, 1e-6);
    for (int s = 2; s <= 6; ++s)
        EXPECT_NEAR(d.directorSpacing[s], 30.0 / 144 * std::pow(sf, s - 1), 1e-5) << s;
    // The fed element ends resonant, and the results box shows this design.
    EXPECT_LT(std::abs(t.results.feedReactance), 0.5);
    EXPECT_EQ(t.results.forwardGain, testing::freshResults(t).forwardGain);
    EXPECT_TRUE(run.shows(4, 4, t.labels.frequencyLabel));
    EXPECT_TRUE(run.shows(14, 4, "D 6"));
    EXPECT_EQ(t.state.formRow, 4);
}

// Option O: the optimiser opens its second menu at once; Esc there leaves the default
// design, with the spacings of table O's quarter-wave rule.
TEST(AutomaticDesign, OptionOOpensTheGainMenuAndEscKeepsTheDefaults) {
    DesignerRun run;
    selectOptions(run, "O");
    askedValues(run, "144", "6");
    run.press(keys::Esc);
    EXPECT_FALSE(run.runForm());
    const Design& d = run.tvx.design;
    EXPECT_TRUE(run.tvx.state.designReady);
    const double s1 = 37.5 / 144;
    const double sf = 1.33, lf = 0.975;  // table O, 8 elements
    EXPECT_NEAR(d.elementPosition[2], 45.0 / 144, 1e-6);
    EXPECT_NEAR(d.directorSpacing[1], s1 * sf * 0.8, 1e-6);
    EXPECT_NEAR(d.directorSpacing[2], s1 * sf * 0.8 * 1.5, 1e-6);
    EXPECT_NEAR(d.directorSpacing[3], s1 * sf * sf, 1e-6);
    // Director 4's spacing passes a quarter wavelength (0.5208 m): on a beam of 8
    // elements the spacings stop growing there.
    for (int s = 4; s <= 6; ++s)
        EXPECT_NEAR(d.directorSpacing[s], s1 * std::pow(sf, 3), 1e-5) << s;
    EXPECT_EQ(run.tvx.state.autoSpacingFactor, 1);
    EXPECT_NEAR(d.elementLength[3], 0.945 * 0.99633, 1e-5);
    EXPECT_NEAR(d.elementLength[8], d.elementLength[3] * std::pow(lf, 5), 1e-5);
    EXPECT_TRUE(run.shows(4, 41, " 144"));
}

TEST(AutomaticDesign, TheCountIsAskedAgainAfterZero) {
    DesignerRun run;
    selectOptions(run, "M");
    run.enter("144").type("Y").enter("0");
    EXPECT_FALSE(run.runForm());
    EXPECT_FALSE(run.tvx.state.designReady);
    EXPECT_EQ(run.tvx.state.formRow, 8);
    EXPECT_EQ(run.tvx.state.formColumn, 17);
}

// A tapered automatic design whose set-up is cancelled restarts at once.
TEST(AutomaticDesign, CancelledTaperedSetUpRestarts) {
    for (const char* cancel : {"\x1b", "2\r\x1b"}) {
        DesignerRun run;
        selectOptions(run, "\tM");
        run.enter("144").enter("4");  // no same-diameter question, no diameters
        for (const char* k = cancel; *k; ++k)
            run.press(std::string(1, *k));
        EXPECT_EQ(run.runForm(), FormExit::restart) << int(cancel[0]);
    }
}

// At 14.2 MHz the default schedule is filled already: the editor opens on it, and with
// the diameters given the tapered design is compensated, analysed and optimised.
TEST(AutomaticDesign, TaperedDesignWithTheDefaultSchedule) {
    DesignerRun run;
    selectOptions(run, "\tM");
    run.enter("14.2").enter("2");
    run.type("3").press(keys::Enter);                    // 3 sections
    run.press(keys::Tab).type("32").press(keys::Enter);  // centre 32 mm
    run.press(keys::Right).press(keys::Tab).type("25").press(keys::Enter);
    run.press(keys::Right).press(keys::Tab).type("16").press(keys::Enter);
    run.press(keys::F10);
    EXPECT_FALSE(run.runForm());
    const Tvx& t = run.tvx;
    const Design& d = t.design;
    EXPECT_TRUE(t.state.designReady);
    EXPECT_EQ(d.compensationState, 2);
    EXPECT_EQ(d.taperSectionCount, 3);
    for (int e = 1; e <= 4; ++e) {
        EXPECT_EQ(d.taperSchedule[0][e], " 83") << e;
        EXPECT_EQ(d.elementDiameter[e], 32) << e;
        EXPECT_GT(d.lengthCorrection[e], 0) << e;
    }
    // The schedule follows the optimised lengths: its sections add up to each physical
    // half element (the reflector and the fed element as the ending rounds them after).
    for (int e = 1; e <= 4; ++e) {
        double sum = 0;
        for (int s = 0; s < 3; ++s)
            sum += readNumber(d.taperSchedule[s][e]);
        EXPECT_NEAR(sum, (d.elementLength[e] + d.lengthCorrection[e]) * 50.0, 1e-2) << e;
    }
    EXPECT_EQ(t.results.forwardGain, testing::freshResults(t).forwardGain);
}

// Manual entry with tapered elements up to the schedule editor's last diameter: 14.2 MHz,
// one director, two sections of 300 and 230 (25 and 20 mm) on the reflector row.
void typeMtDesign(DesignerRun& run) {
    run.press(keys::F5).type("W");
    run.enter("14.2").enter("3.16901").enter("1").enter("3.16901");
    run.type("2").press(keys::Enter);
    run.type("300").press(keys::Enter).press(keys::Tab).type("25").press(keys::Enter);
    run.press(keys::Right).type("230").press(keys::Enter).press(keys::Tab).type("20");
}

// Manual entry with tapered elements: the reflector spacing, the count and the
// spacings, then the set-up, whose schedule gives every element its length.
TEST(TaperedEntry, MtDesignFromTheSchedule) {
    DesignerRun run;
    typeMtDesign(run);
    run.press(keys::Enter).press(keys::Down).type("200").press(keys::Down).type("170");
    run.press(keys::F10);
    EXPECT_FALSE(run.runForm());
    const Tvx& t = run.tvx;
    const Design& d = t.design;
    EXPECT_TRUE(t.state.designReady);
    EXPECT_EQ(t.state.modeCode, EntryMode::tapered);
    EXPECT_EQ(d.compensationState, 2);
    EXPECT_TRUE(t.state.unsavedChanges);
    const double halves[] = {0, 530, 500, 470};
    Design expected = d;
    compensateTaper(expected, false);
    for (int e = 1; e <= 3; ++e) {
        EXPECT_NEAR(d.elementLength[e] + d.lengthCorrection[e], halves[e] / 50, 1e-5) << e;
        EXPECT_EQ(d.elementLength[e], expected.elementLength[e]) << e;
        EXPECT_EQ(d.elementDiameter[e], 25) << e;
    }
    EXPECT_LT(d.elementLength[3], d.elementLength[2]);
    EXPECT_EQ(t.results.forwardGain, testing::freshResults(t).forwardGain);
    EXPECT_GT(t.results.forwardGain, 5);
    EXPECT_TRUE(run.shows(9, 27, "D 1"));
}

// The Element Compensation menu opens the editor on the design's schedule: a saved
// change is compensated and analysed, Esc changes nothing.
TEST(TaperedEntry, EditorFromTheElementCompensationMenu) {
    for (const bool save : {true, false}) {
        DesignerRun run;
        typeMtDesign(run);
        run.press(keys::Enter).press(keys::F10);
        EXPECT_FALSE(run.runForm());
        const Design before = run.tvx.design;
        run.tvx.state.unsavedChanges = false;
        // The fed element's tip 10 cm shorter.
        run.press(keys::F2).type("E").type("E");
        run.press(keys::Down).press(keys::Right).type("220");
        run.press(save ? keys::F10 : keys::Esc);
        EXPECT_FALSE(run.runForm());
        const Tvx& t = run.tvx;
        const Design& d = t.design;
        // (The menu's re-fit rewrites the tip from the single-precision lengths.)
        EXPECT_NEAR(readNumber(d.taperSchedule[1][2]), save ? 220 : 230, 1e-4) << save;
        EXPECT_EQ(d.taperSchedule[0][2], "300") << save;
        if (save) {
            EXPECT_NEAR(d.elementLength[2] + d.lengthCorrection[2], 10.4, 1e-5);
            EXPECT_LT(d.elementLength[2], before.elementLength[2]);
            EXPECT_TRUE(t.state.unsavedChanges);
        } else {
            EXPECT_EQ(d.elementLength[2], before.elementLength[2]);
        }
        EXPECT_EQ(d.elementLength[1], before.elementLength[1]);
        EXPECT_EQ(t.results.forwardGain, testing::freshResults(t).forwardGain);
        EXPECT_TRUE(run.shows(4, 4, t.labels.frequencyLabel));  // the main screen is back
    }
}

TEST(TaperedEntry, CancelledSetUpRestarts) {
    DesignerRun run;
    run.press(keys::F5).type("W");
    run.enter("14.2").enter("3.16901").enter("1").enter("3.16901");
    run.type("2").press(keys::Enter).press(keys::Esc);
    EXPECT_EQ(run.runForm(), FormExit::restart);
}

// Default len & space: the manual order up to director 1, the other directors from it by
// table M's factors (6 elements); in edit mode a new length of director 1 sets the
// other lengths again.
TEST(AutomaticDesign, DefaultLengthAndSpaceFillsFromDirectorOne) {
    DesignerRun run;
    run.press(keys::F5).type("A").type("D");
    run.enter("14.2").enter("10.5634").enter("9.99296").enter("3.16901");
    run.type("Y").enter("4").enter("25").enter("2.5").enter("9.5");
    EXPECT_FALSE(run.runForm());
    const Tvx& t = run.tvx;
    const Design& d = t.design;
    EXPECT_TRUE(t.state.designReady);
    const double sf = 1 + (10.52 - 6) / (3.1415927 * 4.088), lf = 1 - 0.4 / 6;
    for (int k = 2; k <= 4; ++k) {
        EXPECT_NEAR(d.directorSpacing[k], 2.5 * std::pow(sf, k - 1), 1e-5) << k;
        EXPECT_NEAR(d.elementLength[k + 2], 9.5 * std::pow(lf, k - 1), 1e-5) << k;
    }
    EXPECT_TRUE(run.shows(12, 4, "D 4"));
    EXPECT_EQ(t.results.forwardGain, testing::freshResults(t).forwardGain);

    // Edit mode: Up from the frequency lands on director 1's length.
    run.press(keys::Up).enter("9.4");
    EXPECT_FALSE(run.runForm());
    for (int k = 2; k <= 4; ++k) {
        EXPECT_NEAR(d.elementLength[k + 2], 9.4 * std::pow(lf, k - 1), 1e-5) << k;
        EXPECT_NEAR(d.directorSpacing[k], 2.5 * std::pow(sf, k - 1), 1e-5) << k;
    }
    EXPECT_EQ(t.results.forwardGain, testing::freshResults(t).forwardGain);
}

// Auto Options after a design: a confirmed spacing factor generates the directors'
// spacings again from director 1, and the design is analysed again.
TEST(AutomaticDesign, FactorDialogEnterGeneratesTheSpacingsAgain) {
    DesignerRun run;
    selectOptions(run, "M");
    askedValues(run, "144", "4");
    EXPECT_FALSE(run.runForm());
    const float before = run.tvx.state.autoSpacingFactor;
    const float gain = run.tvx.results.forwardGain;
    run.press(keys::CtrlA).type("S").type("+++++").press(keys::Enter).type("x");
    run.press(keys::Enter);
    EXPECT_FALSE(run.runForm());
    const Tvx& t = run.tvx;
    const Design& d = t.design;
    EXPECT_NEAR(t.state.autoSpacingFactor, before + 0.05f, 1e-5);
    for (int s = 2; s <= 4; ++s)
        EXPECT_NEAR(d.directorSpacing[s], d.directorSpacing[s - 1] * t.state.autoSpacingFactor,
                    1e-6)
            << s;
    EXPECT_NE(t.results.forwardGain, gain);
    EXPECT_EQ(t.results.forwardGain, testing::freshResults(t).forwardGain);
    EXPECT_EQ(t.state.formRow, 9);
    EXPECT_EQ(t.state.formColumn, 17);
    EXPECT_TRUE(t.state.unsavedChanges);
}

}  // namespace
}  // namespace tvx
