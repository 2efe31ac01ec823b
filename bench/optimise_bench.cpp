// Whole optimisations as F4 runs them, on the in-memory screen with scripted menu keys:
// every analysis, progress mark and results box included. Counters: "analyses" made by
// one run; "perAnalysis", the run's processor time divided by them; "engineAlone", the
// time of one bare analysis of the start design measured in the same run (as many
// analyses as the run made); "ratio", the first over the second: what the optimiser,
// the screen and the keyboard add to each analysis (seconds, processor time).
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>
#include <vector>

#include "analysis/analysis_core.h"
#include "bench_console.h"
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
        tvx.state.designReady = true;
        drawMainFrame(tvx);
        drawResultsBox(tvx);
        analyzeDesign(tvx);
    }
};

double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The engine alone: `count` analyses of the bench's start design, in seconds.
double engineSeconds(int directors, std::uint64_t count) {
    Bench bench(directors);
    Design design = bench.tvx.design;
    AnalysisArrays arrays;
    Results results;
    const double start = processorSeconds();
    for (std::uint64_t i = 0; i < count; ++i) {
        auto outcome = analyseMetricDesign(design, {}, arrays, results);
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(results);
    }
    return processorSeconds() - start;
}

// Best gain/pattern, target 35 dB, Wide bandwidth: G, B, A, W.
void BM_BestGainPattern(benchmark::State& state) {
    const int directors = int(state.range(0));
    std::uint64_t analyses = 0;
    double runSeconds = 0;
    double aloneSeconds = 0;
    std::uint64_t totalAnalyses = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Bench bench(directors);
        bench.keyboard.type("GBAW");
        const double start = processorSeconds();
        state.ResumeTiming();
        optimizeDesign(bench.tvx);
        state.PauseTiming();
        runSeconds += processorSeconds() - start;
        analyses = bench.tvx.optimiser.analysisCount;
        totalAnalyses += analyses;
        aloneSeconds += engineSeconds(directors, analyses);
        state.ResumeTiming();
    }
    state.counters["analyses"] = double(analyses);
    state.counters["perAnalysis"] = runSeconds / double(totalAnalyses);
    state.counters["engineAlone"] = aloneSeconds / double(totalAnalyses);
    state.counters["ratio"] = runSeconds / aloneSeconds;
}
BENCHMARK(BM_BestGainPattern)->Arg(1)->Arg(15)->Unit(benchmark::kMillisecond);

// The same run with the precise model chosen (F8): every trial solved by the moment
// method. One iteration each: the 17-element run takes tens of seconds.
void BM_BestGainPatternPrecise(benchmark::State& state) {
    const int directors = int(state.range(0));
    std::uint64_t analyses = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Bench bench(directors);
        bench.tvx.model.model = AnalysisModel::precise;
        analyzeDesign(bench.tvx);
        bench.keyboard.type("GBAW");
        const std::uint64_t before = bench.tvx.optimiser.analysisCount;
        state.ResumeTiming();
        optimizeDesign(bench.tvx);
        state.PauseTiming();
        analyses = bench.tvx.optimiser.analysisCount - before;
        state.counters["gain_dBi"] = bench.tvx.results.forwardGain;
        state.ResumeTiming();
    }
    state.counters["analyses"] = double(analyses);
}
BENCHMARK(BM_BestGainPatternPrecise)
    ->Arg(1)
    ->Arg(15)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tvx
