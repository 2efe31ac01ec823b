// The Options Menu of the designer: each item opens its dialog or screen, and the design
// it changes is analysed and shown at once.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "corrections/correction_test_support.h"
#include "menu_test_support.h"
#include "model/number_text.h"
#include "platform/graphics_display.h"
#include "plots/antenna_view_picture.h"

namespace tvx {
namespace {

using testing::DesignerRun;

// The view drawn as symbols at once, so that no picture waits for the terminal.
GraphicsSettings symbolSettings() {
    GraphicsSettings s;
    s.presenter = {PresentMode::Symbols, std::nullopt, std::chrono::milliseconds(0)};
    return s;
}

// Through the Options Menu: the changed fed element is stored and analysed at once.
TEST(OptionsFedElement, FoldedDipoleIsAnalysedAndShown) {
    DesignerRun run;
    run.readyDesign();
    const float simpleResistance = run.tvx.results.feedResistance;
    run.press(keys::F2).type("F").type("F").enter("100");
    EXPECT_FALSE(run.runForm());
    EXPECT_EQ(run.tvx.design.foldedDipole, 1);
    EXPECT_TRUE(run.tvx.state.unsavedChanges);
    EXPECT_TRUE(run.shows(24, 68, "FD"));
    // A folded dipole steps the impedance up four times, with its own 4.4 % on top.
    EXPECT_NEAR(run.tvx.results.feedResistance, 169, 1.5);
    EXPECT_NEAR(run.tvx.results.feedResistance / simpleResistance, 4 * 1.044, 0.1);
}

TEST(OptionsFedElement, SeparationTooSmallForTheAnalysisBringsItsInputError) {
    DesignerRun run;
    run.tvx.state.modeCode = EntryMode::manual;
    run.enter("14.2").enter("10.5634").enter("9.99296").enter("3.16901");
    run.type("Y").enter("1").enter("10").enter("3.16901").enter("9.29577");
    run.press(keys::F2).type("F").type("F").enter("21");
    EXPECT_FALSE(run.runForm());
    EXPECT_EQ(run.tvx.design.foldSeparation, 21);  // taken by the dialog
    EXPECT_EQ(run.screen.beepCount(), 1u);         // the analysis's beep
    EXPECT_TRUE(run.shows(16, 59, "INPUT ERROR"));
}

TEST(OptionsFedElement, TaperCompensatedDesignIgnoresF) {
    DesignerRun run;
    run.readyDesign();
    run.tvx.design.compensationState = 2;
    run.press(keys::F2).type("F");
    EXPECT_FALSE(run.runForm());
    EXPECT_TRUE(run.shows(15, 59, " Options Menu "));
    EXPECT_TRUE(run.shows(19, 57, "_ed element Options"));
}

TEST(OptionsElementCompensation, ResonanceListAndBackToTheForm) {
    DesignerRun run;
    run.readyDesign();
    run.press(keys::F2).type("E").type("V");
    EXPECT_FALSE(run.runForm());
    EXPECT_TRUE(run.shows(2, 17, "Calculated resonant frequencies for all elements"));
    EXPECT_TRUE(run.shows(7, 8, "DrEl  Length =  9.99296 "));

    DesignerRun back;
    back.readyDesign();
    back.press(keys::F2).type("E").type("V").press(keys::Esc);
    EXPECT_FALSE(back.runForm());
    EXPECT_TRUE(back.shows(4, 4, "OPERATING FREQUENCY"));
    EXPECT_TRUE(back.shows(15, 52, " F3: Plot "));
}

TEST(OptionsElementCompensation, BoomCompensationShowsOnTheStatusLine) {
    DesignerRun run;
    run.readyDesign();
    run.press(keys::F2).type("E").type("B").press(keys::Enter).enter("50").enter("0").type("R");
    EXPECT_FALSE(run.runForm());
    EXPECT_EQ(run.tvx.design.compensationState, 1);
    EXPECT_TRUE(run.shows(24, 59, "Bm"));
    EXPECT_NEAR(run.tvx.design.elementLength[1], 10.5664, 1e-4);
}

TEST(OptionsScaler, ScaledDesignIsAnalysedAndMarkedChanged) {
    DesignerRun run;
    run.readyDesign();
    run.tvx.state.unsavedChanges = false;
    run.tvx.sweep.savedFrequency = 14.2f;
    const float gain = run.tvx.results.forwardGain;
    run.press(keys::F2).type("S").enter("14.5").type("E");
    EXPECT_FALSE(run.runForm());
    EXPECT_EQ(run.tvx.design.frequency, 14.5f);
    EXPECT_TRUE(run.tvx.state.unsavedChanges);
    EXPECT_EQ(run.tvx.sweep.savedFrequency, 0);
    EXPECT_NE(run.tvx.results.forwardGain, gain);  // the scaled design was analysed
    EXPECT_TRUE(run.shows(4, 42, "14.5"));
}

TEST(OptionsScaler, EscLeavesTheDesign) {
    DesignerRun run;
    run.readyDesign();
    const Design before = run.tvx.design;
    run.press(keys::F2).type("S").enter("20").press(keys::Esc);
    EXPECT_FALSE(run.runForm());
    EXPECT_TRUE(run.tvx.design == before);
}

TEST(OptionsV, ShowsTheViewAndEscRebuildsTheMainScreen) {
    DesignerRun run;
    MemoryGraphicsSink sink;
    GraphicsDisplay display(sink, symbolSettings());
    run.tvx.console.graphics = &display;
    run.readyDesign();
    run.press("V").press(keys::Esc);
    EXPECT_EQ(run.command(keys::F2), CommandResult::reopenField);
    testing::expectThreeElementPicture(display.framebuffer());
    EXPECT_FALSE(display.isOpen());
    bool results = false;
    for (int row = 1; row <= 25; ++row)
        results = results || run.screen.rowText(row).find("INPUT IMPEDANCE") != std::string::npos;
    EXPECT_TRUE(results);
    EXPECT_FALSE(run.shows(15, 59, " Options Menu "));
}

TEST(OptionsV, BeforeTheDesignIsReadyTheViewStillOpens) {
    DesignerRun run;
    MemoryGraphicsSink sink;
    GraphicsDisplay display(sink, symbolSettings());
    run.tvx.console.graphics = &display;
    run.press("V").press(keys::Esc);
    run.command(keys::F2);
    // No boom: the boom is one dot where it would start, nothing else but the separator.
    const Framebuffer& fb = display.framebuffer();
    EXPECT_EQ(fb.pixel(170, static_cast<int>(std::lround(30 + 450 * 0.25))), 15);
    EXPECT_EQ(fb.pixel(340, 30), 10);
}

}  // namespace
}  // namespace tvx
