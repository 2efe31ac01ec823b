// Whole optimisations as F4 runs them, on the in-memory screen with scripted menu keys:
// every analysis, progress mark and results box included. Counters: "analyses" made by
// one run and "perAnalysis", the run's time divided by them (in seconds).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_designs.h"
#include "optimise/optimize_design.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"
#include "program/tvx.h"
#include "screen/analyze_design.h"
#include "screen/screen_toolkit.h"

namespace tvx {
namespace {

constexpr float kFrequency = 14.2f;
constexpr float kWavelength = 300 / kFrequency;

struct Bench {
    TextScreen screen;
    ScriptedKeyboard keyboard;
    Tvx tvx;

    explicit Bench(int directors) {
        bench::attachConsole(tvx, screen, keyboard);
        Design& d = tvx.design;
        // The 3-element design of the analysis's worked example; more directors follow
        // at 0.2 wavelength, each a little shorter than the one before.
        d.frequency = kFrequency;
        d.directorCount = float(directors);
        d.elementCount = d.directorCount + 2;
        d.elementLength[1] = 0.5f * kWavelength;
        d.elementLength[2] = 0.473f * kWavelength;
        d.elementPosition[2] = 0.15f * kWavelength;
        for (int e = 1; e <= directors + 2; ++e)
            d.elementDiameter[e] = 25;
        for (int k = 1; k <= directors; ++k) {
            d.directorSpacing[k] = (k == 1 ? 0.15f : 0.2f) * kWavelength;
            d.elementLength[k + 2] = (0.44f - 0.002f * float(k - 1)) * kWavelength;
        }
        tvx.state.designReady = 1;
        drawMainFrame(tvx);
        drawResultsBox(tvx);
        analyzeDesign(tvx);
    }
};

// Best gain/pattern, target 35 dB, Wide bandwidth: G, B, A, W.
void BM_BestGainPattern(benchmark::State& state) {
    const int directors = int(state.range(0));
    std::uint64_t analyses = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Bench bench(directors);
        bench.keyboard.type("GBAW");
        state.ResumeTiming();
        optimizeDesign(bench.tvx);
        state.PauseTiming();
        analyses = bench.tvx.optimiser.analysisCount;
        state.ResumeTiming();
    }
    state.counters["analyses"] = double(analyses);
    // Seconds per analysis: the run's time divided by its analyses.
    state.counters["perAnalysis"] =
        benchmark::Counter(double(analyses), benchmark::Counter::kIsIterationInvariantRate |
                                                 benchmark::Counter::kInvert);
}
BENCHMARK(BM_BestGainPattern)->Arg(1)->Arg(15)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tvx
