// File P and Options V in a real terminal that shows graphics as symbols: the sheet of
// the 3-element design appended to TVX.PRN, the antenna view (kept as a PNG snapshot)
// and Esc back to the main screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "e2e/designer_steps.h"
#include "e2e/tmux_pane.h"
#include "support/png_image.h"

namespace tvx::e2e {
namespace {

namespace fs = std::filesystem;

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Waits until the file has the given number of form feeds (reports) in it.
bool waitForReports(const TmuxPane& pane, const fs::path& file, long reports) {
    for (int i = 0; i < 100; ++i) {
        const std::string text = fileText(file);
        if (std::count(text.begin(), text.end(), '\f') >= reports) return true;
        pane.waitForQuiet(50, 100);
    }
    return false;
}

void loadYagi(const TmuxPane& pane) {
    ASSERT_NO_FATAL_FAILURE(startDesigner(pane));
    ASSERT_NO_FATAL_FAILURE(loadDesign(pane, "YAGI3"));
}

TEST(ReportsAndViewEndToEnd, FilePAppendsTheSheetAndOptionsVShowsTheView) {
    const SnapshotFolder folder = snapshotFolder("tvx-reports");
    const fs::path& dir = folder.dir;
    const fs::path& shots = folder.shots;
    TmuxPane pane(shellQuote(binary("tvx")), dir, folder.env());
    loadYagi(pane);

    for (long report = 1; report <= 2; ++report) {
        pane.sendKeys("F1");
        ASSERT_TRUE(pane.waitFor(" File Menu ")) << pane.capture();
        pane.sendText("P");
        ASSERT_TRUE(waitForReports(pane, dir / "TVX.PRN", report)) << pane.capture();
        ASSERT_TRUE(pane.waitForQuiet());
        EXPECT_EQ(pane.capture().find(" File Menu "), std::string::npos) << pane.capture();
        // Where the sheet went, in the message box until the next key (F1 here).
        EXPECT_NE(pane.capture().find("Report added to"), std::string::npos) << pane.capture();
    }
    const std::string printed = fileText(dir / "TVX.PRN");
    const std::string title =
        std::string(14, ' ') + "14.2 MHz 3 element Yagi dimensions for YAGI3.ANT\r\n";
    EXPECT_EQ(printed.find(title), 0u) << printed;
    EXPECT_NE(printed.find(title, 1), std::string::npos);  // the second sheet after the first
    EXPECT_NE(printed.find("       Dr. Elem.        9.99296      25.0000        0      "),
              std::string::npos)
        << printed;
    EXPECT_EQ(printed.back(), '\f');

    pane.sendKeys("F2");
    ASSERT_TRUE(pane.waitFor(" V: View Ant. ")) << pane.capture();
    pane.sendText("V");
    ASSERT_TRUE(pane.waitFor("Array Length:")) << pane.capture();
    EXPECT_NE(pane.capture().find("YAGI3.ANT"), std::string::npos) << pane.capture();
    const fs::path snapshot = firstSnapshot(pane, shots);
    ASSERT_FALSE(snapshot.empty());
    const test::PngImage image = test::readPngImage(snapshot);
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 480);
    EXPECT_EQ(image.at(340, 30), 10);   // the separator's first dash
    EXPECT_EQ(image.at(170, 180), 15);  // the boom

    pane.sendKeys("Escape");
    ASSERT_TRUE(pane.waitFor("INPUT IMPEDANCE")) << pane.capture();
    ASSERT_TRUE(pane.waitForQuiet());
    EXPECT_EQ(pane.capture().find("Array Length:"), std::string::npos) << pane.capture();
    EXPECT_NE(pane.capture().find("FORWARD GAIN ="), std::string::npos) << pane.capture();

    ASSERT_NO_FATAL_FAILURE(quit(pane));
    fs::remove_all(dir);
}

// A printer command that fails: "Printer Error" until a key, then the program goes on.
TEST(ReportsAndViewEndToEnd, APrinterThatFailsSaysSoAndTheProgramGoesOn) {
    const auto dir = folderWithYagi3("tvx-reports");
    TmuxPane pane(shellQuote(binary("tvx")), dir, {"TVX_PRINTER=|exit 3"});
    loadYagi(pane);
    pane.sendKeys("F1");
    ASSERT_TRUE(pane.waitFor(" File Menu ")) << pane.capture();
    pane.sendText("P");
    ASSERT_TRUE(pane.waitFor("Printer Error")) << pane.capture();
    EXPECT_NE(pane.capture().find("Any key continues"), std::string::npos) << pane.capture();
    pane.sendText("x");
    ASSERT_TRUE(pane.waitForQuiet());
    EXPECT_EQ(pane.capture().find("Printer Error"), std::string::npos) << pane.capture();
    EXPECT_NE(pane.capture().find("INPUT IMPEDANCE"), std::string::npos) << pane.capture();
    EXPECT_FALSE(fs::exists(dir / "TVX.PRN"));

    ASSERT_NO_FATAL_FAILURE(quit(pane));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tvx::e2e
