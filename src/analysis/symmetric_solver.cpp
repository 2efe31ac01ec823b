#include "analysis/symmetric_solver.h"

#include <cmath>

#include "analysis/packed_index.h"
#include "frame/design.h"

namespace tvx {

namespace {

struct Complex {
    double re;
    double im;
};

// (a + jb) / (c + jd) = ((ac + bd) + j(bc - ad)) / (c^2 + d^2), term by term, so the
// rounding is the same wherever a quotient is taken.
inline Complex divide(double a, double b, double c, double d) {
    const double q = c * c + d * d;
    return {(a * c + b * d) / q, (b * c - a * d) / q};
}

}  // namespace

ComplexRoot pivotRoot(double a, double b) {
    // Algebraic form of m (cos t + j sin t), m = sqrt|z|, t = atan2(b, a) / 2, taken
    // along the branch that avoids cancellation.
    const double modulus = std::sqrt(a * a + b * b);
    if (a >= 0) {
        const double re = std::sqrt((modulus + a) / 2);
        return {re, b / (2 * re)};
    }
    const double im = std::copysign(std::sqrt((modulus - a) / 2), b);
    return {b / (2 * im), im};
}

// The row loops run over independent entries, which wider vector units can take
// several at a time (each entry keeps its own order of operations).
__attribute__((target_clones("arch=x86-64-v4", "avx2", "default"))) void factoriseSymmetric(
    std::array<float, kPackedSlots>& re, std::array<float, kPackedSlots>& im, int n) {
    // U row by row in full storage, holding exactly the single values the packed arrays
    // receive. For row i every entry j >= i is reduced by U(m, j) U(m, i), m = 1..i-1 in
    // turn; running the m loop outside keeps each entry's order of operations (the
    // diagonal's U(m, i)^2 is the j = i case) while the j loop runs over a whole row.
    double ur[kMaxElements + 1][kMaxElements + 1];
    double ui[kMaxElements + 1][kMaxElements + 1];
    double ar[kMaxElements + 1];
    double ai[kMaxElements + 1];
    for (int i = 1; i <= n; ++i) {
        const int row = packedIndex(i, i, n) - i;
        for (int j = i; j <= n; ++j) {
            ar[j] = re[row + j];
            ai[j] = im[row + j];
        }
        for (int m = 1; m < i; ++m) {
            const double br = ur[m][i];
            const double bi = ui[m][i];
            for (int j = i; j <= n; ++j) {
                ar[j] -= ur[m][j] * br - ui[m][j] * bi;
                ai[j] -= ur[m][j] * bi + ui[m][j] * br;
            }
        }
        const ComplexRoot root = pivotRoot(ar[i], ai[i]);
        ur[i][i] = static_cast<float>(root.re);
        ui[i][i] = static_cast<float>(root.im);
        const double dr = ur[i][i];
        const double di = ui[i][i];
        const double q = dr * dr + di * di;
        for (int j = i + 1; j <= n; ++j) {
            ur[i][j] = static_cast<float>((ar[j] * dr + ai[j] * di) / q);
            ui[i][j] = static_cast<float>((ai[j] * dr - ar[j] * di) / q);
        }
        for (int j = i; j <= n; ++j) {
            re[row + j] = static_cast<float>(ur[i][j]);
            im[row + j] = static_cast<float>(ui[i][j]);
        }
    }
}

void solveFactorised(const std::array<float, kPackedSlots>& re,
                     const std::array<float, kPackedSlots>& im, int n, ElementArray& bRe,
                     ElementArray& bIm) {
    // Forward: U^T y = b.
    for (int i = 1; i <= n; ++i) {
        double yr = bRe[i];
        double yi = bIm[i];
        for (int m = 1; m < i; ++m) {
            const int p = packedIndex(m, i, n);
            yr -= double(re[p]) * bRe[m] - double(im[p]) * bIm[m];
            yi -= double(re[p]) * bIm[m] + double(im[p]) * bRe[m];
        }
        const int pii = packedIndex(i, i, n);
        const Complex y = divide(yr, yi, re[pii], im[pii]);
        bRe[i] = static_cast<float>(y.re);
        bIm[i] = static_cast<float>(y.im);
    }
    // Back: U x = y.
    for (int r = n; r >= 1; --r) {
        double xr = bRe[r];
        double xi = bIm[r];
        for (int j = r + 1; j <= n; ++j) {
            const int p = packedIndex(r, j, n);
            xr -= double(re[p]) * bRe[j] - double(im[p]) * bIm[j];
            xi -= double(re[p]) * bIm[j] + double(im[p]) * bRe[j];
        }
        const int prr = packedIndex(r, r, n);
        const Complex x = divide(xr, xi, re[prr], im[prr]);
        bRe[r] = static_cast<float>(x.re);
        bIm[r] = static_cast<float>(x.im);
    }
}

}  // namespace tvx
