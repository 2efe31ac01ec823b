#include <cstdlib>
#include <memory>

#include "frame/batch_analysis.h"
#include "frame/nec_command.h"
#include "frame/pattern_command.h"
#include "frame/plot_command.h"
#include "frame/start_up.h"
#include "frame/sweep_command.h"
#include "frame/tvx_program.h"
#include "platform/common_options.h"
#include "platform/curses_graphics_sink.h"
#include "platform/graphics_display.h"
#include "platform/terminal_session.h"

namespace tvx {

namespace {

constexpr const char* kUsage =
    "Usage: tvx [C]\n"
    "       tvx --analyze FILE.ANT...\n"
    "       tvx --pattern FILE.ANT [--csv]\n"
    "       tvx --sweep FILE.ANT [--csv | --touchstone] [--z0 OHMS]\n"
    "                  [--points N --span PERCENT]\n"
    "       tvx --plot KIND FILE.ANT -o PICTURE.png [switches]\n"
    "       tvx --help | --version\n"
    "\n"
    "Without options, the Yagi-Uda antenna designer runs on this terminal; it needs\n"
    "TVXD.INF in the current folder (write one with tvxsetup). C forces colours on a\n"
    "terminal taken as monochrome.\n"
    "\n"
    "--analyze  analyses each design file and writes one JSON object per line: file,\n"
    "           frequency, elementCount, forwardGain (dBi), frontToBack (dB),\n"
    "           feedResistance and feedReactance (ohms), arrayLength (m); or file and\n"
    "           error. Exit status 0 when every file was analysed, else 1.\n"
    "--pattern  writes the radiation pattern of the analysed design: a JSON object per\n"
    "           whole angle 0..360 (angle, azimuth, elevation: dB relative to the peak,\n"
    "           floor -50), then file, forwardGain, peakAzimuth, peakElevation,\n"
    "           beamwidthAzimuth and beamwidthElevation (null: no -3 dB crossing);\n"
    "           --csv writes the angle rows under the header angle,azimuth,elevation.\n"
    "--sweep    writes the F6 bandwidth sweep of the analysed design, highest frequency\n"
    "           first: a JSON object per sample (frequency, forwardGain, frontToBack,\n"
    "           feedResistance, feedReactance, vswr, resonance); --csv the same under a\n"
    "           header line; --touchstone a Touchstone 1.1 S11 file referred to --z0\n"
    "           (50 ohms when not given).\n"
    "--plot     draws a plot of the analysed design as F-keys show it, into a PNG\n"
    "           picture; `tvx --plot` alone lists the kinds and their switches.\n";

}  // namespace

int tvxMain(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    if (!arguments.empty() && arguments[0] == "--help") {
        out << kUsage;
        return 0;
    }
    if (!arguments.empty() && arguments[0] == "--version") {
        out << versionText("tvx");
        return 0;
    }
    if (!arguments.empty() && arguments[0] == "--analyze") {
        const std::vector<std::string> files(arguments.begin() + 1, arguments.end());
        if (files.empty()) {
            err << "tvx: --analyze needs at least one design file\n" << kUsage;
            return 2;
        }
        return analyseFiles(files, out);
    }
    if (!arguments.empty() && arguments[0] == "--pattern")
        return patternCommand({arguments.begin() + 1, arguments.end()}, out, err);
    if (!arguments.empty() && arguments[0] == "--sweep")
        return sweepCommand({arguments.begin() + 1, arguments.end()}, out, err);
    if (!arguments.empty() && arguments[0] == "--plot")
        return plotCommand({arguments.begin() + 1, arguments.end()}, out, err);
    if (!arguments.empty() && arguments[0] == "--nec")
        return necCommand({arguments.begin() + 1, arguments.end()}, out, err);
    if (!arguments.empty() && arguments[0] == "--crosscheck") {
        const char* path = std::getenv("PATH");
        return crosscheckCommand({arguments.begin() + 1, arguments.end()}, out, err,
                                 path ? path : "");
    }
    if (!arguments.empty() && arguments[0].rfind("--", 0) == 0)
        return refuseArgument("tvx", arguments[0], kUsage, err);
    const std::string tail = commandTail(arguments);
    return runInTerminal([&](TerminalSession& session) {
        // The plots draw on this display; showing a picture holds the text screen back.
        CursesGraphicsSink sink([&session](bool hold) { session.holdTextScreen(hold); },
                                !monochromeRule(session.monochromeDisplay(), tail));
        GraphicsDisplay display(sink, graphicsSettingsFromEnvironment());
        auto tvx = std::make_unique<Tvx>();
        tvx->console = {&session.screen(), &session.keyboard(), &display};
        tvx->environment.commandTail = tail;
        tvx->environment.monochromeDisplay = session.monochromeDisplay();
        if (session.monochromeDisplay() && !monochromeRule(true, tail))
            session.setColourOutput(true);
        SessionExit exit;
        exit.status = runDesigner(*tvx, exit.afterExit);
        return exit;
    });
}

}  // namespace tvx
