/*
 * Implements --nec, which writes a design's NEC-2 deck, and --crosscheck, which also runs nec2c on
 * that deck and sets its figures beside the designer's and the precise model's. Both modes share
 * parseArguments and deckOf: the arguments are read, the design is loaded and analysed through
 * loadAnalysedDesign, and necDeck builds the deck. A segment count the deck refuses is a usage
 * fault; other failures become JSON error objects. --crosscheck then finds nec2c, runs it in a
 * scratch folder with a time limit, reads its output, and prints either a JSON line or a
 * comparison table.
 */
#include "commands/nec_command.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <utility>

#include "commands/batch_analysis.h"
#include "commands/json_text.h"
#include "commands/nec_deck.h"
#include "commands/nec_output.h"
#include "platform/common_options.h"
#include "platform/deferred_termination.h"
#include "platform/program_run.h"
#include "platform/text_lines.h"
#include "precise/precise_engine.h"

namespace tvx {

namespace {

// Each usage text ends in a newline because it is written after the fault line.
constexpr const char* kNecUsage = "Usage: tvx --nec FILE.ANT [--segments N] [--stepped]\n";
constexpr const char* kCrosscheckUsage =
    "Usage: tvx --crosscheck FILE.ANT [--segments N] [--stepped] [--json]\n";
// nec2c needs well under a second for the largest design; a run this long has hung.
constexpr std::chrono::seconds kNecTimeLimit{120};

// What the command line asks for: the design path, the deck options and, for --crosscheck only,
// --json.
struct NecArguments {
    std::string file;
    NecDeckOptions deck;
    bool json = false;
};

// Why no deck: a line of the JSON error object, or a count the design cannot take.
struct DeckFailure {
    // A whole JSON error line, ready to write as it stands.
    std::string errorObject;
    std::string refusedCount;  // the reason, when the command line asked too many segments
};

// A whole number written in decimal digits, or nothing.
std::optional<int> wholeNumber(const std::string& text) {
    // At most six digits keeps the value below 1000000, so it cannot overflow int. A sign or a
    // space is refused, e.g. "+8" or " 8".
    if (text.empty() || text.size() > 6) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Reads the arguments of either mode; the reason when they cannot be followed.
std::string parseArguments(const std::vector<std::string>& arguments, bool takesJson,
                           NecArguments& parsed) {
    bool segmentsGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--segments") {
            // --segments may be given only once. --stepped may repeat, since setting it again
            // changes nothing.
            if (std::exchange(segmentsGiven, true)) return repeatedOption(argument);
            if (i + 1 == arguments.size()) return "--segments needs a number";
            const auto count = wholeNumber(arguments[++i]);
            if (!count) return "--segments needs a whole number, not " + arguments[i];
            // The count is checked before it is stored, so a count out of range is a usage fault
            // right here.
            const std::string fault = necSegmentCountFault(*count);
            if (!fault.empty()) return fault + " (not " + arguments[i] + ")";
            parsed.deck.segments = *count;
        } else if (argument == "--stepped") {
            parsed.deck.steppedSections = true;
        } else if (takesJson && argument == "--json") {
            if (std::exchange(parsed.json, true)) return repeatedOption(argument);
        } else if (argument.size() > 1 && argument[0] == '-') {
            return "unknown switch " + argument;
        } else if (!parsed.file.empty()) {
            return "one design file only";
        } else {
            parsed.file = argument;
        }
    }
    // An empty result means the arguments can be followed.
    return parsed.file.empty() ? "a design file is needed" : "";
}

// The analysed design and its deck; nothing, with the reason in `failure`.
std::optional<NecDeck> deckOf(const NecArguments& arguments, std::unique_ptr<LoadedDesign>& loaded,
                              DeckFailure& failure) {
    // The loaded design goes back to the caller, because --crosscheck later prints its results and
    // solves it again with the precise model.
    loaded = loadAnalysedDesign(arguments.file, failure.errorObject);
    if (!loaded) return std::nullopt;
    NecDeckFault fault;
    // The name given to the deck is the file's upper-cased stem plus ".ANT", whatever the
    // extension on disk.
    auto deck = necDeck(loaded->design, loaded->state.fileName + ".ANT", arguments.deck, fault);
    if (deck) return deck;
    // A nonzero largestSegments marks a refused segment count, reported as a usage fault. Any
    // other reason becomes an error object.
    if (fault.largestSegments != 0)
        failure.refusedCount = fault.reason;
    else
        failure.errorObject = errorLine(arguments.file, "no NEC-2 deck: " + fault.reason);
    return std::nullopt;
}

// The last few lines of nec2c's own messages, for a failure report.
std::string tailOf(const std::filesystem::path& log) {
    const auto text = readTextFile(log);
    if (!text) return "";
    const auto lines = splitLines(*text);
    std::string tail;
    // At most the last five lines are kept, each indented two spaces. An unreadable log gives an
    // empty tail.
    const std::size_t from = lines.size() > 5 ? lines.size() - 5 : 0;
    for (std::size_t i = from; i < lines.size(); ++i)
        tail += "  " + std::string(lines[i]) + "\n";
    return tail;
}

// Runs nec2c on the deck; its results, or nothing with the reason in `why`.
std::optional<Results> runNec2c(const std::filesystem::path& nec2c, const NecDeck& deck,
                                std::string& why) {
    // Told to end while nec2c runs: nec2c ends, the folder goes, then this program.
    const DeferredTermination deferred;
    // The folder is declared after the deferral, so it is destroyed first: the files go before a
    // deferred termination is let through.
    const ScratchFolder scratch("tvx-nec");
    // An empty path means no folder could be made.
    if (scratch.path().empty()) {
        why = "no temporary folder for the NEC-2 files";
        return std::nullopt;
    }
    const auto input = scratch.path() / "deck.nec";
    const auto output = scratch.path() / "deck.out";
    const auto log = scratch.path() / "nec2c.log";
    // The deck is written in binary so nec2c gets its text byte for byte. A failed open and a
    // failed write both leave the stream false.
    if (!(std::ofstream(input, std::ios::binary) << deck.text)) {
        why = "cannot write the deck into " + scratch.path().string();
        return std::nullopt;
    }
    const ProgramOutcome run =
        runProgram(nec2c, {"-i", input.string(), "-o", output.string()}, log, kNecTimeLimit);
    // These checks rely on `why` being empty on entry, which the one caller ensures.
    if (!run.started)
        why = "nec2c (" + nec2c.string() + ") could not be started";
    else if (run.timedOut)
        why = "nec2c did not finish within 120 seconds";
    else if (run.status != 0)
        why = "nec2c failed with exit status " + std::to_string(run.status);
    if (!why.empty()) {
        // The reason always ends in a newline here, even when the log is empty.
        why += "\n" + tailOf(log);
        return std::nullopt;
    }
    const auto text = readTextFile(output);
    if (!text) {
        why = "nec2c wrote no output file";
        return std::nullopt;
    }
    // Output that cannot be read as results also comes back through `why`.
    return readNecOutput(*text, why);
}

std::string resultsJson(const Results& r) {
    return "{\"forwardGain\":" + jsonNumber(r.forwardGain) +
           ",\"frontToBack\":" + jsonNumber(r.frontToBack) +
           ",\"feedResistance\":" + jsonNumber(r.feedResistance) +
           ",\"feedReactance\":" + jsonNumber(r.feedReactance) + "}";
}

// shortestSegmentRadii is the shortest segment's length in wire radii, as the table's kernel line
// reports it.
std::string deckJson(const NecDeck& deck) {
    return "{\"segments\":" + std::to_string(deck.segments) +
           ",\"shortestSegmentRadii\":" + jsonNumber(deck.shortestSegmentRadii) +
           ",\"extendedKernel\":" + (deck.extendedKernel ? "true" : "false") + "}";
}

// The precise model's figures of the same design, or the cause it could not solve it.
struct PreciseFigures {
    std::optional<Results> results;
    std::string cause;
};

PreciseFigures preciseFiguresOf(const Design& design, const ProgramState& state) {
    precise::PreciseEngine engine;
    const precise::Solution& s = engine.analyse(design, state.unitsFeet != 0);
    // The cause is copied into a std::string so that it outlives the engine.
    if (s.status != precise::Status::solved) return {std::nullopt, std::string(s.cause)};
    return {precise::resultsOf(s), {}};
}

std::string preciseJson(const PreciseFigures& precise) {
    if (!precise.results) return "{\"error\":" + jsonString(precise.cause) + "}";
    return resultsJson(*precise.results);
}

std::string comparisonRow(const char* label, float designer, std::optional<float> precise,
                          float nec) {
    // Without precise figures, the column shows a dash padded to the same ten characters as a
    // number.
    char preciseText[16] = "         -";
    if (precise)
        std::snprintf(preciseText, sizeof preciseText, "%10.2f", static_cast<double>(*precise));
    char line[120];
    // The last column is NEC-2 minus TVX, with its sign. For example, designer 7.10 and NEC-2 6.85
    // give -0.25.
    std::snprintf(line, sizeof line, "%-22s%10.2f%s%10.2f%+12.2f\n", label,
                  static_cast<double>(designer), preciseText, static_cast<double>(nec),
                  static_cast<double>(nec) - static_cast<double>(designer));
    return line;
}

std::string comparisonText(const Design& design, const Results& results, const ProgramState& state,
                           const NecDeck& deck, const PreciseFigures& precise, const Results& nec) {
    const Results& own = results;
    // Picks one figure by member pointer from the precise results, or nothing when the precise
    // model failed.
    const auto of = [&](float Results::*figure) -> std::optional<float> {
        if (!precise.results) return std::nullopt;
        return (*precise.results).*figure;
    };
    char heading[160];
    std::snprintf(heading, sizeof heading, "%s.ANT at %g MHz, %d elements, %d segments each\n",
                  state.fileName.c_str(), static_cast<double>(design.frequency),
                  static_cast<int>(design.elementCount), deck.segments);
    char kernel[160];
    std::snprintf(kernel, sizeof kernel, "Shortest segment %.1f radii long: NEC-2's %s kernel\n",
                  deck.shortestSegmentRadii,
                  deck.extendedKernel ? "extended thin-wire (EK)" : "thin-wire");
    const std::string unsolved =
        precise.results ? "" : "The precise model cannot solve the design: " + precise.cause + "\n";
    // The column heading is spaced to match the rows: 22 characters for the label, 10 for each
    // figure and 12 for the difference.
    return std::string(heading) + kernel + "\n" +
           "                             TVX   precise     NEC-2 NEC-2 - TVX\n" +
           comparisonRow("Forward gain (dBi)", own.forwardGain, of(&Results::forwardGain),
                         nec.forwardGain) +
           comparisonRow("F/B ratio (dB)", own.frontToBack, of(&Results::frontToBack),
                         nec.frontToBack) +
           comparisonRow("Feed resistance (ohms)", own.feedResistance, of(&Results::feedResistance),
                         nec.feedResistance) +
           comparisonRow("Feed reactance (ohms)", own.feedReactance, of(&Results::feedReactance),
                         nec.feedReactance) +
           unsolved +
           "\nTVX models one sinusoidal current per element, NEC-2 many segments. On 65\n"
           "test designs TVX's reactance was 23 ohms low on average (up to 167 with a\n"
           "folded dipole), its resonance 1.1 % high (up to 5 %), its resistance 15 %\n"
           "off: check the resonant length and the match here before cutting metal,\n"
           "with --segments raised until NEC-2's figures stop moving. The precise model\n"
           "solves the design's wires as NEC-2 does (TVX.DOC, the limits of the model).\n";
}

}  // namespace

int necCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    NecArguments parsed;
    // Argument faults go to err, followed by the mode's usage, with kUsageStatus.
    if (const std::string fault = parseArguments(arguments, false, parsed); !fault.empty()) {
        err << "tvx: --nec: " << fault << "\n" << kNecUsage;
        return kUsageStatus;
    }
    std::unique_ptr<LoadedDesign> loaded;
    DeckFailure failure;
    const auto deck = deckOf(parsed, loaded, failure);
    // A refused segment count is a usage fault, just like a bad argument.
    if (!deck && !failure.refusedCount.empty()) {
        err << "tvx: --nec: " << failure.refusedCount << "\n" << kNecUsage;
        return kUsageStatus;
    }
    if (!deck) {
        // For --nec the error object goes to err, since out carries only the deck. --crosscheck
        // writes it to out instead.
        err << failure.errorObject << '\n';
        return 1;
    }
    // On success, out holds nothing but the deck text.
    out << deck->text;
    out.flush();
    return 0;
}

int crosscheckCommand(const std::vector<std::string>& arguments, std::ostream& out,
                      std::ostream& err, const std::string& searchPath) {
    NecArguments parsed;
    if (const std::string fault = parseArguments(arguments, true, parsed); !fault.empty()) {
        err << "tvx: --crosscheck: " << fault << "\n" << kCrosscheckUsage;
        return kUsageStatus;
    }
    std::unique_ptr<LoadedDesign> loaded;
    DeckFailure failure;
    const auto deck = deckOf(parsed, loaded, failure);
    if (!deck && !failure.refusedCount.empty()) {
        err << "tvx: --crosscheck: " << failure.refusedCount << "\n" << kCrosscheckUsage;
        return kUsageStatus;
    }
    if (!deck) {
        out << failure.errorObject << '\n';
        return 1;
    }
    // nec2c is looked for only after the deck is built, so a bad design fails before nec2c's
    // absence is reported.
    const auto nec2c = findProgram("nec2c", searchPath);
    if (!nec2c) {
        err << "tvx: --crosscheck needs nec2c, the NEC-2 engine, and finds none on PATH.\n"
               "Install it with:  sudo apt-get install nec2c\n";
        // With --json, out still gets one error line, so every run leaves a line on out.
        if (parsed.json) out << errorLine(parsed.file, "nec2c is not installed") << '\n';
        return kNecMissingStatus;
    }
    std::string why;
    const auto nec = runNec2c(*nec2c, *deck, why);
    if (!nec) {
        // A reason may already end in a newline (the log tail always does), so a second one is not
        // added.
        err << "tvx: --crosscheck: " << why << (why.ends_with('\n') ? "" : "\n");
        if (parsed.json) out << errorLine(parsed.file, "nec2c failed") << '\n';
        return kNecFailedStatus;
    }
    // The precise model is solved only after nec2c succeeds. Its failure does not fail the
    // command; it shows as an error entry or line in the output.
    const PreciseFigures precise = preciseFiguresOf(loaded->design, loaded->state);
    if (parsed.json) {
        out << "{\"file\":" << jsonString(parsed.file)
            << ",\"tvx\":" << resultsJson(loaded->results)
            << ",\"precise\":" << preciseJson(precise) << ",\"nec2\":" << resultsJson(*nec)
            << ",\"deck\":" << deckJson(*deck) << "}\n";
    } else {
        out << comparisonText(loaded->design, loaded->results, loaded->state, *deck, precise, *nec);
    }
    out.flush();
    return 0;
}

}  // namespace tvx
