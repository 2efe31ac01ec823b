// F7 on the main form: the precise figures beside the designer's, the re-tune of the fed
// element, and a design the precise model cannot solve.
#include <gtest/gtest.h>

#include <array>
#include <complex>
#include <string>

#include "corrections/taper_compensation.h"
#include "evaluation/site_setting.h"
#include "menu_test_support.h"
#include "model/number_text.h"
#include "precise/precise_engine.h"

namespace tvx {
namespace {

using testing::DesignerRun;

// The keys of DesignerRun::typeDesign; its assignment of the mode text draws a false
// -Wrestrict from GCC 12 when inlined here.
void makeReady(DesignerRun& run) {
    run.tvx.state.modeCode = EntryMode::manual;
    run.enter("14.2").enter("10.5634").enter("9.99296").enter("3.16901");
    run.type("Y").enter("1").enter("25").enter("3.16901").enter("9.29577");
    run.runForm();
}

// The 3-element design typed in and analysed, in edit mode.
struct ReadyRun : DesignerRun {
    ReadyRun() { makeReady(*this); }

    // Three tubes per half (25, 20 and 15 mm; 40, 35 and 25 % of the half length),
    // compensated and analysed as the taper set-up leaves a design.
    void taper() {
        Design& d = tvx.design;
        d.compensationState = 2;
        d.taperSectionCount = 3;
        d.taperDiameter = {0, 25, 20, 15, 0, 0};
        const double share[] = {0.4, 0.35, 0.25};
        for (int e = 1; e <= 3; ++e)
            for (int s = 0; s < 3; ++s)
                d.taperSchedule[s][e] = numberTextDouble(share[s] * d.elementLength[e] * 50);
        compensateTaper(tvx.design, tvx.state);
        analyzeDesign(tvx);
    }

