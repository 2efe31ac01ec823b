// A notice of what a command did, for the user to see when the form is back: where a
// report went, which file a design was saved to. It stands in the message box (never
// over the form) until the form's next key, which then does what it always does.
#pragma once

#include <string>
#include <vector>

#include "program/form_state.h"
#include "screen/painter.h"

namespace tvx {

// The widest notice line the message box holds.
inline constexpr int kNoticeWidth = 26;

// Keeps the lines (at most four, each at most kNoticeWidth characters) for the form.
void postNotice(FormState& form, std::vector<std::string> lines);
// Draws a posted notice that is not on the screen yet.
void showPostedNotice(Painter paint, FormState& form);
// A key reached the form: a notice on the screen goes.
void dismissNotice(Painter paint, FormState& form);

}  // namespace tvx
