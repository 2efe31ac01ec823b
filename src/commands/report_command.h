// `tvx --report FILE.ANT [--feet]`: the dimensions sheet of a design file on stdout,
// for scripts and for printing with any tool.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tvx {

// The arguments after "--report". The sheet's lines as File P prints them, each ended
// by a newline, without the form feed; metric as the file holds it, or in feet and
// inches with --feet. A design that fails gives the JSON error object of --analyze and
// status 1; a command line it cannot follow a message on `err` and status 2.
int reportCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace tvx
