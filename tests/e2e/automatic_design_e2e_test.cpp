// The automatic design and the tapered entry in a real terminal: a 6-director beam at
// 144 MHz from the Auto Options menu to its optimised results, and a design typed with
// tapered elements, saved, and loaded again in a new run to the same results.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "e2e/designer_steps.h"
#include "e2e/tmux_pane.h"

namespace tvx::e2e {
namespace {

// Quits; an unsaved design is left without saving.
void quitAnyway(const TmuxPane& pane) {
    pane.sendKeys("C-q");
    ASSERT_TRUE(pane.waitFor("QUIT ?")) << pane.capture();
    pane.sendText("Y");
    // An unsaved design asks first; any key but F1 quits without saving.
    if (!pane.waitForExit(1000)) pane.sendKeys("Enter");
    ASSERT_TRUE(pane.waitForExit()) << pane.capture();
}

TEST(AutomaticDesignEndToEnd, SixDirectorsAt144MHzWithOptimizedSpacings) {
    const auto dir = preparedFolder("tvx-autodesign");
    TmuxPane pane(shellQuote(binary("tvx")), dir);
    startDesigner(pane);
    pane.sendText("A");
    ASSERT_TRUE(pane.waitFor(" Auto Options ")) << pane.capture();
    pane.sendText("A");
    ASSERT_TRUE(pane.waitFor(" Select Options ")) << pane.capture();
    pane.sendText("O");
    ASSERT_TRUE(pane.waitFor("Enter the antenna parameters")) << pane.capture();
    ASSERT_TRUE(pane.waitFor(" AD ")) << pane.capture();
    enterValue(pane, "144");
    ASSERT_TRUE(pane.waitFor("Will all elements be the same diam.?")) << pane.capture();
    pane.sendText("Y");
    enterValue(pane, "6");
    enterValue(pane, "6");
    // The default beam is analysed and the optimiser opens its gain menu at once.
    ASSERT_TRUE(pane.waitFor("Best gain/pattern", 20000)) << pane.capture();
    EXPECT_NE(pane.capture().find("INPUT IMPEDANCE"), std::string::npos) << pane.capture();
    const double defaultGain = numberAfter(pane.row(5), "FORWARD GAIN =");
    EXPECT_GT(defaultGain, 8) << pane.capture();
    pane.sendText("B");
    ASSERT_TRUE(pane.waitFor(" Select Target F/B ")) << pane.capture();
    pane.sendText("A");
    ASSERT_TRUE(pane.waitFor(" Choose Bandwidth ", 60000)) << pane.capture();
    pane.sendText("W");
    ASSERT_TRUE(pane.waitForGone("Esc: Abort", 60000)) << pane.capture();
    ASSERT_TRUE(pane.waitFor("ARRAY LENGTH")) << pane.capture();
    ASSERT_TRUE(pane.waitForQuiet());
    const std::string screen = pane.capture();
    EXPECT_GT(numberAfter(pane.row(5), "FORWARD GAIN ="), defaultGain) << screen;
    EXPECT_LE(std::abs(numberAfter(pane.row(10), "j")), 0.1) << screen;
    // The form shows the whole beam, in manual mode from now on.
    EXPECT_NE(pane.row(14).find("D 6"), std::string::npos) << screen;
    EXPECT_NE(pane.row(15).find(" M "), std::string::npos) << screen;
    quitAnyway(pane);
    std::filesystem::remove_all(dir);
}

TEST(AutomaticDesignEndToEnd, TaperedManualDesignSavedAndLoaded) {
    const auto dir = preparedFolder("tvx-tapered");
    std::string entered;
    {
        TmuxPane pane(shellQuote(binary("tvx")), dir);
        startDesigner(pane);
        pane.sendText("W");
        ASSERT_TRUE(pane.waitFor("Enter the antenna parameters")) << pane.capture();
        for (const char* value : {"14.2", "3.16901", "1", "3.16901"})
            enterValue(pane, value);
        ASSERT_TRUE(pane.waitFor("Enter how many tapered")) << pane.capture();
        enterValue(pane, "2");
        ASSERT_TRUE(pane.waitFor("Element Diameter Taper Schedule")) << pane.capture();
        enterValue(pane, "300");
        pane.sendKeys("Tab");
        ASSERT_TRUE(pane.waitFor("Editing Diameter")) << pane.capture();
        enterValue(pane, "25");
        pane.sendKeys("Right");
        enterValue(pane, "230");
        pane.sendKeys("Tab");
        enterValue(pane, "20");
        pane.sendKeys("Down");
        pane.sendText("200");
        pane.sendKeys("Down");
        pane.sendText("170");
        pane.sendKeys("F10");
        ASSERT_TRUE(pane.waitFor("INPUT IMPEDANCE")) << pane.capture();
        ASSERT_TRUE(pane.waitForQuiet());
        entered = resultLines(pane);
        EXPECT_GT(numberAfter(pane.row(5), "FORWARD GAIN ="), 5) << pane.capture();
        EXPECT_NE(pane.row(24).find("Tpr"), std::string::npos) << pane.capture();

        pane.sendKeys("F1");
        ASSERT_TRUE(pane.waitFor(" File Menu ")) << pane.capture();
        pane.sendText("S");
        ASSERT_TRUE(pane.waitFor(" Saving Data ")) << pane.capture();
        pane.sendText("TAPER1");
        pane.sendKeys("Enter");
        ASSERT_TRUE(pane.waitFor("Making new file:")) << pane.capture();
        pane.sendKeys("Enter");
        ASSERT_TRUE(pane.waitFor(" TAPER1.ANT ")) << pane.capture();
        quitAnyway(pane);
    }
    TmuxPane pane(shellQuote(binary("tvx")), dir);
    startDesigner(pane);
    ASSERT_NO_FATAL_FAILURE(loadDesign(pane, "TAPER1"));
    EXPECT_EQ(resultLines(pane), entered) << pane.capture();
    quitAnyway(pane);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tvx::e2e
