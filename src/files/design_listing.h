// The design files of the working folder as the file dialogs see them: NAME.ANT with a
// name of 1 to 8 characters, extension and name matched without regard to case.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tvx {

inline constexpr std::size_t kMaxListedDesigns = 300;

// Upper-cased names without the extension, sorted, at most kMaxListedDesigns.
std::vector<std::string> listDesignNames(const std::filesystem::path& folder);

// The file holding design `name` (any case), if there is one.
std::optional<std::filesystem::path> findDesignFile(const std::filesystem::path& folder,
                                                    const std::string& name);

}  // namespace tvx
