// Self and mutual impedance of thin straight wires carrying one sinusoidal current
// each (zero at the tips), at wave number k (rad/m). Lengths and radii in metres.
#pragma once

#include <complex>

#include "analysis/vector_math.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

namespace tvx {

// The trigonometry of one element that every impedance involving it needs.
struct ElementTrig {
    double h = 0;          // half length
    double sinKh = 0;      // sin(k h)
    double cosKh = 0;      // cos(k h)
    double sinHalfKh = 0;  // sin(k h / 2)
};
ElementTrig elementTrig(double h, double k);

// Element of half length h and radius a.
std::complex<double> selfImpedance(double h, double a, double k);
std::complex<double> selfImpedance(const ElementTrig& e, double a, double k);

// Element 2's field integrated along element 1; centres d apart. Not symmetric in the
// two half lengths: the lower-numbered element is always the first.
std::complex<double> mutualImpedance(double h1, double h2, double d, double k);
std::complex<double> mutualImpedance(const ElementTrig& e1, const ElementTrig& e2, double d,
                                     double k);

namespace vm {

// E(r) = exp(-j k r) / r.
template <class V>
TVX_INLINE void wave(V r, double k, V& re, V& im) {
    V s, c;
    sinCos(k * r, s, c);
    re = c / r;
    im = -s / r;
}

// The mutual impedance for one pair or eight pairs at once: Simpson's rule on two
// panels over one half of element 1 (nodes 0, h1/2, h1; the tip carries no current).
template <class V>
TVX_INLINE void mutualImpedance(V h1, V h2, V d, V cosKh2, V sinKh1, V sinKh2, V sinHalfKh1,
                                double k, V& resistance, V& reactance) {
    const V d2 = d * d;
    const V r1 = squareRoot((h2 - h1 / 2.0) * (h2 - h1 / 2.0) + d2);
    const V r2 = squareRoot((h2 + h1 / 2.0) * (h2 + h1 / 2.0) + d2);
    const V r0 = squareRoot((h1 / 2.0) * (h1 / 2.0) + d2);
    const V q1 = squareRoot(h2 * h2 + d2);
    const V q0 = squareRoot(d2);
    V e1r, e1i, e2r, e2i, e0r, e0i, f1r, f1i, f0r, f0i;
    wave(r1, k, e1r, e1i);
    wave(r2, k, e2r, e2i);
    wave(r0, k, e0r, e0i);
    wave(q1, k, f1r, f1i);
    wave(q0, k, f0r, f0i);
    const V twoC2 = 2.0 * cosKh2;
    const V aRe = e1r - twoC2 * e0r + e2r;
    const V aIm = e1i - twoC2 * e0i + e2i;
    const V bRe = 2.0 * f1r - twoC2 * f0r;
    const V bIm = 2.0 * f1i - twoC2 * f0i;
    const V fourSh = 4.0 * sinHalfKh1;
    const V pRe = fourSh * aRe + sinKh1 * bRe;
    const V pIm = fourSh * aIm + sinKh1 * bIm;
    const V s1s2 = sinKh1 * sinKh2;
    resistance = -10.0 * h1 * pIm / s1s2;
    reactance = 10.0 * h1 * pRe / s1s2;
}

}  // namespace vm

}  // namespace tvx

#pragma GCC diagnostic pop
