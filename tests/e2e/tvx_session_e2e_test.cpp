// The designer in a real terminal: a design typed in, saved, and loaded again by a
// second run from the file list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/designer_steps.h"
#include "e2e/tmux_pane.h"

namespace tvx::e2e {
namespace {

// Quits a design with nothing unsaved, which ends with status 0.
void quitCleanly(const TmuxPane& pane) {
    // A fatal failure in quit returns from here before the status is read, so a pane still running
    // does not also fail on its -1 status.
    ASSERT_NO_FATAL_FAILURE(quit(pane));
    EXPECT_EQ(pane.exitStatus(), 0);
}

TEST(TvxSessionEndToEnd, DesignTypedSavedAndLoadedAgain) {
    const auto dir = preparedFolder("tvx-session");
    std::string firstResults;
    {
        // Kept in its own block: the destructor kills this session and its server at the closing
        // brace, before the saved file is read and the second run starts.
        TmuxPane pane(shellQuote(binary("tvx")), dir);
        startDesigner(pane);
        ASSERT_NO_FATAL_FAILURE(typeYagi3(pane));
        // Kept to compare with the results the second run shows after loading the file.
        firstResults = resultLines(pane);
        EXPECT_NE(firstResults.find("40.4"), std::string::npos) << firstResults;

        pane.sendKeys("F1");
        ASSERT_TRUE(pane.waitFor(" File Menu ")) << pane.capture();
        pane.sendText("S");
        ASSERT_TRUE(pane.waitFor(" Saving Data ")) << pane.capture();
        pane.sendText("YAGI3");
        pane.sendKeys("Enter");
        ASSERT_TRUE(pane.waitFor("Making new file:")) << pane.capture();
        pane.sendKeys("Enter");
        // The second Enter confirms the new file; its name then shows on screen with the extension
        // added.
        ASSERT_TRUE(pane.waitFor(" YAGI3.ANT ")) << pane.capture();
        quitCleanly(pane);
    }
    // The saved bytes must equal kYagi3 exactly, line endings included.
    EXPECT_EQ(readFile(dir / "YAGI3.ANT"), kYagi3);

    TmuxPane pane(shellQuote(binary("tvx")), dir);
    startDesigner(pane);
    pane.sendKeys("F1");
    ASSERT_TRUE(pane.waitFor(" File Menu ")) << pane.capture();
    pane.sendText("G");
    ASSERT_TRUE(pane.waitFor(" .Ant Files ")) << pane.capture();
    ASSERT_TRUE(pane.waitFor("YAGI3")) << pane.capture();
    pane.sendKeys("Enter");
    ASSERT_TRUE(pane.waitFor("INPUT IMPEDANCE")) << pane.capture();
    ASSERT_TRUE(pane.waitForQuiet());
    // Loading must give the same result lines that typing the design in gave.
    EXPECT_EQ(resultLines(pane), firstResults) << pane.capture();
    EXPECT_NE(pane.row(3).find(" YAGI3.ANT "), std::string::npos) << pane.capture();
    EXPECT_NE(pane.row(4).find("14.2"), std::string::npos) << pane.capture();
    quitCleanly(pane);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tvx::e2e
