#include "frame/pattern_command.h"

#include "frame/batch_analysis.h"
#include "frame/json_text.h"
#include "platform/common_options.h"
#include "plots/pattern_plot.h"
#include "plots/pattern_tables.h"

namespace tvx {

namespace {

constexpr const char* kPatternUsage = "Usage: tvx --pattern FILE.ANT [--csv]\n";

std::string optionalNumber(const std::optional<float>& value) {
    return value ? jsonNumber(*value) : "null";
}

}  // namespace

std::string patternJsonLines(const Tvx& tvx, const std::string& file) {
    const PatternTables tables = patternTables(patternSourceOf(tvx));
    std::string text;
    for (int a = 0; a < kPatternAngles; ++a) {
        text += "{\"angle\":" + std::to_string(a) +
                ",\"azimuth\":" + jsonNumber(tables.azimuth[a]) +
                ",\"elevation\":" + jsonNumber(tables.elevation[a]) + "}\n";
    }
    text +=
        "{\"file\":" + jsonString(file) +
        ",\"forwardGain\":" + jsonNumber(tvx.results.forwardGain) +
        ",\"peakAzimuth\":" + std::to_string(tables.azimuthPeak) +
        ",\"peakElevation\":" + std::to_string(tables.elevationPeak) +
        ",\"beamwidthAzimuth\":" + optionalNumber(beamwidth(tables.azimuth, tables.azimuthPeak)) +
        ",\"beamwidthElevation\":" +
        optionalNumber(beamwidth(tables.elevation, tables.elevationPeak)) + "}\n";
    return text;
}

std::string patternCsv(const Tvx& tvx) {
    const PatternTables tables = patternTables(patternSourceOf(tvx));
    std::string text = "angle,azimuth,elevation\n";
    for (int a = 0; a < kPatternAngles; ++a) {
        text += std::to_string(a) + "," + jsonNumber(tables.azimuth[a]) + "," +
                jsonNumber(tables.elevation[a]) + "\n";
    }
    return text;
}

int patternCommand(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
    bool csv = false;
    std::string file;
    for (const std::string& argument : arguments) {
        if (argument == "--csv") {
            csv = true;
        } else if (argument.size() > 1 && argument[0] == '-') {
            err << "tvx: --pattern does not take " << argument << "\n" << kPatternUsage;
            return kUsageStatus;
        } else if (!file.empty()) {
            err << "tvx: --pattern takes one design file\n" << kPatternUsage;
            return kUsageStatus;
        } else {
            file = argument;
        }
    }
    if (file.empty()) {
        err << "tvx: --pattern needs a design file\n" << kPatternUsage;
        return kUsageStatus;
    }
    std::string error;
    const auto tvx = loadAnalysedDesign(file, error);
    if (!tvx) {
        out << error << '\n';
        return 1;
    }
    out << (csv ? patternCsv(*tvx) : patternJsonLines(*tvx, file));
    out.flush();
    return 0;
}

}  // namespace tvx
