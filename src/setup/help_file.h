// The user's help file TVX.DOC, which tvxsetup copies into the working folder it
// prepares so that the start-up notice's "read the included TVX.DOC file" holds.
//
// The file is looked for where the build and the installation put it: beside the
// program (the build tree holds build/TVX.DOC next to build/tvxsetup), in the doc
// folder of an installation relative to the program (so that an install under any
// --prefix finds its own copy), and in the doc folder of the prefix configured at
// build time. A missing help file never fails the set-up; it is only reported.
#pragma once

#include <filesystem>
#include <vector>

namespace tvx {

inline constexpr const char* kHelpFileName = "TVX.DOC";

// The places to look for TVX.DOC, in order, for a program in `programFolder`.
std::vector<std::filesystem::path> helpFileCandidates(const std::filesystem::path& programFolder);

// The folder of the running program (from /proc/self/exe); empty when unknown.
std::filesystem::path runningProgramFolder();

enum class HelpFileOutcome { Copied, NotFound, Failed };

// Copies the first candidate that is a regular file into `folder` as TVX.DOC,
// replacing an older copy there whole or not at all; `source` tells which one was
// taken. A candidate that already is the folder's own TVX.DOC counts as copied.
HelpFileOutcome copyHelpFile(const std::vector<std::filesystem::path>& candidates,
                             const std::filesystem::path& folder, std::filesystem::path& source);

}  // namespace tvx
