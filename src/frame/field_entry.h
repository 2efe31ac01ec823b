// One field of the main form: its key loop, the typed text and the range hint.
#pragma once

#include <string>

#include "frame/command_handoff.h"
#include "frame/main_form.h"
#include "program/tvx.h"
#include "screen/painter.h"

namespace tvx {

enum class FieldEnd {
    accepted,    // Enter with a value within the limits: fieldValue holds it
    navigation,  // a step key the current phase acts on (Tab, Up, Down, Left, Right)
    command,     // a command ended in a way the field cannot go on from
};

struct FieldOutcome {
    FieldEnd end = FieldEnd::accepted;
    std::string key;
    CommandResult command = CommandResult::resumeField;
};

// Runs the field set up by setUpField (first pass while designReady is false, edit mode
// once it is true). The caller sets fieldValue to the value the field opens with; in the
// first pass a field not stepped back to always opens empty.
FieldOutcome enterField(Tvx& tvx, const FormServices& services);

// The range hint of the open field, and its removal.
void showRangeHint(Painter paint, FormState& form);
void removeRangeHint(Tvx& tvx);

// The open field's typed text or value in the highlight colours.
void redrawOpenField(Tvx& tvx);

// The colour typed characters take in edit mode: brighter than the highlight.
struct CellColours {
    int foreground;
    int background;
};
CellColours typedTextColours(const ColourRoles& colours, const ProgramState& state);

}  // namespace tvx
