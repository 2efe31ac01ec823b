// `tvx --nec FILE.ANT [--segments N] [--stepped]` writes the design as a NEC-2 card deck on
// stdout; --stepped writes tapered elements as their tube sections.
// `tvx --crosscheck FILE.ANT [--segments N] [--stepped] [--json]` runs that deck through nec2c
// and sets its gain, F/B and feed impedance beside the designer's.
//
// Designs are found, read and analysed as `tvx --analyze` does it and fail with its
// JSON error object and exit status 1 (for --nec on stderr, since stdout is the deck).
// A command line that cannot be followed, or a segment count that makes the design's
// segments shorter than 2 radii, gets a message on stderr and exit status 2.
// nec2c is looked up in the folders of a PATH value and started with an argument
// vector, never through a shell; without it --crosscheck says how to install it and
// ends with exit status 3; a run of nec2c that fails ends with exit status 4.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tvx {

inline constexpr int kNecMissingStatus = 3;
inline constexpr int kNecFailedStatus = 4;

// The arguments after "--nec".
int necCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// The arguments after "--crosscheck"; nec2c is searched in `searchPath` (PATH's value).
int crosscheckCommand(const std::vector<std::string>& arguments, std::ostream& out,
                      std::ostream& err, const std::string& searchPath);

}  // namespace tvx
