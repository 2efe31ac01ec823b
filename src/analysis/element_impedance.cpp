#include "analysis/element_impedance.h"

#include <cmath>

#include "analysis/sine_cosine_integrals.h"

namespace tvx {

namespace {

// One (n, m) term of the self impedance: the current sheet at z = n h seen from the
// wire surface, its two parts before the weight c(n).
struct SelfTerm {
    double re = 0;  // cos(phi) Ci - sin(phi) Si
    double im = 0;  // sin(phi) Ci + cos(phi) Si
};

SelfTerm selfTerm(int n, int m, double h, double a, double k) {
    const double z = n * h;
    const double az = std::fabs(z);
    double rho;
    if (az < a) {
        rho = a;
    } else {
        rho = std::sqrt(a * a + z * z) - m * z;
        // The difference of two nearly equal numbers loses its digits: use the series.
        if (rho < a) rho = a * a / (2 * az) - a * a * a * a / (8 * az * az * az);
    }
    const SineCosine sc = sineCosineIntegrals(k * rho);
    const double phi = k * m * z;
    const double c = std::cos(phi);
    const double s = std::sin(phi);
    return {c * sc.ci - s * sc.si, s * sc.ci + c * sc.si};
}

// E(r) = exp(-j k r) / r.
inline std::complex<double> wave(double r, double k) {
    const double kr = k * r;
    return {std::cos(kr) / r, -std::sin(kr) / r};
}

}  // namespace

ElementTrig elementTrig(double h, double k) {
    return {h, std::sin(k * h), std::cos(k * h), std::sin(k * h / 2)};
}

std::complex<double> selfImpedance(double h, double a, double k) {
    return selfImpedance(elementTrig(h, k), a, k);
}

std::complex<double> selfImpedance(const ElementTrig& e, double a, double k) {
    const double C = e.cosKh;
    const double weight[5] = {1, -4 * C, 4 * C * C + 2, -4 * C, 1};  // c(-2) .. c(2)
    // The term (n, m) equals the term (-n, -m) exactly (z and m z only change sign
    // together), so six evaluations serve all ten; the sum keeps its order.
    SelfTerm t[3][2];
    for (int n = 0; n <= 2; ++n) {
        t[n][0] = selfTerm(n, -1, e.h, a, k);
        t[n][1] = selfTerm(n, 1, e.h, a, k);
    }
    double R = 0;
    double X = 0;
    for (int n = -2; n <= 2; ++n) {
        for (int m = -1; m <= 1; m += 2) {
            const SelfTerm& term = n >= 0 ? t[n][m > 0] : t[-n][m < 0];
            R = R + weight[n + 2] * term.re;
            X = X - weight[n + 2] * term.im;
        }
    }
    const double S2 = e.sinKh * e.sinKh;
    return {R * 15 / S2, X * 15 / S2};
}

std::complex<double> mutualImpedance(double h1, double h2, double d, double k) {
    return mutualImpedance(elementTrig(h1, k), elementTrig(h2, k), d, k);
}

std::complex<double> mutualImpedance(const ElementTrig& e1, const ElementTrig& e2, double d,
                                     double k) {
    const double h1 = e1.h;
    const double h2 = e2.h;
    const double d2 = d * d;
    // Simpson's rule on two panels over one half of element 1; the tip carries no
    // current and drops out.
    const double r1 = std::sqrt((h2 - h1 / 2) * (h2 - h1 / 2) + d2);
    const double r2 = std::sqrt((h2 + h1 / 2) * (h2 + h1 / 2) + d2);
    const double r0 = std::sqrt((h1 / 2) * (h1 / 2) + d2);
    const std::complex<double> A = wave(r1, k) - 2 * e2.cosKh * wave(r0, k) + wave(r2, k);
    const double q1 = std::sqrt(h2 * h2 + d2);
    const double q0 = std::sqrt(d2);
    const std::complex<double> B = 2.0 * wave(q1, k) - 2 * e2.cosKh * wave(q0, k);
    const std::complex<double> P = 4 * e1.sinHalfKh * A + e1.sinKh * B;
    const double s1s2 = e1.sinKh * e2.sinKh;
    return {-10 * h1 * P.imag() / s1s2, 10 * h1 * P.real() / s1s2};
}

}  // namespace tvx
