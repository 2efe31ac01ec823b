#include "analysis/symmetric_solver.h"

#include <cmath>

#include "analysis/packed_index.h"

namespace tvx {

namespace {

struct Complex {
    double re;
    double im;
};

// (a + jb) / (c + jd), written out as the reference arithmetic has it.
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

void factoriseSymmetric(std::array<float, kPackedSlots>& re, std::array<float, kPackedSlots>& im,
                        int n) {
    for (int i = 1; i <= n; ++i) {
        const int pii = packedIndex(i, i, n);
        double zr = re[pii];
        double zi = im[pii];
        for (int m = 1; m < i; ++m) {
            const int p = packedIndex(m, i, n);
            zr -= double(re[p]) * re[p] - double(im[p]) * im[p];
            zi -= 2 * double(re[p]) * im[p];
        }
        const ComplexRoot root = pivotRoot(zr, zi);
        re[pii] = static_cast<float>(root.re);
        im[pii] = static_cast<float>(root.im);
        const double ur = re[pii];
        const double ui = im[pii];
        for (int j = i + 1; j <= n; ++j) {
            const int pij = packedIndex(i, j, n);
            double ar = re[pij];
            double ai = im[pij];
            for (int m = 1; m < i; ++m) {
                const int pmj = packedIndex(m, j, n);
                const int pmi = packedIndex(m, i, n);
                ar -= double(re[pmj]) * re[pmi] - double(im[pmj]) * im[pmi];
                ai -= double(re[pmj]) * im[pmi] + double(im[pmj]) * re[pmi];
            }
            const Complex u = divide(ar, ai, ur, ui);
            re[pij] = static_cast<float>(u.re);
            im[pij] = static_cast<float>(u.im);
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
