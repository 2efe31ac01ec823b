#include "corrections/resonance_screen.h"

#include "corrections/resonance_list.h"
#include "model/number_text.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "screen/report_printer.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

void drawHeading(Tvx& tvx) {
    const ColourRoles& c = tvx.colours;
    drawMainFrame(tvx);
    useColour(tvx, c.titleColor);
    centreText(tvx, 2, "Calculated resonant frequencies for all elements");
    useColour(tvx, c.promptColor);
    centreText(tvx, 3, "* Assuming equal element diameters, taper, etc.,");
    centreText(
        tvx, 4,
        "and the driven element is resonant (j=0) at" + numberText(tvx.design.frequency) + " MHz");
    printIn(tvx, c.promptColor, 25, 6, " P: Print ");
    printIn(tvx, c.promptColor, 25, 65, " Esc: Exit ");
}

void drawElementLines(Tvx& tvx) {
    const ColourRoles& c = tvx.colours;
    TextScreen& screen = screenOf(tvx);
    int row = 6;
    for (const ResonanceLine& line : resonanceLines(tvx.design)) {
        printIn(tvx, c.textColor, row, kResonanceLabelColumn, line.label);
        useColour(tvx, c.dataColor);
        screen.print(line.length);
        printIn(tvx, c.textColor, row, kResonanceUnitColumn, tvx.labels.lengthUnit);
        printIn(tvx, c.textColor, row, kResonanceFrequencyColumn, " Resonant Freq = ");
        useColour(tvx, c.dataColor);
        screen.print(line.frequency);
        printIn(tvx, c.textColor, row, kResonanceMhzColumn, "MHz");
        ++row;
    }
    screen.showCursor(false);
}

}  // namespace

void viewResonance(Tvx& tvx, const PrinterTarget& printer) {
    drawHeading(tvx);
    drawElementLines(tvx);
    for (;;) {
        const std::string key = tvx.console.keyboard->pollKey();
        if (key == keys::Esc) return;
        if (key == "P" || key == "p") {
            // Printer errors are ignored here; a report that went is reported on the form.
            if (printReport(tvx, printer,
                            resonanceReport(tvx.design, tvx.state.fileName, tvx.labels.lengthUnit)))
                postReportNotice(tvx, printer);
            return;
        }
    }
}

void viewResonance(Tvx& tvx) {
    viewResonance(tvx, reportPrinter(tvx));
}

}  // namespace tvx
