// tvxutils: baluns, gamma match and feed-line lengths for a given frequency.
#include "platform/terminal_session.h"
#include "utilities/utilities_menu.h"

int main() {
    return tvx::runInTerminal([](tvx::TerminalSession& session) {
        tvx::runUtilities(session.screen(), session.keyboard(), session.monochromeDisplay());
        return tvx::SessionExit{};
    });
}
