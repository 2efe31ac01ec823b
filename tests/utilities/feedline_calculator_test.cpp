/*
 * Runs the feedline item through the whole program at 14.2 MHz with velocity factor .66 and checks
 * where each result lands and in which colours. The fixture's SetUp plays the script once, so each
 * test reads the same finished screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "utilities_test_support.h"

namespace tvx {
namespace {

using testing::coloursAre;
using testing::UtilitiesRun;

class FeedlineCalculator : public ::testing::Test {
  protected:
    UtilitiesRun program;
    void SetUp() override {
        program.choose("F", "14.2").answer(".66");
        // The result is false because the script runs out at the final key wait, leaving the
        // result screen in place.
        EXPECT_FALSE(program.run());
    }
};

TEST_F(FeedlineCalculator, ShowsHeadingVelocityFactorAndQuarterAndHalfWave) {
    const TextScreen& s = program.screen;
    EXPECT_EQ(s.text(4, 29, 21), "FEEDLINE CALCULATIONS");
    EXPECT_EQ(s.text(6, 22, 35), "FOR CENTER FREQUENCY OF  14.20 MHZ.");
    EXPECT_EQ(s.text(8, 13, 55), "CALCULATED FOR FEEDLINES WITH A VELOSITY FACTOR OF .66 ");
    // The quarter wave is half of the 22.8676 ft half wave, shown rounded to two places as 11.43.
    EXPECT_EQ(s.text(10, 8, 63), "1/4 WAVELENGTH =   11.43 Ft        1/2 WAVELENGTH =   22.87 Ft ");
    for (int column : {8, 43}) {
        // Each half of the row starts at column 8 or 43. It has a 17-cell label in colour 3, an
        // 8-cell value in colour 15 and a 2-cell unit in colour 3, all on colour 1.
        EXPECT_TRUE(coloursAre(s, 10, column, 17, 3, 1));
        EXPECT_TRUE(coloursAre(s, 10, column + 17, 8, 15, 1));
        EXPECT_TRUE(coloursAre(s, 10, column + 25, 2, 3, 1));
    }
    EXPECT_EQ(s.text(12, 25, 31), "CORRECT FEEDLINE LENGTHS ARE...");
    EXPECT_TRUE(coloursAre(s, 12, 25, 31, 7, 1));
}

TEST_F(FeedlineCalculator, PlacesTheFifteenMultiplesRowByRow) {
    const char* multiples[] = {"  22.87", "  45.74", "  68.60", "  91.47", " 114.34",
                               " 137.21", " 160.07", " 182.94", " 205.81", " 228.68",
                               " 251.54", " 274.41", " 297.28", " 320.15", " 343.01"};
    const int rows[] = {14, 16, 18, 20, 22};
    const int columns[] = {13, 35, 57};
    const TextScreen& s = program.screen;
    for (int n = 0; n < 15; ++n) {
        // Three multiples share a row. n / 3 picks the row and n % 3 the column, so the eighth
        // multiple (n = 7) sits at row 18, column 35.
        const int row = rows[n / 3], column = columns[n % 3];
        EXPECT_EQ(s.text(row, column, 11), std::string(multiples[n]) + " Ft.") << n + 1;
        EXPECT_TRUE(coloursAre(s, row, column, 7, 15, 1)) << n + 1;
        EXPECT_TRUE(coloursAre(s, row, column + 7, 4, 3, 1)) << n + 1;
    }
    // The rows between the multiples must stay blank.
    for (int row : {15, 17, 19, 21})
        EXPECT_TRUE(testing::rowIsBlank(s, row)) << row;
}

}  // namespace
}  // namespace tvx
