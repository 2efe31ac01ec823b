// The taper schedule's rules apart from the screen: the section count, the default
// lengths, the editor's columns, its grid and the checks of a save.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/number_text.h"
#include "optimise/taper_schedule_rules.h"

namespace tvx {
namespace {

TEST(TaperSectionCount, RoundsHalvesToEvenAndRefusesOutsideTwoToFive) {
    struct Case {
        const char* text;
        int sections;  // 0: refused
    };
    for (const Case c : {Case{"1.6", 2}, Case{"1.5", 2}, Case{"4.5", 4}, Case{"5.4", 0},
                         Case{"1.2", 0}, Case{"2", 2}, Case{"3.5", 4}, Case{"5", 5}, Case{"0", 0},
                         Case{"", 0}, Case{"1", 0}, Case{"9999999", 0}}) {
        const auto sections = taperSectionsFromText(c.text);
        EXPECT_EQ(sections.value_or(0), c.sections) << c.text;
    }
}

TEST(TaperEditorLayout, ColumnWidthsAndLabelColumns) {
    const int widths[] = {27, 20, 16, 14};
    const int labels[] = {10, 7, 5, 4};  // w - floor(w / 1.75) - 2
    for (int k = 2; k <= 5; ++k) {
        EXPECT_EQ(taperColumnWidth(k), widths[k - 2]) << k;
        EXPECT_EQ(taperLabelColumn(k), labels[k - 2]) << k;
    }
    EXPECT_EQ(taperHintColumn(2), 8);
    EXPECT_EQ(taperHintColumn(5), 12);
}

Design designAt(float frequency, int elements, int sections) {
    Design d;
    d.frequency = frequency;
    d.directorCount = float(elements - 2);
    d.elementCount = float(elements);
    d.taperSectionCount = static_cast<std::int16_t>(sections);
    for (int e = 1; e <= elements; ++e)
        d.elementLength[e] = 10.5f - 0.2f * float(e);
    return d;
}

// At 14.2 MHz, 3 sections in metric: a base of 5 / 3 m, a centre of 83 cm, a middle of
// 249 cm, and the tip the rest of the half element (plus the remainder 0.67) plus 4 %.
TEST(DefaultTaperSchedule, ThreeSectionsAt14MHz) {
    Design d = designAt(14.2f, 4, 3);
    defaultTaperSchedule(d, false);
    const double base = 5.0 / 3 * 100;
    for (int e = 1; e <= 4; ++e) {
        EXPECT_EQ(d.taperSchedule[0][e], " 83") << e;
        EXPECT_EQ(d.taperSchedule[1][e], " 249") << e;
        const double tip = (d.elementLength[e] * 50.0 - 2 * base + (base + 83 - 249)) * 1.04;
        EXPECT_NEAR(readNumber(d.taperSchedule[2][e]), tip, 1e-3) << e;
        EXPECT_LE(d.taperSchedule[2][e].size(), 10u);
    }
    EXPECT_TRUE(d.taperSchedule[0][5].empty());
    EXPECT_TRUE(d.taperSchedule[3][1].empty());
    EXPECT_TRUE(scheduleFilled(d));
}

TEST(DefaultTaperSchedule, FeetAndInchesAndTwoOrFiveSections) {
    Design feet = designAt(14.2f, 3, 3);  // lengths in feet here
    defaultTaperSchedule(feet, true);
    // floor(234 / 14.2) = 16 ft shared by 3 sections: 64 inches; centre 32, middle 96.
    EXPECT_EQ(feet.taperSchedule[0][2], " 32");
    EXPECT_EQ(feet.taperSchedule[1][2], " 96");
    EXPECT_NEAR(readNumber(feet.taperSchedule[2][2]), (feet.elementLength[2] * 6.0 - 128) * 1.04,
                1e-3);

    Design two = designAt(14.2f, 3, 2);
    defaultTaperSchedule(two, false);
    EXPECT_EQ(two.taperSchedule[0][1], " 250");  // floor(75 / 14.2) / 2 m
    EXPECT_NEAR(readNumber(two.taperSchedule[1][1]), (two.elementLength[1] * 50.0 - 250) * 1.02,
                1e-3);

    Design five = designAt(7.1f, 3, 5);  // floor(75 / 7.1) = 10 m: a base of 200 cm
    defaultTaperSchedule(five, false);
    EXPECT_EQ(five.taperSchedule[0][3], " 100");  // u = 100 / 3
    EXPECT_EQ(five.taperSchedule[1][3], " 233");  // floor(200 + 33.33)
    EXPECT_EQ(five.taperSchedule[2][3], " 233");
    EXPECT_EQ(five.taperSchedule[3][3], " 233");
    const double q = 200 + 100.0 / 3 - 233;
    EXPECT_NEAR(readNumber(five.taperSchedule[4][3]),
                (five.elementLength[3] * 50.0 - 4 * 200 + q) * 1.08, 2e-3);
}

// At 144 MHz the base is 0: every section but the tip is 0, and the tip takes the whole
// half element plus 2 % per extra section.
TEST(DefaultTaperSchedule, At144MHzTheTipTakesTheWholeHalfElement) {
    for (int k = 2; k <= 5; ++k) {
        Design d = designAt(144, 5, k);
        for (int e = 1; e <= 5; ++e)
            d.elementLength[e] = 1.0f - 0.02f * float(e);
        defaultTaperSchedule(d, false);
        for (int e = 1; e <= 5; ++e) {
            for (int r = 0; r < k - 1; ++r)
                EXPECT_EQ(d.taperSchedule[r][e], " 0") << k << " sections, element " << e;
            EXPECT_NEAR(readNumber(d.taperSchedule[k - 1][e]),
                        d.elementLength[e] * 50.0 * (1 + 0.02 * (k - 1)), 1e-4)
                << k << " sections, element " << e;
        }
        // Only two sections leave section 2 (the tip) nonzero: the schedule counts as filled.
        EXPECT_EQ(scheduleFilled(d), k == 2) << k;
    }
}

TEST(TaperGrid, LoadsAFilledScheduleWithoutItsCommas) {
    Design d = designAt(14.2f, 3, 2);
    EXPECT_TRUE(loadTaperGrid(d)->cells[1].empty());  // not filled: an empty grid
    d.taperSchedule[0][1] = "85,";
    d.taperSchedule[1][1] = "170";
    d.taperSchedule[0][3] = "80,";
    const auto grid = loadTaperGrid(d);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->at(1, 1), "85");
    EXPECT_EQ(grid->at(2, 1), "170");
    EXPECT_EQ(grid->cells[TaperGrid::indexOf(1, 3, 3)], "80");
    EXPECT_EQ(grid->cells[4], "170");  // (2 - 1) x 3 + 1
    EXPECT_EQ(d.taperSchedule[0][1], "85");

