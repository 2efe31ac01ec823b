// F7 in a real terminal on the 3-element example: the precise figures beside the
// designer's, on 25 rows and on 24, and the re-tune of the fed element.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/designer_steps.h"
#include "e2e/tmux_pane.h"

namespace tvx::e2e {
namespace {

constexpr const char* kHeading = "The precise model beside the designer's";

// YAGI3 loaded and F7 pressed, in a pane of `rows` rows.
TmuxPane paneOnPreciseFigures(const std::filesystem::path& dir, int rows) {
    TmuxPane pane(shellQuote(binary("tvx")), dir, {}, rows);
    startDesigner(pane);
    loadDesign(pane, "YAGI3");
    pane.sendKeys("F7");
    EXPECT_TRUE(pane.waitFor(kHeading)) << pane.capture();
    EXPECT_TRUE(pane.waitForQuiet());
    return pane;
}

TEST(PreciseFiguresEndToEnd, F7RetunesTheFedElementAndReturnsToTheForm) {
    const auto dir = folderWithYagi3("tvx-precise-figures");
    TmuxPane pane = paneOnPreciseFigures(dir, 25);
    const std::string screen = pane.capture();
    EXPECT_NE(pane.row(7).find("FORWARD GAIN ="), std::string::npos) << screen;
    EXPECT_NE(pane.row(13).find("FEED REACTANCE =      -14.00         -9.49  Ohms"),
              std::string::npos)
        << screen;
    EXPECT_NE(pane.row(19).find("RESONANT (X = 0) AT =                   14.3644  MHz"),
              std::string::npos)
        << screen;
    EXPECT_NE(pane.row(25).find("R: Re-tune fed element"), std::string::npos) << screen;

    pane.sendText("R");
    ASSERT_TRUE(pane.waitFor("Fed element re-tuned to X = 0:")) << pane.capture();
    ASSERT_TRUE(pane.waitForQuiet());
    EXPECT_NE(pane.row(13).find("         0.00  Ohms"), std::string::npos) << pane.capture();
    EXPECT_NE(pane.row(19).find("14.2000  MHz"), std::string::npos) << pane.capture();

    pane.sendKeys("Escape");
    ASSERT_TRUE(pane.waitFor("INPUT IMPEDANCE")) << pane.capture();
    ASSERT_TRUE(pane.waitForQuiet());
    EXPECT_EQ(pane.capture().find("9.99296"), std::string::npos) << pane.capture();
    EXPECT_NE(pane.row(6).find("10.092"), std::string::npos) << pane.capture();
    quit(pane, true);
    std::filesystem::remove_all(dir);
}

// On 24 rows the blank row under the column titles is the one left out.
TEST(PreciseFiguresEndToEnd, F7On24Rows) {
    const auto dir = folderWithYagi3("tvx-precise-figures-24");
    TmuxPane pane = paneOnPreciseFigures(dir, 24);
    EXPECT_NE(pane.row(2).find(kHeading), std::string::npos) << pane.capture();
    EXPECT_NE(pane.row(4).find("DESIGNER       PRECISE"), std::string::npos) << pane.capture();
    EXPECT_NE(pane.row(24).find("Esc: Exit"), std::string::npos) << pane.capture();
    pane.sendKeys("Escape");
    ASSERT_TRUE(pane.waitFor("INPUT IMPEDANCE")) << pane.capture();
    quit(pane);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tvx::e2e