    std::string cellAt(int row, int column) const { return at(row, column, "1234567890"); }
};

precise::Solution preciseOf(const Design& d) {
    precise::PreciseEngine engine;
    return engine.analyse(d, false);
}

// A row's text without the frame and the blanks around it.
std::string textOf(std::string row) {
    row = row.substr(row.find_first_not_of("│ "));
    const auto end = row.find_last_not_of("│ ");
    return row.substr(0, end + 1);
}

// A model's figure as its column shows it.
std::string cell(const char* templ, double value) {
    const std::string text = formatNumber(templ, value);
    return std::string(10 - text.size(), ' ') + text;
}

// The whole screen of the 3-element example, as a user of a 25-row terminal sees it.
TEST(PreciseFigures, ScreenOfTheThreeElementExample) {
    ReadyRun run;
    EXPECT_FALSE(run.command(keys::F7));  // waits for a key when the script ends
    const std::array<std::string, 25> expected = {
        "┌────────────────────── TVX  Yagi-Uda Antenna Designer ────────────────────────┐",
        "                     The precise model beside the designer's                    ",
        "│           Moment-method solution of the design's wires at 14.2 MHz           │",
        "│                                                                              │",
        "│                               DESIGNER       PRECISE                         │",
        "│                                                                              │",
        "│              FORWARD GAIN =        7.46          7.52  dBi                   │",
        "│                                                                              │",
        "│              F to B RATIO =       18.01         25.29  dB                    │",
        "│                                                                              │",
        "│           FEED RESISTANCE =       40.35         36.02  Ohms                  │",
        "│                                                                              │",
        "│            FEED REACTANCE =      -14.00         -9.49  Ohms                  │",
        "│                                                                              │",
        "│           VSWR at 50 Ohms =        1.46          1.49                        │",
        "│                                                                              │",
        "│         VSWR at 40.4 Ohms =        1.41          1.31                        │",
        "│                                                                              │",
        "│       RESONANT (X = 0) AT =                   14.3644  MHz                   │",
        "│                                                                              │",
        "│                                                                              │",
        "│                                                                              │",
        "│                                                                              │",
        "│                                                                              │",
        "└──── R: Re-tune fed element ─────────────────────────────────── Esc: Exit ────┘",
    };
    for (int row = 1; row <= 25; ++row)
        EXPECT_EQ(run.screen.rowText(row), expected[row - 1]) << "row " << row;
    const ColourRoles& c = run.tvx.colours;
    EXPECT_TRUE(testing::coloursAre(run.screen, 2, 22, 39, c.titleColor, c.backgroundColor));
    EXPECT_TRUE(testing::coloursAre(run.screen, 7, 16, 14, c.textColor, c.backgroundColor));
    EXPECT_TRUE(testing::coloursAre(run.screen, 7, 32, 10, c.dataColor, c.backgroundColor));
    EXPECT_TRUE(testing::coloursAre(run.screen, 7, 46, 10, c.dataColor, c.backgroundColor));
    EXPECT_TRUE(testing::coloursAre(run.screen, 25, 6, 24, c.promptColor, c.backgroundColor));
    // On 24 rows the blank row under the headings is left out, nothing else.
    EXPECT_EQ(run.screen.spareRow(), 4);
    EXPECT_FALSE(run.screen.cursorVisible());
}

// The columns are the two models' own figures of the design on the form.
TEST(PreciseFigures, ColumnsHoldEachModelsFigures) {
    ReadyRun run;
    run.command(keys::F7);
    const Results& designer = run.tvx.results;
    const precise::Solution p = preciseOf(run.tvx.design);
    EXPECT_EQ(run.cellAt(7, 32), cell("####.##", designer.forwardGain));
    EXPECT_EQ(run.cellAt(7, 46), cell("####.##", p.forwardGain));
    EXPECT_EQ(run.cellAt(9, 46), cell("####.##", p.frontToBack));
    EXPECT_EQ(run.cellAt(11, 32), cell("#####.##", designer.feedResistance));
    EXPECT_EQ(run.cellAt(11, 46), cell("#####.##", p.feedImpedance.real()));
    EXPECT_EQ(run.cellAt(13, 46), cell("#####.##", p.feedImpedance.imag()));
    // The match built for the designer's resistance, and how the precise impedance fares
    // on it: (|Z + R0| + |Z - R0|) / (|Z + R0| - |Z - R0|).
    const double r0 = designer.feedResistance;
    const std::complex<double> z = p.feedImpedance;
    const double plus = std::abs(z + r0), minus = std::abs(z - r0);
    EXPECT_EQ(run.cellAt(17, 46), cell("####.##", (plus + minus) / (plus - minus)));
    const double plus50 = std::abs(z + 50.0), minus50 = std::abs(z - 50.0);
    EXPECT_EQ(run.cellAt(15, 46), cell("####.##", (plus50 + minus50) / (plus50 - minus50)));
}

// R: the fed element is re-tuned so that the precise reactance at 14.2 MHz is zero; the
// design is changed and analysed as after an edit, the screen shows the new figures, and
// any other key brings the main screen back with the new length on the form.
TEST(PreciseFigures, RetuneOfTheFedElement) {
    ReadyRun run;
    const float before = run.tvx.design.elementLength[2];
    run.tvx.state.unsavedChanges = false;
    run.tvx.commands.warningDeclined = true;  // as after a load that passed the warning by
    run.press("r");
    EXPECT_FALSE(run.command(keys::F7));
    const Design& d = run.tvx.design;
    EXPECT_GT(d.elementLength[2], before);  // the precise X was below zero: too short
    EXPECT_LT(std::abs(preciseOf(d).feedImpedance.imag()), 1e-3);
    EXPECT_TRUE(run.tvx.state.unsavedChanges);
    EXPECT_FALSE(run.tvx.commands.warningDeclined);  // quitting warns of the change
    // The designer's results are those of the new design.
    Tvx fresh;
    fresh.design = d;
    analyzeDesign(fresh);
    EXPECT_TRUE(run.tvx.state.resultsCurrent);
    EXPECT_EQ(run.tvx.results.feedReactance, fresh.results.feedReactance);
    EXPECT_EQ(run.cellAt(13, 46), "      0.00");
    EXPECT_EQ(run.cellAt(19, 46), "   14.2000");
    const std::string note = "Fed element re-tuned to X = 0:" + numberText(d.elementLength[2]) +
                             " m (was" + numberText(before) + " m)";
    EXPECT_NE(run.screen.rowText(21).find(note), std::string::npos) << run.screen.rowText(21);

    run.press(keys::Esc);
    EXPECT_EQ(run.command(keys::F7), CommandResult::reopenField);
    EXPECT_TRUE(run.keyboard.empty());
    EXPECT_NE(run.screen.rowText(6).find(numberText(d.elementLength[2]).substr(0, 8)),
              std::string::npos)
        << run.screen.rowText(6);
    EXPECT_TRUE(run.shows(9, 57, "INPUT IMPEDANCE ="));
    EXPECT_EQ(run.tvx.state.formRow, 4);
}

// A tapered fed element is re-tuned by its tip tube, and the compensation follows.
TEST(PreciseFigures, RetuneOfATaperedFedElementRefitsItsTip) {
    ReadyRun run;
    run.taper();
    const Design before = run.tvx.design;
    run.press("R");
    run.command(keys::F7);
    const Design& d = run.tvx.design;
    EXPECT_LT(std::abs(preciseOf(d).feedImpedance.imag()), 1e-3);
    EXPECT_EQ(d.taperSchedule[0][2], before.taperSchedule[0][2]);
    EXPECT_EQ(d.taperSchedule[1][2], before.taperSchedule[1][2]);
    EXPECT_NE(d.taperSchedule[2][2], before.taperSchedule[2][2]);
    double half = 0;
    for (int s = 0; s < 3; ++s)
        half += readNumber(d.taperSchedule[s][2]);
    EXPECT_NEAR(half / 50, double(d.elementLength[2]) + d.lengthCorrection[2], 1e-5);
    EXPECT_EQ(run.tvx.state.pi, kTaperPi);
}

// A design the precise model refuses: its message beside the designer's figures, no R
// on the key line, and R does not re-tune it.
TEST(PreciseFigures, DesignThePreciseModelCannotSolve) {
    ReadyRun run;
    run.taper();
    run.tvx.design.taperSchedule[1][3] = "0";  // the designer's compensation skips it
    compensateTaper(run.tvx.design, run.tvx.state);
    ASSERT_EQ(analyzeDesign(run.tvx), AnalysisOutcome::analysed);
    const Design before = run.tvx.design;
    run.press("R");
    EXPECT_EQ(run.command(keys::F7), CommandResult::reopenField);  // R leaves
    EXPECT_EQ(run.tvx.design, before);
    run.command(keys::F7);
    EXPECT_NE(run.screen.rowText(21).find("CANNOT SOLVE"), std::string::npos);
    EXPECT_NE(run.screen.rowText(22).find("The precise model cannot solve this design:"),
              std::string::npos);
    EXPECT_NE(run.screen.rowText(23).find("a taper section has no positive size."),
              std::string::npos);
    EXPECT_EQ(run.cellAt(7, 46), "        --");
    EXPECT_EQ(run.cellAt(19, 46), "        --");
    EXPECT_EQ(run.cellAt(7, 32), cell("####.##", run.tvx.results.forwardGain));
    EXPECT_EQ(run.screen.rowText(25).find("R: Re-tune"), std::string::npos);
    for (int row = 1; row <= 25; ++row)
        EXPECT_EQ(run.screen.rowText(row).find("nan"), std::string::npos) << row;
}

// A fed element far too short: the designer cannot analyse it, the precise model finds
// no resonance near the design frequency, and R says why it cannot re-tune it and
// leaves the design alone.
TEST(PreciseFigures, FedElementFarFromResonance) {
    ReadyRun run;
    run.tvx.design.elementLength[2] = 3;
    run.press("x");  // answers "CANNOT ANALYSE"
    ASSERT_EQ(analyzeDesign(run.tvx), AnalysisOutcome::notAnalysable);
    const Design before = run.tvx.design;
    run.press("R");
    EXPECT_FALSE(run.command(keys::F7));
    EXPECT_EQ(run.tvx.design, before);
    EXPECT_TRUE(run.shows(19, 46, "none within ±10 %")) << run.screen.rowText(19);
    EXPECT_EQ(run.cellAt(7, 32), "        --");
    EXPECT_NE(run.cellAt(7, 46), "        --");
    // No designer's resistance, so no line to match to.
    EXPECT_TRUE(run.shows(17, 4, "VSWR at the designer's R =")) << run.screen.rowText(17);
    EXPECT_EQ(run.cellAt(17, 46), "        --");
    const std::string note = "No re-tune: no fed element length within 30 % makes the reactance 0";
    EXPECT_TRUE(run.shows(21, 41 - int(note.size()) / 2, note)) << run.screen.rowText(21);
    EXPECT_TRUE(testing::coloursAre(run.screen, 21, 41 - int(note.size()) / 2, int(note.size()),
                                    run.tvx.colours.titleColor, run.tvx.colours.backgroundColor));
}

TEST(PreciseFigures, NothingBeforeTheDesignIsReady) {
    DesignerRun run;
    EXPECT_EQ(run.command(keys::F7), CommandResult::resumeField);
}

// With a ground and a height set (F8) F7 adds the beam over that ground, as the command
// line's --height and --ground give it; with the precise model on, the designer's column
// still holds the designer's figures.
TEST(PreciseFigures, OverGroundAndWithThePreciseModelOn) {
    ReadyRun run;
    const Results designer = run.tvx.results;
    run.tvx.model = {AnalysisModel::precise, GroundChoice::average, 0.005, 13, 15};
    analyzeDesign(run.tvx);
    EXPECT_FALSE(run.command(keys::F7));
    EXPECT_EQ(run.cellAt(11, 32), cell("#####.##", designer.feedResistance));
    const precise::SiteFigures f = siteFiguresOf(run.tvx.design, false, run.tvx.model);
    ASSERT_EQ(f.status, precise::Status::solved);
    EXPECT_NEAR(f.lobe.takeOff, 18.9, 0.1);
    EXPECT_EQ(textOf(run.screen.rowText(21)),
              "Over Average ground at 15.00 m: take-off 18.9°, gain 12.49 dBi");
    EXPECT_EQ(textOf(run.screen.rowText(22)),
              "Elevation beamwidth 20.9°, F/B 19.75 dB, feed 37.2 -j8.0 Ohms");

    run.tvx.model.heightMetres = 0.02;  // set for a thinner beam: now too low
    EXPECT_FALSE(run.command(keys::F7));
    EXPECT_EQ(textOf(run.screen.rowText(21)),
              "Over Average ground at 0.02 m: the precise model cannot solve the beam");
    EXPECT_NE(run.screen.rowText(22).find("0.001 wavelength"), std::string::npos);
}

}  // namespace
}  // namespace tvx
