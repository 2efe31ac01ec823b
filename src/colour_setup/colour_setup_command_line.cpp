/*
 * Implements tvxcolor's command line: when answerCommonOptions gives a status, that ends the
 * program; otherwise the colour set-up runs in a terminal session on TVX.COL in the current
 * folder. Only a missing or short colour file ends with status 1 and a message.
 */
#include "colour_setup/colour_setup_command_line.h"

#include "colour_setup/colour_setup_program.h"
#include "platform/common_options.h"
#include "platform/terminal_session.h"

namespace tvx {
namespace {

constexpr const char* kUsage =
    "Usage: tvxcolor [--help | --version]\n"
    "\n"
    "Chooses the eight screen colours of tvx and writes them to TVX.COL in the\n"
    "current folder, which must hold one already (tvxsetup writes the standard\n"
    "colours). On the terminal, Up and Down select a colour, Left and Right step it,\n"
    "F1 saves and ends, Esc or Ctrl+C ends without saving.\n";

}  // namespace

int tvxcolorMain(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    // A present status means the options were answered or refused, and no terminal is opened.
    if (const auto status = answerCommonOptions("tvxcolor", kUsage, arguments, out, err))
        return *status;
    return runInTerminal([](TerminalSession& session) {
        ColourSetupOutcome outcome = runColorSetup(session.screen(), session.keyboard());
        // Saved and left-unsaved ends both return the default SessionExit; only noColourFile gives
        // status 1 and text.
        if (outcome.end != ColourSetupEnd::noColourFile) return SessionExit{};
        // The message must outlive the session, which clears the terminal as it ends.
        return SessionExit{1, "tvxcolor: " + outcome.message + "\n"};
    });
}

}  // namespace tvx
