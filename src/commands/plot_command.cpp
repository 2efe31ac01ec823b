/*
 * Runs `tvx --plot`: parses the command line into a PlotRequest, loads and analyses the design,
 * lets the chosen kind's draw function open a graphics mode on an off-screen display, and writes
 * that mode's framebuffer as a PNG picture. Parsing takes the kind word first, then the site
 * options if the kind lists kSiteSwitch, then the rest word by word against the kind's own switch
 * list. Command-line faults give the usage text and kUsageStatus; a design that fails, a
 * PlotRefusal, an unopened display or an unwritable picture give status 1 or the refusal's own
 * status.
 */
#include "commands/plot_command.h"

#include <algorithm>
#include <optional>

#include "commands/batch_analysis.h"
#include "commands/model_option.h"
#include "platform/common_options.h"
#include "platform/png_snapshot.h"

namespace tvx {

namespace {

// `kind` points into the span passed to parseRequest and is valid only while that span lives.
struct PlotRequest {
    const PlotKind* kind = nullptr;
    std::string design;
    std::string picture;
    PlotSwitches switches;
};

// Joins the kind names with ", ", for example "pattern, elevation", for fault messages.
std::string kindNames(std::span<const PlotKind> kinds) {
    std::string names;
    for (const PlotKind& kind : kinds)
        names += (names.empty() ? "" : ", ") + std::string(kind.name);
    return names;
}

// The request, or a message saying what is wrong with the command line.
std::optional<PlotRequest> parseRequest(const std::vector<std::string>& arguments,
                                        std::span<const PlotKind> kinds, std::string& fault) {
    if (arguments.empty()) {
        fault = "--plot needs a kind of plot (" + kindNames(kinds) + ")";
        return std::nullopt;
    }
    PlotRequest request;
    const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                   [&](const PlotKind& k) { return k.name == arguments[0]; });
    if (kind == kinds.end()) {
        fault = "no plot of the kind " + arguments[0] + " (kinds: " + kindNames(kinds) + ")";
        return std::nullopt;
    }
    request.kind = &*kind;
    const auto& known = kind->switches;
    std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    // Only kinds that list kSiteSwitch have their site options removed here; for other kinds
    // --height stays in `rest` and is refused below as a switch the kind does not take.
    if (std::find(known.begin(), known.end(), kSiteSwitch) != known.end()) {
        auto withoutSite = withoutSiteOptions(rest, request.switches.site, fault);
        if (!withoutSite) return std::nullopt;
        rest = std::move(*withoutSite);
    }
    std::optional<AnalysisModel> model;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const std::string& argument = rest[i];
        // --model is handled by readModelOption only when the kind lists it; otherwise it falls to
        // the general switch branch and is refused there.
        if (argument == kModelSwitch &&
            std::find(known.begin(), known.end(), argument) != known.end()) {
            if (!readModelOption(rest, i, model, fault)) return std::nullopt;
        } else if (argument == "-o") {
            if (!request.picture.empty()) {
                fault = repeatedOption(argument);
                return std::nullopt;
            }
            // -o as the last word, or followed by an empty word, is refused rather than taking
            // nothing.
            if (i + 1 == rest.size() || rest[i + 1].empty()) {
                fault = "-o needs one picture file name";
                return std::nullopt;
            }
            request.picture = rest[++i];
        } else if (argument.size() > 1 && argument[0] == '-') {
            if (std::find(known.begin(), known.end(), argument) == known.end()) {
                fault = "--plot " + arguments[0] + " does not take " + argument;
                return std::nullopt;
            }
            if (request.switches.has(argument)) {
                fault = repeatedOption(argument);
                return std::nullopt;
            }
            request.switches.given.push_back(argument);
        } else if (request.design.empty()) {
            request.design = argument;
        } else {
            fault = "--plot draws one design file at a time";
            return std::nullopt;
        }
    }
    if (request.design.empty() || request.picture.empty()) {
        fault = "--plot needs a design file and -o PICTURE.png";
        return std::nullopt;
    }
    const SiteRequest& site = request.switches.site;
    // Only the presence of --height is checked here; withoutSiteOptions has already refused
    // --height without --ground.
    if (kind->needsHeight && !site.heightGiven) {
        fault = "--plot " + arguments[0] + " needs --height H and --ground G";
        return std::nullopt;
    }
    // Any site option forces the precise model, which is the only one the site solution has.
    if (site.any()) model = AnalysisModel::precise;  // withoutSiteOptions refused the designer's
    request.switches.model = model.value_or(AnalysisModel::designer);
    return request;
}

// Each kind gets one line of its switches and one of its help; kSiteSwitch expands to the whole
// site option set, unbracketed for a kind that needs a height.
std::string usageOf(std::span<const PlotKind> kinds) {
    std::string usage = "Usage: tvx --plot KIND FILE.ANT -o PICTURE.png [switches]\n";
    for (const PlotKind& kind : kinds) {
        usage += "  " + std::string(kind.name);
        for (std::string_view s : kind.switches) {
            if (s == kSiteSwitch)
                usage += std::string(kind.needsHeight ? " --height H --ground G"
                                                      : " [--height H --ground G]") +
                         " [--stack 2v|2h|4 [--stack-spacing S]] [--feet]";
            else
                usage += " [" + std::string(s) + (s == kModelSwitch ? " designer|precise]" : "]");
        }
        usage += "\n      " + std::string(kind.help) + "\n";
    }
    return usage;
}

}  // namespace

// Linear search; the list holds at most the kind's own switches, each once.
bool PlotSwitches::has(std::string_view name) const {
    return std::find(given.begin(), given.end(), name) != given.end();
}

int plotCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                std::span<const PlotKind> kinds, const std::filesystem::path& fontDirectory) {
    std::string fault;
    const auto request = parseRequest(arguments, kinds, fault);
    if (!request) {
        err << "tvx: " << fault << "\n" << usageOf(kinds);
        return kUsageStatus;
    }
    std::string error;
    // The design fails exactly as --analyze reports it: the error text on `out` and status 1.
    const auto loaded = loadAnalysedDesign(request->design, error);
    if (!loaded) {
        out << error << '\n';
        return 1;
    }
    // Drawn as on screen, into a display whose presenting goes nowhere.
    MemoryGraphicsSink sink;
    GraphicsSettings settings;
    settings.fontDirectory = fontDirectory;
    GraphicsDisplay display(sink, settings);
    try {
        // A PlotRefusal is reported as the JSON error object; only a refusal with the usage status
        // is named on `err` as well.
        request->kind->draw(*loaded, request->switches, display);
    } catch (const PlotRefusal& refusal) {
        out << errorLine(request->design, refusal.what()) << '\n';
        if (refusal.status == kUsageStatus)
            err << "tvx: " << request->design << ": " << refusal.what() << "\n";
        return refusal.status;
    }
    // A draw function that returns without opening a mode leaves no framebuffer to write.
    if (!display.isOpen()) {
        err << "tvx: the " << request->kind->name << " plot drew nothing\n";
        return 1;
    }
    // A missing font is only a warning: the picture is still written, without texts.
    if (display.fontMissing())
        err << "tvx: warning: no console font in " << fontDirectory.string()
            << "; the picture has no texts\n";
    if (!writePngSnapshot(display.framebuffer(), request->picture)) {
        err << "tvx: cannot write " << request->picture << "\n";
        return 1;
    }
    return 0;
}

}  // namespace tvx
