/*
 * Lists, finds, reads, deletes and places the design files of one folder. The anonymous helpers do
 * the filtering: `designNameOf` turns a folder entry into an upper-case design name or "", and
 * `forEachDesign` walks the folder, handing each design's name and path to a visitor that returns
 * false to stop. The public functions are built on these. `findDesignFile` is the lookup that
 * reading, deleting and choosing a save path all go through, so every one of them resolves the
 * same name to the same file.
 */
#include "platform/design_files.h"

#include <algorithm>

#include "platform/atomic_file.h"

namespace tvx {
namespace {

constexpr std::size_t kMaxNameLength = 8;

// The design name of a folder entry ("" when it is no design file).
std::string designNameOf(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    // The `error_code` form means an entry whose status cannot be read counts as no design instead
    // of throwing.
    if (!entry.is_regular_file(error)) return "";
    const std::filesystem::path& path = entry.path();
    // The extension is compared in upper case, so ".ant", ".Ant" and ".ANT" all match.
    if (upperCase(path.extension().string()) != ".ANT") return "";
    const std::string stem = path.stem().string();
    if (stem.empty() || stem.size() > kMaxNameLength) return "";
    // A stem with a dot, as in "A.B.ANT" with stem "A.B", is left out.
    if (stem.find('.') != std::string::npos) return "";
    return upperCase(stem);
}

// A folder that cannot be opened visits nothing; a visitor returning false ends the walk at once.
template <typename Visit>
void forEachDesign(const std::filesystem::path& folder, Visit visit) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) return;
    for (const auto& entry : entries) {
        const std::string name = designNameOf(entry);
        if (!name.empty() && !visit(name, entry.path())) return;
    }
}

}  // namespace

std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

std::vector<std::string> listDesignNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    forEachDesign(folder, [&](const std::string& name, const std::filesystem::path&) {
        names.push_back(name);
        return true;
    });
    std::sort(names.begin(), names.end());
    // Two spellings on a case-sensitive disk, such as yagi.ant and YAGI.ANT, both give YAGI; after
    // sorting they sit side by side and `unique` keeps one.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    // The cut comes after sorting, so the alphabetically first names are kept.
    if (names.size() > kMaxDesignNames) names.resize(kMaxDesignNames);
    return names;
}

std::optional<std::filesystem::path> findDesignFile(const std::filesystem::path& folder,
                                                    std::string_view name) {
    const std::string wanted = upperCase(name);
    if (wanted.empty()) return std::nullopt;
    // NAME.ANT itself wins over other spellings of the same name.
    const std::filesystem::path canonical = folder / (wanted + ".ANT");
    std::error_code error;
    // The exact spelling is tried before the scan; otherwise the first matching entry in directory
    // order is taken.
    if (std::filesystem::is_regular_file(canonical, error)) return canonical;
    std::optional<std::filesystem::path> found;
    forEachDesign(folder, [&](const std::string& each, const std::filesystem::path& path) {
        if (each != wanted) return true;
        found = path;
        return false;
    });
    return found;
}

std::optional<std::string> readDesignFile(const std::filesystem::path& folder,
                                          std::string_view name) {
    const auto path = findDesignFile(folder, name);
    if (!path) return std::nullopt;
    return readWholeFile(*path, kMaxDesignFileBytes);
}

bool deleteDesignFile(const std::filesystem::path& folder, std::string_view name) {
    const auto path = findDesignFile(folder, name);
    if (!path) return false;
    std::error_code error;
    // `remove` returns false when nothing was removed; the error covers a removal that failed.
    return std::filesystem::remove(*path, error) && !error;
}

std::filesystem::path designFilePath(const std::filesystem::path& folder, std::string_view name) {
    // Saving over an existing design keeps its spelling on disk; a new one gets the upper-case
    // name.
    if (auto existing = findDesignFile(folder, name)) return *existing;
    return folder / (upperCase(name) + ".ANT");
}

}  // namespace tvx
