/*
 * Tests the balun screen of utilities item B and the velocity-factor prompt it shares with item F.
 * Each test builds a UtilitiesRun, has choose pick the item with frequency 14.2, feeds answers,
 * runs the program and checks the text and colours left on the in-memory screen. Passing true to
 * run switches to monochrome colours.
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
using testing::rowIsBlank;
using testing::textAt;
using testing::UtilitiesRun;

TEST(BalunCalculator, ShowsStubLengthsInFeetAndInches) {
    UtilitiesRun program;
    program.choose("B", "14.2").answer(".66");
    EXPECT_FALSE(program.run());
    const TextScreen& s = program.screen;
    EXPECT_EQ(s.text(3, 6, 67),
              "1 to 1 COAX BALUN TRANSFORMER         4 to 1 COAX BALUN TRANSFORMER");
    EXPECT_EQ(s.text(5, 22, 35), "FOR CENTER FREQUENCY OF  14.20 MHZ.");

    // The expected figures equal 246 / 14.2 = 17.32 ft for Sx and 492 × 0.66 / 14.2 = 22.87 ft for
    // Lx, which is 17 ft 3.9 in and 22 ft 10.4 in.
    EXPECT_EQ(s.text(19, 14, 29), "LENGTH of Sx =  17 Ft  3.9 In");
    EXPECT_EQ(s.text(19, 50, 29), "LENGTH of Lx =  22 Ft 10.4 In");
    for (int column : {14, 50}) {
        // The offsets follow "LENGTH of Sx =  17 Ft  3.9 In": 14 label characters, 5 for the feet,
        // "Ft", 6 for the inches, then "In". The labels and units share one colour, the figures
        // another.
        EXPECT_TRUE(coloursAre(s, 19, column, 14, 3, 1));       // label
        EXPECT_TRUE(coloursAre(s, 19, column + 14, 5, 15, 1));  // feet
        EXPECT_TRUE(coloursAre(s, 19, column + 19, 2, 3, 1));   // "Ft"
        EXPECT_TRUE(coloursAre(s, 19, column + 21, 6, 15, 1));  // inches
        EXPECT_TRUE(coloursAre(s, 19, column + 27, 2, 3, 1));   // "In"
    }
    EXPECT_EQ(s.text(25, 29, 26), "Press any key for menu....");
}

TEST(BalunCalculator, LabelsTheTwoDiagrams) {
    UtilitiesRun program;
    program.choose("B", "14.2").answer(".66");
    EXPECT_FALSE(program.run());
    const TextScreen& s = program.screen;
    expectPlaced(s,
                 {Placed{7, 6, "Balanced output"}, Placed{21, 6, "Unbalanced in"},
                  Placed{7, 46, "200 Ω Balanced out"}, Placed{21, 45, "50 Ω Unbalanced in"},
                  Placed{22, 43, "(Use 75 Ω coax for 300 Ω Bal. out)"}},
                 10, 7, 1);
    // Labels whose place belongs to the drawing: beside it, inside its half of the screen.
    for (const std::string label : {"<--Wire Stub (Sx)", "(Sx) connected to", "<-- coax shield"}) {
        const int row = rowHolding(s, label, 7, 22);
        ASSERT_NE(row, 0) << label;
        EXPECT_LT(s.rowText(row).find(label), 42u) << label;
    }
    for (const std::string label : {"<--All cable shields", "are connected", "<--Coaxial stub (Lx)",
                                    "(wound in a coil", "for compactness)"})
        EXPECT_NE(rowHolding(s, label, 7, 22), 0) << label;
    // The cables are drawn in box characters between the labels.
    EXPECT_NE(rowHolding(s, "│░│", 10, 20), 0);
}

TEST(BalunCalculator, MonochromeShowsValuesInYellowOnBlack) {
    UtilitiesRun program;
    program.choose("B", "14.2").answer(".66");
    EXPECT_FALSE(program.run(true));
    const TextScreen& s = program.screen;
    // Columns 28 and 35 are the feet and inches fields of the Sx result (14 + 14 and 14 + 21).
    EXPECT_TRUE(coloursAre(s, 19, 28, 5, 14, 0));
    EXPECT_TRUE(coloursAre(s, 19, 35, 6, 14, 0));
    EXPECT_TRUE(coloursAre(s, 19, 14, 14, 3, 0));
    EXPECT_TRUE(coloursAre(s, 3, 1, 80, 7, 0));
}

TEST(CableCalculators, EmptyVelocityFactorGoesStraightToPressAnyKey) {
    for (const char* item : {"B", "F"}) {
        UtilitiesRun program;
        // Typing "6" then pressing Esc abandons the velocity factor, so no result may be drawn.
        program.choose(item, "14.2").keyboard.type("6").press(keys::Esc);
        EXPECT_FALSE(program.run());
        const TextScreen& s = program.screen;
        EXPECT_EQ(s.text(25, 29, 26), "Press any key for menu....") << item;
        for (int row = 1; row <= 22; ++row)
            EXPECT_TRUE(rowIsBlank(s, row)) << item << " row " << row;
        // A sum of 0 means neither text is found, because a found row is at least 1.
        EXPECT_EQ(rowHolding(s, "FT", 1, 25) + rowHolding(s, "Ft", 1, 25), 0) << item;
    }
}

TEST(CableCalculators, AskForTheVelocityFactorBelowTheEscHint) {
    for (const char* item : {"B", "F"}) {
        UtilitiesRun program;
        program.choose(item, "14.2");
        EXPECT_FALSE(program.run());
        EXPECT_EQ(program.screen.text(5, 13, 30), "ENTER the velosity (k) factor ") << item;
        EXPECT_EQ(program.screen.text(24, 38, 5), "[Esc]") << item;
    }
}

// A velocity factor no cable has is refused with a beep and a hint naming the range, and
// asked again; the calculation then uses the factor accepted.
TEST(CableCalculators, RefuseAVelocityFactorOutsideZeroToOne) {
    for (const char* item : {"B", "F"}) {
        // "66" is above 1, "0" is not above 0, "1.01" is just over 1, and "." holds no number.
        // Each must give exactly one beep, keep the prompt and show the range hint on row 7.
        for (const char* refused : {"66", "0", "1.01", "."}) {
            UtilitiesRun program;
            program.choose(item, "14.2").answer(refused);
            EXPECT_FALSE(program.run());
            EXPECT_EQ(program.screen.beepCount(), 1u) << item << " " << refused;
            EXPECT_EQ(program.screen.text(5, 13, 30), "ENTER the velosity (k) factor ")
                << item << " " << refused;
            EXPECT_EQ(program.screen.text(7, 13, 30), "► VELOCITY FACTOR ABOVE 0 TO 1")
                << item << " " << refused;
        }
        UtilitiesRun program;
        // The upper end of the range is accepted: "1" follows one refused answer, the hint is
        // cleared, and the results appear.
        program.choose(item, "14.2").answer("66").answer("1");
        EXPECT_FALSE(program.run());
        EXPECT_EQ(program.screen.beepCount(), 1u);
        EXPECT_EQ(rowHolding(program.screen, "VELOCITY FACTOR ABOVE", 1, 25), 0) << item;
        EXPECT_NE(rowHolding(program.screen, "Ft", 1, 25), 0) << item;  // the results
    }
}

}  // namespace
}  // namespace tvx
