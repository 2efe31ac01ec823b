// The design files of a working folder: NAME.ANT, with names of 1 to 8 characters.
//
// Names are shown and typed in upper case; the files are found whatever the case of
// their name and extension on disk, so yagi.ant is the design YAGI.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tvx {

// A design file holds a few hundred short lines; anything much bigger is no design.
constexpr std::size_t kMaxDesignFileBytes = 1u << 20;

// The most names a listing holds.
constexpr std::size_t kMaxDesignNames = 300;

// The names (upper case, without extension) of the design files in `folder`, sorted,
// each once, at most kMaxDesignNames (the first ones in order). Names longer than 8
// characters, or holding a dot, cannot be typed and are left out. An unreadable
// folder lists nothing.
std::vector<std::string> listDesignNames(const std::filesystem::path& folder);

// The file of design `name` in `folder`, whatever its case on disk; nothing when
// there is none.
std::optional<std::filesystem::path> findDesignFile(const std::filesystem::path& folder,
                                                    std::string_view name);

// The contents of design `name`, or nothing when it is missing or unreadable.
std::optional<std::string> readDesignFile(const std::filesystem::path& folder,
                                          std::string_view name);

// Deletes design `name`; false when there is no such file or it cannot be deleted.
bool deleteDesignFile(const std::filesystem::path& folder, std::string_view name);

// Where a design of this name is saved: its existing file, else NAME.ANT.
std::filesystem::path designFilePath(const std::filesystem::path& folder, std::string_view name);

// ASCII upper case (design names are plain ASCII).
std::string upperCase(std::string_view text);

}  // namespace tvx
