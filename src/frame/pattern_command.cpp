#include "frame/pattern_command.h"

#include "frame/batch_analysis.h"
#include "frame/json_text.h"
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
    const OneDesignRequest request =
        loadOneDesignRequest("--pattern", "--csv", kPatternUsage, arguments, out, err);
    if (!request.tvx) return request.status;
    out << (request.flag ? patternCsv(*request.tvx) : patternJsonLines(*request.tvx, request.file));
    out.flush();
    return 0;
}

}  // namespace tvx
