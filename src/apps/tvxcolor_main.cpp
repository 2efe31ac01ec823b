// tvxcolor: chooses the eight screen colours of tvx and writes them to TVX.COL.
#include "colour_setup/colour_setup_program.h"
#include "platform/terminal_session.h"

int main() {
    return tvx::runInTerminal([](tvx::TerminalSession& session) {
        tvx::ColourSetupOutcome outcome = tvx::runColorSetup(session.screen(), session.keyboard());
        if (outcome.end != tvx::ColourSetupEnd::noColourFile) return tvx::SessionExit{};
        // The message must outlive the session, which clears the terminal as it ends.
        return tvx::SessionExit{1, "tvxcolor: " + outcome.message + "\n"};
    });
}
