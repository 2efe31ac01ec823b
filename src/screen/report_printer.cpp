#include "screen/report_printer.h"

#include <filesystem>

#include "platform/keyboard.h"
#include "platform/keys.h"

namespace tvx {

PrinterTarget reportPrinter(const Tvx& tvx) {
    PrinterTarget target = printerTargetFromEnvironment();
    if (!target.command && std::filesystem::path(target.where).is_relative())
        target.where = (tvx.environment.folder / target.where).string();
    return target;
}

bool printReport(Tvx& tvx, const PrinterTarget& target, const std::vector<std::string>& lines) {
    PrintJob job(target);
    for (const std::string& line : lines)
        if (!job.printLine(line)) return false;
    // A printer command that hangs must not hold the program: Esc gives it up.
    Keyboard* keyboard = tvx.console.keyboard;
    return job.endReport(
        [keyboard] { return keyboard != nullptr && keyboard->pendingKey() == keys::Esc; });
}

}  // namespace tvx
