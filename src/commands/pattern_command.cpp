/*
 * Builds the output of `tvx --pattern`: one JSON line or CSV row per angle from a pair of pattern
 * tables, and for JSON a closing summary with forward gain, peak directions and beamwidths.
 * patternCommand strips the site options, then the model option, loads one design, and takes its
 * tables either from modelPattern or, when any site option is given, from the precise model's site
 * solution in sitePattern. The tables are indexed from the rear, so every read goes through
 * tableAngle. sitePattern reuses patternJsonLines and splices the site fields into its summary, so
 * the summary must stay the last line and end in "}\n".
 */
#include "commands/pattern_command.h"

#include "commands/batch_analysis.h"
#include "commands/json_text.h"
#include "commands/model_figures.h"
#include "commands/model_option.h"
#include "commands/site_command.h"
#include "figures/pattern_tables.h"
#include "figures/precise_pattern_tables.h"
#include "platform/common_options.h"
#include "plots/pattern_plot.h"

namespace tvx {

namespace {

// Printed on `err` after any command-line fault found here, before the design is loaded.
constexpr const char* kPatternUsage =
    "Usage: tvx --pattern FILE.ANT [--csv] [--model designer|precise]\n"
    "                     [--height H --ground G] [--stack 2v|2h|4 [--stack-spacing S]]\n"
    "                     [--feet]\n"
    "  degrees from the forward direction (0 forward, 180 to the rear); azimuth in the\n"
    "  plane of the elements and the boom, elevation at right angles to the elements;\n"
    "  --model precise takes them from the precise model's far field; over ground the\n"
    "  azimuth is taken at the take-off angle and the elevation angle runs from the\n"
    "  front horizon (0) over the zenith (90) to the rear horizon (180)\n";

// Gives JSON null when beamwidth found no -3 dB crossing.
std::string optionalNumber(const std::optional<float>& value) {
    return value ? jsonNumber(*value) : "null";
}

// The tables count from the rear along the boom, as F3 draws them; the output counts
// from the forward direction, as NEC-2 output and every antenna catalogue read.
int tableAngle(int fromForward) {
    // Converts a forward-counted angle to a table index by turning half a circle: forward 0 gives
    // index 180, forward 180 gives 0, forward 270 gives 90; the modulo keeps the index in 0..359.
    return (fromForward + 180) % 360;
}

// The strongest direction in 0..180 from the front; of equal ones the nearest the front.
int forwardPeak(const PatternTable& table) {
    // Only the front half, 0..180 from the front, is searched; starting at 0 and replacing only on
    // a strictly greater value keeps the earliest of equal maxima.
    int peak = 0;
    for (int a = 1; a <= 180; ++a)
        if (table[tableAngle(a)] > table[tableAngle(peak)]) peak = a;
    return peak;
}

// `comma` is the text between the two values, so the same helper serves the JSON row
// (",\"elevation\":") and the CSV row (",").
std::string rowValues(const PatternTables& tables, int fromForward, const std::string& comma) {
    const int a = tableAngle(fromForward);
    return jsonNumber(tables.azimuth[a]) + comma + jsonNumber(tables.elevation[a]);
}

}  // namespace

std::string patternJsonLines(const PatternTables& tables, float forwardGain,
                             const std::string& file, AnalysisModel model,
                             std::optional<double> elevationWidth) {
    std::string text;
    for (int a = 0; a < kPatternAngles; ++a) {
        text += "{\"angle\":" + std::to_string(a) +
                ",\"azimuth\":" + rowValues(tables, a, ",\"elevation\":") + "}\n";
    }
    // Both peaks are forward-counted angles, the same angles the rows and the summary print.
    const int azimuthPeak = forwardPeak(tables.azimuth);
    const int elevationPeak = forwardPeak(tables.elevation);
    // The beamwidth as F3 labels it, measured in the tables' own angles.
    const auto width = [&](const PatternTable& table, int peak) {
        // beamwidth is handed a table index: a peak at forward 0 gives 180, the table's forward
        // direction.
        return optionalNumber(beamwidth(table, 180 - peak));
    };
    // The summary must stay last and end in "}\n": sitePattern cuts those two characters to append
    // its own fields.
    text +=
        "{\"file\":" + jsonString(file) + ",\"forwardGain\":" + jsonNumber(forwardGain) +
        ",\"model\":\"" + std::string(modelName(model)) + "\"" +
        ",\"peakAzimuth\":" + std::to_string(azimuthPeak) +
        ",\"peakElevation\":" + std::to_string(elevationPeak) +
        ",\"beamwidthAzimuth\":" + width(tables.azimuth, azimuthPeak) + ",\"beamwidthElevation\":" +
        (elevationWidth ? jsonNumber(*elevationWidth) : width(tables.elevation, elevationPeak)) +
        "}\n";
    return text;
}

std::string patternCsv(const PatternTables& tables) {
    std::string text = "angle,azimuth,elevation\n";
    for (int a = 0; a < kPatternAngles; ++a) {
        text += std::to_string(a) + "," + rowValues(tables, a, ",") + "\n";
    }
    return text;
}

std::string patternJsonLines(const Design& design, const AnalysisArrays& analysis,
                             const Results& results, const std::string& file) {
    // The designer's path: the tables come from the design and its analysis, the gain from the
    // designer's results.
    return patternJsonLines(patternTables(patternSourceOf(design, analysis)), results.forwardGain,
                            file, AnalysisModel::designer);
}

std::string patternCsv(const Design& design, const AnalysisArrays& analysis) {
    return patternCsv(patternTables(patternSourceOf(design, analysis)));
}

namespace {

// The tables of the design where the site request puts it, and the summary with the
// fields --analyze adds.
int sitePattern(const OneDesignRequest& request, const SiteRequest& site, std::ostream& out,
                std::ostream& err) {
    SiteSolution solution;
    std::string cause;
    // A solve failure still writes the JSON error object on `out`; an empty cause means the engine
    // gave no reason, and the generic message is used.
    if (!solveSite(request.loaded->design, site, solution, cause)) {
        out << errorLine(request.file,
                         cause.empty() ? "the precise model cannot solve the design" : cause)
            << '\n';
        if (cause.empty()) return 1;
        // A failure with a cause is also named on `err` and gives the usage status rather than 1.
        err << "tvx: " << request.file << ": " << cause << "\n";
        return kUsageStatus;
    }
    const precise::LobeFigures& lobe = solution.figures->lobe;
    // Over ground the tables are taken at the lobe's take-off angle and scaled by the lobe's gain;
    // in free space they come straight from the solver's far field.
    const PatternTables tables =
        site.groundGiven ? groundPatternTables(solution.analysis.solver(), lobe.takeOff, lobe.gain)
                         : precisePatternTables(solution.analysis.solver());
    if (request.flag) {
        out << patternCsv(tables);
    } else {
        std::string text = patternJsonLines(
            tables, static_cast<float>(lobe.gain), request.file, AnalysisModel::precise,
            site.groundGiven ? std::optional<double>(lobe.beamwidth) : std::nullopt);
        // Removes the summary's "}\n" so that solution.fields, which begins with a comma, joins
        // the same object before a new "}\n".
        text.resize(text.size() - 2);  // the summary's closing brace and newline
        out << text << solution.fields << "}\n";
    }
    out.flush();
    return 0;
}

}  // namespace

int patternCommand(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
    AnalysisModel model = AnalysisModel::designer;
    std::string fault;
    SiteRequest site;
    // Site options come out first; withoutSiteOptions also refuses them together with `--model
    // designer`, so a model given here with a site can only be the precise one.
    auto rest = withoutSiteOptions(arguments, site, fault);
    if (rest) rest = withoutModelOption(*rest, model, fault);
    if (!rest) {
        err << "tvx: " << fault << "\n" << kPatternUsage;
        return kUsageStatus;
    }
    const OneDesignRequest request =
        loadOneDesignRequest("--pattern", "--csv", kPatternUsage, *rest, out, err);
    if (!request.loaded) return request.status;
    // Any site option sends the request to the precise site path, whatever `model` holds.
    if (site.any()) return sitePattern(request, site, out, err);
    std::string error;
    const auto pattern = modelPattern(*request.loaded, model, error);
    if (!pattern) {
        out << errorLine(request.file, error) << '\n';
        return 1;
    }
    // request.flag is the --csv switch that loadOneDesignRequest was asked to recognise.
    out << (request.flag
                ? patternCsv(pattern->tables)
                : patternJsonLines(pattern->tables, pattern->forwardGain, request.file, model));
    out.flush();
    return 0;
}

}  // namespace tvx
