// The element resonance screen: every element's physical length and resonant
// frequency, with the list printed on P.
#pragma once

#include "platform/printer.h"
#include "program/tvx.h"

namespace tvx {

// Shows the screen until Esc, or P which prints the list (printer failures are passed
// over: the list is only a convenience) and then leaves. The caller rebuilds the main
// screen afterwards.
void viewResonance(Tvx& tvx, const PrinterTarget& printer);
void viewResonance(Tvx& tvx);  // printing to reportPrinter(tvx.environment.folder)

}  // namespace tvx
