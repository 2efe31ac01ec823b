// tvxsetup: asks for the units and the graphics adapter and writes the working
// folder's set-up file (and a default colour file when there is none).
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "setup/setup_files.h"

namespace tvx {

// Exit statuses.
inline constexpr int kSetupOk = 0;
inline constexpr int kSetupFailed = 1;  // a file could not be written, or no answers
inline constexpr int kSetupUsage = 2;   // a bad argument

std::string setupUsage();

// Asks the two questions on `out`, reading answers from `in`. An empty answer takes
// the default; a wrong one is asked again. False when the input ends first.
bool askSetupChoices(std::istream& in, std::ostream& out, SetupChoices& choices);

// The whole program with its arguments (without the program name), working in
// `folder`; the user's help file is copied from the first of `helpFiles` that exists
// (help_file.h), or its absence reported. Returns the exit status.
int runSetup(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
             std::istream& in, std::ostream& out, std::ostream& err,
             const std::vector<std::filesystem::path>& helpFiles = {});

}  // namespace tvx
