// The options every program of the package answers alike: --help and --version, and a
// clear refusal (exit status 2) of arguments it does not know. All of it works without
// a terminal.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace tvx {

// The exit status of a command line the program cannot follow.
inline constexpr int kUsageStatus = 2;

// The answer to --version: "tvxutils 0.1.0" and a newline.
std::string versionText(const std::string& program);

// Names the argument ("unknown option --x" or "unexpected argument x") and writes the
// usage on `err`. Returns kUsageStatus.
int refuseArgument(const std::string& program, const std::string& argument,
                   const std::string& usage, std::ostream& err);

// The refusal of an option given a second time, the same in every program: a repeat
// is a slip (or an edited command line) and neither value may win silently.
std::string repeatedOption(const std::string& option);

// For a program whose only options are --help and --version: writes the usage or the
// version on `out` (status 0), or refuses any other argument (status 2). Nothing
// when there are no arguments: the program runs.
std::optional<int> answerCommonOptions(const std::string& program, const std::string& usage,
                                       const std::vector<std::string>& arguments, std::ostream& out,
                                       std::ostream& err);

}  // namespace tvx
