// Saving the design under a name typed by the user (File Menu S, and the save the
// unsaved-data warning asks for).
#pragma once

#include <string>

#include "program/tvx.h"

namespace tvx {

enum class SaveOutcome {
    saved,      // the design is on disk; fileName names its file
    cancelled,  // Esc, a refused overwrite, or nothing to save
    quit,       // Ctrl+Q was confirmed inside the dialog: the program ends (after a save
                // when the user asked for one)
};

SaveOutcome saveDialog(Tvx& tvx);

}  // namespace tvx
