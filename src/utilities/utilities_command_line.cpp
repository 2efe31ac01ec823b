/*
 * Entry point of tvxutils. The common options are answered first and end the program with their
 * status. Otherwise the utilities menu runs in a terminal session, with its screen, keyboard and
 * monochrome setting, until the user leaves.
 */
#include "utilities/utilities_command_line.h"

#include "platform/common_options.h"
#include "platform/terminal_session.h"
#include "utilities/utilities_menu.h"

namespace tvx {
namespace {

constexpr const char* kUsage =
    "Usage: tvxutils [--help | --version]\n"
    "\n"
    "Construction calculators for a Yagi-Uda beam: coaxial balun stubs, a gamma match\n"
    "and feed-line lengths for an operating frequency, and the spacing and phasing\n"
    "lines of a stack of two or four beams. On the terminal, B, G, F or S chooses a\n"
    "calculator, E or Ctrl+C ends.\n";

}  // namespace

int tvxutilsMain(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    if (const auto status = answerCommonOptions("tvxutils", kUsage, arguments, out, err))
        return *status;
    return runInTerminal([](TerminalSession& session) {
        runUtilities(session.screen(), session.keyboard(), session.monochromeDisplay());
        return SessionExit{};
    });
}

}  // namespace tvx
