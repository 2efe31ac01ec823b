// Where the designer's printed reports go: the printer of TVX_PRINTER, with the default
// file TVX.PRN (and any other relative file name) in the working folder, beside the
// design files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/printer.h"
#include "program/form_state.h"

namespace tvx {

class Keyboard;

PrinterTarget reportPrinter(const std::filesystem::path& folder);

// Prints the lines as one report (ended by a form feed). False when the printer failed,
// or when a printer command did not finish and Esc (or the time allowed) gave it up;
// Esc is read from the keyboard when there is one.
bool printReport(Keyboard* keyboard, const PrinterTarget& target,
                 const std::vector<std::string>& lines);

// Where a report went, for the user: "Report added to" and the file (named as in the
// working folder when it lies there), or "Report sent to command" and the command. The
// name is cut into lines of at most `width` characters, at most three; a longer one
// keeps its end. With width 0 everything stands on one line.
std::vector<std::string> reportDestination(const std::filesystem::path& folder,
                                           const PrinterTarget& target, std::size_t width);

// The notice of a report sent to the designer's printer, in the message box until the
// form's next key.
void postReportNotice(FormState& form, const std::filesystem::path& folder,
                      const PrinterTarget& target);

}  // namespace tvx
