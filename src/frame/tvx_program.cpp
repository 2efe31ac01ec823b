#include "frame/tvx_program.h"

#include <memory>

#include "frame/start_up.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/text_screen.h"

namespace tvx {

namespace {

void quitScreen(TextScreen& screen) {
    screen.setColor(7, 0);
    screen.clear();
}

}  // namespace

std::string commandTail(const std::vector<std::string>& arguments) {
    std::string tail;
    for (const auto& a : arguments)
        tail += (tail.empty() ? "" : " ") + a;
    return tail;
}

int runDesigner(Tvx& tvx, std::string& afterExit) {
    if (startUp(tvx) == StartOutcome::setupMissing) {
        afterExit = "\n" + std::string(kSetupMessage) + "\n";
        return 1;
    }
    for (;;) {
        const std::string key = tvx.console.keyboard->waitKey();
        // Ctrl+C arrives as a key and means what Ctrl+Q means.
        if (key == keys::CtrlQ || key == keys::CtrlC) break;
    }
    quitScreen(*tvx.console.screen);
    return 0;
}

}  // namespace tvx
