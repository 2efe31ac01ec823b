// `tvx --analyze FILE.ANT...`: analyses design files without a terminal, one JSON
// object per file on a line of its own. Needs no TVXD.INF and writes no file.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tvx {

// The JSON line for one design file: its results, or `file` and `error`.
// `analysed` tells which.
std::string analyseFileAsJson(const std::string& path, bool& analysed);

// Writes one line per file to `out`; 0 when every file was analysed, else 1.
int analyseFiles(const std::vector<std::string>& paths, std::ostream& out);

}  // namespace tvx
