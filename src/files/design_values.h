// The values a design file may hold: those the form accepts, in metric or in feet and
// inches, also 0 for a length, spacing or diameter (a field not entered), and nothing
// that stops being a number when converted to the other units. Loading a design and
// `tvx --analyze` both refuse a file holding anything else.
#pragma once

#include <optional>
#include <string>

#include "model/design.h"

namespace tvx {

// The first value of `metric` (a design as its file holds it, always metric) that no
// design may hold, in words for the user: "director 1 spacing -5 m is outside .001 to
// 50 m (.001 to 180 ft)". Nothing when every value may stand.
std::optional<std::string> designValueFault(const Design& metric);

}  // namespace tvx
