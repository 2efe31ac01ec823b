// The three programs in a terminal of 80 x 24 (what most terminal windows open with):
// every prompt, menu, key line and result on screen, the plots as symbols with grid,
// labels and curves apart; fewer rows get a notice naming the size needed, and a
// terminal that cannot place the cursor is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/designer_steps.h"
#include "e2e/tmux_pane.h"

namespace tvx::e2e {
namespace {

constexpr int kRows = 24;

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Braille dots (U+2800-28FF: E2 A0-A3 xx in UTF-8): the thin dotted lines of a plot.
int brailleCells(const std::string& screen) {
    int count = 0;
    for (std::size_t i = 0; i + 1 < screen.size(); ++i) {
        const auto lead = static_cast<unsigned char>(screen[i]);
        const auto next = static_cast<unsigned char>(screen[i + 1]);
        count += lead == 0xE2 && next >= 0xA0 && next <= 0xA3;
    }
    return count;
}

// The escape that sets a foreground of the 256-colour palette.
std::string foreground256(int number) {
    return "38;5;" + std::to_string(number) + "m";
}

TEST(ShortTerminalEndToEnd, DesignerWorksIn24RowsWithPlotsApartAsSymbols) {
    const SnapshotFolder folder = snapshotFolder("tvx-24-rows");
    TmuxPane pane(shellQuote(binary("tvx")), folder.dir, folder.env(), kRows);
    ASSERT_NO_FATAL_FAILURE(startDesigner(pane));
    // The title stays in the frame's top row; the key line is the last row.
    EXPECT_TRUE(has(pane.row(1), "TVX  Yagi-Uda Antenna Designer")) << pane.capture();
    EXPECT_TRUE(has(pane.row(kRows), "Ctrl+Q: Quit")) << pane.capture();
    EXPECT_TRUE(has(pane.row(kRows), "F2: Options")) << pane.capture();
    EXPECT_TRUE(has(pane.capture(), "With Tapered el's")) << pane.capture();

    pane.sendKeys("F1");
    ASSERT_TRUE(pane.waitFor(" File Menu ")) << pane.capture();
    EXPECT_TRUE(pane.waitFor("Delete a f")) << pane.capture();
    pane.sendText("G");
    ASSERT_TRUE(pane.waitFor("ENTER a File name")) << pane.capture();
    ASSERT_TRUE(pane.waitForQuiet());
    EXPECT_TRUE(has(pane.row(pane.cursorRow()), "ENTER a File name")) << pane.capture();
    pane.sendKeys("Enter");
    ASSERT_TRUE(pane.waitFor("INPUT IMPEDANCE")) << pane.capture();
    ASSERT_TRUE(pane.waitForQuiet());
    EXPECT_TRUE(has(pane.row(kRows - 1), " VGA ")) << pane.capture();

    // F3: the trace (bright white) over a grey grid of thin dotted spokes and rings,
    // every dB label readable, the bottom labels on the last row.
    pane.sendKeys("F3");
    ASSERT_TRUE(pane.waitFor("(log)")) << pane.capture();
    ASSERT_TRUE(pane.waitForQuiet());
    const std::string polar = pane.capture();
    EXPECT_TRUE(has(pane.row(kRows), "3 dB BEAMWIDTH")) << polar;
    EXPECT_TRUE(has(pane.row(kRows), "SCALE: 0 to -50 dB (log)")) << polar;
    for (const char* label : {"-10", "-20", "-30", "-40", "0 dB =", "FILE: yagi3.ant"})
        EXPECT_TRUE(has(polar, label)) << label << "\n" << polar;
    EXPECT_GT(brailleCells(polar), 40) << polar;
    const std::string polarColours = pane.captureWithEscapes();
    EXPECT_TRUE(has(polarColours, foreground256(231))) << "trace in the palette's white";
    EXPECT_TRUE(has(polarColours, foreground256(248))) << "grid in the palette's grey";
    pane.sendKeys("Escape");
    ASSERT_TRUE(pane.waitFor("INPUT IMPEDANCE")) << pane.capture();

    // F6: the table with its key line, then the graph: dotted grid thin, curves whole.
    pane.sendKeys("F6");
    ASSERT_TRUE(pane.waitFor("Freq.(MHz)")) << pane.capture();
    ASSERT_TRUE(pane.waitForQuiet());
    EXPECT_TRUE(has(pane.row(kRows), "G: Graph")) << pane.capture();
    EXPECT_TRUE(has(pane.row(kRows), "Esc: Exit")) << pane.capture();
    EXPECT_TRUE(has(pane.capture(), "14.200")) << pane.capture();
    pane.sendText("G");
    ASSERT_TRUE(pane.waitFor("VSWR")) << pane.capture();
    ASSERT_TRUE(pane.waitForQuiet());
    const std::string graph = pane.capture();
    for (const char* label :
         {"File: YAGI3.ANT", "MHz", "45", "25", " 5 ", " 0 ", "3:1", "2:1", "F/B", "Gain"})
        EXPECT_TRUE(has(graph, label)) << label << "\n" << graph;
    EXPECT_GT(brailleCells(graph), 300) << graph;
    EXPECT_TRUE(has(pane.captureWithEscapes(), foreground256(231))) << "curves in white";
    pane.sendKeys("Escape");
    ASSERT_TRUE(pane.waitFor("Freq.(MHz)")) << pane.capture();
    pane.sendKeys("Escape");
    ASSERT_TRUE(pane.waitFor("INPUT IMPEDANCE")) << pane.capture();

    // The quit question is on the key line.
    pane.sendKeys("C-q");
    ASSERT_TRUE(pane.waitFor("QUIT ?")) << pane.capture();
    EXPECT_TRUE(has(pane.row(kRows), "QUIT ?")) << pane.capture();
    pane.sendText("Y");
    EXPECT_TRUE(pane.waitForExit()) << pane.capture();
    std::filesystem::remove_all(folder.dir);
}

TEST(ShortTerminalEndToEnd, CompanionsWorkIn24Rows) {
    const auto dir = freshFolder("companions-24-rows");
    {
        TmuxPane pane(shellQuote(binary("tvxutils")), dir, {}, kRows);
        ASSERT_TRUE(pane.waitFor("ANTENNA UTILITIES")) << pane.capture();
        EXPECT_TRUE(has(pane.capture(), "Exit program")) << pane.capture();
        pane.sendText("B");
        ASSERT_TRUE(pane.waitFor("ENTER the operating frequency")) << pane.capture();
        EXPECT_TRUE(has(pane.capture(), "[Esc]")) << pane.capture();
        pane.sendText("14.2");
        pane.sendKeys("Enter");
        ASSERT_TRUE(pane.waitFor("ENTER the velosity (k) factor")) << pane.capture();
        pane.sendText(".66");
        pane.sendKeys("Enter");
        ASSERT_TRUE(pane.waitFor("Press any key for menu....")) << pane.capture();
        const std::string balun = pane.capture();
        EXPECT_TRUE(has(pane.row(kRows), "Press any key for menu....")) << balun;
        for (const char* text : {"1 to 1 COAX BALUN TRANSFORMER", "FOR CENTER FREQUENCY OF",
                                 "LENGTH of Sx =  17 Ft  3.9 In", "(Use 75 Ω coax for 300 Ω"})
            EXPECT_TRUE(has(balun, text)) << text << "\n" << balun;
        pane.sendText("x");
        ASSERT_TRUE(pane.waitFor("ANTENNA UTILITIES")) << pane.capture();
        pane.sendText("E");
        EXPECT_TRUE(pane.waitForExit()) << pane.capture();
        EXPECT_EQ(pane.exitStatus(), 0);
    }
    {
        const auto colourDir = preparedFolder("tvxcolor-24-rows");
        TmuxPane pane(shellQuote(binary("tvxcolor")), colourDir, {}, kRows);
        ASSERT_TRUE(pane.waitFor("CUSTOM COLOR SETUP")) << pane.capture();
        ASSERT_TRUE(pane.waitForQuiet());
        EXPECT_TRUE(has(pane.row(1), "TVXCOLOR")) << pane.capture();
        EXPECT_TRUE(has(pane.row(kRows), "F1: Save & Exit")) << pane.capture();
        EXPECT_TRUE(has(pane.capture(), "Set the color of the keyboard")) << pane.capture();
        pane.sendKeys("Down");
        ASSERT_TRUE(pane.waitFor("Set the color of the text inside")) << pane.capture();
        pane.sendKeys("Escape");
        EXPECT_TRUE(pane.waitForExit()) << pane.capture();
        std::filesystem::remove_all(colourDir);
    }
    std::filesystem::remove_all(dir);
}

TEST(ShortTerminalEndToEnd, FewerRowsShowTheSizeNeededAndDumbTerminalsAreRefused) {
    const auto dir = preparedFolder("too-small");
    {
        // tmux with its status line on an 80 x 24 window.
        TmuxPane pane(shellQuote(binary("tvx")), dir, {}, kRows - 1);
        ASSERT_TRUE(pane.waitFor("too small")) << pane.capture();
        EXPECT_TRUE(has(pane.capture(), "needs 80 x 24")) << pane.capture();
        EXPECT_TRUE(has(pane.capture(), "has 80 x 23")) << pane.capture();
        pane.resize(80, kRows);
        ASSERT_TRUE(pane.waitFor("Press any key to continue")) << pane.capture();
    }
    TmuxPane shell = TmuxPane::shell(dir);
    shell.typeLine("TERM=dumb " + shellQuote(binary("tvx")) + "; echo \"status=$?\"");
    ASSERT_TRUE(shell.waitFor("status=1")) << shell.capture();
    EXPECT_TRUE(has(shell.capture(), "\"dumb\" cannot place the cursor")) << shell.capture();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tvx::e2e
