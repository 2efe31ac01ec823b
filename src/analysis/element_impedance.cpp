/*
 * Wraps the shared term table and the vector kernel for single elements: each impedance taken from
 * lengths first builds an ElementTrig, so a caller with many pairs can compute each element's
 * trigonometry once and reuse it through the ElementTrig overloads.
 */
#include "analysis/element_impedance.h"

#include <cmath>

#include "analysis/self_impedance_terms.h"

namespace tvx {

ElementTrig elementTrig(double h, double k) {
    const SinCos full = sinCos(k * h);
    return {h, full.sin, full.cos, sinCos(k * h / 2).sin};
}

std::complex<double> selfImpedance(double h, double a, double k) {
    return selfImpedance(elementTrig(h, k), a, k);
}

std::complex<double> selfImpedance(const ElementTrig& e, double a, double k) {
    SelfTermTable terms;
    // A table of one element, so its terms sit at element 0, which the next line reads.
    computeSelfTerms(&e.h, &a, 1, k, terms);
    return selfImpedanceFromTerms(terms, 0, e.cosKh, e.sinKh);
}

std::complex<double> mutualImpedance(double h1, double h2, double d, double k) {
    return mutualImpedance(elementTrig(h1, k), elementTrig(h2, k), d, k);
}

std::complex<double> mutualImpedance(const ElementTrig& e1, const ElementTrig& e2, double d,
                                     double k) {
    double r, x;
    vm::mutualImpedance(e1.h, e2.h, d, e2.cosKh, e1.sinKh, e2.sinKh, e1.sinHalfKh, k, r, x);
    return {r, x};
}

}  // namespace tvx
