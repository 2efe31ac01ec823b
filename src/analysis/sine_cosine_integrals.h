// The sine and cosine integrals Si(x) and Ci(x) for x > 0, in the short forms the
// element model was fitted with: a truncated series below 1, rational approximations
// of the auxiliary functions from 1 upwards.
#pragma once

namespace tvx {

struct SineCosine {
    double si = 0;
    double ci = 0;
};

SineCosine sineCosineIntegrals(double x);

}  // namespace tvx
