// Where the designer's printed reports go: the printer of TVX_PRINTER, with the default
// file TVX.PRN (and any other relative file name) in the working folder, beside the
// design files.
#pragma once

#include <string>
#include <vector>

#include "platform/printer.h"
#include "program/tvx.h"

namespace tvx {

PrinterTarget reportPrinter(const Tvx& tvx);

// Prints the lines as one report (ended by a form feed). False when the printer failed,
// or when a printer command did not finish and Esc (or the time allowed) gave it up.
bool printReport(Tvx& tvx, const PrinterTarget& target, const std::vector<std::string>& lines);

}  // namespace tvx
