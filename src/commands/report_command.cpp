#include "commands/report_command.h"

#include "commands/batch_analysis.h"
#include "model/units.h"
#include "plots/dimensions_sheet.h"

namespace tvx {

namespace {

constexpr const char* kReportUsage = "Usage: tvx --report FILE.ANT [--feet]\n";

}  // namespace

int reportCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const OneDesignRequest request =
        loadOneDesignRequest("--report", "--feet", kReportUsage, arguments, out, err);
    if (!request.loaded) return request.status;
    const bool feet = request.flag;
    LoadedDesign& loaded = *request.loaded;
    // The results do not depend on the units; only the printed values change.
    if (feet) convertToFeet(loaded.design);
    // The boom's shape is a choice of the designer's boom compensation dialog, which a
    // design file does not keep: a fresh designer prints the round boom's sheet too.
    const SheetSettings settings{loaded.state.fileName, feet, false};
    for (const std::string& line : dimensionsSheet(loaded.design, loaded.results, settings))
        out << line << '\n';
    out.flush();
    return 0;
}

}  // namespace tvx
