// `tvx --pattern FILE.ANT [--csv] [--model designer|precise]`: the radiation pattern tables of the
// analysed design on stdout, for scripts and documents.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "commands/batch_analysis.h"
#include "figures/pattern_tables.h"

namespace tvx {

// The arguments after "--pattern". JSON lines: one object per whole angle 0..360 with
// `angle`, `azimuth` and `elevation` (dB relative to the plane's peak, floor -50), then
// one summary object with `file`, `forwardGain`, `model`, `peakAzimuth`, `peakElevation`,
// `beamwidthAzimuth` and `beamwidthElevation` (null without a -3 dB crossing). Angles
// are degrees from the forward direction (0 forward, 180 the rear), as NEC-2 gives
// them; azimuth is the plane of the elements and the boom, elevation the plane through
// the boom at right angles to the elements. With
// --csv the angle rows only, under the header "angle,azimuth,elevation". The tables and
// the gain come from the designer's analysis, or with --model precise from the precise
// model's solution. A design that fails (or that the precise model cannot solve) gives
// the JSON error object of --analyze and status 1; a command line it cannot follow a
// message on `err` and status 2.
int patternCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// The lines of tables filled by `model`, as written by patternCommand.
// `elevationWidth`, when given, stands for the table's beamwidthElevation (over ground,
// where the elevation table has a sky half only, the engine's -3 dB width).
std::string patternJsonLines(const PatternTables& tables, float forwardGain,
                             const std::string& file, AnalysisModel model,
                             std::optional<double> elevationWidth = std::nullopt);
std::string patternCsv(const PatternTables& tables);
// The same of the designer's analysis of a design.
std::string patternJsonLines(const Design& design, const AnalysisArrays& analysis,
                             const Results& results, const std::string& file);
std::string patternCsv(const Design& design, const AnalysisArrays& analysis);

}  // namespace tvx
