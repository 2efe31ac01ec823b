#include "analysis/symmetric_solver.h"

#include <cmath>
#include <cstring>

#include "analysis/packed_index.h"
#include "analysis/vector_math.h"
#include "model/design.h"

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

// Rows of U in full storage, wide enough that a pack of eight entries starting at any
// column 1..n stays inside the row.
constexpr int kRowSlots = kMaxElements + 1 + kPackLanes;  // columns 0..n+8
using FactorRows = double[kMaxElements + 1][kRowSlots];

// Through a single and back, lane by lane: the values the packed arrays receive.
TVX_INLINE Pack throughSingle(Pack v) {
    using Singles = float __attribute__((vector_size(32)));
    return __builtin_convertvector(__builtin_convertvector(v, Singles), Pack);
}

// Entry (r, j) of the working matrix loses U(m, j) U(m, r) for every finished row m,
// m = 1..r-1 in turn. Row r holds columns r..n, then zeros through n + 8 so that the
// spare lanes of a pack stay defined and harmless.
TVX_INLINE void reduceRow(FactorRows& ur, FactorRows& ui, int m, int r, int n) {
    const double br = ur[m][r];
    const double bi = ui[m][r];
    for (int j = r; j <= n; j += kPackLanes) {
        const Pack cr = vm::load(&ur[m][j]);
        const Pack ci = vm::load(&ui[m][j]);
        vm::store(&ur[r][j], vm::load(&ur[r][j]) - (cr * br - ci * bi));
        vm::store(&ui[r][j], vm::load(&ui[r][j]) - (cr * bi + ci * br));
    }
}

// Row i, fully reduced, becomes row i of U: its pivot's root on the diagonal, the rest
// divided by that root, every value rounded to a single as the packed arrays keep it.
TVX_INLINE void finishRow(FactorRows& ur, FactorRows& ui, int i, int n) {
    const ComplexRoot root = pivotRoot(ur[i][i], ui[i][i]);
    const double dr = static_cast<float>(root.re);
    const double di = static_cast<float>(root.im);
    const double q = dr * dr + di * di;
    for (int j = i; j <= n; j += kPackLanes) {
        const Pack ar = vm::load(&ur[i][j]);
        const Pack ai = vm::load(&ui[i][j]);
        vm::store(&ur[i][j], throughSingle((ar * dr + ai * di) / q));
        vm::store(&ui[i][j], throughSingle((ai * dr - ar * di) / q));
    }
    ur[i][i] = dr;
    ui[i][i] = di;
}

// As soon as a row of U is finished it reduces all the rows below it, so the long
// chain of dependent steps is only pivot, division and one reduction per row, while
// the other reductions (eight entries at a time) overlap with it. Every entry still
// takes its reductions in the order m = 1, 2, ..., which keeps the results exactly
// those of the one-entry-at-a-time order.
TVX_INLINE void factoriseRows(std::array<float, kPackedSlots>& re,
                              std::array<float, kPackedSlots>& im, int n) {
    FactorRows ur;
    FactorRows ui;
    for (int r = 1, p = 1; r <= n; ++r) {
        for (int j = r; j <= n; ++j, ++p) {
            ur[r][j] = re[p];
            ui[r][j] = im[p];
        }
        for (int j = n + 1; j <= n + kPackLanes; ++j)
            ur[r][j] = ui[r][j] = 0;
    }
    for (int i = 1, p = 1; i <= n; ++i) {
        finishRow(ur, ui, i, n);
        for (int j = i; j <= n; ++j, ++p) {
            re[p] = static_cast<float>(ur[i][j]);
            im[p] = static_cast<float>(ui[i][j]);
        }
        for (int r = i + 1; r <= n; ++r)
            reduceRow(ur, ui, i, r, n);
    }
}

namespace {
TVX_PACK_VARIANTS_OF(factoriseInVariant, factoriseRows,
                     (std::array<float, kPackedSlots> & re, std::array<float, kPackedSlots>& im,
                      int n),
                     (re, im, n))
}  // namespace

void factoriseSymmetric(std::array<float, kPackedSlots>& re, std::array<float, kPackedSlots>& im,
                        int n, PackVariant variant) {
    factoriseInVariant(variant)(re, im, n);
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
