// F4 in a real terminal: the 3-element design optimised for the best gain and pattern,
// then saved, and its results box compared with that of the saved design loaded again.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "e2e/designer_steps.h"
#include "e2e/tmux_pane.h"

namespace tvx::e2e {
namespace {

TEST(OptimiseEndToEnd, BestGainPatternRaisesTheGainAndEndsResonant) {
    const auto dir = preparedFolder("tvx-optimise");
    std::string optimised;
    {
        TmuxPane pane(shellQuote(binary("tvx")), dir);
        startDesigner(pane);
        ASSERT_NO_FATAL_FAILURE(typeYagi3(pane));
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
    ASSERT_NO_FATAL_FAILURE(loadDesign(pane, "OPT3"));
    EXPECT_EQ(resultLines(pane), optimised) << pane.capture();
    quit(pane);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tvx::e2e
