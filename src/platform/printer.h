// The printer: a text sink for reports.
//
// By default reports are appended to TVX.PRN in the current folder. TVX_PRINTER names
// another file, or, after a leading "|", a command that gets the report on its input
// (for example "|lp"; see printer_command.h). Lines end with CR LF and a report with a
// form feed, as on paper; the text is UTF-8. A report goes out whole or not at all: it
// is gathered first and sent at its end, and a file that could not take all of it is
// cut back to what it held before. Nothing here throws (but the abandon check may): every
// step says whether it worked, and a failure is the caller's "printer not ready".
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/printer_command.h"

namespace tvx {

struct PrinterTarget {
    bool command = false;  // true: `where` is a shell command, else a file
    std::string where;
};

constexpr const char* kDefaultPrinterFile = "TVX.PRN";

// The target a TVX_PRINTER value names (null or empty: TVX.PRN).
PrinterTarget printerTarget(const char* setting);
// The target of this process's TVX_PRINTER.
PrinterTarget printerTargetFromEnvironment();

class PrintJob {
  public:
    explicit PrintJob(const PrinterTarget& target);

    // Whether every step so far has worked.
    bool ok() const { return ok_; }
    // One line; CR LF is added.
    bool printLine(std::string_view text);
    // Ends the report with a form feed and sends it. For a command, its exit status
    // counts too, and `abandon` (asked between short waits) or `timeout` give it up.
    bool endReport(const PrintAbandonCheck& abandon = {},
                   std::chrono::milliseconds timeout = kPrinterCommandTimeout);

  private:
    PrinterTarget target_;
    std::string report_;
    bool ok_ = false;
    bool ended_ = false;
};

// Appends `text` to the file at `path` whole: when not all of it could be written (a
// full disk, a file-size limit), a regular file is cut back to its old length, and one
// it created is removed.
bool appendWhole(const std::string& path, std::string_view text);

}  // namespace tvx
