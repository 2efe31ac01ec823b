// F3 in a real terminal that shows graphics as symbols: the polar plot comes up, its
// keys redraw it, every screen is kept as a PNG snapshot, and Esc brings back the main
// screen with the highlight on the frequency.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/designer_steps.h"
#include "e2e/tmux_pane.h"
#include "support/png_image.h"

namespace tvx::e2e {
namespace {

namespace fs = std::filesystem;

TEST(PatternPlotEndToEnd, F3DrawsTogglesSnapshotsAndEscRestoresTheMainScreen) {
    const SnapshotFolder folder = snapshotFolder("tvx-pattern");
    const fs::path& dir = folder.dir;
    const fs::path& shots = folder.shots;
    TmuxPane pane(shellQuote(binary("tvx")), dir, folder.env());
    ASSERT_NO_FATAL_FAILURE(startDesigner(pane));
    ASSERT_NO_FATAL_FAILURE(loadDesign(pane, "YAGI3"));

    // The highlight one field down, so that the way back must move it.
    pane.sendKeys("Down");
    ASSERT_TRUE(pane.waitForQuiet());
    ASSERT_NE(pane.captureWithEscapes().find("\x1b[47m 10.5634 "), std::string::npos)
        << pane.captureWithEscapes();

    pane.sendKeys("F3");
    ASSERT_TRUE(pane.waitFor("ELEMENT YAGI")) << pane.capture();
    ASSERT_TRUE(pane.waitFor("Azimuth")) << pane.capture();
    EXPECT_TRUE(pane.waitFor("FILE: yagi3.ant")) << pane.capture();
    EXPECT_TRUE(pane.waitFor("(log)")) << pane.capture();
    EXPECT_FALSE(pane.capture().find("INPUT IMPEDANCE") != std::string::npos) << pane.capture();
    ASSERT_TRUE(waitForSnapshots(pane, shots, 1));

    pane.sendText("L");
    ASSERT_TRUE(pane.waitFor("(Linear)")) << pane.capture();
    ASSERT_TRUE(waitForSnapshots(pane, shots, 2));
    pane.sendKeys("Enter");
    ASSERT_TRUE(pane.waitFor("Elevation")) << pane.capture();
    ASSERT_TRUE(waitForSnapshots(pane, shots, 3));
    pane.sendText("x");
    ASSERT_TRUE(pane.waitFor("HELP")) << pane.capture();

    pane.sendKeys("Escape");
    ASSERT_TRUE(pane.waitFor("INPUT IMPEDANCE")) << pane.capture();
    ASSERT_TRUE(pane.waitForQuiet());
    EXPECT_EQ(pane.capture().find("ELEMENT YAGI"), std::string::npos) << pane.capture();
    EXPECT_NE(pane.row(24).find(" VGA "), std::string::npos) << pane.capture();
    // The highlight (black on grey in the default colours) back on the frequency field.
    const std::string rows = pane.captureWithEscapes();
    const auto row = [&](int n) {
        std::size_t start = 0;
        for (int i = 1; i < n; ++i)
            start = rows.find('\n', start) + 1;
        return rows.substr(start, rows.find('\n', start) - start);
    };
    EXPECT_NE(row(4).find("\x1b[47m 14.2 "), std::string::npos) << rows;
    EXPECT_EQ(row(5).find("\x1b[47m"), std::string::npos) << rows;

    // Each screen shown is a 640 x 480 picture with the 0 dB ring touching the top.
    for (const auto& entry : fs::directory_iterator(shots)) {
        const test::PngImage image = test::readPngImage(entry.path());
        EXPECT_EQ(image.width, 640) << entry.path();
        EXPECT_EQ(image.height, 480) << entry.path();
        EXPECT_NE(image.at(319, 0), 0) << entry.path();
    }

    ASSERT_NO_FATAL_FAILURE(quit(pane));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tvx::e2e
