#include "frame/designer_session.h"

#include "frame/command_handoff.h"
#include "frame/designer_form_services.h"
#include "frame/main_form.h"
#include "frame/menus.h"
#include "frame/screen_restore.h"
#include "frame/start_up.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

void endScreen(Painter paint) {
    TextScreen& screen = paint.screen;
    screen.setColour(7, 0);
    screen.clear();
}

enum class DesignEnd { restart, quit };

// One design from the Select Mode menu on, until a restart or the end.
DesignEnd runOneDesign(Tvx& tvx) {
    showNewDesignScreen(tvx);
    const CommandResult chosen = selectModeMenu(tvx);
    if (chosen == CommandResult::quit) return DesignEnd::quit;
    if (chosen == CommandResult::restart) return DesignEnd::restart;
    const FormExit exit = runMainForm(tvx, designerFormServices(handleCommandKey));
    return exit == FormExit::quit ? DesignEnd::quit : DesignEnd::restart;
}

}  // namespace

void showNewDesignScreen(Tvx& tvx) {
    rebuildMainScreen(tvx);
    printIn(tvx, tvx.colours.promptColor, 25, 31, "To Main");
}

int runDesignerSession(Tvx& tvx, std::string& afterExit) {
    // What the optimisers redraw after every trial while the user views the changes.
    tvx.console.showFormValues = drawForm;
    StartOutcome start = startUp(tvx);
    for (;;) {
        if (start == StartOutcome::setupMissing) {
            afterExit =
                "\n" + std::string(kSetupMessage) + "\n" + setupHint(tvx.environment.folder) + "\n";
            return 1;
        }
        if (runOneDesign(tvx) == DesignEnd::quit) break;
        start = restart(tvx);
    }
    endScreen(tvx);
    return 0;
}

}  // namespace tvx
