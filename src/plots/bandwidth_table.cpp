#include "plots/bandwidth_table.h"

#include <cmath>

#include "figures/bandwidth_tables.h"
#include "model/number_text.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

// A value of the table: "###.###" and four blanks; one too wide shows as stars.
std::string valueField(double value) {
    return fitField(formatNumber("###.###", value), 7) + "    ";
}

void drawMenuLine(Painter paint) {
    printIn(paint, paint.colours.borderColor, 25, 1, "└" + repeated("─", 78) + "┘");
    printIn(paint, paint.colours.promptColor, 25, 6, " P: Print ");
    printIn(paint, paint.colours.promptColor, 25, 25, " G: Graph ");
    printIn(paint, paint.colours.promptColor, 25, 44, " B: BW Plot ");
    printIn(paint, paint.colours.promptColor, 25, 65, " Esc: Exit ");
}

void drawHeading(Painter paint) {
    printIn(paint, paint.colours.textColor, 2, 9,
            "Freq.(MHz)  Gain(dBi)  F/B(dB)   Input res. & react.(Ω)   VSWR");
    printIn(paint, paint.colours.borderColor, 3, 9, std::string(64, '-'));
}

// One sample's line from column 9. A sample the analysis could not take shows its
// frequency and says so, in the place of its figures.
std::string sampleLine(const SweepTables& t, int i, bool marked) {
    std::string line = formatNumber("###.###    ", t.sweepFrequency[i]);
    if (!t.sweepAnalysed[i]) return line + "  --- outside the range of the analysis ---";
    line += valueField(t.sweepGain[i]);
    line += valueField(t.sweepFrontToBack[i]);
    line += valueField(t.sweepResistance[i]);
    line += t.sweepReactance[i] < 0 ? "-j" : "+j";
    line += fitField(formatNumber(" ###.##", std::abs(double(t.sweepReactance[i]))), 7) + "   ";
    line += fitField(vswrText(t.sweepVswr[i]), 6) + ":1";
    if (marked) line += " ?";
    return line;
}

}  // namespace

std::string vswrText(float vswr) {
    if (!std::isfinite(vswr)) return "   inf";
    return formatNumber("###.##", vswr);
}

void showBandwidthTable(Painter paint, SweepTables& sweep) {
    const ResonanceReference reference = computeTableVswr(sweep);
    drawMainFrame(paint);
    drawMenuLine(paint);
    drawHeading(paint);
    useColour(paint, paint.colours.dataColor);
    for (int i = 1; i <= kBandwidthSamples; ++i)
        paint.screen.printAt(i + 3, 9, sampleLine(sweep, i, !reference.found));
}

}  // namespace tvx
