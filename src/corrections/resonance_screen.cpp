/*
 * Draws the resonance screen from resonanceLines, at the column constants the printed report
 * shares, then polls keys until Esc or P. P prints the report and leaves whether or not printing
 * worked, posting a notice only when it succeeded.
 */
#include "corrections/resonance_screen.h"

#include "corrections/resonance_list.h"
#include "model/number_text.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "screen/report_printer.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

void drawHeading(Painter paint, const Design& design) {
    const ColourRoles& c = paint.colours;
    drawMainFrame(paint);
    useColour(paint, c.titleColor);
    centreText(paint, 2, "Calculated resonant frequencies for all elements");
    useColour(paint, c.promptColor);
    centreText(paint, 3, "* Assuming equal element diameters, taper, etc.,");
    centreText(
        paint, 4,
        "and the driven element is resonant (j=0) at" + numberText(design.frequency) + " MHz");
    // Both prompts sit on row 25, below the element rows.
    printIn(paint, c.promptColor, 25, 6, " P: Print ");
    printIn(paint, c.promptColor, 25, 65, " Esc: Exit ");
}

void drawElementLines(Painter paint, const Design& design, const UnitLabels& labels) {
    const ColourRoles& c = paint.colours;
    TextScreen& screen = paint.screen;
    // Element lines start on row 6, under the heading's last row 4, one row each.
    int row = 6;
    for (const ResonanceLine& line : resonanceLines(design)) {
        printIn(paint, c.textColor, row, kResonanceLabelColumn, line.label);
        useColour(paint, c.dataColor);
        // The length and the frequency follow on from the text just placed, in the data colour.
        screen.print(line.length);
        printIn(paint, c.textColor, row, kResonanceUnitColumn, labels.lengthUnit);
        printIn(paint, c.textColor, row, kResonanceFrequencyColumn, " Resonant Freq = ");
        useColour(paint, c.dataColor);
        screen.print(line.frequency);
        printIn(paint, c.textColor, row, kResonanceMhzColumn, "MHz");
        ++row;
    }
    screen.showCursor(false);
}

}  // namespace

void viewResonance(Tvx& tvx, const PrinterTarget& printer) {
    drawHeading(tvx, tvx.design);
    drawElementLines(tvx, tvx.design, tvx.labels);
    for (;;) {
        // The keyboard is polled again and again, and keys other than Esc, P and p are ignored.
        const std::string key = tvx.console.keyboard->pollKey();
        if (key == keys::Esc) return;
        if (key == "P" || key == "p") {
            // Printer errors are ignored here; a report that went is reported on the form.
            if (printReport(tvx.console.keyboard, printer,
                            resonanceReport(tvx.design, tvx.state.fileName, tvx.labels.lengthUnit)))
                postReportNotice(tvx.form, tvx.environment.folder, printer);
            // The screen is left after the print attempt, whatever its result.
            return;
        }
    }
}

void viewResonance(Tvx& tvx) {
    // This overload only chooses the printer from the environment folder.
    viewResonance(tvx, reportPrinter(tvx.environment.folder));
}

}  // namespace tvx
