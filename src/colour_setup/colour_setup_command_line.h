// The tvxcolor program behind main(): its options, else the colour set-up on the
// terminal.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tvx {

// --help and --version answer without a terminal; any other argument is refused with
// exit status 2. Without arguments the program runs on the terminal.
int tvxcolorMain(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace tvx
