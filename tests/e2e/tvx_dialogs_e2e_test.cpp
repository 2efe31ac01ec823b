// The designer's dialogs in a real terminal, one after another as a user meets them:
// the file list after a cancelled delete, the save that the unsaved-data warning asks
// for, and the screen after a cancelled restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/designer_steps.h"
#include "e2e/tmux_pane.h"

namespace tvx::e2e {
namespace {

bool onScreen(const TmuxPane& pane, const std::string& text) {
    return pane.capture().find(text) != std::string::npos;
}

TEST(TvxDialogsEndToEnd, GetAfterACancelledDeleteOpensTheListForLoading) {
    const auto dir = folderWithYagi3("tvx-dialogs");
    TmuxPane pane(shellQuote(binary("tvx")), dir);
    startDesigner(pane);
    pane.sendKeys("F1");
    ASSERT_TRUE(pane.waitFor(" File Menu ")) << pane.capture();
    pane.sendText("D");
    ASSERT_TRUE(pane.waitFor(" Delete File ")) << pane.capture();
    pane.sendKeys("Escape");
    ASSERT_TRUE(pane.waitFor(" File Menu ")) << pane.capture();
    pane.sendText("G");
    ASSERT_TRUE(pane.waitFor("YAGI3")) << pane.capture();
    ASSERT_TRUE(pane.waitForQuiet());
    EXPECT_TRUE(onScreen(pane, " .Ant Files ")) << pane.capture();
    EXPECT_FALSE(onScreen(pane, " Delete File ")) << pane.capture();
    pane.sendKeys("Enter");
    ASSERT_TRUE(pane.waitFor("INPUT IMPEDANCE")) << pane.capture();
    EXPECT_FALSE(onScreen(pane, "Erasing this file:")) << pane.capture();
    EXPECT_TRUE(std::filesystem::exists(dir / "YAGI3.ANT"));
    quit(pane);
    std::filesystem::remove_all(dir);
}

// Quit and Get both pass through the unsaved-data warning; F1 there opens the save
// dialog, which must not show the warning's lines around its own.
TEST(TvxDialogsEndToEnd, SaveAfterTheUnsavedWarningStartsOnAClearedMessageBox) {
    struct Path {
        const char* name;
        const char* keys;  // the command that meets the warning (tmux key names)
        const char* menuKey;
    };
    for (const Path& path : {Path{"quit", "C-q", "Y"}, Path{"get", "F1", "G"}}) {
        SCOPED_TRACE(path.name);
        const auto dir = folderWithYagi3("tvx-dialogs");
        TmuxPane pane(shellQuote(binary("tvx")), dir);
        startDesigner(pane);
        loadDesign(pane, "YAGI3");
        pane.sendText("14.1");  // a changed frequency: unsaved data
        pane.sendKeys("Enter");
        ASSERT_TRUE(pane.waitForQuiet());
        pane.sendKeys(path.keys);
        pane.sendText(path.menuKey);
        ASSERT_TRUE(pane.waitFor("is not saved.")) << pane.capture();
        pane.sendKeys("F1");
        ASSERT_TRUE(pane.waitFor(" Saving Data ")) << pane.capture();
        ASSERT_TRUE(pane.waitForQuiet());
        EXPECT_FALSE(onScreen(pane, "is not saved.")) << pane.capture();
        EXPECT_FALSE(onScreen(pane, "any other key to continue")) << pane.capture();
        pane.sendText("NEWNAME");
        pane.sendKeys("Enter");
        ASSERT_TRUE(pane.waitFor("Making new file:")) << pane.capture();
        ASSERT_TRUE(pane.waitForQuiet());
        for (const char* leftOver : {"WARNING", "is not", "<F1>", "now -", "an<Esc>"})
            EXPECT_FALSE(onScreen(pane, leftOver)) << leftOver << "\n" << pane.capture();
        pane.sendKeys("Escape");
        ASSERT_TRUE(pane.waitForGone("Making new file:")) << pane.capture();
        // Back at the form (quit) or the File Menu (get); Ctrl+Q works in both.
        ASSERT_TRUE(pane.waitForQuiet());
        ASSERT_NO_FATAL_FAILURE(quit(pane, true));
        EXPECT_FALSE(std::filesystem::exists(dir / "NEWNAME.ANT"));
        std::filesystem::remove_all(dir);
    }
}

TEST(TvxDialogsEndToEnd, CancelledRestartRedrawsTheStatusLine) {
    const auto dir = folderWithYagi3("tvx-dialogs");
    TmuxPane pane(shellQuote(binary("tvx")), dir);
    startDesigner(pane);
    loadDesign(pane, "YAGI3");
    ASSERT_NE(pane.row(24).find(" VGA "), std::string::npos) << pane.capture();
    pane.sendKeys("Escape");
    ASSERT_TRUE(pane.waitFor("Press <R> to confirm")) << pane.capture();
    pane.sendText("x");
    ASSERT_TRUE(pane.waitForGone("Press <R> to confirm")) << pane.capture();
    ASSERT_TRUE(pane.waitForQuiet());
    EXPECT_NE(pane.row(24).find(" VGA "), std::string::npos) << pane.capture();
    EXPECT_NE(pane.row(24).find("Metric"), std::string::npos) << pane.capture();
    quit(pane);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tvx::e2e
