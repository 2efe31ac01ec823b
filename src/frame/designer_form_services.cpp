/*
 * Builds the FormServices the main form runs with: the command handler passed in, plus the
 * designer's automatic design, auto-fill, tapered entry and taper re-fit.
 */
#include "frame/designer_form_services.h"

#include "corrections/taper_compensation.h"
#include "frame/automatic_design_command.h"

namespace tvx {

FormServices designerFormServices(CommandHandler commandKey) {
    FormServices services;
    services.commandKey = std::move(commandKey);
    services.fitTaperTips = [](Tvx& tvx) { fitTaperTips(tvx.design, tvx.state); };
    services.defaultDimensions = runAutomaticDesign;
    services.autoFill = runAutoFill;
    services.askTaperSections = runTaperedEntry;
    return services;
}

}  // namespace tvx
