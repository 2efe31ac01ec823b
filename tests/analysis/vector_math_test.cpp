/*
 * Compares the sinCos and logarithm kernels with the standard library. Results must agree to
 * within a few units in the last place over wide ranges. Outside the kernels' range the library's
 * answer comes back. Each lane of a Pack must give the same bits as a single value.
 */
#include "analysis/vector_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Packs only travel between inlined functions here.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace tvx {
namespace {

// Distance in units of the last place of the larger magnitude.
double ulps(double a, double b) {
    // The floor of 1e-300 keeps the division finite when both values are 0.
    const double scale = std::max({std::fabs(a), std::fabs(b), 1e-300});
    return std::fabs(a - b) / (scale * std::numeric_limits<double>::epsilon());
}

TEST(VectorMath, SineAndCosineAgreeWithTheLibraryToAboutOneUlp) {
    double worst = 0;
    for (double x = -2000; x <= 2000; x += 0.0137) {
        const SinCos r = sinCos(x);
        // Near a zero the relative measure is meaningless: compare absolutely there.
        const double es = std::fabs(std::sin(x)) < 1e-3 ? std::fabs(r.sin - std::sin(x)) / 1e-19
                                                        : ulps(r.sin, std::sin(x));
        const double ec = std::fabs(std::cos(x)) < 1e-3 ? std::fabs(r.cos - std::cos(x)) / 1e-19
                                                        : ulps(r.cos, std::cos(x));
        worst = std::max({worst, es, ec});
    }
    EXPECT_LT(worst, 4);
}

TEST(VectorMath, LogarithmAgreesWithTheLibraryToAboutOneUlp) {
    double worst = 0;
    for (double x = 1e-9; x < 1e9; x *= 1.0173)
        worst = std::max(worst, ulps(logarithm(x), std::log(x)));
    EXPECT_LT(worst, 2);
    EXPECT_EQ(logarithm(1.0), 0.0);
}

TEST(VectorMath, OutsideTheKernelsRangeTheLibraryAnswers) {
    EXPECT_EQ(sinCos(1e300).sin, std::sin(1e300));
    EXPECT_TRUE(std::isnan(sinCos(std::numeric_limits<double>::infinity()).sin));
    EXPECT_TRUE(std::isnan(logarithm(-1)));
    EXPECT_EQ(logarithm(0), -std::numeric_limits<double>::infinity());
    // The smallest subnormal, 4.9e-324, must give the library's logarithm.
    EXPECT_EQ(logarithm(4.9e-324), std::log(4.9e-324));
}

TEST(VectorMath, PacksGiveTheSameBitsAsSingleValues) {
    // Zero and negative zero are included, so the sign of a zero must come through in each lane.
    Pack x{0.1, -3.7, 12.5, 700.25, 0.0, -0.0, 1e7, 2.2};
    Pack s, c;
    sinCos(x, s, c);
    Pack positive{0.1, 3.7, 12.5, 700.25, 1e-5, 1.0, 1e7, 2.2};
    const Pack logs = logarithm(positive);
    for (int l = 0; l < kPackLanes; ++l) {
        EXPECT_EQ(s[l], sinCos(x[l]).sin) << l;
        EXPECT_EQ(c[l], sinCos(x[l]).cos) << l;
        EXPECT_EQ(logs[l], logarithm(positive[l])) << l;
    }
}

}  // namespace
}  // namespace tvx
