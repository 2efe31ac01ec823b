/*
 * Builds the printed bandwidth chart as lines of text: two blank lines, a title when a file name
 * is known, the column heading and its rule, one line for each sweep sample from 1 to
 * kBandwidthSamples, and a closing rule. Each sample line starts at column 9 and is made of
 * fixed-width number fields.
 */
#include "plots/bandwidth_chart.h"

#include <cmath>

#include "figures/bandwidth_sweep.h"
#include "model/number_text.h"
#include "plots/bandwidth_table.h"

namespace tvx {

namespace {

constexpr const char* kValueField = "###.###    ";

std::string withoutTrailingBlanks(std::string text) {
    // On an all-blank text, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
    // text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Sample i from column 9, as the table screen shows it; a sample outside the range of
// the analysis says so in the place of its figures.
std::string sampleLine(const SweepTables& t, int i) {
    std::string line = std::string(8, ' ') + formatNumber(kValueField, t.sweepFrequency[i]);
    // A sample the analysis did not cover keeps its frequency but shows no other figures.
    if (!t.sweepAnalysed[i]) return line + "  --- outside the range of the analysis ---";
    line += formatNumber(kValueField, t.sweepGain[i]);
    line += formatNumber(kValueField, t.sweepFrontToBack[i]);
    line += formatNumber(kValueField, t.sweepResistance[i]);
    // The sign goes into the "+j" or "-j" prefix and only the magnitude is formatted, so -12.3
    // prints as "-j" followed by 12.3 in the field.
    line += t.sweepReactance[i] < 0 ? "-j" : "+j";
    line += formatNumber(" ###.##   ", std::fabs(double(t.sweepReactance[i])));
    return line + vswrText(t.sweepVswr[i]) + ":1";
}

}  // namespace

std::vector<std::string> bandwidthChart(const SweepTables& tables, const std::string& fileName) {
    std::vector<std::string> chart = {"", ""};
    if (!fileName.empty())
        chart.push_back(std::string(25, ' ') + "BANDWIDTH CHART FOR " +
                        withoutTrailingBlanks(fileName) + ".ANT");
    chart.insert(chart.end(), {"", ""});
    chart.push_back(std::string(8, ' ') +
                    "FREQ.(mhz)  GAIN(dBi)  F:B(dB)   INPUT RES.& REACT.(Ω)    VSWR");
    chart.push_back(std::string(8, ' ') + std::string(64, '-'));
    chart.push_back("");
    for (int i = 1; i <= kBandwidthSamples; ++i)
        chart.push_back(sampleLine(tables, i));
    chart.push_back("");
    chart.push_back(std::string(7, ' ') + std::string(65, '-'));
    return chart;
}

}  // namespace tvx
