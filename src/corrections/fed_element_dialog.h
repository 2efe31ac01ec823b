// The fed element dialog: simple or folded dipole, and the folded dipole's conductor
// separation.
#pragma once

#include <string>

#include "program/tvx.h"

namespace tvx {

// Runs the dialog in the message box. unitLabel is the diameter unit label ("{mm }" or
// "{In.} "). True when the fed element was changed; false when the dialog was left with
// Esc or E and nothing changed. The form row is the same afterwards.
bool fedElementDialog(Tvx& tvx, const std::string& unitLabel);

}  // namespace tvx
