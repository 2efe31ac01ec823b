#include "setup/help_file.h"

#include "platform/atomic_file.h"

// Set by the build: the doc folder relative to the program folder of an installation,
// and the doc folder of the configured installation prefix.
#ifndef TVX_DOC_FROM_BIN
#define TVX_DOC_FROM_BIN "../share/doc/tvx"
#endif
#ifndef TVX_DOC_DIR
#define TVX_DOC_DIR "/usr/local/share/doc/tvx"
#endif

namespace tvx {

std::vector<std::filesystem::path> helpFileCandidates(const std::filesystem::path& programFolder) {
    std::vector<std::filesystem::path> candidates;
    if (!programFolder.empty()) {
        candidates.push_back(programFolder / kHelpFileName);
        candidates.push_back((programFolder / TVX_DOC_FROM_BIN / kHelpFileName).lexically_normal());
    }
    candidates.push_back(std::filesystem::path(TVX_DOC_DIR) / kHelpFileName);
    return candidates;
}

std::filesystem::path runningProgramFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

HelpFileOutcome copyHelpFile(const std::vector<std::filesystem::path>& candidates,
                             const std::filesystem::path& folder, std::filesystem::path& source) {
    const auto target = folder / kHelpFileName;
    for (const auto& candidate : candidates) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(candidate, error)) continue;
        source = candidate;
        if (std::filesystem::equivalent(candidate, target, error)) return HelpFileOutcome::Copied;
        // Through a temporary file: a full disk must not leave half a help file.
        const auto text = readWholeFile(candidate);
        return text && replaceFileAtomically(target, *text) ? HelpFileOutcome::Copied
                                                            : HelpFileOutcome::Failed;
    }
    return HelpFileOutcome::NotFound;
}

}  // namespace tvx
