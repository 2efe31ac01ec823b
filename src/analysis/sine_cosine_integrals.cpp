/*
 * Evaluates both integrals for one scalar argument through the shared template.
 */
#include "analysis/sine_cosine_integrals.h"

namespace tvx {

SineCosine sineCosineIntegrals(double x) {
    SineCosine r;
    vm::sineCosineIntegrals(x, r.si, r.ci);
    return r;
}

}  // namespace tvx
