#include "plots/bandwidth_menu.h"

#include <string>

#include "figures/bandwidth_tables.h"
#include "platform/keys.h"
#include "plots/bandwidth_plot.h"
#include "plots/bandwidth_table.h"
#include "plots/printed_reports.h"
#include "plots/sweep_pattern.h"
#include "screen/menu_keys.h"
#include "screen/results_box.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

void showProgressLine(Painter paint) {
    clearBottomLine(paint);
    drawSeparators(paint);
    printIn(paint, paint.colours.textColor, 16, 63, "0 ");
    printIn(paint, paint.colours.titleColor, 16, 65, "% done");
}

// The share done after sample i, with its last digit in column 63.
void showProgress(Painter paint, int i) {
    const std::string percent = std::to_string(i / 2 * 10);
    printIn(paint, paint.colours.textColor, 16, 60, std::string(4 - percent.size(), ' ') + percent);
}

// The sample's figures in the results box, as an analysis at its frequency shows them.
void showSampleResults(Tvx& tvx, const SweepSample& sample) {
    if (!sample.analysed) return;
    const Showing showing = showingOf(tvx.run);
    showImpedance(tvx, sample.results, showing);
    showResults(tvx, sample.results, showing);
}

}  // namespace

void computeBandwidthTables(Tvx& tvx) {
    if (tablesAreCurrent(tvx.sweep, tvx.design, tvx.state.unitsFeet, tvx.model.model)) return;
    showProgressLine(tvx);
    tvx.run.bandUpperFrequency = 1;
    fillBandwidthTables(
        tvx.sweep, tvx.design, tvx.state.unitsFeet, tvx.state.pi,
        [&tvx](int i, const SweepSample& sample) {
            tvx.run.bandwidthIndex = i;
            showProgress(tvx, i);
            showSampleResults(tvx, sample);
        },
        tvx.model.model);
    tvx.run.bandUpperFrequency = 0;
    tvx.run.bandwidthIndex = 0;
}

void showBandwidthMenu(Tvx& tvx) {
    computeBandwidthTables(tvx);
    float sweepPlane = 0;  // the pattern sweep's plane while the menu is open
    for (bool redraw = true;;) {
        if (redraw) showBandwidthTable(tvx, tvx.sweep);
        redraw = true;
        const std::string key = readMenuKey(*tvx.console.keyboard, true);
        if (key == keys::Esc) break;
        if (key == "G") {
            plotBandwidth(tvx);
        } else if (key == "B") {
            // A cancelled dialog counts as a sweep: the results stay silent until Esc.
            if (!runPatternSweep(tvx, sweepPlane)) tvx.run.sweepActive = true;
        } else if (key == "P") {
            printBandwidthChart(tvx);
        } else {
            redraw = false;
        }
    }
    tvx.run.sweepActive = false;
}

}  // namespace tvx
