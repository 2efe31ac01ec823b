// F4 in a real terminal: the 3-element design optimised for the best gain and pattern,
// then saved, and its results box compared with that of the saved design loaded again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/tmux_pane.h"

namespace tvx::e2e {
namespace {

std::filesystem::path preparedFolder() {
    const auto dir = freshFolder("tvx-optimise");
    const std::string command = "cd " + shellQuote(dir.string()) + " && " +
                                shellQuote(binary("tvxsetup")) + " --defaults > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return dir;
}

void startDesigner(const TmuxPane& pane) {
    ASSERT_TRUE(pane.waitFor("Press any key to continue")) << pane.capture();
    pane.sendKeys("Enter");
    ASSERT_TRUE(pane.waitFor(" Select Mode ")) << pane.capture();
}

void enterValue(const TmuxPane& pane, const std::string& value) {
    pane.sendText(value);
    pane.sendKeys("Enter");
}

std::string resultLines(const TmuxPane& pane) {
    std::string lines;
    for (int row : {5, 7, 9, 10, 12})
        lines += pane.row(row) + "\n";
    return lines;
}

// The number after a label on a row of the results box.
double numberAfter(const std::string& row, const std::string& label) {
    const auto at = row.find(label);
    return at == std::string::npos ? -1e9 : std::atof(row.c_str() + at + label.size());
}

void quit(const TmuxPane& pane) {
    pane.sendKeys("C-q");
    ASSERT_TRUE(pane.waitFor("QUIT ?")) << pane.capture();
    pane.sendText("Y");
    ASSERT_TRUE(pane.waitForExit()) << pane.capture();
}

TEST(OptimiseEndToEnd, BestGainPatternRaisesTheGainAndEndsResonant) {
    const auto dir = preparedFolder();
    std::string optimised;
    {
        TmuxPane pane(shellQuote(binary("tvx")), dir);
        startDesigner(pane);
        pane.sendText("M");
        ASSERT_TRUE(pane.waitFor("Enter the antenna parameters")) << pane.capture();
        for (const char* value : {"14.2", "10.5634", "9.99296", "3.16901"})
            enterValue(pane, value);
        ASSERT_TRUE(pane.waitFor("Will all elements be the same diam.?")) << pane.capture();
        pane.sendText("Y");
        for (const char* value : {"1", "25", "3.16901", "9.29577"})
            enterValue(pane, value);
        ASSERT_TRUE(pane.waitFor("INPUT IMPEDANCE")) << pane.capture();
        ASSERT_TRUE(pane.waitForQuiet());
        const double gain = numberAfter(pane.row(5), "FORWARD GAIN =");
        ASSERT_NEAR(gain, 7.46, 0.01) << pane.capture();

        pane.sendKeys("F4");
        ASSERT_TRUE(pane.waitFor(" Select Optimize ")) << pane.capture();
        pane.sendText("G");
        ASSERT_TRUE(pane.waitFor("Best gain/pattern")) << pane.capture();
        pane.sendText("B");
        ASSERT_TRUE(pane.waitFor(" Select Target F/B ")) << pane.capture();
        pane.sendText("A");
        ASSERT_TRUE(pane.waitFor(" Choose Bandwidth ", 30000)) << pane.capture();
        pane.sendText("W");
        ASSERT_TRUE(pane.waitForGone("Esc: Abort", 30000)) << pane.capture();
        ASSERT_TRUE(pane.waitFor("ARRAY LENGTH")) << pane.capture();
        ASSERT_TRUE(pane.waitForQuiet());
        optimised = resultLines(pane);
        EXPECT_GT(numberAfter(pane.row(5), "FORWARD GAIN ="), gain) << optimised;
        // The reactance as the box shows it, to 0.1 ohm: resonant.
        const std::string impedance = pane.row(10);
        EXPECT_LE(std::abs(numberAfter(impedance, "j")), 0.1) << optimised;

        pane.sendKeys("F1");
        ASSERT_TRUE(pane.waitFor(" File Menu ")) << pane.capture();
        pane.sendText("S");
        ASSERT_TRUE(pane.waitFor(" Saving Data ")) << pane.capture();
        pane.sendText("OPT3");
        pane.sendKeys("Enter");
        ASSERT_TRUE(pane.waitFor("Making new file:")) << pane.capture();
        pane.sendKeys("Enter");
        ASSERT_TRUE(pane.waitFor(" OPT3.ANT ")) << pane.capture();
        quit(pane);
    }
    // The box showed the analysis of the design that was saved.
    TmuxPane pane(shellQuote(binary("tvx")), dir);
    startDesigner(pane);
    pane.sendKeys("F1");
    ASSERT_TRUE(pane.waitFor(" File Menu ")) << pane.capture();
    pane.sendText("G");
    ASSERT_TRUE(pane.waitFor("OPT3")) << pane.capture();
    pane.sendKeys("Enter");
    ASSERT_TRUE(pane.waitFor("INPUT IMPEDANCE")) << pane.capture();
    ASSERT_TRUE(pane.waitForQuiet());
    EXPECT_EQ(resultLines(pane), optimised) << pane.capture();
    quit(pane);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tvx::e2e
