// The printed lines of the bandwidth chart, written out by hand from its layout.
#include "plots/bandwidth_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tvx {
namespace {

// Builds a run of n spaces, so each expected line gives its column offsets as counts.
std::string sp(int n) {
    return std::string(n, ' ');
}

// 21 samples: frequencies down from 14.3776 MHz in steps of 0.0178, the other figures
// chosen so that each field's rounding and sign shows.
SweepTables someTables() {
    SweepTables t;
    // Tables are filled from index 1 to 21. Reactance turns positive from sample 11 on, so the
    // rows switch from -j to +j there.
    for (int i = 1; i <= 21; ++i) {
        // Sample 1 is 14.3776 (printed 14.378), sample 11 is 14.1996 (14.200) and sample 21 is
        // 14.0216 (14.022).
        t.sweepFrequency[i] = 14.3776f - 0.0178f * float(i - 1);
        t.sweepGain[i] = 7.1234f;
        t.sweepFrontToBack[i] = 15.5f;
        t.sweepResistance[i] = 30.25f;
        t.sweepReactance[i] = i < 11 ? -12.345f : 4.5f;
        t.sweepVswr[i] = 1.52f;
        t.sweepAnalysed[i] = true;
    }
    return t;
}

TEST(BandwidthChart, LinesWithTheFileName) {
    SweepTables t = someTables();
    t.sweepVswr[21] = INFINITY;  // a sample without a finite VSWR
    const auto chart = bandwidthChart(t, "3EL");
    // The count is 31: two blanks, the title, two blanks, then heading, rule and blank, 21 rows,
    // and finally a blank and the closing rule.
    ASSERT_EQ(chart.size(), 2u + 1 + 2 + 3 + 21 + 2);
    EXPECT_EQ(chart[0], "");
    EXPECT_EQ(chart[1], "");
    EXPECT_EQ(chart[2], sp(25) + "BANDWIDTH CHART FOR 3EL.ANT");
    EXPECT_EQ(chart[3], "");
    EXPECT_EQ(chart[4], "");
    EXPECT_EQ(chart[5], sp(8) + "FREQ.(mhz)  GAIN(dBi)  F:B(dB)   INPUT RES.& REACT.(Ω)    VSWR");
    EXPECT_EQ(chart[6], sp(8) + std::string(64, '-'));
    EXPECT_EQ(chart[7], "");
    const std::string figures = "  7.123    " + std::string(" 15.500    ") + " 30.250    ";
    // The row of sample 1 comes after the eight lines above. Its reactance of -12.345 prints as -j
    // with the magnitude rounded to 12.35.
    EXPECT_EQ(chart[8], sp(8) + " 14.378    " + figures + "-j" + "  12.35   " + "  1.52:1");
    EXPECT_EQ(chart[18], sp(8) + " 14.200    " + figures + "+j" + "   4.50   " + "  1.52:1");
    EXPECT_EQ(chart[28], sp(8) + " 14.022    " + figures + "+j" + "   4.50   " + "   inf:1");
    EXPECT_EQ(chart[29], "");
    EXPECT_EQ(chart[30], sp(7) + std::string(65, '-'));
}

TEST(BandwidthChart, WithoutAFileNameThereIsNoTitleLine) {
    const auto chart = bandwidthChart(someTables(), "");
    // Without a name the title line is dropped, which leaves four blank lines and moves the
    // heading up to index 4.
    ASSERT_EQ(chart.size(), 30u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(chart[i], "") << i;
    EXPECT_EQ(chart[4].substr(8, 10), "FREQ.(mhz)");
}

TEST(BandwidthChart, ASampleOutsideTheAnalysisSaysSoInsteadOfItsFigures) {
    SweepTables t = someTables();
    t.sweepAnalysed[3] = false;
    const auto chart = bandwidthChart(t, "3EL");
    // Sample 3 keeps its frequency, 14.3776 - 2 x 0.0178 = 14.342, before the message.
    EXPECT_EQ(chart[10], sp(8) + " 14.342    " + "  --- outside the range of the analysis ---");
}

}  // namespace
}  // namespace tvx
