/*
 * Tests convertToFeet and convertToMetric on a four-element metric design. Lengths scale by
 * 3.2808399 and diameters by 0.03937008, and a round trip lands within a relative 1.5e-7. The boom
 * size is rounded to whole inches and back to whole millimetres. Taper cells are rewritten as
 * text. Only the slots that the element and director counts cover change, and frequency and
 * director count stay as they were.
 */
#include "model/units.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/number_text.h"

namespace tvx {
namespace {

// Fills element slots 1 to 4 with distinct values, so any slot that is swapped or skipped shows.
Design metricDesign() {
    Design d;
    d.frequency = 14.2f;
    d.directorCount = 2;
    d.elementCount = 4;
    for (int i = 1; i <= 4; ++i) {
        d.elementLength[i] = 10.5f - 0.2f * i;
        d.elementDiameter[i] = 25.4f + i;
        d.elementPosition[i] = 3.1f * (i - 1);
        d.lengthCorrection[i] = 0.01f * i;
    }
    d.directorSpacing[1] = 3.1f;
    d.directorSpacing[2] = 3.3f;
    d.foldSeparation = 100;
    d.boomCompensation = 0.012f;
    d.boomSize = 50;
    d.plateWidth = 80;
    d.plateLength = 120;
    d.taperSectionCount = 2;
    d.taperDiameter[1] = 25;
    d.taperDiameter[2] = 19;
    d.taperSchedule[0][1] = "60";
    d.taperSchedule[1][4] = "45.5";
    return d;
}

TEST(Units, MetricToFeetToMetricKeepsLengthsWithinOnePartInTenMillion) {
    const Design start = metricDesign();
    Design d = start;
    convertToFeet(d);
    // Element 1 is 10.5 − 0.2 = 10.3 m, about 33.79 ft; its diameter is 25.4 + 1 = 26.4 mm, about
    // 1.039 in.
    EXPECT_NEAR(d.elementLength[1], 10.3 * 3.2808399, 1e-5);
    EXPECT_NEAR(d.elementDiameter[1], 26.4 * 0.03937008, 1e-6);
    convertToMetric(d);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(d.elementLength[i], start.elementLength[i], 1.5e-7 * start.elementLength[i]);
        EXPECT_NEAR(d.elementDiameter[i], start.elementDiameter[i],
                    1.5e-7 * start.elementDiameter[i]);
        EXPECT_NEAR(d.elementPosition[i], start.elementPosition[i],
                    1.5e-7 * start.elementPosition[i]);
    }
    EXPECT_NEAR(d.directorSpacing[2], start.directorSpacing[2], 1e-6);
    EXPECT_NEAR(d.boomCompensation, start.boomCompensation, 1e-9);
    EXPECT_EQ(d.frequency, start.frequency);
    EXPECT_EQ(d.directorCount, start.directorCount);
}

TEST(Units, BoomSizeIsRoundedToWholeInchesAndMillimetres) {
    struct Case {
        std::int16_t mm, inches, backMm;
    };
    // 50 mm is 1.97 in, which rounds to 2 in and comes back as 50.8, so 51 mm. 38 mm is 1.496 in,
    // which rounds to 1 in and comes back as 25 mm, so a round trip can lose whole millimetres.
    for (const Case c : {Case{50, 2, 51}, Case{38, 1, 25}, Case{64, 3, 76}, Case{0, 0, 0}}) {
        Design d = metricDesign();
        d.boomSize = c.mm;
        convertToFeet(d);
        EXPECT_EQ(d.boomSize, c.inches) << c.mm;
        convertToMetric(d);
        EXPECT_EQ(d.boomSize, c.backMm) << c.mm;
    }
}

TEST(Units, TaperCellsBecomeTheTextOfTheDoubleProduct) {
    Design d = metricDesign();
    convertToFeet(d);
    // Each cell becomes the text of its number times 0.3937007989, worked in double.
    EXPECT_EQ(d.taperSchedule[0][1], numberTextDouble(60 * 0.3937007989));
    EXPECT_EQ(d.taperSchedule[1][4], numberTextDouble(45.5 * 0.3937007989));
    EXPECT_EQ(d.taperSchedule[0][2],
              numberTextDouble(0));        // empty cells of the used rows read as 0
    EXPECT_EQ(d.taperSchedule[2][1], "");  // rows beyond the section count are untouched
}

// With no directors and two elements, slot 3 and director spacing 2 keep their values. Position 2
// and director spacing 1 are still converted.
TEST(Units, TwoElementDesignTouchesOnlyItsOwnSlots) {
    Design d = metricDesign();
    d.directorCount = 0;
    d.elementCount = 2;
    const Design start = d;
    convertToFeet(d);
    EXPECT_EQ(d.directorSpacing[2], start.directorSpacing[2]);
    EXPECT_EQ(d.elementPosition[3], start.elementPosition[3]);
    EXPECT_EQ(d.elementLength[3], start.elementLength[3]);
    EXPECT_NE(d.elementPosition[2], start.elementPosition[2]);
    EXPECT_NE(d.directorSpacing[1], start.directorSpacing[1]);
}

}  // namespace
}  // namespace tvx
