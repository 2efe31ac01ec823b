// The printer: a text sink for reports.
//
// By default reports are appended to TVX.PRN in the current folder. TVX_PRINTER names
// another file, or, after a leading "|", a command that gets the report on its input
// (for example "|lp"). Lines end with CR LF and a report with a form feed, as on
// paper; the text is UTF-8. Nothing here throws: every step says whether it worked,
// and a failure is the caller's "printer not ready".
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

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
    // Opens the target. ok() tells whether that worked.
    explicit PrintJob(const PrinterTarget& target);
    ~PrintJob();  // closes the target if endReport did not
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Whether every step so far has worked.
    bool ok() const { return ok_; }
    // One line; CR LF is added.
    bool printLine(std::string_view text);
    // Ends the report with a form feed and closes the target; for a command, its exit
    // status counts too.
    bool endReport();

  private:
    bool write(std::string_view bytes);
    bool close();

    PrinterTarget target_;
    std::FILE* file_ = nullptr;
    bool ok_ = false;
};

}  // namespace tvx
