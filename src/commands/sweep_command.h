// `tvx --sweep FILE.ANT [--csv | --touchstone] [--z0 OHMS] [--points N] [--span PERCENT]
// [--model designer|precise]`:
// the bandwidth sweep of the analysed design on stdout, so that it can be compared
// with a measurement (an antenna analyser, a VNA program) or plotted elsewhere.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "commands/batch_analysis.h"
#include "figures/bandwidth_sweep.h"

namespace tvx {

enum class SweepFormat { json, csv, touchstone };

struct SweepRequest {
    std::string file;
    SweepFormat format = SweepFormat::json;
    std::optional<double> z0;  // --z0: VSWR against this line, and the Touchstone reference
    SweepPlan plan;            // the F6 table's unless --points or --span
    AnalysisModel model = AnalysisModel::designer;  // --model: which engine solves the samples
};

// The request, or nothing with a message in `fault` (a command line it cannot follow).
std::optional<SweepRequest> parseSweepRequest(const std::vector<std::string>& arguments,
                                              std::string& fault);

// The arguments after "--sweep". Samples highest frequency first: one JSON object per
// line (frequency, forwardGain, frontToBack, feedResistance, feedReactance, vswr,
// resonance), or CSV under a header line, or a Touchstone 1.1 one-port file in
// ascending frequency. With --model precise every sample is solved by the precise model
// on the design's fixed wires. A design that fails (or that the precise model cannot
// solve) gives the JSON error object of --analyze and status 1; a command line it cannot
// follow a message on `err` and status 2.
int sweepCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// The texts of a sweep, as sweepCommand writes them. `vswr` holds one value per sample
// (+infinity where it has no finite value); `resonance` is the index of the resonance
// sample, if one was found.
std::string sweepJsonLines(const std::vector<SweepSample>& samples, const std::vector<float>& vswr,
                           std::optional<std::size_t> resonance);
std::string sweepCsv(const std::vector<SweepSample>& samples, const std::vector<float>& vswr);
std::string sweepTouchstone(const std::vector<SweepSample>& samples, double z0,
                            const std::string& file);

}  // namespace tvx
