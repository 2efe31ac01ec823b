// The cost of one accepted change on the main form: store the value, analyse the design,
// redraw the results box and reopen the field, on the in-memory screen. The counter
// "changedCells" is how many screen cells differ afterwards: all the terminal is sent.
#include <benchmark/benchmark.h>

#include "bench_console.h"
#include "bench_designs.h"
#include "frame/form_phases.h"
#include "frame/main_form.h"
#include "model/units.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "screen/analyze_design.h"
#include "screen/results_box.h"
#include "screen/screen_toolkit.h"

namespace tvx {
namespace {

struct Bench {
    TextScreen screen;
    ScriptedKeyboard keyboard;
    Tvx tvx;
    FormServices services;

    explicit Bench(int directors) {
        bench::attachConsole(tvx, screen, keyboard);
        tvx.state.modeCode = EntryMode::manual;
        Design& d = tvx.design;
        d.frequency = 14.2f;
        d.directorCount = float(directors);
        d.elementCount = d.directorCount + 2;
        d.elementLength[1] = 10.5634f;
        d.elementLength[2] = 9.99296f;
        d.elementPosition[2] = 3.16901f;
        for (int e = 1; e <= directors + 2; ++e)
            d.elementDiameter[e] = 25;
        for (int k = 1; k <= directors; ++k) {
            d.directorSpacing[k] = 3.16901f;
            d.elementLength[k + 2] = 9.29577f - 0.02f * float(k);
        }
        tvx.state.designReady = true;
        drawMainFrame(tvx);
        drawResultsBox(tvx);
        drawForm(tvx);
        analyzeDesign(tvx);
        tvx.state.formRow = 9;  // director 1's length
        tvx.state.formColumn = 41;
    }
};

int changedCells(const TextScreen& before, const TextScreen& after) {
    int changed = 0;
    for (int row = 1; row <= TextScreen::kRows; ++row)
        for (int column = 1; column <= TextScreen::kColumns; ++column)
            if (!(before.cell(row, column) == after.cell(row, column))) ++changed;
    return changed;
}

// Store director 1's length (alternating between two values) and analyse.
void BM_StoreAndAnalyse(benchmark::State& state) {
    Bench bench(int(state.range(0)));
    Tvx& tvx = bench.tvx;
    int flip = 0;
    int changed = 0;
    TextScreen before;
    for (auto _ : state) {
        state.PauseTiming();
        before = bench.screen;
        state.ResumeTiming();
        tvx.form.fieldValue = flip++ % 2 == 0 ? 9.2f : 9.3f;
        tvx.state.unsavedChanges = true;
        storeField(tvx, bench.services);
        useHighlight(tvx);
        showValue(tvx, 9, 41, tvx.form.fieldValue);
        state.PauseTiming();
        changed = changedCells(before, bench.screen);
        state.ResumeTiming();
    }
    state.counters["changedCells"] = changed;
}
BENCHMARK(BM_StoreAndAnalyse)->Arg(1)->Arg(8)->Arg(15);

}  // namespace
}  // namespace tvx
