/*
 * Finds the design files in a folder by scanning its entries. designNameOf turns each regular file
 * named NAME.ANT, in any case, into its upper-cased name. forEachDesign passes each such name and
 * its path to a visitor, which stops the scan by returning true. listDesignNames collects every
 * name, and findDesignFile stops at an exact spelling.
 */
#include "files/design_listing.h"

#include <algorithm>
#include <cctype>

namespace tvx {

namespace {

std::string upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The upper-cased name part of NAME.ANT (any case), or "" for any other file.
std::string designNameOf(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    // The error_code form reports a failing status check instead of throwing, and such an entry is
    // skipped.
    if (!entry.is_regular_file(error)) return {};
    const std::string file = upper(entry.path().filename().string());
    // A length of 5 to 12 is a name of 1 to 8 characters plus ".ANT".
    if (file.size() < 5 || file.size() > 12 || !file.ends_with(".ANT")) return {};
    return file.substr(0, file.size() - 4);
}

template <typename Visit>
void forEachDesign(const std::filesystem::path& folder, Visit visit) {
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    // A folder that cannot be opened lists no designs.
    if (error) return;
    for (const auto& entry : it) {
        const std::string name = designNameOf(entry);
        if (!name.empty() && visit(name, entry.path())) return;
    }
}

}  // namespace

std::vector<std::string> listDesignNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    forEachDesign(folder, [&](const std::string& name, const std::filesystem::path&) {
        names.push_back(name);
        return false;
    });
    std::sort(names.begin(), names.end());
    // Removing duplicates after the sort drops names that differ only in case. For example, a.ant
    // and A.ANT both give "A".
    names.erase(std::unique(names.begin(), names.end()), names.end());
    // The cut comes after sorting, so the list keeps the alphabetically first names.
    if (names.size() > kMaxListedDesigns) names.resize(kMaxListedDesigns);
    return names;
}

std::optional<std::filesystem::path> findDesignFile(const std::filesystem::path& folder,
                                                    const std::string& name) {
    const std::string wanted = upper(name);
    std::optional<std::filesystem::path> found;
    forEachDesign(folder, [&](const std::string& candidate, const std::filesystem::path& path) {
        if (candidate != wanted) return false;
        // NAME.ANT itself wins over the same name in another case.
        found = path;
        // A match in another case is kept, but the scan goes on. Only the name's own spelling with
        // ".ANT" ends it. The typed name is compared here as given, not upper-cased.
        return path.filename() == name + ".ANT";
    });
    return found;
}

}  // namespace tvx
