#include "screen/results_box.h"

#include <gtest/gtest.h>

#include "model/units.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "program/tvx.h"
#include "screen/analyze_design.h"
#include "screen/screen_toolkit.h"
#include "support/screen_checks.h"

namespace tvx {
namespace {

using testing::coloursAre;

class ResultsBox : public ::testing::Test {
  protected:
    ResultsBox() {
        tvx.console = {&screen, &keyboard};
        testing::useTestColours(tvx.colours);
        tvx.state.adapterCode = 12;
        setUnitLabels(tvx.labels, tvx.state.unitsFeet != 0);
        drawMainFrame(tvx);
        tvx.results = {7.53f, 18.04f, 40.43f, -14.02f};
        tvx.state.resultsCurrent = true;
        tvx.design.elementCount = 3;
        tvx.design.elementPosition[3] = 6.33802f;
    }
    // What the run's flags ask to be shown, as every caller takes it.
    Showing showing() const { return showingOf(tvx.run); }
    void showAll() {
        showImpedance(tvx, showing());
        showResults(tvx, showing());
    }
    // The notice and the key help as the analysis's presenter shows them.
    void notice() {
        if (showing().workingNotice) showWorkingNotice(tvx);
    }
    void refresh() {
        if (showing().wholeBox) refreshAfterAnalysis(tvx);
    }
    TextScreen screen;
    ScriptedKeyboard keyboard;
    Tvx tvx;
};

TEST_F(ResultsBox, ImpedanceSignFollowsTheReactance) {
    struct Case {
        float reactance;
        std::string line;
    };
    const Case cases[] = {{-14.02f, "   40.4  -j  14.0  Ohms "},
                          {0, "   40.4  +j   0.0  Ohms "},
                          {3.06f, "   40.4  +j   3.1  Ohms "}};
    for (const Case& c : cases) {
        tvx.results.feedReactance = c.reactance;
        showImpedance(tvx, showing());
        EXPECT_EQ(screen.text(10, 53, 24), c.line) << c.reactance;
    }
    EXPECT_EQ(screen.text(9, 57, 17), "INPUT IMPEDANCE =");
    EXPECT_TRUE(coloursAre(screen, 9, 57, 17, tvx.colours.textColor, 1));
}

// A design far off resonance reached 86241240 + j43717084 ohms, and the line ran over
// the box's right side; a value too wide for its field shows as stars.
TEST_F(ResultsBox, ImpedanceTooLargeForItsFieldStaysInsideTheBox) {
    struct Case {
        float resistance;
        float reactance;
        std::string line;
    };
    const Case cases[] = {{86241240.0f, 43717084.0f, "*******  +j******  Ohms "},
                          {99999.9f, -9999.9f, "99999.9  -j9999.9  Ohms "},
                          {-123456.0f, 40.0f, "*******  +j  40.0  Ohms "}};
    for (const Case& c : cases) {
        tvx.results.feedResistance = c.resistance;
        tvx.results.feedReactance = c.reactance;
        showImpedance(tvx, showing());
        EXPECT_EQ(screen.text(10, 53, 24), c.line) << c.resistance;
        EXPECT_EQ(screen.text(10, 80, 1), "│") << c.resistance;
    }
}

TEST_F(ResultsBox, GainRatioAndArrayLengthLines) {
    showAll();
    EXPECT_EQ(screen.text(5, 53, 26), "FORWARD GAIN =   7.53 dBi ");
    EXPECT_EQ(screen.text(7, 53, 27), "F to B RATIO =  18.04 dB   ");
    EXPECT_EQ(screen.text(12, 53, 24), "ARRAY LENGTH =   6.34 m ");
    EXPECT_TRUE(coloursAre(screen, 5, 53, 14, tvx.colours.textColor, 1));
    EXPECT_TRUE(coloursAre(screen, 5, 67, 8, tvx.colours.dataColor, 1));
    EXPECT_EQ(screen.text(25, 5, 14), " Ctrl+Q: Quit ");  // the bottom keys

    tvx.state.unitsFeet = 1;
    tvx.design.elementPosition[3] = 20.794f;
    showResults(tvx, showing());
    EXPECT_EQ(screen.text(12, 53, 25), "ARRAY LENGTH =  20.79 Ft.");
}

// Results that do not belong to the design (an analysis refused it, or it was just
// loaded) show no figure; the array length is the design's own and stays.
TEST_F(ResultsBox, ResultsOfAnotherDesignShowNoFigures) {
    showAll();
    tvx.state.resultsCurrent = false;
    showAll();
    EXPECT_EQ(screen.text(5, 53, 26), "FORWARD GAIN =     -- dBi ");
    EXPECT_EQ(screen.text(7, 53, 27), "F to B RATIO =     -- dB   ");
    EXPECT_EQ(screen.text(10, 53, 24), "     -- not analysed    ");
    EXPECT_EQ(screen.text(12, 53, 24), "ARRAY LENGTH =   6.34 m ");
    // The figures of a sample, given explicitly, are shown all the same.
    showImpedance(tvx, tvx.results, showing());
    EXPECT_EQ(screen.text(10, 53, 24), "   40.4  -j  14.0  Ohms ");
}

TEST_F(ResultsBox, NothingIsShownDuringASilentSweep) {
    tvx.run.sweepActive = true;
    notice();
    showAll();
    refresh();
    for (int row = 4; row <= 24; ++row)
        EXPECT_EQ(screen.text(row, 51, 29), std::string(29, ' ')) << row;
}

TEST_F(ResultsBox, DuringAnOptimisationTheArrayLengthAndKeysStayAway) {
    tvx.run.bandUpperFrequency = 14.35f;
    notice();  // the optimiser has its own progress display
    showAll();
    refresh();
    EXPECT_EQ(screen.text(5, 53, 14), "FORWARD GAIN =");
    EXPECT_EQ(screen.text(12, 53, 24), std::string(24, ' '));
    EXPECT_EQ(screen.text(25, 5, 14), repeated("─", 14));
    EXPECT_EQ(screen.text(15, 52, 10), std::string(10, ' '));  // no working notice either
}

TEST_F(ResultsBox, WorkingNoticeBlinksUntilTheKeyHelpReplacesIt) {
    tvx.run.bandUpperFrequency = 1;  // at most 1: still shown
    notice();
    EXPECT_EQ(screen.text(15, 52, 10), " Working! ");
    EXPECT_TRUE(coloursAre(screen, 15, 52, 10, tvx.colours.promptColor + 16, 1));
    EXPECT_FALSE(screen.cursorVisible());
    tvx.run.bandUpperFrequency = 0;
    tvx.state.designReady = true;
    refresh();
    EXPECT_EQ(screen.text(15, 52, 10), " F3: Plot ");

    drawMainFrame(tvx);
    tvx.run.bandwidthIndex = 3;
    notice();
    EXPECT_EQ(screen.text(15, 52, 10), std::string(10, ' '));
}

// The results of the design before no longer show once an analysis has refused the
// design (they stay in the record, which is no longer the design's).
TEST_F(ResultsBox, FailedAnalysisShowsNoFiguresOfThePreviousDesign) {
    showAll();
    // A folded fed element far too thick for its separation.
    tvx.design = {};
    tvx.design.frequency = 14.2f;
    tvx.design.directorCount = 1;
    tvx.design.elementCount = 3;
    tvx.design.elementLength = {0, 10.5634f, 9.99296f, 9.29577f};
    tvx.design.elementPosition[2] = 3.16901f;
    tvx.design.directorSpacing[1] = 3.16901f;
    tvx.design.elementDiameter = {0, 25, 25, 25};
    tvx.design.foldedDipole = 1;
    tvx.design.foldSeparation = 20;
    keyboard.press("x");
    analyzeDesign(tvx);
    EXPECT_EQ(screen.text(10, 53, 24), "     -- not analysed    ");
    EXPECT_EQ(screen.text(5, 53, 26), "FORWARD GAIN =     -- dBi ");
    EXPECT_FLOAT_EQ(tvx.results.feedResistance, 40.43f);
    EXPECT_FALSE(tvx.state.resultsCurrent);
    EXPECT_EQ(screen.beepCount(), 1u);
    EXPECT_TRUE(keyboard.empty());  // the message waited for its key
    // The message box is cleared afterwards and the status line is back.
    EXPECT_EQ(screen.text(18, 53, 25), std::string(25, ' '));
    EXPECT_EQ(screen.text(24, 72, 6), "Metric");
}

TEST_F(ResultsBox, DesignOutsideTheAnalysisGetsItsOwnMessage) {
    keyboard.press("x");
    try {
        showNotAnalysable(tvx);
    } catch (const ScriptExhausted&) {
        FAIL() << "the message must wait for exactly one key";
    }
    EXPECT_TRUE(keyboard.empty());

    ScriptedKeyboard none;
    tvx.console.keyboard = &none;
    EXPECT_THROW(showNotAnalysable(tvx), ScriptExhausted);  // stops while it waits
    EXPECT_EQ(screen.text(16, 59, 16), "CANNOT ANALYSE  ");
    EXPECT_EQ(screen.text(18, 53, 24), "This design lies outside");
    EXPECT_EQ(screen.text(22, 52, 24), "   Any key continues... ");
    EXPECT_EQ(screen.text(15, 51, 12), repeated("─", 12));
    EXPECT_TRUE(coloursAre(screen, 16, 59, 14, tvx.colours.promptColor, 1));
}

}  // namespace
}  // namespace tvx
