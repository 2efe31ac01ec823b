// The two printed reports with their screen messages: the dimensions sheet (File P) and
// the bandwidth chart (P in the bandwidth menu). A printer failure stops the report at
// once, with nothing more of it sent, says "Printer Error" and waits for a key; the
// program goes on.
#pragma once

#include "platform/printer.h"
#include "program/tvx.h"

namespace tvx {

// The sheet of the design on the form, in the units it holds; "Printing..." in the
// message box while an uncompensated design prints, and once it is printed a notice of
// where it went for the form to show. Results that are not the design's own
// (state.resultsCurrent false) are not printed.
void printDimensions(Tvx& tvx, const PrinterTarget& printer);
void printDimensions(Tvx& tvx);

// The chart of the sweep tables as the table screen last showed them, on a cleared
// screen that says "PRINTING", then where it went until a key. The bandwidth menu
// shows its table again afterwards.
void printBandwidthChart(Tvx& tvx, const PrinterTarget& printer);
void printBandwidthChart(Tvx& tvx);

}  // namespace tvx
