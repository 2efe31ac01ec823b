// One complete analysis of designs of 2, 3, 10 and 17 elements, and a count of heap
// allocations made while the analyses run (it must stay 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "analysis/analysis_core.h"
#include "bench_designs.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Counting allocator; free() pairs with the malloc() below.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

void analysis(benchmark::State& state) {
    const int elements = static_cast<int>(state.range(0));
    tvx::Design design = tvx::bench::plausibleYagi(elements);
    tvx::AnalysisArrays arrays;
    tvx::Results results;
    const long before = allocations.load();
    for (auto _ : state) {
        auto outcome = tvx::analyseMetricDesign(design, {}, arrays, results);
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(results);
    }
    state.counters["heap_allocations"] = static_cast<double>(allocations.load() - before);
    state.counters["gain_dBi"] = results.forwardGain;
}

}  // namespace

BENCHMARK(analysis)->Arg(2)->Arg(3)->Arg(10)->Arg(17)->Repetitions(5)->ReportAggregatesOnly(true);
