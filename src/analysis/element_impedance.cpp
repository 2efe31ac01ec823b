#include "analysis/element_impedance.h"

#include <cmath>

#include "analysis/sine_cosine_integrals.h"

// Packs travel only between always-inlined functions of one target.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace tvx {

namespace {

// The radius at which the current sheet at z = n h is seen from the wire surface.
double sheetDistance(int n, int m, double h, double a) {
    const double z = n * h;
    const double az = std::fabs(z);
    if (az < a) return a;
    const double rho = std::sqrt(a * a + z * z) - m * z;
    // The difference of two nearly equal numbers loses its digits: use the series.
    if (rho < a) return a * a / (2 * az) - a * a * a * a / (8 * az * az * az);
    return rho;
}

}  // namespace

ElementTrig elementTrig(double h, double k) {
    const SinCos full = sinCos(k * h);
    return {h, full.sin, full.cos, sinCos(k * h / 2).sin};
}

std::complex<double> selfImpedance(double h, double a, double k) {
    return selfImpedance(elementTrig(h, k), a, k);
}

__attribute__((target_clones("avx512f", "avx2", "default"))) std::complex<double> selfImpedance(
    const ElementTrig& e, double a, double k) {
    // The term (n, m) equals the term (-n, -m) exactly (z and m z only change sign
    // together), so six terms, n = 0..2 and m = -1, 1, evaluated in one pack, serve all
    // ten; the sum keeps its order.
    Pack u{1, 1, 1, 1, 1, 1, 1, 1};
    Pack phi{};
    for (int lane = 0; lane < 6; ++lane) {
        const int n = lane / 2;
        const int m = lane % 2 ? 1 : -1;
        u[lane] = k * sheetDistance(n, m, e.h, a);
        phi[lane] = k * m * (n * e.h);
    }
    Pack si, ci, s, c;
    vm::sineCosineIntegrals(u, si, ci);
    sinCos(phi, s, c);
    const Pack termRe = c * ci - s * si;
    const Pack termIm = s * ci + c * si;
    const double C = e.cosKh;
    const double weight[5] = {1, -4 * C, 4 * C * C + 2, -4 * C, 1};  // c(-2) .. c(2)
    double R = 0;
    double X = 0;
    for (int n = -2; n <= 2; ++n) {
        for (int m = -1; m <= 1; m += 2) {
            const int lane = n >= 0 ? 2 * n + (m > 0) : 2 * -n + (m < 0);
            R = R + weight[n + 2] * termRe[lane];
            X = X - weight[n + 2] * termIm[lane];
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
    double r, x;
    vm::mutualImpedance(e1.h, e2.h, d, e2.cosKh, e1.sinKh, e2.sinKh, e1.sinHalfKh, k, r, x);
    return {r, x};
}

}  // namespace tvx

