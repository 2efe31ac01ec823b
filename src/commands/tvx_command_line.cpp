/*
 * Dispatches tvx's command line by its first argument alone. --help and --version answer on out.
 * Each mode gets the arguments after its switch, except --analyze, which is handled here and
 * receives the whole list. An unknown argument starting with "--" is refused with refusalUsage on
 * err. Anything else, including no arguments at all, returns nothing so the caller runs the
 * terminal designer. analyzeCommand strips the site options before reading --model and the files,
 * and sends the files to the site analysis whenever a site option was given.
 */
#include "commands/tvx_command_line.h"

#include <cstdlib>
#include <utility>

#include "commands/batch_analysis.h"
#include "commands/nec_command.h"
#include "commands/pattern_command.h"
#include "commands/plot_command.h"
#include "commands/report_command.h"
#include "commands/site_command.h"
#include "commands/sweep_command.h"
#include "platform/common_options.h"

namespace tvx {

namespace {

// The head of --help and, through refusalUsage, the text after every refused command line.
constexpr const char* kSynopsis =
    "Usage: tvx [C]\n"
    "       tvx --analyze [--model designer|precise] FILE.ANT...\n"
    "       tvx --analyze [--height H --ground G] [--stack 2v|2h|4\n"
    "                     [--stack-spacing S]] [--feet] FILE.ANT...\n"
    "       tvx --pattern [--model designer|precise] FILE.ANT [--csv]\n"
    "       tvx --pattern [--height H --ground G] [--stack 2v|2h|4\n"
    "                     [--stack-spacing S]] [--feet] FILE.ANT [--csv]\n"
    "       tvx --sweep [--model designer|precise] FILE.ANT [--csv | --touchstone]\n"
    "                  [--z0 OHMS] [--points N --span PERCENT]\n"
    "       tvx --report FILE.ANT [--feet]\n"
    "       tvx --plot KIND FILE.ANT -o PICTURE.png [switches]\n"
    "       tvx --nec FILE.ANT [--segments N] [--stepped]\n"
    "       tvx --crosscheck FILE.ANT [--segments N] [--stepped] [--json]\n"
    "       tvx --help | --version\n";

// Written only by --help, after the synopsis.
constexpr const char* kDescription =
    "\n"
    "Without options, the Yagi-Uda antenna designer runs on this terminal; it needs\n"
    "TVXD.INF in the current folder (write one with tvxsetup). C (or c) forces\n"
    "colours on a terminal taken as monochrome; any other argument is refused. The\n"
    "modes work on design files without a terminal; a design that cannot be read or\n"
    "analysed gives a JSON error object.\n"
    "\n"
    "--pattern counts degrees from the forward direction: 0 forward, 180 to the rear\n"
    "(as NEC-2 output reads). Azimuth is the plane of the elements and the boom,\n"
    "elevation the plane through the boom at right angles to the elements.\n"
    "--model precise takes the figures of --analyze, --pattern, --sweep and of the\n"
    "pattern and bandwidth plots from the precise model instead of the designer's.\n"
    "--height, --ground and --stack (on --analyze, --pattern and the pattern and\n"
    "elevation plots) imply it. Over ground --pattern's azimuth is the cut at the\n"
    "take-off angle and its elevation angles run from the front horizon (0) over\n"
    "the zenith (90) to the rear horizon (180); 181 to 359 lie under the ground\n"
    "(-50 dB).\n"
    "\n"
    "Examples:\n"
    "  tvx --analyze 3EL.ANT 5EL.ANT          gain, F/B and impedance as JSON lines\n"
    "  tvx --analyze --model precise 3EL.ANT  the same by the precise model\n"
    "  tvx --analyze --height 15 --ground average 3EL.ANT\n"
    "                                         take-off angle, gain 15 m over ground\n"
    "                                         (G: perfect, very-good, average, poor,\n"
    "                                         sea, fresh or SIGMA,EPSILON)\n"
    "  tvx --analyze --stack 2v 12EL.ANT      two beams stacked at the best spacing\n"
    "  tvx --pattern 3EL.ANT --csv            the radiation pattern, degree by degree\n"
    "  tvx --sweep 3EL.ANT --touchstone       the F6 sweep as a Touchstone file\n"
    "  tvx --report 3EL.ANT                   the dimension sheet\n"
    "  tvx --plot pattern 3EL.ANT -o 3el.png  the F3 plot as a PNG picture\n"
    "  tvx --plot elevation 3EL.ANT -o el.png --height 15 --ground average\n"
    "                                         the elevation pattern over ground,\n"
    "                                         the take-off angle marked\n"
    "  tvx --nec 3EL.ANT > 3el.nec            the design as a NEC-2 card deck\n"
    "  tvx --crosscheck 3EL.ANT               nec2c's analysis beside the designer's\n"
    "\n"
    "Every screen, menu and key is described in TVX.DOC, which tvxsetup copies into\n"
    "the working folder; every mode and its output in the manual page: man tvx.\n";

// tvx --analyze [--model designer|precise] [site options] FILE.ANT...
int analyzeCommand(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
    // arguments[0] is "--analyze" itself, hence the begin() + 1 below. What withoutSiteOptions
    // leaves is "--model", its value, and files. Every other argument, even one starting with '-',
    // is taken as a file.
    std::vector<std::string> files;
    AnalysisModel model = AnalysisModel::designer;
    bool modelGiven = false;
    SiteRequest site;
    std::string fault;
    const auto rest = withoutSiteOptions({arguments.begin() + 1, arguments.end()}, site, fault);
    if (!rest) {
        err << "tvx: " << fault << "\n" << refusalUsage();
        return 2;
    }
    for (std::size_t i = 0; i < rest->size(); ++i) {
        const std::string& argument = (*rest)[i];
        if (argument != "--model") {
            files.push_back(argument);
            continue;
        }
        // std::exchange returns the previous flag, so only a second --model is refused.
        if (std::exchange(modelGiven, true)) {
            err << "tvx: " << repeatedOption("--model") << "\n" << refusalUsage();
            return 2;
        }
        // When --model is the last argument its value is empty, and the check below refuses it.
        const std::string value = i + 1 < rest->size() ? (*rest)[++i] : "";
        if (value != "designer" && value != "precise") {
            err << "tvx: --model takes designer or precise\n" << refusalUsage();
            return 2;
        }
        // This choice reaches only analyseFiles; the site path always uses the precise model.
        model = value == "precise" ? AnalysisModel::precise : AnalysisModel::designer;
    }
    if (files.empty()) {
        err << "tvx: --analyze needs at least one design file\n" << refusalUsage();
        return 2;
    }
    // Ground and stacks exist only in the precise model (withoutSiteOptions refused the
    // designer's).
    if (site.any()) return analyseSiteFiles(files, site, out, err);
    return analyseFiles(files, out, model);
}

}  // namespace

// Short enough that the message above it stays on a 24-row terminal.
std::string refusalUsage() {
    // Every refusal in this file adds this to its message.
    return std::string(kSynopsis) + "tvx --help tells more.\n";
}

std::optional<int> runCommandLineMode(const std::vector<std::string>& arguments, std::ostream& out,
                                      std::ostream& err) {
    // No arguments name no mode: the designer runs.
    if (arguments.empty()) return std::nullopt;
    const std::string& mode = arguments[0];
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (mode == "--help") {
        out << kSynopsis << kDescription;
        return 0;
    }
    if (mode == "--version") {
        out << versionText("tvx");
        return 0;
    }
    // --analyze gets the full list and skips its own switch, unlike the other modes, which get
    // `rest`.
    if (mode == "--analyze") return analyzeCommand(arguments, out, err);
    if (mode == "--pattern") return patternCommand(rest, out, err);
    if (mode == "--sweep") return sweepCommand(rest, out, err);
    if (mode == "--report") return reportCommand(rest, out, err);
    if (mode == "--plot") return plotCommand(rest, out, err);
    if (mode == "--nec") return necCommand(rest, out, err);
    if (mode == "--crosscheck") {
        // An unset PATH is passed as an empty string, so crosscheckCommand always gets a string.
        const char* path = std::getenv("PATH");
        return crosscheckCommand(rest, out, err, path ? path : "");
    }
    // rfind at position 0 tests the prefix. A single-dash or bare argument, such as "C", goes back
    // to the caller unrefused.
    if (mode.rfind("--", 0) == 0) return refuseArgument("tvx", mode, refusalUsage(), err);
    return std::nullopt;
}

}  // namespace tvx
