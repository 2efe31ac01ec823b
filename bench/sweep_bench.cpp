// The bandwidth table of a 17-element design: its 21 analyses with the resonance
// reference and the VSWR, as F6 computes them (the design copied once, as F6 does), and
// the same sweep as tvx --sweep takes it with 1001 samples.
#include <benchmark/benchmark.h>

#include "bench_designs.h"
#include "figures/bandwidth_sweep.h"
#include "figures/bandwidth_tables.h"
#include "model/results.h"

namespace tvx {
namespace {

void bandwidthTableOf17Elements(benchmark::State& state) {
    const Design design = bench::plausibleYagi(17);
    SweepTables tables;
    for (auto _ : state) {
        fillBandwidthTables(tables, design, 0, 3.1415927f);
        const ResonanceReference reference = computeTableVswr(tables);
        benchmark::DoNotOptimize(reference);
        benchmark::DoNotOptimize(tables);
    }
    state.counters["gain_dBi_at_1"] = tables.sweepGain[1];
}

void commandLineSweepOf1001Samples(benchmark::State& state) {
    const Design design = bench::plausibleYagi(17);
    const SweepPlan plan = sweepPlanFor(1001, 10);
    for (auto _ : state) {
        const std::vector<SweepSample> samples = sweepDesign(design, false, 3.1415927f, plan);
        const std::vector<float> vswr = tableVswr(samples, findResonanceReference(samples));
        benchmark::DoNotOptimize(vswr);
    }
}

}  // namespace
}  // namespace tvx

BENCHMARK(tvx::bandwidthTableOf17Elements)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(tvx::commandLineSweepOf1001Samples)->Unit(benchmark::kMillisecond);
