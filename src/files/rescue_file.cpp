/*
 * Decides whether the design holds work not yet in a file, writes it to RESCUE.ANT through
 * writeDesignFile, and tidies the temporary files of rescue writes cut off before their rename.
 * The tidy-up lists every temporary first, then picks among them, then deletes them, so the rename
 * and the deletions work from one fixed list.
 */
#include "files/rescue_file.h"

#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "files/design_file.h"
#include "platform/design_files.h"
#include "platform/text_lines.h"

namespace tvx {

bool designNeedsRescue(const ProgramState& st, const Design& design) {
    // Before the design is ready, a nonzero frequency is taken as the sign that typing has begun.
    if (!st.designReady) return design.frequency != 0;
    return st.unsavedChanges || st.fileName.empty();
}

bool rescueDesign(const Tvx& tvx) {
    return designNeedsRescue(tvx.state, tvx.design) &&
           writeDesignFile(tvx.environment.folder, kRescueName, tvx.design,
                           tvx.state.unitsFeet != 0);
}

bool rescuedDesignWaits(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder / (std::string(kRescueName) + ".ANT"), error);
}

namespace {

bool holdsWholeDesign(const std::filesystem::path& file) {
    const auto text = readTextFile(file, kMaxDesignFileBytes);
    if (!text) return false;
    Design probe;
    // The probe exists only to test that the text parses as a whole design; its values are
    // discarded.
    return readDesignFile(probe, false, *text) == DesignFileRead::loaded;
}

std::filesystem::file_time_type modified(const std::filesystem::path& file) {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(file, error);
    // An unreadable time becomes the earliest possible, so such a file loses every comparison.
    return error ? std::filesystem::file_time_type::min() : time;
}

}  // namespace

int settleUnfinishedRescues(const std::filesystem::path& folder) {
    const std::string prefix = "." + std::string(kRescueName) + ".ANT.tmp-";
    std::vector<std::filesystem::path> unfinished;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // rfind with position 0 tests only whether the file name starts with the prefix.
        if (entry.path().filename().string().rfind(prefix, 0) == 0 && entry.is_regular_file(error))
            unfinished.push_back(entry.path());
    }
    const auto rescue = folder / (std::string(kRescueName) + ".ANT");
    std::optional<std::filesystem::path> best;
    for (const auto& file : unfinished) {
        if (holdsWholeDesign(file) && (!best || modified(file) > modified(*best))) best = file;
    }
    if (best && (!rescuedDesignWaits(folder) || modified(*best) > modified(rescue)))
        std::filesystem::rename(*best, rescue, error);
    for (const auto& file : unfinished)
        std::filesystem::remove(file, error);
    return static_cast<int>(unfinished.size());
}

}  // namespace tvx
