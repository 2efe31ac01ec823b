/*
 * Finds, reads and analyses design files for the command-line modes and writes the outcome as JSON
 * lines. loadAnalysedDesign is the shared path: designFileOf finds the file, the text is read and
 * parsed, settleDesignRead sets the state, and analyseInOwnUnits fills the results. Each failure
 * along that path becomes an error object built by errorLine. analyseFileAsJson can swap in the
 * precise model's figures, and analyseFiles writes one line per path and folds the outcomes into
 * one status.
 */
#include "commands/batch_analysis.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>
#include <utility>

#include "commands/json_text.h"
#include "evaluation/analysis_step.h"
#include "files/design_file.h"
#include "platform/common_options.h"
#include "platform/design_files.h"
#include "platform/text_lines.h"
#include "precise/precise_engine.h"

namespace tvx {

namespace {

// The file an argument names: the path itself when it is a file; else, as in the file
// list, the design of that name in its folder, whatever the case, ".ant" optional.
std::optional<std::filesystem::path> designFileOf(const std::string& argument) {
    const std::filesystem::path path(argument);
    std::error_code error;
    // An existing file is taken as it stands, even with another extension. An error from the check
    // counts as "not a file".
    if (std::filesystem::is_regular_file(path, error)) return path;
    std::string name = path.filename().string();
    const std::size_t n = name.size();
    // A trailing ".ANT", in any case, is dropped only when something remains: "x.ant" becomes "x",
    // but ".ant" stays whole.
    if (n > 4 && upperCase(std::string_view(name).substr(n - 4)) == ".ANT") name.resize(n - 4);
    // A bare name is looked for in the current folder.
    return findDesignFile(path.has_parent_path() ? path.parent_path() : ".", name);
}

std::string resultLine(const std::string& path, const Design& d, const Results& r,
                       AnalysisModel model) {
    // The cast count also indexes elementPosition; the entry at that index is reported as the
    // array length.
    const int n = static_cast<int>(d.elementCount);
    return "{\"file\":" + jsonString(path) + ",\"frequency\":" + jsonNumber(d.frequency) +
           ",\"elementCount\":" + std::to_string(n) +
           ",\"forwardGain\":" + jsonNumber(r.forwardGain) +
           ",\"frontToBack\":" + jsonNumber(r.frontToBack) +
           ",\"feedResistance\":" + jsonNumber(r.feedResistance) +
           ",\"feedReactance\":" + jsonNumber(r.feedReactance) +
           ",\"arrayLength\":" + jsonNumber(d.elementPosition[n]) +
           ",\"tapered\":" + (d.compensationState > 1 ? "true" : "false") +
           ",\"boomCompensation\":" + jsonNumber(d.boomCompensation) +
           ",\"model\":" + (model == AnalysisModel::precise ? "\"precise\"" : "\"designer\"") + "}";
}

// The precise model's figures of the loaded (metric) design, or the cause it gives.
std::optional<Results> preciseResults(const Design& design, std::string& cause) {
    precise::PreciseEngine engine;
    const precise::Solution& s = engine.analyse(design, false);
    if (s.status != precise::Status::solved) {
        cause = "the precise model cannot solve the design: " + std::string(s.cause);
        return std::nullopt;
    }
    return precise::resultsOf(s);
}

}  // namespace

std::string errorLine(const std::string& path, const std::string& error) {
    return "{\"file\":" + jsonString(path) + ",\"error\":" + jsonString(error) + "}";
}

std::unique_ptr<LoadedDesign> loadAnalysedDesign(const std::string& path, std::string& error) {
    error.clear();
    const auto file = designFileOf(path);
    // Every failure returns null and leaves a whole JSON error object in `error`, naming the path
    // as it was given rather than the file found.
    const auto fail = [&](const std::string& why) {
        error = errorLine(path, why);
        return nullptr;
    };
    if (!file) return fail("no such file");
    const auto text = readTextFile(*file, kMaxDesignFileBytes);
    if (!text) return fail("cannot read the file");
    auto loaded = std::make_unique<LoadedDesign>();  // metric
    // Named as loading names it, for the plots' "FILE: " label.
    loaded->state.fileName = upperCase(file->stem().string());
    std::string fault;
    const DesignFileRead read = readDesignFile(loaded->design, false, *text, &fault);
    // The state is settled from the read before the outcome is checked, so it reflects even a
    // refused file.
    settleDesignRead(loaded->state, loaded->analysis, loaded->design, read);
    switch (read) {
        case DesignFileRead::empty:
            return fail("not a design file: it is empty");
        case DesignFileRead::incomplete:
            return fail("not a design file: it ends or goes wrong before the reflector spacing");
        case DesignFileRead::badValue:
            return fail("not a design file: " + fault);
        case DesignFileRead::loaded:
            break;
    }
    // The analysis takes the pi that settling left in the state.
    const AnalysisSettings settings{0, loaded->state.pi};
    switch (analyseInOwnUnits(loaded->design, false, settings, loaded->analysis, loaded->results)) {
        case AnalysisOutcome::inputError:
            return fail("the fed element is too thick for its fold separation");
        case AnalysisOutcome::notAnalysable:
            return fail("the design is outside the range of the analysis");
        case AnalysisOutcome::analysed:
            break;
    }
    // Only a design that was both read and analysed is marked as having current results.
    loaded->state.resultsCurrent = true;
    return loaded;
}

OneDesignRequest loadOneDesignRequest(const std::string& mode, const std::string& flag,
                                      const std::string& usage,
                                      const std::vector<std::string>& arguments, std::ostream& out,
                                      std::ostream& err) {
    OneDesignRequest request;
    // Each refusal writes the fault and the usage to err and returns with kUsageStatus and no
    // design loaded.
    const auto refuse = [&](const std::string& fault) {
        err << "tvx: " << fault << "\n" << usage;
        request.status = kUsageStatus;
        return std::move(request);
    };
    for (const std::string& argument : arguments) {
        if (argument == flag) {
            // std::exchange returns the earlier value, so a second copy of the flag is refused.
            if (std::exchange(request.flag, true)) return refuse(repeatedOption(flag));
        } else if (argument.size() > 1 && argument[0] == '-') {
            return refuse(mode + " does not take " + argument);
        } else if (!request.file.empty()) {
            return refuse(mode + " takes one design file");
        } else {
            request.file = argument;
        }
    }
    if (request.file.empty()) return refuse(mode + " needs a design file");
    std::string error;
    request.loaded = loadAnalysedDesign(request.file, error);
    // A load failure is not a usage fault: the error object goes to out, as with --analyze, and
    // the status is 1.
    if (!request.loaded) {
        out << error << '\n';
        request.status = 1;
    }
    return request;
}

std::string analyseFileAsJson(const std::string& path, bool& analysed, AnalysisModel model) {
    std::string error;
    const auto loaded = loadAnalysedDesign(path, error);
    analysed = loaded != nullptr;
    if (!analysed) return error;
    // The designer's figures are already in loaded->results from the loading.
    if (model == AnalysisModel::designer)
        return resultLine(path, loaded->design, loaded->results, model);
    // The precise model runs only on a design that passed the designer's analysis above, so such a
    // design fails the same way under either model.
    const auto results = preciseResults(loaded->design, error);
    analysed = results.has_value();
    return analysed ? resultLine(path, loaded->design, *results, model) : errorLine(path, error);
}

int analyseFiles(const std::vector<std::string>& paths, std::ostream& out, AnalysisModel model) {
    bool all = true;
    for (const auto& path : paths) {
        bool analysed = false;
        out << analyseFileAsJson(path, analysed, model) << '\n';
        // Every path is tried even after a failure. The result is 0 only when all succeed, and
        // also when no paths are given.
        all = all && analysed;
    }
    out.flush();
    return all ? 0 : 1;
}

}  // namespace tvx