    for (int k : {0, 1, 6, -3}) {
        Design bad = designAt(14.2f, 3, k);
        EXPECT_FALSE(loadTaperGrid(bad)) << k;
    }
}

TEST(TaperGrid, SaveRewritesTheScheduleAndChecksEveryLengthAndDiameter) {
    Design d = designAt(14.2f, 3, 3);
    d.taperSchedule[7][9] = "stale";
    TaperGrid grid = *loadTaperGrid(d);
    for (int e = 1; e <= 3; ++e)
        for (int s = 1; s <= 3; ++s)
            grid.at(s, e) = std::to_string(10 * s + e);
    grid.at(2, 3) = "";
    writeTaperSchedule(d, grid);
    EXPECT_EQ(d.taperSchedule[0][1], "11");
    EXPECT_EQ(d.taperSchedule[1][1], "21");
    EXPECT_EQ(d.taperSchedule[2][1], "31");
    EXPECT_EQ(d.taperSchedule[1][3], "");
    EXPECT_TRUE(d.taperSchedule[7][9].empty());

    TaperSaveCheck check = checkTaperSave(d, grid);
    EXPECT_FALSE(check.lengthsValid);
    EXPECT_EQ(check.missingDiameter, 1);
    for (const char* bad : {"0", ".", "0.00", "..5"}) {
        grid.at(2, 3) = bad;
        EXPECT_FALSE(checkTaperSave(d, grid).lengthsValid) << bad;
    }
    grid.at(2, 3) = ".5";
    d.taperDiameter[1] = 25;
    d.taperDiameter[3] = 12;
    check = checkTaperSave(d, grid);
    EXPECT_TRUE(check.lengthsValid);
    EXPECT_EQ(check.missingDiameter, 2);
    EXPECT_FALSE(check.passed());
    d.taperDiameter[2] = 20;
    EXPECT_TRUE(checkTaperSave(d, grid).passed());
}

TEST(TaperGrid, SavedScheduleMarksTheDesignTapered) {
    const float states[][2] = {{0, 2}, {1, 3}, {2, 2}, {3, 3}};
    for (const auto& state : states) {
        Design d;
        d.compensationState = state[0];
        markTapered(d);
        EXPECT_EQ(d.compensationState, state[1]) << state[0];
    }
}

}  // namespace
}  // namespace tvx
