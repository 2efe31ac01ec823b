/*
 * Runs the gamma-match item through the program and checks the two distances, the capacitance,
 * their colours and the drawing of element, rod and feed line. Each case builds a fresh
 * UtilitiesRun because one run consumes its keyboard script.
 */
#include <gtest/gtest.h>

#include <string>

#include "utilities_test_support.h"

namespace tvx {
namespace {

using testing::coloursAre;
using testing::expectPlaced;
using testing::Placed;
using testing::rowHolding;
using testing::textAt;
using testing::UtilitiesRun;

TEST(GammaCalculator, ShowsDistancesAndCapacitanceWithTheRodSpacingMinimum) {
    struct Case {
        const char* frequency;
        const char* d1;
        const char* d2;
        const char* capacitance;
    };
    // D1 at 14.2 MHz is 5.544 ft, that is 5 ft and 0.544 × 12 = 6.5 in. D2 is the rod spacing: at
    // 144 MHz 7.488 / 144 = 0.052 ft (0.6 in) is raised to 0.125 ft = 1.5 in, and at 432 MHz it is
    // raised to 0.075 ft = 0.9 in.
    const Case cases[] = {
        {"14.2", " 5 Ft 6.5 In", " 0 Ft 6.3 In", "  126.8 Pf"},
        {"28", " 2 Ft 9.7 In", " 0 Ft 3.2 In", "   64.3 Pf"},   // no minimum
        {"144", " 0 Ft 6.6 In", " 0 Ft 1.5 In", "   12.5 Pf"},  // raised from .6 in
        {"432", " 0 Ft 2.2 In", " 0 Ft 0.9 In", "    4.2 Pf"},  // raised from .2 in
    };
    for (const Case& c : cases) {
        UtilitiesRun program;
        program.choose("G", c.frequency);
        EXPECT_FALSE(program.run());
        const TextScreen& s = program.screen;
        // Each line is read over 31 cells including a trailing space, so a value that runs long
        // fails the check.
        EXPECT_EQ(s.text(13, 3, 31), std::string("D1 DISTANCE (+/-) ") + c.d1 + " ") << c.frequency;
        EXPECT_EQ(s.text(15, 3, 31), std::string("D2 DISTANCE (+/-) ") + c.d2 + " ") << c.frequency;
        EXPECT_EQ(s.text(17, 3, 31), std::string("CAPACITANCE C (+/-) ") + c.capacitance + " ")
            << c.frequency;
    }
}

TEST(GammaCalculator, ValuesInInputColourLabelsAndUnitsInCyan) {
    UtilitiesRun program;
    program.choose("G", "14.2");
    EXPECT_FALSE(program.run());
    const TextScreen& s = program.screen;
    // The cells split as an 18-cell label, a 2-cell feet number, " Ft", a 4-cell inches number and
    // " In". Numbers are in colour 15 and labels and units in colour 3, all on colour 1.
    for (int row : {13, 15}) {
        EXPECT_TRUE(coloursAre(s, row, 3, 18, 3, 1));
        EXPECT_TRUE(coloursAre(s, row, 21, 2, 15, 1));
        EXPECT_TRUE(coloursAre(s, row, 23, 3, 3, 1));
        EXPECT_TRUE(coloursAre(s, row, 26, 4, 15, 1));
        EXPECT_TRUE(coloursAre(s, row, 30, 3, 3, 1));
    }
    EXPECT_TRUE(coloursAre(s, 17, 3, 20, 3, 1));
    EXPECT_TRUE(coloursAre(s, 17, 23, 7, 15, 1));
    EXPECT_TRUE(coloursAre(s, 17, 30, 3, 3, 1));
    // This is the frequency caption on row 5.
    EXPECT_TRUE(coloursAre(s, 5, 22, 35, 3, 1));
}

TEST(GammaCalculator, DrawsTheElementRodAndFeedLineWithTheirLabels) {
    UtilitiesRun program;
    program.choose("G", "14.2");
    EXPECT_FALSE(program.run());
    const TextScreen& s = program.screen;
    // Only the first five cells of each label are checked for colour 7 on 1.
    expectPlaced(
        s,
        {Placed{3, 22, "THE GAMMA IMPEDANCE MATCHING SYSTEM"}, Placed{8, 17, "Driven Element"},
         Placed{8, 40, "│ <-----(D1)-----> │"}, Placed{17, 44, "<-- (coaxial cable Feedline)"},
         Placed{20, 18, "Dr.El./Gamma rod dia. ratio = Aprox. 3:1"}},
        5, 7, 1);
    // rule-style strings are built by appending, because "─" is several bytes in UTF-8 but takes
    // one cell on the screen.
    std::string element;
    for (int i = 0; i < 59; ++i)
        element += "─";
    for (int row : {9, 10}) {
        EXPECT_EQ(s.text(row, 12, 59), element) << row;
        // The cells just outside both ends are blank, so the element is exactly 59 cells long.
        EXPECT_EQ(s.text(row, 11, 1) + s.text(row, 71, 1), "  ") << row;
    }
    // Only the presence of these labels somewhere in rows 10 to 14 is checked, not their columns.
    for (const char* label : {"(D2)", "^(Gamma Rod) ^", "(Slider)", "Capacitor (C)"})
        EXPECT_NE(rowHolding(s, label, 10, 14), 0) << label;
}

}  // namespace
}  // namespace tvx
