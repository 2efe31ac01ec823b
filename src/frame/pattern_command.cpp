#include "frame/pattern_command.h"

#include "frame/batch_analysis.h"
#include "frame/json_text.h"
#include "plots/pattern_plot.h"
#include "plots/pattern_tables.h"

namespace tvx {

namespace {

constexpr const char* kPatternUsage =
    "Usage: tvx --pattern FILE.ANT [--csv]\n"
    "  degrees from the forward direction (0 forward, 180 to the rear); azimuth in the\n"
    "  plane of the elements and the boom, elevation at right angles to the elements\n";

std::string optionalNumber(const std::optional<float>& value) {
    return value ? jsonNumber(*value) : "null";
}

// The tables count from the rear along the boom, as F3 draws them; the output counts
// from the forward direction, as NEC-2 output and every antenna catalogue read.
int tableAngle(int fromForward) {
    return (fromForward + 180) % 360;
}

// The strongest direction in 0..180 from the front; of equal ones the nearest the front.
int forwardPeak(const PatternTable& table) {
    int peak = 0;
    for (int a = 1; a <= 180; ++a)
        if (table[tableAngle(a)] > table[tableAngle(peak)]) peak = a;
    return peak;
}

std::string rowValues(const PatternTables& tables, int fromForward, const std::string& comma) {
    const int a = tableAngle(fromForward);
    return jsonNumber(tables.azimuth[a]) + comma + jsonNumber(tables.elevation[a]);
}

}  // namespace

std::string patternJsonLines(const Tvx& tvx, const std::string& file) {
    const PatternTables tables = patternTables(patternSourceOf(tvx));
    std::string text;
    for (int a = 0; a < kPatternAngles; ++a) {
        text += "{\"angle\":" + std::to_string(a) +
                ",\"azimuth\":" + rowValues(tables, a, ",\"elevation\":") + "}\n";
    }
    const int azimuthPeak = forwardPeak(tables.azimuth);
    const int elevationPeak = forwardPeak(tables.elevation);
    // The beamwidth as F3 labels it, measured in the tables' own angles.
    const auto width = [&](const PatternTable& table, int peak) {
        return optionalNumber(beamwidth(table, 180 - peak));
    };
    text += "{\"file\":" + jsonString(file) +
            ",\"forwardGain\":" + jsonNumber(tvx.results.forwardGain) +
            ",\"peakAzimuth\":" + std::to_string(azimuthPeak) +
            ",\"peakElevation\":" + std::to_string(elevationPeak) +
            ",\"beamwidthAzimuth\":" + width(tables.azimuth, azimuthPeak) +
            ",\"beamwidthElevation\":" + width(tables.elevation, elevationPeak) + "}\n";
    return text;
}

std::string patternCsv(const Tvx& tvx) {
    const PatternTables tables = patternTables(patternSourceOf(tvx));
    std::string text = "angle,azimuth,elevation\n";
    for (int a = 0; a < kPatternAngles; ++a) {
        text += std::to_string(a) + "," + rowValues(tables, a, ",") + "\n";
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
