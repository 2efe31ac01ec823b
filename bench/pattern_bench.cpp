// The radiation pattern of a 17-element design: computing its tables, and drawing and
// presenting one whole plot in symbols mode (any terminal can show it).
#include <benchmark/benchmark.h>

#include <chrono>

#include "analysis/analysis_core.h"
#include "bench_designs.h"
#include "figures/pattern_tables.h"
#include "platform/graphics_display.h"
#include "plots/pattern_drawing.h"

namespace tvx {
namespace {

// A plausible 17-element Yagi at 14.2 MHz, analysed: the currents the plot reads.
struct AnalysedYagi {
    Design design = bench::plausibleYagi(17);
    AnalysisArrays arrays;
    Results results;

    AnalysedYagi() { analyseMetricDesign(design, {}, arrays, results); }

    PatternSource source() const {
        return {design.frequency, 17, arrays.frontDistance, arrays.currentRe, arrays.currentIm};
    }
};

void patternTablesOf17Elements(benchmark::State& state) {
    const AnalysedYagi yagi;
    const PatternSource source = yagi.source();
    for (auto _ : state) {
        PatternTables tables = patternTables(source);
        benchmark::DoNotOptimize(tables);
    }
}
BENCHMARK(patternTablesOf17Elements)->Unit(benchmark::kMicrosecond);

void drawAndPresentInSymbols(benchmark::State& state) {
    const AnalysedYagi yagi;
    const PatternTables tables = patternTables(yagi.source());
    MemoryGraphicsSink sink;
    GraphicsSettings settings;
    settings.presenter = {PresentMode::Symbols, std::nullopt, std::chrono::milliseconds(0)};
    GraphicsDisplay display(sink, settings);
    const PatternProfile& vga = patternProfile(12);
    PatternLabels labels;
    labels.elementCount = 17;
    labels.frequency = yagi.design.frequency;
    labels.forwardGain = yagi.results.forwardGain;
    labels.beamwidth = beamwidth(tables.azimuth, tables.azimuthPeak);
    labels.fileName = "YAGI17";
    for (auto _ : state) {
        Framebuffer& fb = display.open(vga.mode);
        drawPatternScreen(fb, vga, tables, labels, 15);
        display.present();
    }
    state.counters["frames"] = sink.symbolDraws;
}
BENCHMARK(drawAndPresentInSymbols)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tvx
