// Self and mutual impedance of thin straight wires carrying one sinusoidal current
// each (zero at the tips), at wave number k (rad/m). Lengths and radii in metres.
#pragma once

#include <complex>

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

}  // namespace tvx
