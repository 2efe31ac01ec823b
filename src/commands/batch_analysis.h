// `tvx --analyze FILE.ANT...`: analyses design files without a terminal, one JSON
// object per file on a line of its own. Needs no TVXD.INF and writes no file.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "model/analysis_model.h"
#include "program/tvx.h"

namespace tvx {

// The design a path names (found as analyseFileAsJson finds it) read into a fresh
// metric program without a console and analysed, its fileName the file's name without
// the extension, upper-cased as loading gives it; null when that fails, with the
// failure's JSON object (`file`, `error`) in `error`. The other command-line modes
// take their designs through this, so they all fail alike.
std::unique_ptr<Tvx> loadAnalysedDesign(const std::string& path, std::string& error);

// The JSON object of a failure: {"file": path, "error": why}.
std::string errorLine(const std::string& path, const std::string& error);

// A command-line mode that takes one design file and at most the one option `flag`
// (tvx --report FILE [--feet], tvx --pattern FILE [--csv]), its design loaded and
// analysed by loadAnalysedDesign. `tvx` is null when that fails: `status` is then
// kUsageStatus after the fault and `usage` on `err` ("tvx: --mode does not take -x"),
// or 1 after the design's error object on `out`.
struct OneDesignRequest {
    std::string file;
    bool flag = false;
    std::unique_ptr<Tvx> tvx;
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
