#include "screen/report_printer.h"

#include <filesystem>

namespace tvx {

PrinterTarget reportPrinter(const Tvx& tvx) {
    PrinterTarget target = printerTargetFromEnvironment();
    if (!target.command && std::filesystem::path(target.where).is_relative())
        target.where = (tvx.environment.folder / target.where).string();
    return target;
}

bool printReport(const PrinterTarget& target, const std::vector<std::string>& lines) {
    PrintJob job(target);
    for (const std::string& line : lines)
        if (!job.printLine(line)) return false;
    return job.endReport();
}

}  // namespace tvx
