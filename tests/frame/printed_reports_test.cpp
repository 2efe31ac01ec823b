// The reports on their way to the printer: File P and the bandwidth menu's P append to
// TVX.PRN in UTF-8 with CR LF line ends and a form feed; a printer that fails stops the
// report with "Printer Error", waits for a key and the program goes on.
#include "plots/printed_reports.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "corrections/correction_test_support.h"
#include "frame/menu_test_support.h"
#include "plots/bandwidth_chart.h"
#include "plots/bandwidth_table.h"
#include "plots/dimensions_sheet.h"
#include "support/printer_setting.h"

namespace tvx {
namespace {

using testing::DesignerRun;
using testing::DialogRun;

using test::PrinterSetting;

std::string printed(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text + "\f";
}

// Targets that fail: a folder that does not exist, a device that takes nothing, a
// command that reads a line and fails, and one that ends before reading anything.
std::vector<PrinterTarget> failingTargets(const test::TempFolder& folder) {
    return {{false, (folder / "missing" / "TVX.PRN").string()},
            {false, "/dev/full"},
            {true, "head -n 1 >/dev/null; exit 1"},
            {true, "exit 2"}};
}

TEST(PrintDimensions, FileMenuPAppendsTheSheetOfTheDesignOnTheForm) {
    DesignerRun run;
    run.readyDesign();
    const SheetSettings settings{"", false, false};
    const std::string sheet = printed(dimensionsSheet(run.tvx.design, run.tvx.results, settings));
    const auto beeps = run.screen.beepCount();
    for (int report = 1; report <= 2; ++report) {
        run.press("P");
        EXPECT_EQ(run.command(keys::F1), CommandResult::resumeField);
    }
    const std::string file = run.folder.read("TVX.PRN");
    EXPECT_EQ(file, sheet + sheet);
    EXPECT_EQ(file.find(std::string(24, ' ') + "14.2 MHz 3 element Yagi dimensions\r\n"), 0u);
    EXPECT_EQ(run.screen.beepCount(), beeps);
}

TEST(PrintDimensions, PrintingIsShownOnlyForAnUncompensatedDesign) {
    test::TempFolder folder;
    const PrinterTarget target{false, (folder / "TVX.PRN").string()};
    DialogRun plain;
    plain.ready();
    printDimensions(plain.tvx, target);
    EXPECT_TRUE(plain.shows(19, 60, "Printing..."));
    EXPECT_EQ(plain.screen.cell(19, 60).foreground, plain.tvx.colours.promptColor);
    EXPECT_EQ(plain.screen.cell(19, 60).background, plain.tvx.colours.backgroundColor);

    DialogRun compensated;
    compensated.ready();
    compensated.tvx.design.compensationState = 1;
    compensated.tvx.design.boomCompensation = 0.003f;
    printDimensions(compensated.tvx, target);
    EXPECT_FALSE(compensated.shows(19, 60, "Printing..."));
    EXPECT_NE(folder.read("TVX.PRN").find("Boom compensated"), std::string::npos);
}

TEST(PrintDimensions, APrinterFailureSaysSoAndWaitsForAKey) {
    test::TempFolder folder;
    for (const PrinterTarget& target : failingTargets(folder)) {
        DialogRun run;
        run.ready();
        const Design before = run.tvx.design;
        run.press("x");
        printDimensions(run.tvx, target);
        EXPECT_TRUE(run.shows(19, 59, "Printer Error")) << target.where;
        EXPECT_TRUE(run.shows(20, 57, "Any key continues")) << target.where;
        EXPECT_EQ(run.screen.cell(20, 57).foreground, run.tvx.colours.promptColor);
        EXPECT_EQ(run.screen.beepCount(), 1u) << target.where;
        EXPECT_TRUE(run.keyboard.empty()) << target.where;  // the key was taken
        EXPECT_EQ(run.tvx.design, before);
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST(PrintDimensions, AfterAFailureTheFileMenuGoesBackToTheForm) {
    DesignerRun run;
    run.readyDesign();
    const PrinterSetting setting("|exit 1");
    const auto beeps = run.screen.beepCount();
    run.press("P").press(keys::Enter);
    EXPECT_EQ(run.command(keys::F1), CommandResult::resumeField);
    EXPECT_EQ(run.screen.beepCount(), beeps + 1u);
    EXPECT_TRUE(run.keyboard.empty());
    EXPECT_FALSE(run.shows(19, 59, "Printer Error"));  // the message box is back
    EXPECT_EQ(run.folder.read("TVX.PRN"), "<missing>");
}

TEST(PrintBandwidthChart, BandwidthMenuPAppendsTheChartAndShowsTheTableAgain) {
    DesignerRun run;
    run.readyDesign();
    run.tvx.state.fileName = "3EL";
    run.press("P");
    EXPECT_FALSE(run.command(keys::F6));  // the notice waits for a key
    EXPECT_TRUE(run.screen.rowText(15).find("Report added to TVX.PRN") != std::string::npos);
    EXPECT_TRUE(run.shows(16, 32, "Any key continues"));
    run.press("x");
    EXPECT_FALSE(run.command(keys::F6));  // back in the menu, waiting for a key
    EXPECT_TRUE(run.shows(2, 9, "Freq.(MHz)"));
    EXPECT_TRUE(run.shows(25, 6, " P: Print "));
    const std::string file = run.folder.read("TVX.PRN");
    EXPECT_EQ(file, printed(bandwidthChart(run.tvx.sweep, "3EL")));
    // The ohm sign is UTF-8; lines end with CR LF and the report with a form feed.
    EXPECT_NE(file.find("INPUT RES.& REACT.(\xCE\xA9)    VSWR\r\n"), std::string::npos);
    EXPECT_EQ(file.substr(file.size() - 4), "-\r\n\f");
    // The chart prints the VSWR the table computed.
    const std::string firstRow = file.substr(file.find("\r\n", file.find("-----")) + 4, 80);
    EXPECT_NE(firstRow.find(vswrText(run.tvx.sweep.sweepVswr[1]) + ":1"), std::string::npos)
        << firstRow;
}

TEST(PrintBandwidthChart, PrintingScreenAndFailures) {
    test::TempFolder folder;
    DialogRun good;
    good.ready();
    EXPECT_THROW(printBandwidthChart(good.tvx, {false, (folder / "TVX.PRN").string()}),
                 ScriptExhausted);
    EXPECT_EQ(good.screen.rowText(1), std::string(80, ' '));  // the screen was cleared
    // Once printed, where the chart went stands in the places of a printer error.
    const std::string where = "Report added to " + (folder / "TVX.PRN").string();
    good.press("x");
    printBandwidthChart(good.tvx, {false, (folder / "TVX.PRN").string()});
    EXPECT_EQ(good.screen.rowText(15).find(where), 40u - where.size() / 2);
    EXPECT_TRUE(good.shows(16, 32, "Any key continues"));
    EXPECT_TRUE(good.keyboard.empty());
    EXPECT_EQ(good.screen.beepCount(), 0u);
    DialogRun command;
    command.ready();
    command.press("x");
    printBandwidthChart(command.tvx, {true, "cat >/dev/null"});
    EXPECT_NE(command.screen.rowText(15).find("Report sent to command cat >/dev/null"),
              std::string::npos);

    for (const PrinterTarget& target : failingTargets(folder)) {
        DialogRun run;
        run.ready();
        run.press(keys::Esc);
        printBandwidthChart(run.tvx, target);
        EXPECT_TRUE(run.shows(15, 34, "Printer Error")) << target.where;
        EXPECT_TRUE(run.shows(16, 32, "Any key continues")) << target.where;
        EXPECT_EQ(run.screen.cell(15, 34).foreground, run.tvx.colours.promptColor);
        EXPECT_EQ(run.screen.beepCount(), 1u) << target.where;
        EXPECT_TRUE(run.keyboard.empty()) << target.where;
    }
}

TEST(PrintBandwidthChart, AfterAFailureTheMenuShowsItsTableAgain) {
    DesignerRun run;
    run.readyDesign();
    const PrinterSetting setting((run.folder / "missing" / "TVX.PRN").string());
    const auto beeps = run.screen.beepCount();
    run.press("P").press("x");
    EXPECT_FALSE(run.command(keys::F6));
    EXPECT_EQ(run.screen.beepCount(), beeps + 1u);
    EXPECT_TRUE(run.shows(2, 9, "Freq.(MHz)"));
}

}  // namespace
}  // namespace tvx
