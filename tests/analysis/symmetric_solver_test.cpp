/*
 * Checks that factoriseSymmetric followed by solveFactorised solves complex symmetric systems for
 * 2, 3, 9 and 17 unknowns. The matrix is kept as a packed upper triangle in separate float arrays
 * for the real and imaginary parts. The right-hand side is a unit source on element 2. The
 * solution, written over bRe and bIm, is multiplied back by the full matrix.
 */
#include "analysis/symmetric_solver.h"

#include <gtest/gtest.h>

#include <complex>

#include "analysis/packed_index.h"

namespace tvx {
namespace {

using Complex = std::complex<double>;

// A complex symmetric, diagonally heavy matrix, some pivots with negative real parts.
Complex entry(int i, int j) {
    // Every third diagonal has a negative real part; for example, entry(3,3) is -40 + 3 = -37 with
    // imaginary part 10·3 - 30 = 0.
    if (i == j) return {(i % 3 == 0 ? -40.0 : 50.0) + i, 10.0 * i - 30};
    return {8.0 / (i + j), -3.0 + 0.5 * (i * j % 5)};
}

TEST(SymmetricSolver, SolvesComplexSymmetricSystems) {
    for (int n : {2, 3, 9, 17}) {
        std::array<float, kPackedSlots> re{}, im{};
        for (int i = 1; i <= n; ++i) {
            for (int j = i; j <= n; ++j) {
                re[packedIndex(i, j, n)] = static_cast<float>(entry(i, j).real());
                im[packedIndex(i, j, n)] = static_cast<float>(entry(i, j).imag());
            }
        }
        ElementArray bRe{}, bIm{};
        bRe[2] = 1;  // the fed element's source
        factoriseSymmetric(re, im, n);
        solveFactorised(re, im, n, bRe, bIm);
        for (int i = 1; i <= n; ++i) {
            Complex sum = 0;
            for (int j = 1; j <= n; ++j) {
                // Entries are rounded to float as they are stored, so the residual measures the
                // solver rather than the rounding of the matrix.
                const Complex z{static_cast<float>(entry(std::min(i, j), std::max(i, j)).real()),
                                static_cast<float>(entry(std::min(i, j), std::max(i, j)).imag())};
                sum += z * Complex(bRe[j], bIm[j]);
            }
            EXPECT_NEAR(sum.real(), i == 2 ? 1 : 0, 1e-5) << n << " " << i;
            EXPECT_NEAR(sum.imag(), 0, 1e-5) << n << " " << i;
        }
    }
}

}  // namespace
}  // namespace tvx
