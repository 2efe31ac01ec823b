// tvx's command-line modes: --analyze, --pattern, --sweep, --report, --plot, --nec and
// --crosscheck work on design files without a terminal; --help and --version answer.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tvx {

// The synopsis and where the rest is: what a refused command line gets.
std::string refusalUsage();

// The mode the first argument names, run to its exit status; an unknown "--" option is
// refused here too. Nothing when the arguments name no mode: they are the designer's.
std::optional<int> runCommandLineMode(const std::vector<std::string>& arguments, std::ostream& out,
                                      std::ostream& err);

}  // namespace tvx
