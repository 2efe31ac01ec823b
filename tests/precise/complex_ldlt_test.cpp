/*
 * Tests factoriseLdlt and solveLdlt on complex symmetric matrices stored row-major in vectors of
 * n*n. A known vector is multiplied out and solved back. Equal, zero or non-finite input makes
 * factorisation return false.
 */
#include "precise/complex_ldlt.h"

#include <gtest/gtest.h>

#include <complex>
#include <vector>

namespace tvx::precise {
namespace {

using Complex = std::complex<double>;

// A complex symmetric matrix with a dominant diagonal, as a moment matrix has: solving
// gives back the vector it was made from.
TEST(ComplexLdlt, SolvesASymmetricSystem) {
    const int n = 7;
    std::vector<Complex> a(n * n), work(n * n), x(n), b(n, 0.0);
    for (int i = 0; i < n; ++i) {
        x[i] = Complex(1.0 + i, -0.5 * i);
        for (int j = 0; j <= i; ++j) {
            // Diagonal magnitudes of about 40 outweigh off-diagonal terms below 2, and the loop
            // fills both triangles to keep the matrix symmetric.
            const Complex v = i == j ? Complex(10.0 + i, 40.0 - 3 * i)
                                     : Complex(1.0 / (1 + i + j), 0.3 * (i - j));
            a[i * n + j] = a[j * n + i] = v;
        }
    }
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            b[i] += a[i * n + j] * x[j];
    ASSERT_TRUE(factoriseLdlt(a, work, n));
    // The solution replaces b in place, so b is then compared with x.
    solveLdlt(a, n, b);
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(std::abs(b[i] - x[i]), 0, 1e-12) << i;
}

TEST(ComplexLdlt, RefusesASingularOrNonFiniteMatrix) {
    std::vector<Complex> work(4);
    // All four entries equal gives a singular matrix.
    std::vector<Complex> equalRows{Complex(2, 1), Complex(2, 1), Complex(2, 1), Complex(2, 1)};
    EXPECT_FALSE(factoriseLdlt(equalRows, work, 2));
    std::vector<Complex> zero(4);
    EXPECT_FALSE(factoriseLdlt(zero, work, 2));
    // A NaN in the lower-left entry is refused.
    std::vector<Complex> nan{Complex(1, 0), 0, Complex(std::nan(""), 0), 1};
    EXPECT_FALSE(factoriseLdlt(nan, work, 2));
}

}  // namespace
}  // namespace tvx::precise
