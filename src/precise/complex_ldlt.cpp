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

// The sum of a[m] * b[m] over m < count, in two interleaved partial sums (a fixed order,
// so the same bits every time).
Complex dot(const Complex* a, const Complex* b, int count) {
    double re0 = 0, im0 = 0, re1 = 0, im1 = 0;
    int m = 0;
    for (; m + 1 < count; m += 2) {
        re0 += a[m].real() * b[m].real() - a[m].imag() * b[m].imag();
        im0 += a[m].real() * b[m].imag() + a[m].imag() * b[m].real();
        re1 += a[m + 1].real() * b[m + 1].real() - a[m + 1].imag() * b[m + 1].imag();
        im1 += a[m + 1].real() * b[m + 1].imag() + a[m + 1].imag() * b[m + 1].real();
    }
    if (m < count) {
        re0 += a[m].real() * b[m].real() - a[m].imag() * b[m].imag();
        im0 += a[m].real() * b[m].imag() + a[m].imag() * b[m].real();
    }
    return {re0 + re1, im0 + im1};
}

}  // namespace

bool factoriseLdlt(std::span<Complex> a, std::span<Complex> work, int n) {
    double largest = 0;
    for (int i = 0; i < n; ++i)
        largest = std::max(largest, std::abs(a[i * n + i]));
    if (!(largest > 0) || !std::isfinite(largest)) return false;
    // Row by row: L(i, j) = (A(i, j) - sum_m L(i, m) W(j, m)) / D(j) with
    // W(j, m) = D(m) L(j, m) kept in `work`, then D(i) from the finished row.
    for (int i = 0; i < n; ++i) {
        Complex* rowL = &a[i * n];
        Complex* rowW = &work[i * n];
        for (int j = 0; j < i; ++j) {
            const Complex s = rowL[j] - dot(rowL, &work[j * n], j);
            rowW[j] = s;
            rowL[j] = times(s, inverse(a[j * n + j]));
        }
        const Complex d = rowL[i] - dot(rowL, rowW, i);
        const double size = std::abs(d);
        if (!(size > 1e-12 * largest) || !std::isfinite(size)) return false;
        rowL[i] = d;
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
