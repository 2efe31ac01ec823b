// The designer in a real terminal: a design typed in, saved, and loaded again by a
// second run from the file list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/tmux_pane.h"

namespace tvx::e2e {
namespace {

// The three-element design at 14.2 MHz, as the designer writes it: always metric, one
// number per line in the standard number form, CR LF line ends.
const char* const kYagi3 =
    " 14.2 \r\n 1 \r\n 25 \r\n 25 \r\n 25 \r\n 10.5634 \r\n 9.99296 \r\n 9.29577 \r\n"
    " 3.16901 \r\n 3.16901 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";

std::filesystem::path preparedFolder() {
    const auto dir = freshFolder("tvx-session");
    const std::string command = "cd " + shellQuote(dir.string()) + " && " +
                                shellQuote(binary("tvxsetup")) + " --defaults > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return dir;
}

// Starts tvx and passes the notice; the Select Mode menu waits.
void startDesigner(const TmuxPane& pane) {
    ASSERT_TRUE(pane.waitFor("Press any key to continue")) << pane.capture();
    pane.sendKeys("Enter");
    ASSERT_TRUE(pane.waitFor(" Select Mode ")) << pane.capture();
}

void enterValue(const TmuxPane& pane, const std::string& value) {
    pane.sendText(value);
    pane.sendKeys("Enter");
}

// The analysis results of the results box: gain, front-to-back, impedance, length.
std::string resultLines(const TmuxPane& pane) {
    std::string lines;
    for (int row : {5, 7, 9, 10, 12})
        lines += pane.row(row).substr(0, 200) + "\n";
    return lines;
}

void quit(const TmuxPane& pane) {
    pane.sendKeys("C-q");
    ASSERT_TRUE(pane.waitFor("QUIT ?")) << pane.capture();
    pane.sendText("Y");
    ASSERT_TRUE(pane.waitForExit()) << pane.capture();
    EXPECT_EQ(pane.exitStatus(), 0);
}

TEST(TvxSessionEndToEnd, DesignTypedSavedAndLoadedAgain) {
    const auto dir = preparedFolder();
    std::string firstResults;
    {
        TmuxPane pane(shellQuote(binary("tvx")), dir);
        startDesigner(pane);
        pane.sendText("M");
        ASSERT_TRUE(pane.waitFor("Enter the antenna parameters")) << pane.capture();
        for (const char* value : {"14.2", "10.5634", "9.99296", "3.16901"})
            enterValue(pane, value);
        ASSERT_TRUE(pane.waitFor("Will all elements be the same diam.?")) << pane.capture();
        pane.sendText("Y");
        for (const char* value : {"1", "25", "3.16901", "9.29577"})
            enterValue(pane, value);
        ASSERT_TRUE(pane.waitFor("INPUT IMPEDANCE")) << pane.capture();
        ASSERT_TRUE(pane.waitForQuiet());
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
        ASSERT_TRUE(pane.waitFor(" YAGI3.ANT ")) << pane.capture();
        quit(pane);
    }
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
    EXPECT_EQ(resultLines(pane), firstResults) << pane.capture();
    EXPECT_NE(pane.row(3).find(" YAGI3.ANT "), std::string::npos) << pane.capture();
    EXPECT_NE(pane.row(4).find("14.2"), std::string::npos) << pane.capture();
    quit(pane);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tvx::e2e
