/*
 * Dispatches the tvx command line: a leading mode option selects a batch mode that writes to the
 * given streams, otherwise the full-screen designer starts on the terminal. Help and version print
 * their texts and return 0. Each mode after --analyze gets the arguments that follow its option,
 * while --analyze parses its own and returns 2 on any refusal. Refusals go to the error stream
 * with the short synopsis. The designer path accepts only the colour switch, builds the graphics
 * sink and display inside the terminal session, runs the designer, and writes a rescue copy if a
 * terminal signal ends the run.
 */
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "files/rescue_file.h"
#include "frame/batch_analysis.h"
#include "frame/nec_command.h"
#include "frame/pattern_command.h"
#include "frame/plot_command.h"
#include "frame/report_command.h"
#include "frame/site_command.h"
#include "frame/start_up.h"
#include "frame/sweep_command.h"
#include "frame/tvx_program.h"
#include "platform/common_options.h"
#include "platform/curses_graphics_sink.h"
#include "platform/graphics_display.h"
#include "platform/terminal_session.h"

namespace tvx {

namespace {

// The usage lines alone: --help prints them before kDescription, and every refusal prints them
// through refusalUsage.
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

// Printed only by --help, after kSynopsis; the leading empty line separates the two.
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

// What a refused command line gets: the synopsis and where the rest is, short enough
// that the message above it stays on a 24-row terminal.
std::string refusalUsage() {
    return std::string(kSynopsis) + "tvx --help tells more.\n";
}

// Matches exactly the single letters C or c, so a longer word such as "col" is not the switch.
bool isColourSwitch(const std::string& argument) {
    return argument == "C" || argument == "c";
}

// The first argument the designer does not take, if any.
std::optional<std::string> strayDesignerArgument(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return std::nullopt;
    // With ["C", "x"] the stray argument is "x", with ["x"] it is "x", and with ["C"] or no
    // arguments there is none.
    if (!isColourSwitch(arguments[0])) return arguments[0];
    if (arguments.size() > 1) return arguments[1];
    return std::nullopt;
}

// tvx --analyze [--model designer|precise] [site options] FILE.ANT...
int analyzeCommand(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
    std::vector<std::string> files;
    AnalysisModel model = AnalysisModel::designer;
    bool modelGiven = false;
    SiteRequest site;
    std::string fault;
    // Argument 0, --analyze itself, is skipped and the site options are taken out first; on a bad
    // site option the reason comes back in fault.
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
        // std::exchange marks --model as seen and returns the earlier flag, so a second --model is
        // refused.
        if (std::exchange(modelGiven, true)) {
            err << "tvx: " << repeatedOption("--model") << "\n" << refusalUsage();
            return 2;
        }
        // When --model is the last argument its value reads as empty and is refused below;
        // otherwise the value is consumed so it is not taken as a file.
        const std::string value = i + 1 < rest->size() ? (*rest)[++i] : "";
        if (value != "designer" && value != "precise") {
            err << "tvx: --model takes designer or precise\n" << refusalUsage();
            return 2;
        }
        model = value == "precise" ? AnalysisModel::precise : AnalysisModel::designer;
    }
    // A list holding only options, such as --analyze --model precise, names no file and is
    // refused.
    if (files.empty()) {
        err << "tvx: --analyze needs at least one design file\n" << refusalUsage();
        return 2;
    }
    // Ground and stacks exist only in the precise model (withoutSiteOptions refused the
    // designer's).
    if (site.any()) return analyseSiteFiles(files, site, out, err);
    // Without site options each file is analysed by the chosen model, the designer model when
    // --model was not given.
    return analyseFiles(files, out, model);
}

}  // namespace

// Tests argument 0 against each mode option in turn; the first match decides, so later arguments
// never select a mode.
int tvxMain(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    if (!arguments.empty() && arguments[0] == "--help") {
        out << kSynopsis << kDescription;
        return 0;
    }
    if (!arguments.empty() && arguments[0] == "--version") {
        out << versionText("tvx");
        return 0;
    }
    if (!arguments.empty() && arguments[0] == "--analyze")
        return analyzeCommand(arguments, out, err);
    if (!arguments.empty() && arguments[0] == "--pattern")
        return patternCommand({arguments.begin() + 1, arguments.end()}, out, err);
    if (!arguments.empty() && arguments[0] == "--sweep")
        return sweepCommand({arguments.begin() + 1, arguments.end()}, out, err);
    if (!arguments.empty() && arguments[0] == "--report")
        return reportCommand({arguments.begin() + 1, arguments.end()}, out, err);
    if (!arguments.empty() && arguments[0] == "--plot")
        return plotCommand({arguments.begin() + 1, arguments.end()}, out, err);
    if (!arguments.empty() && arguments[0] == "--nec")
        return necCommand({arguments.begin() + 1, arguments.end()}, out, err);
    if (!arguments.empty() && arguments[0] == "--crosscheck") {
        // An unset PATH is passed on as an empty string rather than a null pointer.
        const char* path = std::getenv("PATH");
        return crosscheckCommand({arguments.begin() + 1, arguments.end()}, out, err,
                                 path ? path : "");
    }
    // Any other word starting with -- is refused here before the designer check, so an unknown
    // option such as --helpme is not reported as a stray designer argument.
    if (!arguments.empty() && arguments[0].rfind("--", 0) == 0)
        return refuseArgument("tvx", arguments[0], refusalUsage(), err);
    // The designer takes the colour switch and nothing else: a help switch, a design
    // file or a typing slip must not open the full screen as if it had been understood.
    if (const auto stray = strayDesignerArgument(arguments))
        return refuseArgument("tvx", *stray, refusalUsage(), err);
    // The arguments joined with blanks; the monochrome rule tests the colour switch on this text.
    const std::string tail = commandTail(arguments);
    return runInTerminal([&](TerminalSession& session) {
        // The plots draw on this display; showing a picture holds the text screen back.
        CursesGraphicsSink sink([&session](bool hold) { session.holdTextScreen(hold); },
                                !monochromeRule(session.monochromeDisplay(), tail));
        GraphicsDisplay display(sink, graphicsSettingsFromEnvironment());
        // The console holds pointers into the session and the display, which exist only while this
        // lambda runs.
        auto tvx = std::make_unique<Tvx>();
        tvx->console = {&session.screen(), &session.keyboard(), &display};
        tvx->environment.commandTail = tail;
        tvx->environment.monochromeDisplay = session.monochromeDisplay();
        // A terminal taken as monochrome is switched to colour output when the rule, asked as if
        // monochrome, does not hold for this tail.
        if (session.monochromeDisplay() && !monochromeRule(true, tail))
            session.setColourOutput(true);
        SessionExit exit;
        try {
            exit.status = runDesigner(*tvx, exit.afterExit);
        } catch (const TerminalSignal&) {
            rescueDesign(*tvx);  // the terminal was closed or tvx told to end
            throw;
        }
        // exit carries the status and any message that must stay visible after the program ends.
        return exit;
    });
}

}  // namespace tvx
