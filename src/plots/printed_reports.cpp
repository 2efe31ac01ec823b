#include "plots/printed_reports.h"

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
void showPrinterError(Tvx& tvx, Place error, Place hint) {
    screenOf(tvx).beep();
    printIn(tvx, tvx.colours.promptColor, error.row, error.column, "Printer Error");
    printIn(tvx, tvx.colours.promptColor, hint.row, hint.column, "Any key continues");
    tvx.console.keyboard->waitKey();
}

}  // namespace

void printDimensions(Tvx& tvx, const PrinterTarget& printer) {
    if (tvx.design.compensationState == 0) {
        clearBottomLine(tvx);
        printIn(tvx, tvx.colours.promptColor, 19, 60, "Printing...");
    }
    const SheetSettings settings{tvx.state.fileName, tvx.state.unitsFeet != 0,
                                 tvx.corrections.boomSquare != 0};
    if (!printReport(tvx, printer, dimensionsSheet(tvx.design, tvx.results, settings)))
        showPrinterError(tvx, {19, 59}, {20, 57});
}

void printDimensions(Tvx& tvx) {
    printDimensions(tvx, reportPrinter(tvx));
}

void printBandwidthChart(Tvx& tvx, const PrinterTarget& printer) {
    useColour(tvx, tvx.colours.textColor);
    screenOf(tvx).clear();
    screenOf(tvx).printAt(15, 36, "PRINTING");
    if (!printReport(tvx, printer, bandwidthChart(tvx.sweep, tvx.state.fileName)))
        showPrinterError(tvx, {15, 34}, {16, 32});
}

void printBandwidthChart(Tvx& tvx) {
    printBandwidthChart(tvx, reportPrinter(tvx));
}

}  // namespace tvx
