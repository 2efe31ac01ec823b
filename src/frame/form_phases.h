// The two phases of the main form and the operations they share.
#pragma once

#include "frame/command_handoff.h"
#include "frame/form_services.h"
#include "program/tvx.h"

namespace tvx {

// How a phase of the form ends.
enum class PhaseEnd {
    editMode,   // go on in edit mode at the highlight
    firstPass,  // (re)start the first entry pass at the frequency field
    restart,
    quit,
};

// Maps a command's result that ends a field onto what the form does next.
PhaseEnd phaseAfterCommand(const ProgramState& state, CommandResult result);

// The first entry pass, from the frequency field to the analysed design.
PhaseEnd runFirstPass(Tvx& tvx, const FormServices& services);

// Edit mode: the highlight moves over the fields, accepted values are stored and the
// design analysed again.
PhaseEnd runEditMode(Tvx& tvx, const FormServices& services);

// Stores fieldValue into the design at the highlight; once the design is ready, then
// re-fits the taper schedule where needed and analyses the design.
void storeField(Tvx& tvx, const FormServices& services);
// The analysis step of storeField.
void analyseAfterChange(Tvx& tvx, const FormServices& services);

}  // namespace tvx
