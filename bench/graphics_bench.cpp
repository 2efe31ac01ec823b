// Presenting one 640 x 480 graphics screen in each way the terminal can show it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>

#include "platform/graphics_presenter.h"
#include "platform/kitty_output.h"
#include "platform/png_snapshot.h"

namespace tvx {
namespace {

// A polar plot's worth of drawing: rings, dotted spokes, a trace and labels.
Framebuffer plotLikeFrame() {
    // Builds a 640 x 480 sixteen-colour frame with the 16-pixel console font, so every benchmark
    // below presents or encodes the same drawing.
    Framebuffer fb(GraphicsMode::Vga640x480x16, loadVgaFont(kConsoleFontDirectory, 16));
    // The pixel viewport and the world window together map world coordinates -1..1 on both axes
    // onto that pixel rectangle, so the unit ellipse and the spokes below are given in world
    // units.
    fb.setViewport({87, 0, 551, 464});
    fb.setWindow({-1, -1, 1, 1});
    fb.ellipse({0, 0}, 1, 7);
    for (int s = 0; s < 360; s += 30) {
        const double a = s * std::numbers::pi / 180;
        // Each spoke runs from radius 1/5.6 out to the unit ring, one every 30 degrees, twelve in
        // all, drawn with the line pattern 0x8888.
        fb.line({std::cos(a) / 5.6, std::sin(a) / 5.6}, {std::cos(a), std::sin(a)}, 7, 0x8888);
    }
    fb.moveTo({0, -0.2});
    for (int a = 0; a <= 360; ++a) {
        // The radius is 1 at a = 0 and a = 360 and falls to 0.2 at a = 180; t turns the trace by
        // -90 degrees, so its first point is (0, -1), reached by a line from the moveTo point.
        const double r = 0.2 + 0.8 * std::pow(std::abs(std::cos(a * std::numbers::pi / 360)), 3);
        const double t = a * std::numbers::pi / 180 - std::numbers::pi / 2;
        fb.lineTo({r * std::cos(t), r * std::sin(t)}, 15);
    }
    // Coordinates are reset before the labels, so the text positions below are not mapped through
    // the world window.
    fb.resetCoordinates();
    fb.printText(1, 1, "7 ELEMENT YAGI");
    fb.printText(3, 1, "FREQ:  14.200 MHz");
    fb.printText(30, 1, "3 dB BEAMWIDTH =  58.5°");
    fb.printText(30, 54, "   SCALE: 0 to -50 dB (log)");
    return fb;
}

void present(benchmark::State& state, PresentMode mode) {
    const Framebuffer fb = plotLikeFrame();
    MemoryGraphicsSink sink(80, 25);
    GraphicsPresenter presenter(sink, {mode, std::nullopt, std::chrono::milliseconds(0)});
    for (auto _ : state) {
        presenter.show(fb);
        // The raw output is cleared each iteration so it does not grow across iterations; the
        // symbol cells stay for DoNotOptimize to read.
        sink.raw.clear();
        benchmark::DoNotOptimize(sink.symbols.cells.data());
    }
}

void BM_PresentSymbols(benchmark::State& state) {
    present(state, PresentMode::Symbols);
}
void BM_PresentSixels(benchmark::State& state) {
    present(state, PresentMode::Sixels);
}
void BM_PresentKitty(benchmark::State& state) {
    present(state, PresentMode::Kitty);
}

void BM_SnapshotPng(benchmark::State& state) {
    const Framebuffer fb = plotLikeFrame();
    for (auto _ : state) {
        // Each iteration encodes the whole frame again at the small-compression setting.
        auto png = encodeIndexedPng(fb, kPngSmallCompression);
        benchmark::DoNotOptimize(png.data());
    }
}

BENCHMARK(BM_PresentSymbols)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentSixels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentKitty)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapshotPng)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tvx
