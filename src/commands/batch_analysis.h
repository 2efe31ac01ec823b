// `tvx --analyze FILE.ANT...`: analyses design files without a terminal, one JSON
// object per file on a line of its own. Needs no TVXD.INF and writes no file.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "model/analysis_model.h"
#include "model/design.h"
#include "model/results.h"
#include "program/program_state.h"

namespace tvx {

// A design file as the command-line modes work on it: the records they read, metric,
// analysed by the designer's model through the analysis step; not the designer's whole
// program. The state is as loading leaves it (the taper's pi, the mode), its fileName
// the file's name without the extension, upper-cased as loading gives it.
struct LoadedDesign {
    Design design;
    ProgramState state;
    Results results;
    AnalysisArrays analysis;
};

// The design a path names (found as analyseFileAsJson finds it) read and analysed; null
// when that fails, with the failure's JSON object (`file`, `error`) in `error`. The
// other command-line modes take their designs through this, so they all fail alike.
std::unique_ptr<LoadedDesign> loadAnalysedDesign(const std::string& path, std::string& error);

// The JSON object of a failure: {"file": path, "error": why}.
std::string errorLine(const std::string& path, const std::string& error);

// A command-line mode that takes one design file and at most the one option `flag`
// (tvx --report FILE [--feet], tvx --pattern FILE [--csv]), its design loaded and
// analysed by loadAnalysedDesign. `loaded` is null when that fails: `status` is then
// kUsageStatus after the fault and `usage` on `err` ("tvx: --mode does not take -x"),
// or 1 after the design's error object on `out`.
struct OneDesignRequest {
    std::string file;
    bool flag = false;
    std::unique_ptr<LoadedDesign> loaded;
    int status = 0;
};
OneDesignRequest loadOneDesignRequest(const std::string& mode, const std::string& flag,
                                      const std::string& usage,
                                      const std::vector<std::string>& arguments, std::ostream& out,
                                      std::ostream& err);

// The JSON line for one design file: its results, or `file` and `error`. `analysed`
// tells which. The figures come from `model`, named in the line's "model"; with the
// precise model a design the designer cannot analyse fails as it does, and one the
// precise model cannot solve fails with its cause. `path` names a file, or a design the way the
// file list finds it: NAME, name.ant and NAME.ANT (in any folder) all find the design NAME whatever
// its case on disk. Errors tell "no such file" from "not a design file: ..." with the reason.
std::string analyseFileAsJson(const std::string& path, bool& analysed,
                              AnalysisModel model = AnalysisModel::designer);

// Writes one line per file to `out`; 0 when every file was analysed, else 1.
int analyseFiles(const std::vector<std::string>& paths, std::ostream& out,
                 AnalysisModel model = AnalysisModel::designer);

}  // namespace tvx
