#include "precise/complex_ldlt.h"

#include <algorithm>
#include <cmath>

namespace tvx::precise {

namespace {

using Complex = std::complex<double>;

// The plain product: std::complex's own guards against infinities in a call per
// multiplication, and a non-finite value is caught after the solution anyway.
inline Complex times(Complex a, Complex b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

inline Complex inverse(Complex a) {
    const double d = a.real() * a.real() + a.imag() * a.imag();
    return {a.real() / d, -a.imag() / d};
}

}  // namespace

bool factoriseLdlt(std::span<Complex> a, int n) {
    double largest = 0;
    for (int i = 0; i < n; ++i)
        largest = std::max(largest, std::abs(a[i * n + i]));
    if (!(largest > 0) || !std::isfinite(largest)) return false;
    // Column j of L (below the diagonal) overwrites the lower triangle; the diagonal
    // holds D. Row i of the work uses L(i, m) * D(m), kept in the upper triangle.
    for (int j = 0; j < n; ++j) {
        Complex* rowJ = &a[j * n];
        Complex d = rowJ[j];
        for (int m = 0; m < j; ++m)
            d -= times(rowJ[m], a[m * n + j]);  // L(j,m) * (D(m) L(j,m)) kept at (m, j)
        const double size = std::abs(d);
        if (!(size > 1e-12 * largest) || !std::isfinite(size)) return false;
        rowJ[j] = d;
        const Complex dInverse = inverse(d);
        for (int i = j + 1; i < n; ++i) {
            Complex* rowI = &a[i * n];
            Complex s = rowI[j];
            for (int m = 0; m < j; ++m)
                s -= times(rowI[m], a[m * n + j]);
            a[j * n + i] = s;  // D(j) L(i,j), for the later columns
            rowI[j] = times(s, dInverse);
        }
    }
    return true;
}

void solveLdlt(std::span<const Complex> a, int n, std::span<Complex> x) {
    for (int i = 0; i < n; ++i) {
        Complex s = x[i];
        for (int m = 0; m < i; ++m)
            s -= times(a[i * n + m], x[m]);
        x[i] = s;
    }
    for (int i = 0; i < n; ++i)
        x[i] = times(x[i], inverse(a[i * n + i]));
    for (int i = n - 1; i >= 0; --i) {
        Complex s = x[i];
        for (int m = i + 1; m < n; ++m)
            s -= times(a[m * n + i], x[m]);
        x[i] = s;
    }
}

}  // namespace tvx::precise
