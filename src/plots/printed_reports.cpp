/*
 * Prints the dimension sheet and the bandwidth chart through a printer target and reports the
 * outcome on the text screen. Each report has two entry points: one takes a target, the other uses
 * the report printer of the environment's folder. On failure both beep, show "Printer Error" and
 * wait for a key. On success the dimension sheet posts a notice, and the bandwidth chart shows
 * where its output went until a key.
 */
#include "plots/printed_reports.h"

#include <optional>
#include <string>

#include "platform/keyboard.h"
#include "plots/bandwidth_chart.h"
#include "plots/dimensions_sheet.h"
#include "screen/report_printer.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

struct Place {
    int row;
    int column;
};

// The printer failed: the report is over, the user is told and the program goes on.
void showPrinterError(Painter paint, Keyboard& keyboard, Place error, Place hint) {
    paint.screen.beep();
    printIn(paint, paint.colours.promptColor, error.row, error.column, "Printer Error");
    printIn(paint, paint.colours.promptColor, hint.row, hint.column, "Any key continues");
    keyboard.waitKey();
}

}  // namespace

void printDimensions(Tvx& tvx, const PrinterTarget& printer) {
    // "Printing..." appears only when compensationState is 0.
    if (tvx.design.compensationState == 0) {
        clearBottomLine(tvx);
        printIn(tvx, tvx.colours.promptColor, 19, 60, "Printing...");
    }
    const SheetSettings settings{tvx.state.fileName, tvx.state.unitsFeet != 0,
                                 tvx.corrections.boomSquare};
    // Results left by an analysis of another design are not this design's.
    const std::optional<Results> results =
        tvx.state.resultsCurrent ? std::optional<Results>(tvx.results) : std::nullopt;
    if (printReport(tvx.console.keyboard, printer, dimensionsSheet(tvx.design, results, settings)))
        postReportNotice(tvx.form, tvx.environment.folder, printer);
    else
        showPrinterError(tvx, *tvx.console.keyboard, {19, 59}, {20, 57});
}

void printDimensions(Tvx& tvx) {
    printDimensions(tvx, reportPrinter(tvx.environment.folder));
}

void printBandwidthChart(Tvx& tvx, const PrinterTarget& printer) {
    useColour(tvx, tvx.colours.textColor);
    screenOf(tvx).clear();
    screenOf(tvx).printAt(15, 36, "PRINTING");
    if (!printReport(tvx.console.keyboard, printer,
                     bandwidthChart(tvx.sweep, tvx.state.fileName))) {
        showPrinterError(tvx, *tvx.console.keyboard, {15, 34}, {16, 32});
        return;
    }
    // Where the chart went, in the places of a printer error, until a key.
    screenOf(tvx).printAt(15, 36, "        ");
    std::string where = reportDestination(tvx.environment.folder, printer, 0).front();
    // Long destinations are cut to 73 characters plus "...", 76 in all, so that centring on column
    // 41 keeps the text on the row; a 76-character text starts at column 3.
    if (where.size() > 76) where = where.substr(0, 73) + "...";
    printIn(tvx, tvx.colours.promptColor, 15, 41 - static_cast<int>(where.size()) / 2, where);
    printIn(tvx, tvx.colours.promptColor, 16, 32, "Any key continues");
    tvx.console.keyboard->waitKey();
}

void printBandwidthChart(Tvx& tvx) {
    printBandwidthChart(tvx, reportPrinter(tvx.environment.folder));
}

}  // namespace tvx
