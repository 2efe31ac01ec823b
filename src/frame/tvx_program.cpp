#include "frame/tvx_program.h"

#include <memory>
#include <optional>

#include "commands/tvx_command_line.h"
#include "files/rescue_file.h"
#include "frame/designer_session.h"
#include "frame/start_up.h"
#include "platform/common_options.h"
#include "platform/curses_graphics_sink.h"
#include "platform/graphics_display.h"
#include "platform/terminal_session.h"

namespace tvx {

namespace {

bool isColourSwitch(const std::string& argument) {
    return argument == "C" || argument == "c";
}

// The first argument the designer does not take, if any.
std::optional<std::string> strayDesignerArgument(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return std::nullopt;
    if (!isColourSwitch(arguments[0])) return arguments[0];
    if (arguments.size() > 1) return arguments[1];
    return std::nullopt;
}

}  // namespace

std::string commandTail(const std::vector<std::string>& arguments) {
    std::string tail;
    for (const auto& a : arguments)
        tail += (tail.empty() ? "" : " ") + a;
    return tail;
}

int runDesigner(Tvx& tvx, std::string& afterExit) {
    return runDesignerSession(tvx, afterExit);
}

int tvxMain(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    if (const auto status = runCommandLineMode(arguments, out, err)) return *status;
    // The designer takes the colour switch and nothing else: a help switch, a design
    // file or a typing slip must not open the full screen as if it had been understood.
    if (const auto stray = strayDesignerArgument(arguments))
        return refuseArgument("tvx", *stray, refusalUsage(), err);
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
        try {
            exit.status = runDesigner(*tvx, exit.afterExit);
        } catch (const TerminalSignal&) {
            rescueDesign(*tvx);  // the terminal was closed or tvx told to end
            throw;
        }
        return exit;
    });
}

}  // namespace tvx
