// optimizeDesign from its menus to its ending, on the in-memory screen.
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <string>
#include <vector>

#include "model/number_text.h"
#include "optimise/optimiser_menus.h"
#include "optimise/optimiser_trial.h"
#include "optimise/optimize_design.h"
#include "optimiser_test_support.h"
#include "screen/analysis_presenter.h"

namespace tvx::testing {
namespace {

// The "% done" line (row 16, columns 59-70) without its leading blanks.
std::string percentShown(const TextScreen& screen) {
    std::string line = screen.text(16, 59, 12);
    const auto first = line.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : line.substr(first);
}

// Every text the "% done" line showed during the run, in order, repeats dropped.
std::vector<std::string> recordPercent(OptimiserRun& run) {
    std::vector<std::string> shown;
    run.keyboard.onRead = [&] {
        const std::string now = percentShown(run.screen);
        if (now.find("% done") != std::string::npos && (shown.empty() || shown.back() != now))
            shown.push_back(now);
    };
    return shown;
}

TEST(OptimizeDesign, EscInTheFirstMenuOnlyRoundsAndAnalysesAgain) {
    OptimiserRun run;
    run.tvx.design.elementLength[2] = 10.123456f;
    analyzeDesign(run.tvx);
    std::vector<std::string> menu;
    run.keyboard.onWait = [&] {
        menu.push_back(run.screen.text(15, 57, 17));
        for (int row : {17, 19, 21})
            menu.push_back(run.screen.text(row, 56, 17));
        menu.push_back(run.screen.text(24, 53, 25));
    };
    run.keyboard.press(keys::Esc);
    EXPECT_EQ(optimizeDesign(run.tvx), OptimiseEnd::resumeField);
    EXPECT_EQ(menu, (std::vector<std::string>{" Select Optimize ", " Bandwidth       ",
                                              " Driven element  ", " Gain/FB/Pattern ",
                                              "Spacebar: View changes..N"}));
    EXPECT_FALSE(run.tvx.state.unsavedChanges);
    EXPECT_FLOAT_EQ(run.tvx.design.elementLength[2], 10.1234f);
    EXPECT_EQ(run.results().feedReactance, freshResults(run.tvx).feedReactance);
    EXPECT_EQ(run.tvx.run.bandUpperFrequency, 0);
    EXPECT_EQ(run.analyses(), 0u);
}

TEST(OptimizeDesign, BlankInTheFirstMenuSwitchesTheView) {
    OptimiserRun run;
    run.keyboard.type("  ").press(keys::Esc);
    optimizeDesign(run.tvx);
    EXPECT_EQ(run.tvx.run.viewChanges, 0);
    run.keyboard.type(" ").press(keys::Esc);
    optimizeDesign(run.tvx);
    EXPECT_EQ(run.tvx.run.viewChanges, 1);
}

TEST(OptimizeDesign, DrivenElementShowsNoProgressAndEndsResonant) {
    OptimiserRun run(3);
    run.tvx.design.elementLength[2] = 10.0f;
    analyzeDesign(run.tvx);
    bool progressShown = false;
    run.keyboard.onRead = [&] {
        progressShown = progressShown ||
                        percentShown(run.screen).find("done") != std::string::npos ||
                        run.screen.text(20, 51, 29).find_first_not_of(" ") != std::string::npos;
    };
    run.keyboard.type("D");
    EXPECT_EQ(optimizeDesign(run.tvx), OptimiseEnd::restoreScreen);
    EXPECT_FALSE(progressShown);
    EXPECT_GT(run.analyses(), 0u);
    // Resonant before the ending's rounding, which moves the length by less than 0.1 mm.
    EXPECT_LT(std::abs(run.results().feedReactance), 0.1f);
    EXPECT_TRUE(run.tvx.state.unsavedChanges);
    EXPECT_EQ(run.tvx.run.optimizeMode, 0);
    EXPECT_EQ(run.tvx.run.optimizerSilent, 1);
}

TEST(OptimizeDesign, SpacingsOnlyCountsToAHundred) {
    OptimiserRun run(1);
    const std::vector<std::string>& shown = recordPercent(run);
    run.keyboard.type("GSC");  // Gain/FB/Pattern, Spacings only, 25 dB
    optimizeDesign(run.tvx);
    ASSERT_GE(shown.size(), 5u);
    const std::vector<std::string> first(shown.begin(), shown.begin() + 4);
    EXPECT_EQ(first, (std::vector<std::string>{"0 % done", "20 % done", "40 % done", "60 % done"}));
    EXPECT_EQ(shown.back(), "100 % done");
}

TEST(OptimizeDesign, BestGainShowsSpacingsToTenThenLengthsToAHundred) {
    OptimiserRun run(1);
    const std::vector<std::string>& shown = recordPercent(run);
    run.keyboard.type("GBCN");  // ... Best gain/pattern, 25 dB, no bandwidth change
    const float gain = run.results().forwardGain;
    optimizeDesign(run.tvx);
    std::vector<std::string> expected{"0 % done", "2 % done", "4 % done", "6 % done"};
    ASSERT_GE(shown.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 4), expected);
    const auto ten = std::find(shown.begin(), shown.end(), "10 % done");
    ASSERT_NE(ten, shown.end());
    // optimizeLengths writes its label's "0" over the last digit of the 10, so the line
    // reads 10 until its first pass is done.
    EXPECT_EQ(std::vector<std::string>(ten + 1, ten + 5),
              (std::vector<std::string>{"24 % done", "48 % done", "72 % done", "96 % done"}));
    EXPECT_GT(run.results().forwardGain, gain);
}

TEST(OptimizeDesign, AutomaticChoiceOSkipsTheFirstMenuOnceOnly) {
    OptimiserRun run;
    run.tvx.commands.autoDesignChoice = AutoDesignChoice::optimised;
    std::string firstMenu;
    run.keyboard.onWait = [&] {
        if (firstMenu.empty()) firstMenu = run.screen.text(17, 56, 18);
    };
    run.keyboard.press(keys::Esc);
    optimizeDesign(run.tvx);
    EXPECT_EQ(firstMenu, " Best gain/pattern");
    EXPECT_EQ(run.tvx.commands.autoDesignChoice, AutoDesignChoice::none);
    firstMenu.clear();
    run.keyboard.press(keys::Esc);
    optimizeDesign(run.tvx);
    EXPECT_EQ(firstMenu, " Bandwidth        ");
}

TEST(OptimizeDesign, AutomaticChoiceMRaisesTheRatioWithoutAMenu) {
    OptimiserRun run(3);
    run.tvx.commands.autoDesignChoice = AutoDesignChoice::manual;
    const float ratio = run.results().frontToBack;
    EXPECT_EQ(optimizeDesign(run.tvx), OptimiseEnd::restoreScreen);
    EXPECT_GT(run.results().frontToBack, ratio);
    EXPECT_GE(run.results().frontToBack, 30);
    EXPECT_EQ(run.tvx.commands.autoDesignChoice, AutoDesignChoice::none);
    EXPECT_EQ(run.keyboard.remaining(), 0u);
}

TEST(OptimizeDesign, LowRatioWarningCancelsSpacingsOnlyOnAnyKeyButEnter) {
    OptimiserRun run(0);  // reflector and fed element: about 9 dB
    ASSERT_LT(run.results().frontToBack, 15);
    std::vector<std::string> warning;
    run.keyboard.onWait = [&] { warning.push_back(run.screen.text(17, 53, 26)); };
    run.keyboard.type("GSCx");
    optimizeDesign(run.tvx);
    ASSERT_EQ(warning.size(), 4u);
    EXPECT_EQ(warning[3], "      A PROBLEM!          ");
    EXPECT_EQ(run.analyses(), 0u);
    EXPECT_TRUE(run.tvx.state.unsavedChanges);  // not left with Esc
}

struct TargetCase {
    const char* name;
    float resistance;
    float reactance;
    const char* problem;  // row 19 from column 54, or empty: the menu is shown
};

class TargetChoice : public ::testing::TestWithParam<TargetCase> {};

TEST_P(TargetChoice, RefusesLowResistanceAndHighPositiveReactance) {
    const TargetCase& c = GetParam();
    OptimiserRun run;
    run.tvx.results.feedResistance = c.resistance;
    run.tvx.results.feedReactance = c.reactance;
    std::string row17;
    std::string row19;
    run.keyboard.onWait = [&] {
        row17 = run.screen.text(17, 56, 19);
        row19 = run.screen.text(19, 54, 24);
    };
    run.keyboard.type("B");
    chooseFrontToBackTarget(run.tvx);
    if (std::string(c.problem).empty()) {
        EXPECT_EQ(row17, " A 35 dB           ");
        EXPECT_EQ(run.tvx.optimiser.selectedTarget, 30);
        EXPECT_EQ(run.tvx.optimiser.frontToBackTarget, 30);
    } else {
        EXPECT_EQ(row17, "A CRITICAL PROBLEM!");
        EXPECT_EQ(row19, c.problem);
        EXPECT_EQ(run.tvx.optimiser.selectedTarget, 0);
        EXPECT_EQ(run.screen.beepCount(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Impedance, TargetChoice,
    ::testing::Values(TargetCase{"R9_9", 9.9f, 0, "The feedpoint impedance "},
                      TargetCase{"R10X50", 10, 50, ""}, TargetCase{"Xminus80", 40, -80, ""},
                      TargetCase{"X50_5", 40, 50.5f, "The array too far out   "}),
    [](const auto& info) { return std::string(info.param.name); });

// Esc in the middle of a long run on 17 elements: the run ends within a few analyses
// of the fed element's resonance, with the abort message shown.
TEST(OptimizeDesign, EscDuringALongRunEndsItWithTheFedElementResonant) {
    OptimiserRun run(15);
    run.keyboard.planned[3000] = keys::Esc;
    bool oneMoment = false;
    std::uint64_t analysesAtEsc = 0;
    run.keyboard.onRead = [&] {
        if (run.keyboard.reads == 3000) analysesAtEsc = run.analyses();
        oneMoment = oneMoment || run.screen.text(23, 56, 20) == "ONE MOMENT PLEASE...";
    };
    run.keyboard.type("GBAW");
    optimizeDesign(run.tvx);
    ASSERT_GT(analysesAtEsc, 0u);
    EXPECT_LT(run.analyses() - analysesAtEsc, 200u);
    EXPECT_TRUE(oneMoment);
    EXPECT_LT(std::abs(run.results().feedReactance), 0.1f);
    EXPECT_EQ(run.keyboard.remaining(), 1u);  // the bandwidth menu never came
}

// A 14.2 MHz design analysed at 534 MHz: the fed element, many wavelengths long, never
// comes within 0.05 ohm of resonance, so every pass of the front-to-back search spends
// the whole bound of the resonance loop, and the Average bandwidth stage went on for
// millions of analyses. The run ends at its own bound as Esc ends it.
TEST(OptimizeDesign, ARunThatReachesItsBoundEndsAsEscEndsIt) {
    OptimiserRun run(1);
    run.tvx.design.frequency = 534;
    analyzeDesign(run.tvx);
    bool oneMoment = false;
    run.keyboard.onRead = [&] {
        oneMoment = oneMoment || run.screen.text(23, 56, 20) == "ONE MOMENT PLEASE...";
    };
    run.keyboard.emergencyRead = 2 * kRunAnalysisBound;
    run.keyboard.type("BA");
    optimizeDesign(run.tvx);
    EXPECT_FALSE(run.keyboard.emergencyUsed);
    EXPECT_GE(run.analyses(), kRunAnalysisBound);
    EXPECT_LT(run.analyses(), kRunAnalysisBound + 2 * kLoopAnalysisBound);
    EXPECT_TRUE(oneMoment);
    EXPECT_EQ(run.tvx.design.frequency, 534);
    EXPECT_TRUE(std::isfinite(run.results().forwardGain));
}

// The terminal hangs up while the bandwidth stage analyses at a band edge: the design
// rescued on the way out is at its own frequency.
TEST(OptimizeDesign, AHangUpAtABandEdgeLeavesTheDesignAtItsFrequency) {
    OptimiserRun run(3);
    run.keyboard.onRead = [&] {
        if (run.tvx.design.frequency != kFrequency) throw TerminalSignal(SIGHUP);
    };
    run.keyboard.type("BW");
    EXPECT_THROW(optimizeDesign(run.tvx), TerminalSignal);
    EXPECT_EQ(run.tvx.design.frequency, kFrequency);
    EXPECT_GT(run.analyses(), 0u);
}

TEST(OptimiserEnding, SharedDiameterLabelShowsTheReflectorAgain) {
    OptimiserRun run;
    run.tvx.form.diameterPrefix = "    ";
    run.tvx.commands.autoMode = true;
    run.tvx.commands.autoOption = "D";
    run.tvx.run.bandUpperFrequency = 1;
    run.tvx.optimiser.optimizeFrequency = kFrequency;
    EXPECT_EQ(endOptimisation(run.tvx), OptimiseEnd::restoreScreen);
    EXPECT_EQ(run.tvx.form.diameterPrefix, "Rfl ");
    EXPECT_FALSE(run.tvx.commands.autoMode);
    EXPECT_EQ(run.tvx.state.modeCode, EntryMode::manual);
}

TEST(OptimiserEnding, AutomaticModeWithoutAnOptionStays) {
    OptimiserRun run;
    run.tvx.commands.autoMode = true;
    run.tvx.state.modeCode = EntryMode::automatic;
    run.tvx.optimiser.optimizeFrequency = kFrequency;
    EXPECT_EQ(endOptimisation(run.tvx), OptimiseEnd::restoreScreen);
    EXPECT_TRUE(run.tvx.commands.autoMode);
    EXPECT_EQ(run.tvx.state.modeCode, EntryMode::automatic);
}

// A run draws its results box and progress mark when the screen is next used, not after
// every trial; what is on the screen whenever it is looked at is exactly what drawing
// after every trial shows. Compared at every 50th pending-key read, at every menu and
// at the end, with the view of changes on (the form drawn between trials) and off.
TEST(OptimizeDesign, ARunDrawnWhenShownLooksAsOneDrawnAfterEveryTrial) {
    for (const bool viewChanges : {false, true}) {
        std::vector<std::vector<Cell>> seen[2];
        for (int paced = 0; paced < 2; ++paced) {
            OptimiserRun run(2);
            run.tvx.run.viewChanges = viewChanges;
            run.tvx.console.showFormValues = [](Tvx& tvx) {
                printIn(tvx, tvx.colours.dataColor, 6, 20,
                        formatNumber("###.###", tvx.design.elementLength[2]));
            };
            const auto look = [&] {
                std::vector<Cell> cells;
                for (int row = 1; row <= TextScreen::kRows; ++row)
                    for (int column = 1; column <= TextScreen::kColumns; ++column)
                        cells.push_back(run.screen.cell(row, column));
                cells.push_back(Cell{std::uint8_t(run.screen.cursorRow()),
                                     std::uint8_t(run.screen.cursorColumn()),
                                     std::uint8_t(run.screen.foreground())});
                seen[paced].push_back(std::move(cells));
            };
            run.keyboard.onRead = [&] {
                if (run.keyboard.reads % 50 == 0) look();
            };
            run.keyboard.onWait = look;
            // Drawn after every trial: a presenter of each analysis installed for the run.
            AnalysisPresenter eachTrial(run.tvx);
            if (paced == 0) run.tvx.console.run = &eachTrial;
            run.keyboard.type("GBAW");
            optimizeDesign(run.tvx);
            run.tvx.console.run = nullptr;
            look();
        }
        ASSERT_GT(seen[0].size(), 100u);
        ASSERT_EQ(seen[0].size(), seen[1].size());
        for (std::size_t i = 0; i < seen[0].size(); ++i)
            ASSERT_TRUE(seen[0][i] == seen[1][i]) << "look " << i << " view " << viewChanges;
    }
}

}  // namespace
}  // namespace tvx::testing
