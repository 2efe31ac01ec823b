// The self impedance of many elements at once. Each element's ten (n, m) terms reduce
// to six distinct ones, n = 0..2 and m = -1, 1 (the term (n, m) equals (-n, -m)
// exactly), and further to five; the terms of all elements are computed in packs of
// eight, then each element's weighted sum is taken in its own order.
#pragma once

#include <complex>

#include "analysis/pack_variant.h"
#include "analysis/vector_math.h"
#include "model/design.h"

namespace tvx {

inline constexpr int kSelfTerms = 6;
inline constexpr int kSelfTermSlots = (kMaxElements * kSelfTerms + 7) / 8 * 8;

struct SelfTermTable {
    alignas(64) double h[kSelfTermSlots];  // the element's half length, per term
    alignas(64) double a[kSelfTermSlots];  // its radius, per term
    alignas(64) double re[kSelfTermSlots];
    alignas(64) double im[kSelfTermSlots];
    int farStart = 0;  // first slot of the far terms (see computeSelfTerms)
};

// Elements 0..count-1 with half lengths h[e] and radii a[e]: fills the terms.
void computeSelfTerms(const double* h, const double* a, int count, double k, SelfTermTable& t,
                      PackVariant variant = PackVariant::automatic);

// The element's impedance from its terms.
std::complex<double> selfImpedanceFromTerms(const SelfTermTable& t, int element, double cosKh,
                                            double sinKh);

}  // namespace tvx
