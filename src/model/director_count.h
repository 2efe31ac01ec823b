// The director count as a whole number.
#pragma once

#include "model/design.h"

namespace tvx {

// The count a single holds, read the way every count in a single is read: rounded to the
// nearest whole number (halves to even) and kept within 0..kMaxDirectors; a count that
// is not finite reads as 0. Writers and loops use this; the analysis refuses a count
// outside the range instead (see analysis_core.cpp), and the form shows ⌊count⌋ (see
// form_fields.cpp).
int directorCount(const Design& design);

}  // namespace tvx
