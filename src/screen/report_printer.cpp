/*
 * Finds where reports are printed, describes where a report went as notice lines, and prints a
 * report through a PrintJob. A file target with a relative name is placed in the given folder; a
 * command target is left as it stands. reportDestination shortens a file in that folder to its
 * bare name and cuts the name into lines of the given width.
 */
#include "screen/report_printer.h"

#include <filesystem>

#include "platform/keyboard.h"
#include "platform/keys.h"
#include "screen/form_notice.h"

namespace tvx {

PrinterTarget reportPrinter(const std::filesystem::path& folder) {
    PrinterTarget target = printerTargetFromEnvironment();
    if (!target.command && std::filesystem::path(target.where).is_relative())
        target.where = (folder / target.where).string();
    return target;
}

std::vector<std::string> reportDestination(const std::filesystem::path& folder,
                                           const PrinterTarget& target, std::size_t width) {
    std::string name = target.where;
    if (!target.command) {
        const std::filesystem::path path(target.where);
        // Only a file lying directly in the folder is shortened; a file in a subfolder keeps its
        // full path.
        if (path.parent_path() == folder) name = path.filename().string();
    }
    const std::string heading = target.command ? "Report sent to command" : "Report added to";
    if (width == 0) return {heading + " " + name};
    constexpr std::size_t kMaxNameLines = 3;
    // A name longer than three lines keeps its last width*3 - 3 characters after "...". With width
    // 26, a 100-character name keeps its last 75 characters and fills exactly three lines of 26.
    if (name.size() > width * kMaxNameLines)
        name = "..." + name.substr(name.size() - (width * kMaxNameLines - 3));
    std::vector<std::string> lines{heading};
    for (std::size_t at = 0; at < name.size(); at += width)
        lines.push_back(name.substr(at, width));
    return lines;
}

void postReportNotice(FormState& form, const std::filesystem::path& folder,
                      const PrinterTarget& target) {
    postNotice(form, reportDestination(folder, target, kNoticeWidth));
}

bool printReport(Keyboard* keyboard, const PrinterTarget& target,
                 const std::vector<std::string>& lines) {
    PrintJob job(target);
    for (const std::string& line : lines)
        if (!job.printLine(line)) return false;
    // A printer command that hangs must not hold the program: Esc gives it up.
    return job.endReport(
        [keyboard] { return keyboard != nullptr && keyboard->pendingKey() == keys::Esc; });
}

}  // namespace tvx
