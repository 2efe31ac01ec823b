// The precise engine's analysis of a 3- and a 17-element design (also over ground and
// stacked, at the end; and what F7 in the designer asks of it: the zero-reactance
// frequency and the re-tune of the fed element), and nec2c on the same
// wires when it is installed: each nec2c benchmark also times the precise engine on its
// design and reports the ratio (counter "ratio": nec2c time / precise time). nec2c runs
// at the segmentation of the agreement tests (100 segments per wavelength) and at the
// coarser 21 segments per half-wave element of tvx's own NEC-2 deck.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "../tests/precise/nec_ground.h"
#include "../tests/precise/nec_run.h"
#include "../tests/precise/yagi_recipes.h"
#include "precise/nec_cards.h"
#include "precise/precise_engine.h"
#include "precise/resonance_search.h"
#include "precise/site_analysis.h"

namespace {

using namespace tvx;
using namespace tvx::precise;

Design benchDesign(int elements) {
    return test::designOf({"", 144.2, elements, 0.003, 0.2, 0.25});
}

void BM_PreciseAnalysis(benchmark::State& state) {
    const Design design = benchDesign(static_cast<int>(state.range(0)));
    PreciseEngine engine;
    engine.analyse(design, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.analyse(design, false).forwardGain);
}
BENCHMARK(BM_PreciseAnalysis)->Arg(3)->Arg(17)->Unit(benchmark::kMicrosecond);

// The same designs with a folded fed element (0.01 wavelength of separation).
void BM_PreciseFoldedAnalysis(benchmark::State& state) {
    const Design design = test::designOf(
        {"", 144.2, static_cast<int>(state.range(0)), 0.003, 0.2, 0.25, true, false, 0.01});
    PreciseEngine engine;
    engine.analyse(design, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.analyse(design, false).forwardGain);
}
BENCHMARK(BM_PreciseFoldedAnalysis)->Arg(3)->Arg(17)->Unit(benchmark::kMicrosecond);

// F7's figures: the scan for the frequency of zero reactance around the design frequency.
void BM_ZeroReactanceFrequency(benchmark::State& state) {
    const Design design = benchDesign(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(zeroReactanceFrequency(design, false));
}
BENCHMARK(BM_ZeroReactanceFrequency)->Arg(3)->Arg(17)->Unit(benchmark::kMillisecond);

// F7's R: the fed element length of zero reactance, plain and tapered (the taper re-fit
// and compensation run for every trial length).
void BM_RetuneFedElement(benchmark::State& state) {
    test::YagiRecipe recipe{"", 144.2, static_cast<int>(state.range(0)), 0.003, 0.2, 0.25};
    recipe.tapered = state.range(1) != 0;
    const Design design = test::designOf(recipe);
    for (auto _ : state)
        benchmark::DoNotOptimize(retuneFedElement(design, false).length);
}
BENCHMARK(BM_RetuneFedElement)
    ->Args({3, 0})
    ->Args({17, 0})
    ->Args({3, 1})
    ->Args({17, 1})
    ->Unit(benchmark::kMillisecond);

// Times nec2c on the deck, once per benchmark iteration: the mean wall time of a run.
double necSecondsPerRun(benchmark::State& state, const std::string& deck, const char* name) {
    const auto stem = std::filesystem::temp_directory_path() / name;
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(test::runNec(deck, stem));
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return total / static_cast<double>(state.iterations());
}

// The median wall time of `runs` calls of `run` (odd), in seconds.
template <class Run>
double medianSeconds(int runs, Run run) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[static_cast<std::size_t>(runs / 2)];
}

double preciseSeconds(const Design& design) {
    PreciseEngine engine;
    engine.analyse(design, false);
    return medianSeconds(
        51, [&] { benchmark::DoNotOptimize(engine.analyse(design, false).forwardGain); });
}

// state.range(1): segments per wavelength of the deck.
void BM_Nec2c(benchmark::State& state) {
    if (!test::necInstalled()) {
        state.SkipWithError("nec2c is not installed");
        return;
    }
    const Design design = benchDesign(static_cast<int>(state.range(0)));
    PreciseEngine engine;
    engine.analyse(design, false);
    NecDeckOptions options;
    options.longestSegment = 1.0 / static_cast<double>(state.range(1));
    const std::string deck = necCards(engine.geometry(), options);
    const double precise = preciseSeconds(design);
    const double nec = necSecondsPerRun(state, deck, "tvx_bench_precise");
    state.counters["precise_us"] = precise * 1e6;
    state.counters["ratio"] = nec / precise;
}
// 21 segments per 0.47-wavelength fed element is about 45 per wavelength.
BENCHMARK(BM_Nec2c)
    ->Args({3, 45})
    ->Args({17, 45})
    ->Args({3, 100})
    ->Args({17, 100})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace

// A 17-element beam two wavelengths over average ground, alone and as two beams one
// above the other 2.5 wavelengths apart: the analysis with its take-off angle, elevation
// beamwidth, F/B and (for the stack) the equal-power feeding; and nec2c's GN 2 run of the
// same wires with its elevation pattern (counter "ratio": nec2c time / precise time).
namespace {

const Ground kAverage{GroundKind::real, 0.005, 13};

StackLayout siteLayout(int beams) {
    const double lambda = test::wavelengthOf(144.2);
    return beams == 1 ? StackLayout{} : StackLayout{StackKind::twoHigh, 2.5 * lambda, 0};
}

void BM_PreciseSite(benchmark::State& state) {
    PreciseEngine engine;
    engine.analyse(benchDesign(17), false);
    const WireGeometry beam = engine.geometry();
    const StackLayout layout = siteLayout(static_cast<int>(state.range(0)));
    const double height = 2 * test::wavelengthOf(144.2);
    SiteAnalysis site;
    site.analyse(beam, kAverage, height, layout);
    for (auto _ : state)
        benchmark::DoNotOptimize(site.analyse(beam, kAverage, height, layout).lobe.gain);
}
BENCHMARK(BM_PreciseSite)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

double siteSeconds(const WireGeometry& beam, const StackLayout& layout, double height) {
    SiteAnalysis site;
    site.analyse(beam, kAverage, height, layout);
    return medianSeconds(11, [&] {
        benchmark::DoNotOptimize(site.analyse(beam, kAverage, height, layout).lobe.gain);
    });
}

// state.range(1): segments per wavelength of the deck.
void BM_Nec2cGround(benchmark::State& state) {
    if (!test::necInstalled()) {
        state.SkipWithError("nec2c is not installed");
        return;
    }
    PreciseEngine engine;
    engine.analyse(benchDesign(17), false);
    const WireGeometry beam = engine.geometry();
    const StackLayout layout = siteLayout(static_cast<int>(state.range(0)));
    const double height = 2 * test::wavelengthOf(144.2);
    SiteAnalysis site;
    site.analyse(beam, kAverage, height, layout);
    NecDeckOptions options;
    options.longestSegment = 1.0 / static_cast<double>(state.range(1));
    const std::string deck = test::groundDeck(necCards(site.geometry(), options), kAverage);
    const double precise = siteSeconds(beam, layout, height);
    const double nec = necSecondsPerRun(state, deck, "tvx_bench_precise_ground");
    state.counters["precise_ms"] = precise * 1e3;
    state.counters["ratio"] = nec / precise;
}
BENCHMARK(BM_Nec2cGround)
    ->Args({1, 45})
    ->Args({1, 100})
    ->Args({2, 45})
    ->Args({2, 100})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

}  // namespace
