// The form wired to the designer: its command loop, the automatic design, the tapered
// entry and the taper re-fit (the form itself knows none of them).
#pragma once

#include "frame/main_form.h"

namespace tvx {

FormServices designerFormServices(CommandHandler commandKey);

}  // namespace tvx
