/*
 * Solves the design once at its own frequency, then reuses the engine's wire geometry for every
 * sweep frequency, so only the frequency changes between solutions. If the design cannot be solved
 * at its own frequency, no samples are returned, and the engine's cause comes back with the empty
 * sweep.
 */
#include "figures/precise_sweep.h"

#include "precise/precise_engine.h"

namespace tvx {

PreciseSweep preciseSweep(const Design& design, bool unitsFeet,
                          const std::vector<float>& frequencies) {
    PreciseSweep sweep;
    precise::PreciseEngine engine;
    const precise::Solution& atDesign = engine.analyse(design, unitsFeet);
    if (atDesign.status != precise::Status::solved) {
        sweep.cause = atDesign.cause;
        return sweep;
    }
    // A copy is taken so that each sample can change only its frequency.
    precise::WireGeometry geometry = engine.geometry();
    sweep.samples.reserve(frequencies.size());
    for (const float frequency : frequencies) {
        SweepSample sample;
        sample.frequency = frequency;
        geometry.frequency = frequency;
        const precise::Solution& s = engine.analyse(geometry);
        // A failed solve marks only that sample as not analysed and leaves its results at their
        // defaults; the sweep continues with the next frequency.
        sample.analysed = s.status == precise::Status::solved;
        if (sample.analysed) sample.results = precise::resultsOf(s);
        sweep.samples.push_back(sample);
    }
    return sweep;
}

}  // namespace tvx
