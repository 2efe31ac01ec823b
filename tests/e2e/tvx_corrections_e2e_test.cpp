// The element corrections in a real terminal: a folded dipole chosen through the
// Options Menu, and the Element Compensation menu with the resonance list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/designer_steps.h"
#include "e2e/tmux_pane.h"

namespace tvx::e2e {
namespace {

// Start-up notice, then F1 G Enter: YAGI3 loaded and analysed.
void startWithYagi(const TmuxPane& pane) {
    // Wrapped so that a fatal failure inside startDesigner returns from this helper too, instead
    // of going on to load a design on a screen that never came up.
    ASSERT_NO_FATAL_FAILURE(startDesigner(pane));
    ASSERT_NO_FATAL_FAILURE(loadDesign(pane, "YAGI3"));
}

TEST(TvxCorrectionsEndToEnd, FoldedDipoleFromTheOptionsMenu) {
    const auto dir = folderWithYagi3("tvx-corrections");
    TmuxPane pane(shellQuote(binary("tvx")), dir);
    startWithYagi(pane);
    // Row 24 is the status row; "FD" must be absent before the menu choice, so finding it there at
    // the end shows the choice put it there.
    EXPECT_EQ(pane.row(24).find("FD"), std::string::npos) << pane.capture();
    pane.sendKeys("F2");
    ASSERT_TRUE(pane.waitFor(" Options Menu ")) << pane.capture();
    pane.sendText("F");
    ASSERT_TRUE(pane.waitFor(" Select Fed Element ")) << pane.capture();
    pane.sendText("F");
    // The wait matches screen text exactly, so the spelling here must stay as the program draws it
    // or the wait times out.
    ASSERT_TRUE(pane.waitFor("conductor seperation")) << pane.capture();
    pane.sendText("100");
    pane.sendKeys("Enter");
    // The value can show before the redraw settles; waiting for a still screen keeps the row
    // checks below from reading a half-drawn screen.
    ASSERT_TRUE(pane.waitFor("169.")) << pane.capture();
    ASSERT_TRUE(pane.waitForQuiet());
    EXPECT_NE(pane.row(24).find("FD"), std::string::npos) << pane.capture();
    EXPECT_NE(pane.row(10).find("169."), std::string::npos) << pane.capture();
    quit(pane, true);
    std::filesystem::remove_all(dir);
}

TEST(TvxCorrectionsEndToEnd, ElementCompensationMenuAndResonanceList) {
    const auto dir = folderWithYagi3("tvx-corrections");
    TmuxPane pane(shellQuote(binary("tvx")), dir);
    startWithYagi(pane);
    pane.sendKeys("F2");
    ASSERT_TRUE(pane.waitFor(" Options Menu ")) << pane.capture();
    pane.sendText("E");
    ASSERT_TRUE(pane.waitFor(" Element Compensation ")) << pane.capture();
    EXPECT_NE(pane.capture().find("Boom Compensation"), std::string::npos);
    EXPECT_NE(pane.capture().find("_dit Taper Schedule"), std::string::npos);
    pane.sendText("V");
    ASSERT_TRUE(pane.waitFor("Calculated resonant frequencies for all elements")) << pane.capture();
    ASSERT_TRUE(pane.waitForQuiet());
    // Two separate searches on the same row, so the spacing between the length and the frequency
    // may change without failing the test.
    EXPECT_NE(pane.row(7).find("DrEl  Length =  9.99296"), std::string::npos) << pane.capture();
    EXPECT_NE(pane.row(7).find("Resonant Freq =  14.2"), std::string::npos) << pane.capture();
    pane.sendKeys("Escape");
    // Escape leaves the list and must bring back the main screen.
    ASSERT_TRUE(pane.waitFor("INPUT IMPEDANCE")) << pane.capture();
    quit(pane);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tvx::e2e
