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
    if (!request.tvx) return request.status;
    const bool feet = request.flag;
    Tvx* const tvx = request.tvx.get();
    // The results do not depend on the units; only the printed values change.
    if (feet) convertToFeet(tvx->design);
    const SheetSettings settings{tvx->state.fileName, feet, tvx->corrections.boomSquare != 0};
    for (const std::string& line : dimensionsSheet(tvx->design, tvx->results, settings))
        out << line << '\n';
    out.flush();
    return 0;
}

}  // namespace tvx
