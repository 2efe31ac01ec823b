/*
 * Keeps the bandwidth table's samples in the sweep tables' parallel arrays, indexed
 * 1..kBandwidthSamples. fillBandwidthTables first stamps the tables with the design, units and
 * model it computes for. It then fills every sample, either from the designer's prepared sweep or
 * from a precise sweep solved all at once, and reports each sample through the optional progress
 * callback. tablesAreCurrent compares that stamp so a caller can skip recomputing. samplesOfTables
 * and storeSamples convert between the arrays and SweepSample values, and computeTableVswr reads
 * the samples back, finds the resonance reference and writes sweepVswr.
 */
#include "figures/bandwidth_tables.h"

#include "figures/precise_sweep.h"

namespace tvx {

bool tablesAreCurrent(const SweepTables& tables, const Design& design, float unitsFeet,
                      AnalysisModel model) {
    // A savedFrequency of 0 marks tables never filled, so they are not current even for a design
    // whose own frequency is 0.
    return tables.savedFrequency != 0 && tables.savedFrequency == design.frequency &&
           tables.sweptInFeet == unitsFeet && tables.sweptDesign == design &&
           tables.sweptModel == model;
}

namespace {

void fillPrecisely(SweepTables& tables, const Design& design, float unitsFeet,
                   const SampleProgress& progress) {
    const std::vector<float> frequencies = sweepFrequencies(design.frequency, SweepPlan{});
    // The precise sweep solves every frequency before any sample is stored, so progress is called
    // only after all the solving has ended.
    PreciseSweep sweep = preciseSweep(design, unitsFeet != 0, frequencies);
    // An unsolvable design returns no samples; each frequency is then stored as not analysed with
    // empty results. The loop below reads the first kBandwidthSamples entries, so the frequency
    // list must supply at least that many.
    if (sweep.samples.empty()) {
        for (const float frequency : frequencies)
            sweep.samples.push_back(SweepSample{frequency, false, {}});
    }
    for (int i = 1; i <= kBandwidthSamples; ++i) {
        const SweepSample& sample = sweep.samples[static_cast<std::size_t>(i - 1)];
        storeSamples(tables, std::span<const SweepSample>(&sample, 1), i);
        if (progress) progress(i, sample);
    }
}

}  // namespace

void fillBandwidthTables(SweepTables& tables, const Design& design, float unitsFeet, float pi,
                         const SampleProgress& progress, AnalysisModel model) {
    // These four fields are exactly what tablesAreCurrent compares; they are set before either
    // path fills the samples.
    tables.savedFrequency = design.frequency;
    tables.sweptDesign = design;
    tables.sweptInFeet = unitsFeet;
    tables.sweptModel = model;
    if (model == AnalysisModel::precise) {
        fillPrecisely(tables, design, unitsFeet, progress);
        return;
    }
    // The designer model prepares the design once with the given pi and units (nonzero unitsFeet
    // means feet); each sample then analyses one frequency against the same work.
    SweepWork work = prepareSweep(design, unitsFeet != 0, pi);
    const std::vector<float> frequencies = sweepFrequencies(design.frequency, SweepPlan{});
    for (int i = 1; i <= kBandwidthSamples; ++i) {
        const SweepSample sample =
            analyseSweepSample(work, frequencies[static_cast<std::size_t>(i - 1)]);
        // Each sample is stored before progress hears of it, so the callback sees tables already
        // holding samples 1..i.
        storeSamples(tables, std::span<const SweepSample>(&sample, 1), i);
        if (progress) progress(i, sample);
    }
}

std::vector<SweepSample> samplesOfTables(const SweepTables& tables) {
    // Table index i (1-based) goes to vector element i-1; table index 0 is neither read nor
    // written.
    std::vector<SweepSample> samples(kBandwidthSamples);
    for (int i = 1; i <= kBandwidthSamples; ++i) {
        SweepSample& s = samples[static_cast<std::size_t>(i - 1)];
        s.frequency = tables.sweepFrequency[i];
        s.analysed = tables.sweepAnalysed[i];
        // The order is forwardGain, frontToBack, feedResistance, feedReactance, the same fields
        // storeSamples writes.
        s.results = {tables.sweepGain[i], tables.sweepFrontToBack[i], tables.sweepResistance[i],
                     tables.sweepReactance[i]};
    }
    return samples;
}

void storeSamples(SweepTables& tables, std::span<const SweepSample> samples, int first) {
    for (std::size_t k = 0; k < samples.size(); ++k) {
        const int i = first + static_cast<int>(k);
        // Stops at the first index outside the range: with first 2 and three samples, indices 2..4
        // are stored, while with first 0 nothing is stored, since index 0 breaks before index 1 is
        // reached.
        if (i < 1 || i > kBandwidthSamples) break;
        const SweepSample& s = samples[k];
        tables.sweepFrequency[i] = s.frequency;
        tables.sweepAnalysed[i] = s.analysed;
        tables.sweepGain[i] = s.results.forwardGain;
        tables.sweepFrontToBack[i] = s.results.frontToBack;
        tables.sweepResistance[i] = s.results.feedResistance;
        tables.sweepReactance[i] = s.results.feedReactance;
    }
}

ResonanceReference computeTableVswr(SweepTables& tables) {
    const std::vector<SweepSample> samples = samplesOfTables(tables);
    // The reference is sought over all samples; those not analysed are skipped by it and get VSWR
    // 0 in tableVswr.
    const ResonanceReference reference = findResonanceReference(samples);
    const std::vector<float> vswr = tableVswr(samples, reference);
    // tableVswr returns one value per sample, here kBandwidthSamples, written back 1-based.
    for (int i = 1; i <= kBandwidthSamples; ++i)
        tables.sweepVswr[i] = vswr[static_cast<std::size_t>(i - 1)];
    return reference;
}

}  // namespace tvx
