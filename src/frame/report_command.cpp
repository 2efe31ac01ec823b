/*
 * Runs the --report mode from the command line. It reads the arguments, loads and analyses one
 * design file, and prints its dimensions sheet line by line on `out`. Wrong arguments give the
 * usage text on `err` and kUsageStatus. A design that fails to load gives its error on `out` and
 * status 1.
 */
#include "frame/report_command.h"

#include "frame/batch_analysis.h"
#include "model/units.h"
#include "platform/common_options.h"
#include "plots/dimensions_sheet.h"

namespace tvx {

namespace {

constexpr const char* kReportUsage = "Usage: tvx --report FILE.ANT [--feet]\n";

}  // namespace

int reportCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    bool feet = false;
    std::string file;
    // Only one file is taken. For "--feet a.ant b.ant", b.ant gives the one-design-file error. A
    // lone "-" is not an option, since options need more than one character, so it becomes the
    // file name.
    for (const std::string& argument : arguments) {
        if (argument == "--feet") {
            feet = true;
        } else if (argument.size() > 1 && argument[0] == '-') {
            err << "tvx: --report does not take " << argument << "\n" << kReportUsage;
            return kUsageStatus;
        } else if (!file.empty()) {
            err << "tvx: --report takes one design file\n" << kReportUsage;
            return kUsageStatus;
        } else {
            file = argument;
        }
    }
    if (file.empty()) {
        err << "tvx: --report needs a design file\n" << kReportUsage;
        return kUsageStatus;
    }
    std::string error;
    // The analysis runs in whatever units the file holds, before any conversion to feet.
    const auto tvx = loadAnalysedDesign(file, error);
    if (!tvx) {
        out << error << '\n';
        return 1;
    }
    // The results do not depend on the units; only the printed values change.
    if (feet) convertToFeet(tvx->design);
    // Any nonzero boomSquare correction counts as on for the sheet.
    const SheetSettings settings{tvx->state.fileName, feet, tvx->corrections.boomSquare != 0};
    for (const std::string& line : dimensionsSheet(tvx->design, tvx->results, settings))
        out << line << '\n';
    out.flush();
    return 0;
}

}  // namespace tvx
