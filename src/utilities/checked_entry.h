// A value asked until it lies in its range: a refused entry beeps and a hint under the
// question names the range while the question is asked again.
#pragma once

#include <optional>
#include <string_view>

#include "utilities/utilities_state.h"

namespace tvx {

struct CheckedQuestion {
    std::string_view prompt;
    std::string_view hint;  // shown after a refusal, from the hint marker on
    bool (*accepted)(double value);
};

// Nothing when the user cancelled with Esc.
std::optional<double> askChecked(Utilities& utilities, const CheckedQuestion& question);

}  // namespace tvx
