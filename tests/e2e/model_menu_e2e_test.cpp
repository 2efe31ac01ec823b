// F8 in a real terminal: the precise model switched on for the 3-element example, an
// optimisation in it, and the beam over average ground in F7.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/designer_steps.h"
#include "e2e/tmux_pane.h"

namespace tvx::e2e {
namespace {

TEST(ModelMenuEndToEnd, PreciseModelOptimisesAndF7ShowsTheBeamOverGround) {
    const auto dir = folderWithYagi3("tvx-model-menu");
    TmuxPane pane(shellQuote(binary("tvx")), dir);
    startDesigner(pane);
    loadDesign(pane, "YAGI3");
    pane.sendKeys("F8");
    ASSERT_TRUE(pane.waitFor(" Model and Site ")) << pane.capture();
    pane.sendText("P");
    pane.sendText("GGG");  // very good, average... the third is average
    pane.sendText("H");
    ASSERT_TRUE(pane.waitFor("above the ground")) << pane.capture();
    pane.sendText("15");
    pane.sendKeys("Enter");
    ASSERT_TRUE(pane.waitFor("Height: 15.00 m")) << pane.capture();
    EXPECT_NE(pane.capture().find("Ground: Average"), std::string::npos) << pane.capture();
    pane.sendKeys("Escape");
    ASSERT_TRUE(pane.waitFor("Precise")) << pane.capture();
    ASSERT_TRUE(pane.waitForQuiet());
    EXPECT_NE(pane.row(10).find("36.0  -j   9.5"), std::string::npos) << pane.capture();

    // Best gain/pattern, 35 dB, wide bandwidth: every trial in the precise model.
    pane.sendKeys("F4");
    ASSERT_TRUE(pane.waitFor(" Select Optimize ")) << pane.capture();
    pane.sendText("G");
    ASSERT_TRUE(pane.waitFor("Best gain/pattern")) << pane.capture();
    pane.sendText("B");
    ASSERT_TRUE(pane.waitFor("Select Target F/B")) << pane.capture();
    pane.sendText("A");
    ASSERT_TRUE(pane.waitFor("Choose Bandwidth", 60000)) << pane.capture();
    pane.sendText("W");
    ASSERT_TRUE(pane.waitFor("F4: Optimize", 60000)) << pane.capture();
    ASSERT_TRUE(pane.waitForQuiet());
    EXPECT_NE(pane.row(10).find("+j   0.0"), std::string::npos) << pane.capture();

    pane.sendKeys("F7");
    ASSERT_TRUE(pane.waitFor("Over Average ground at 15.00 m: take-off")) << pane.capture();
    EXPECT_NE(pane.capture().find("Elevation beamwidth"), std::string::npos) << pane.capture();
    pane.sendKeys("Escape");
    ASSERT_TRUE(pane.waitFor("INPUT IMPEDANCE")) << pane.capture();
    ASSERT_TRUE(pane.waitForQuiet());
    quit(pane, true);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tvx::e2e
