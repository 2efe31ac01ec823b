// A complete automatic design as the first entry pass hands it over once the frequency
// and the director count are entered: default dimensions, the first analysis, the
// optimiser with option M (highest front-to-back ratio, fed element resonant) and the
// restored main screen, all on the in-memory screen. Counter "analyses": the
// optimiser's analyses in one run.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_console.h"
#include "bench_designs.h"
#include "frame/automatic_design_command.h"
#include "frame/screen_restore.h"
#include "optimise/automatic_design.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"
#include "program/tvx.h"
#include "screen/screen_toolkit.h"

namespace tvx {
namespace {

struct Bench {
    TextScreen screen;
    ScriptedKeyboard keyboard;
    Tvx tvx;

    // The state the first pass leaves for the armed automatic design with option M:
    // 144 MHz, the director count and one diameter for all elements, the factors chosen
    // when the diameter field showed the mode.
    explicit Bench(int directors) {
        bench::attachConsole(tvx, screen, keyboard);
        ProgramState& st = tvx.state;
        st.noticeShown = true;  // the screen rebuilds never wait for the start-up notice
        st.autoSpacingFactor = 1;
        st.autoLengthFactor = 0.99f;
        st.modeCode = EntryMode::automatic;
        tvx.commands.autoMode = true;
        tvx.commands.autoOption.assign(1, 'D');  // not = "D": GCC 12 misreads it (-Wrestrict)
        tvx.commands.autoDesignChoice = AutoDesignChoice::manual;
        Design& d = tvx.design;
        d.frequency = 144;
        d.directorCount = float(directors);
        d.elementCount = d.directorCount + 2;
        for (int e = 1; e <= directors + 2; ++e)
            d.elementDiameter[e] = 6;
        rebuildMainScreen(tvx);
        setAutoFactors(tvx);
    }
};

void BM_AutomaticDesignOptionM(benchmark::State& state) {
    const int directors = int(state.range(0));
    std::uint64_t analyses = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Bench bench(directors);
        state.ResumeTiming();
        benchmark::DoNotOptimize(runAutomaticDesign(bench.tvx));
        state.PauseTiming();
        analyses = bench.tvx.optimiser.analysisCount;
        state.ResumeTiming();
    }
    state.counters["analyses"] = double(analyses);
}
BENCHMARK(BM_AutomaticDesignOptionM)->Arg(15)->Arg(6)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tvx
