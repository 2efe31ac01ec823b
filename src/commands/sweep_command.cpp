/*
 * Turns the arguments after --sweep into a SweepRequest, samples the loaded design over the
 * request's plan with the chosen model, and writes the samples as JSON lines, CSV or a Touchstone
 * file. parseSweepRequest walks the whole command line through readArgument first, keeping the
 * values of --points, --span and --z0 as raw text in SweepSwitches; only then do readPlan and
 * readZ0 check them. A repeated or unknown option is therefore reported before a bad value.
 * sweepCommand refuses a plan whose frequencies would not strictly fall, runs modelSweep, takes
 * the VSWR against --z0 or against the resonance reference, and picks the writer by format.
 * Command-line faults go to err with kUsageStatus; a design or model failure goes to out as a JSON
 * line with status 1.
 */
#include "commands/sweep_command.h"

#include <charconv>
#include <cmath>
#include <complex>
#include <cstdio>

#include "commands/batch_analysis.h"
#include "commands/json_text.h"
#include "commands/model_figures.h"
#include "commands/model_option.h"
#include "figures/bandwidth_vswr.h"
#include "platform/common_options.h"

namespace tvx {

namespace {

constexpr const char* kSweepUsage =
    "Usage: tvx --sweep FILE.ANT [--csv | --touchstone] [--z0 OHMS] [--points N]\n"
    "                  [--span PERCENT] [--model designer|precise]\n"
    "  the F6 table: 21 samples over 2.5 % of the design frequency, VSWR against the\n"
    "  resistance at resonance; --z0 takes the VSWR against OHMS (the Touchstone file's\n"
    "  reference, 50 when not given); --points 2..10001 samples over --span (0, 50] %;\n"
    "  --model precise solves each sample by the precise model.\n";

// The Touchstone reference when --z0 is absent; JSON and CSV then take their VSWR from tableVswr
// instead, so this value never reaches them.
constexpr double kDefaultTouchstoneZ0 = 50;
// Marks samples that were not analysed: the "error" field of a JSON line, and the comment line
// that stands in for the sample in a Touchstone file.
constexpr const char* kOutsideRange = "outside the range of the analysis";

// A whole number or a finite decimal number taking the whole text.
std::optional<double> wholeNumber(const std::string& text) {
    // from_chars takes no leading whitespace or '+'. Trailing text fails the stop != end test. It
    // parses "inf" and "nan", which the isfinite test then refuses.
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Only the syntax is checked here; readPlan checks the range. A number too large for int gives
// result_out_of_range and so nothing.
std::optional<int> pointCount(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// What the switches of the command line hold before they are checked.
struct SweepSwitches {
    std::optional<std::string> points, span, z0;
    std::optional<AnalysisModel> model;
};

// The next argument is taken whatever it looks like: "--points --csv" makes "--csv" the value of
// --points, which readPlan then refuses.
bool takeValue(const std::vector<std::string>& arguments, std::size_t& i,
               std::optional<std::string>& value, std::string& fault) {
    if (value) {
        fault = repeatedOption(arguments[i]);
        return false;
    }
    if (i + 1 >= arguments.size()) {
        fault = arguments[i] + " needs one value";
        return false;
    }
    value = arguments[++i];
    return true;
}

// With neither --points nor --span the request keeps its default plan. With only one of them, the
// other takes the F6 table's value: "--points 41" alone gives sweepPlanFor(41, 2.5), and "--span
// 5" alone gives kBandwidthSamples samples over 5 %.
bool readPlan(const SweepSwitches& s, SweepRequest& request, std::string& fault) {
    if (!s.points && !s.span) return true;
    const std::optional<int> points = s.points ? pointCount(*s.points) : kBandwidthSamples;
    if (!points || *points < kMinSweepPoints || *points > kMaxSweepPoints) {
        fault = "--points must be a whole number from 2 to 10001, not " + s.points.value_or("");
        return false;
    }
    const std::optional<double> span = s.span ? wholeNumber(*s.span) : 2.5;
    // Written as !(*span > 0) so that 0 and negative spans fail; the upper bound is inclusive.
    if (!span || !(*span > 0) || *span > kMaxSweepSpanPercent) {
        fault = "--span must be a percentage above 0 and at most 50, not " + s.span.value_or("");
        return false;
    }
    request.plan = sweepPlanFor(*points, *span);
    return true;
}

// Sets request.z0 only when given; sweepCommand reads the presence of z0 to choose between
// vswrAgainst and tableVswr.
bool readZ0(const SweepSwitches& s, SweepRequest& request, std::string& fault) {
    if (!s.z0) return true;
    const std::optional<double> z0 = wholeNumber(*s.z0);
    if (!z0 || !(*z0 > 0)) {
        fault = "--z0 must be a line impedance in ohms above 0, not " + *s.z0;
        return false;
    }
    request.z0 = z0;
    return true;
}

// One `chosen` flag serves both switches. A second switch of the same format is a repetition; the
// other format gets the exclusion message.
bool setFormat(SweepRequest& request, SweepFormat format, const std::string& option, bool& chosen,
               std::string& fault) {
    if (chosen) {
        fault = request.format == format ? repeatedOption(option)
                                         : "--csv and --touchstone exclude each other";
        return false;
    }
    chosen = true;
    request.format = format;
    return true;
}

// Known switches are matched first. Then any argument longer than one character that starts with
// '-' is refused, so a lone "-" is taken as the file name. A second plain argument is refused
// rather than replacing the first.
bool readArgument(const std::vector<std::string>& arguments, std::size_t& i, SweepRequest& request,
                  SweepSwitches& s, bool& formatChosen, std::string& fault) {
    const std::string& a = arguments[i];
    if (a == "--csv") return setFormat(request, SweepFormat::csv, a, formatChosen, fault);
    if (a == "--touchstone")
        return setFormat(request, SweepFormat::touchstone, a, formatChosen, fault);
    if (a == "--z0") return takeValue(arguments, i, s.z0, fault);
    if (a == "--points") return takeValue(arguments, i, s.points, fault);
    if (a == "--span") return takeValue(arguments, i, s.span, fault);
    if (a == kModelSwitch) return readModelOption(arguments, i, s.model, fault);
    if (a.size() > 1 && a[0] == '-') {
        fault = "--sweep does not take " + a;
        return false;
    }
    if (!request.file.empty()) {
        fault = "--sweep takes one design file";
        return false;
    }
    request.file = a;
    return true;
}

std::string number(double value) {
    return jsonNumber(value);
}

// Nine digits: enough to tell apart every single-precision frequency.
std::string fullPrecision(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

// Every frequency must be strictly below the one before and above zero. The negated comparisons
// also fail on NaN, and a list of zero or one frequency passes.
bool frequenciesFall(const std::vector<float>& frequencies) {
    for (std::size_t i = 1; i < frequencies.size(); ++i)
        if (!(frequencies[i] < frequencies[i - 1]) || !(frequencies[i] > 0)) return false;
    return true;
}

}  // namespace

// The missing-file check comes before readPlan and readZ0, so "--sweep --points x" reports the
// missing file rather than the bad count. Without --model the designer's model solves the samples.
std::optional<SweepRequest> parseSweepRequest(const std::vector<std::string>& arguments,
                                              std::string& fault) {
    SweepRequest request;
    SweepSwitches switches;
    bool formatChosen = false;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (!readArgument(arguments, i, request, switches, formatChosen, fault))
            return std::nullopt;
    if (request.file.empty()) {
        fault = "--sweep needs a design file";
        return std::nullopt;
    }
    if (!readPlan(switches, request, fault) || !readZ0(switches, request, fault))
        return std::nullopt;
    request.model = switches.model.value_or(AnalysisModel::designer);
    return request;
}

// A sample outside the analysis keeps its frequency and resonance flag, but its figures become
// null and an "error" field is added. An empty `resonance` never equals i, so no line is then
// flagged.
std::string sweepJsonLines(const std::vector<SweepSample>& samples, const std::vector<float>& vswr,
                           std::optional<std::size_t> resonance) {
    std::string text;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const SweepSample& s = samples[i];
        const Results& r = s.results;
        const auto value = [&](double v) { return s.analysed ? number(v) : std::string("null"); };
        text += "{\"frequency\":" + number(s.frequency) +
                ",\"forwardGain\":" + value(r.forwardGain) +
                ",\"frontToBack\":" + value(r.frontToBack) +
                ",\"feedResistance\":" + value(r.feedResistance) +
                ",\"feedReactance\":" + value(r.feedReactance) + ",\"vswr\":" + value(vswr[i]) +
                ",\"resonance\":" + (resonance == i ? "true" : "false");
        if (!s.analysed) text += ",\"error\":" + jsonString(kOutsideRange);
        text += "}\n";
    }
    return text;
}

// Unlike the JSON lines, non-finite values such as an infinite VSWR also become empty fields, so
// every row keeps six columns.
std::string sweepCsv(const std::vector<SweepSample>& samples, const std::vector<float>& vswr) {
    std::string text = "frequency,forwardGain,frontToBack,feedResistance,feedReactance,vswr\n";
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const SweepSample& s = samples[i];
        const Results& r = s.results;
        // Unknown values (outside the analysis, an infinite VSWR) are empty fields.
        const auto field = [&](double v) {
            return s.analysed && std::isfinite(v) ? number(v) : std::string();
        };
        text += number(s.frequency) + "," + field(r.forwardGain) + "," + field(r.frontToBack) +
                "," + field(r.feedResistance) + "," + field(r.feedReactance) + "," +
                field(vswr[i]) + "\n";
    }
    return text;
}

// Samples come highest frequency first, so the reverse walk writes them ascending. S11 = (Z −
// Z0)/(Z + Z0): Z = 25 + j0 against Z0 = 50 gives −25/75 ≈ −0.333 + j0. A sample not analysed, or
// with a non-finite S11 (Z = −Z0 divides by zero), becomes a "!" comment line, so no data line is
// written for it.
std::string sweepTouchstone(const std::vector<SweepSample>& samples, double z0,
                            const std::string& file) {
    std::string text = "! TVX bandwidth sweep of " + file +
                       ": S11 of the free-space feed impedance\n"
                       "# MHz S RI R " +
                       fullPrecision(z0) + "\n";
    for (auto s = samples.rbegin(); s != samples.rend(); ++s) {
        const std::complex<double> z(s->results.feedResistance, s->results.feedReactance);
        const std::complex<double> s11 = (z - z0) / (z + z0);
        if (!s->analysed || !std::isfinite(s11.real()) || !std::isfinite(s11.imag())) {
            text += "! " + fullPrecision(s->frequency) + " MHz: " + kOutsideRange + "\n";
            continue;
        }
        text += fullPrecision(s->frequency) + " " + fullPrecision(s11.real()) + " " +
                fullPrecision(s11.imag()) + "\n";
    }
    return text;
}

// The fall check runs on the plan before any solving. Float frequencies packed too close, for
// example many points over a tiny span, would compare equal, and that is refused as a usage fault.
int sweepCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    std::string fault;
    const auto request = parseSweepRequest(arguments, fault);
    if (!request) {
        err << "tvx: " << fault << "\n" << kSweepUsage;
        return kUsageStatus;
    }
    std::string error;
    const auto loaded = loadAnalysedDesign(request->file, error);
    if (!loaded) {
        out << error << '\n';
        return 1;
    }
    if (!frequenciesFall(sweepFrequencies(loaded->design.frequency, request->plan))) {
        err << "tvx: --span is too narrow for --points: samples would share a frequency\n";
        return kUsageStatus;
    }
    const auto swept =
        modelSweep(loaded->design, loaded->state, request->model, request->plan, error);
    if (!swept) {
        out << errorLine(request->file, error) << '\n';
        return 1;
    }
    const std::vector<SweepSample>& samples = *swept;
    const ResonanceReference reference = findResonanceReference(samples);
    // Only the JSON lines mark the resonance sample; CSV and Touchstone use the VSWR or the raw
    // impedance alone.
    const std::vector<float> vswr =
        request->z0 ? vswrAgainst(samples, *request->z0) : tableVswr(samples, reference);
    switch (request->format) {
        case SweepFormat::json:
            out << sweepJsonLines(samples, vswr,
                                  reference.found ? std::optional(reference.sample) : std::nullopt);
            break;
        case SweepFormat::csv:
            out << sweepCsv(samples, vswr);
            break;
        case SweepFormat::touchstone:
            out << sweepTouchstone(samples, request->z0.value_or(kDefaultTouchstoneZ0),
                                   request->file);
            break;
    }
    out.flush();
    return 0;
}

}  // namespace tvx
