// F6 in a real terminal that shows graphics as symbols: the table of the 3-element
// design, G the graph (kept as a PNG snapshot), and Esc back to the main screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/designer_steps.h"
#include "e2e/tmux_pane.h"
#include "support/png_image.h"

namespace tvx::e2e {
namespace {

namespace fs = std::filesystem;

TEST(BandwidthEndToEnd, F6TableGGraphAndEscBackToTheMainScreen) {
    const SnapshotFolder folder = snapshotFolder("tvx-bandwidth");
    const fs::path& dir = folder.dir;
    const fs::path& shots = folder.shots;
    TmuxPane pane(shellQuote(binary("tvx")), dir, folder.env());
    ASSERT_NO_FATAL_FAILURE(startDesigner(pane));
    ASSERT_NO_FATAL_FAILURE(loadDesign(pane, "YAGI3"));

    pane.sendKeys("F6");
    ASSERT_TRUE(pane.waitFor("Freq.(MHz)  Gain(dBi)  F/B(dB)   Input res. & react.(Ω)   VSWR"))
        << pane.capture();
    ASSERT_TRUE(pane.waitForQuiet());
    EXPECT_NE(pane.row(4).find(" 14.377 "), std::string::npos) << pane.capture();
    EXPECT_NE(pane.row(14).find(" 14.200 "), std::string::npos) << pane.capture();
    EXPECT_NE(pane.row(24).find(" 14.023 "), std::string::npos) << pane.capture();
    EXPECT_NE(pane.row(14).find(":1 ?"), std::string::npos) << pane.capture();
    EXPECT_NE(pane.row(25).find(" G: Graph "), std::string::npos) << pane.capture();

    pane.sendText("G");
    ASSERT_TRUE(pane.waitFor("File: YAGI3.ANT")) << pane.capture();
    ASSERT_TRUE(pane.waitFor("VSWR")) << pane.capture();
    ASSERT_TRUE(waitForSnapshots(pane, shots, 1));
    for (const auto& entry : fs::directory_iterator(shots)) {
        const test::PngImage image = test::readPngImage(entry.path());
        EXPECT_EQ(image.width, 640) << entry.path();
        EXPECT_EQ(image.height, 480) << entry.path();
        EXPECT_EQ(image.at(48, 50), 10) << entry.path();  // the frame's corner
    }
    pane.sendKeys("Escape");
    ASSERT_TRUE(pane.waitFor("Freq.(MHz)")) << pane.capture();  // the table again
    pane.sendKeys("Escape");
    ASSERT_TRUE(pane.waitFor("INPUT IMPEDANCE")) << pane.capture();
    ASSERT_TRUE(pane.waitForQuiet());
    EXPECT_EQ(pane.capture().find("Freq.(MHz)"), std::string::npos) << pane.capture();
    EXPECT_NE(pane.capture().find("FORWARD GAIN ="), std::string::npos) << pane.capture();
    EXPECT_NE(pane.row(4).find("14.2"), std::string::npos) << pane.capture();

    // Nothing changed: quitting asks no question about unsaved data.
    ASSERT_NO_FATAL_FAILURE(quit(pane));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tvx::e2e
