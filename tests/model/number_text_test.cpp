/*
 * Tests the text forms of numbers: standard form, formatNumber's # templates, readNumber's parsing
 * and nearest's rounding. Standard form writes a space before a non-negative number and drops the
 * zero before the point. A single keeps 7 significant digits and a double 16 before switching to E
 * notation.
 */
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tvx {
namespace {

struct FormCase {
    double value;
    bool isDouble;
    const char* expected;
};

TEST(NumberText, StandardForm) {
    // 1234567 has 7 digits and stays plain, while 12345678 needs 8 and becomes 1.234568E+07; in
    // doubles the same step comes after 16 digits.
    const FormCase cases[] = {
        {0.5, false, " .5 "},
        {-14.15, false, "-14.15 "},
        {2, false, " 2 "},
        {0, false, " 0 "},
        {14.2, false, " 14.2 "},
        {1.0 / 30.0, false, " 3.333334E-02 "},  // the single nearest 1/30 is .033333335
        {1.0 / 300000.0, true, " 3.333333333333333E-06 "},
        {0.0333333, false, " .0333333 "},
        {1234567, false, " 1234567 "},
        {12345678, false, " 1.234568E+07 "},
        {10000000, false, " 1E+07 "},
        {-0.000012345, false, "-1.2345E-05 "},
        {100, false, " 100 "},
        {1.0 / 3.0, true, " .3333333333333333 "},
        {1234567890123456.0, true, " 1234567890123456 "},
        {12345678901234567.0, true, " 1.234567890123457E+16 "},
        {1e-20, true, " 9.999999999999999E-21 "},
        {2.53999993459 * 10.4, true, " 26.415999319736 "},
        {2.0 / 3.0, true, " .6666666666666666 "},
    };
    for (const auto& c : cases) {
        // Single cases go through float first, so 1/30 prints the float nearest it, 3.333334E-02.
        std::string got = c.isDouble ? standardFormDouble(c.value) : standardForm(float(c.value));
        EXPECT_EQ(got, c.expected) << c.value;
    }
    // numberText gives the standard form without the trailing space.
    EXPECT_EQ(numberText(14.0f), " 14");
}

struct TemplateCase {
    const char* templ;
    std::vector<double> values;
    const char* expected;
};

TEST(NumberText, FormattedFields) {
    const TemplateCase cases[] = {
        {"###.##", {14.2}, " 14.20"},
        {"###.##", {0.5}, "  0.50"},
        {"###.##", {-14.15}, "-14.15"},
        {"###.##", {1234.567}, "1234.57"},  // too wide: in full, never cut
        {"_ #", {0.527}, " 1"},
        {"_ #", {0}, " 0"},
        {" ####.#", {126.76}, "  126.8"},
        {"###.##_:1", {2.5}, "  2.50:1"},
        {"#####.#_  ", {40.44}, "   40.4  "},
        {"_j####.#_ ", {14.04}, "j  14.0 "},
        {"##.#", {0.25}, " 0.3"},  // an exact half rounds away from zero
        {"##.#", {-0.25}, "-0.3"},
        {"##", {2.5}, " 3"},
        {"####.## ", {1, 22.5}, "   1.00   22.50 "},
        {"_FOR CENTER FREQUENCY OF ###.## _MHZ.", {14.2}, "FOR CENTER FREQUENCY OF  14.20 MHZ."},
        {"##_:##", {5}, " 5:"},
    };
    // The template is reused for each value, so two values give two fields. Output stops at the
    // first field with no value left, so "##_:##" with 5 gives " 5:". _ makes the next character
    // literal.
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.templ, c.values), c.expected) << c.templ;
}

// readNumber takes the longest leading number and ignores what follows. No number gives 0, a bare
// exponent mark is dropped ("2E" reads 2), and an overflow gives infinity.
TEST(NumberText, Reading) {
    EXPECT_DOUBLE_EQ(readNumber("12.5abc"), 12.5);
    EXPECT_DOUBLE_EQ(readNumber(".005"), 0.005);
    EXPECT_DOUBLE_EQ(readNumber(""), 0);
    EXPECT_DOUBLE_EQ(readNumber("1E3"), 1000);
    EXPECT_DOUBLE_EQ(readNumber(" -14.15 "), -14.15);
    EXPECT_DOUBLE_EQ(readNumber("3.333333E-02"), 0.03333333);
    EXPECT_DOUBLE_EQ(readNumber("2E"), 2);
    EXPECT_DOUBLE_EQ(readNumber("abc"), 0);
    EXPECT_DOUBLE_EQ(readNumber("-"), 0);
    EXPECT_TRUE(std::isinf(readNumber("1E999")));
}

// Unlike formatNumber, which rounds 2.5 to 3, nearest sends ties to the even neighbour; 31.5 goes
// to 32 both ways.
TEST(NumberText, NearestTiesToEven) {
    EXPECT_EQ(nearest(0.5), 0);
    EXPECT_EQ(nearest(1.5), 2);
    EXPECT_EQ(nearest(2.5), 2);
    EXPECT_EQ(nearest(-2.5), -2);
    EXPECT_EQ(nearest(2.6), 3);
    EXPECT_EQ(nearestInt(31.5), 32);
}

}  // namespace
}  // namespace tvx
