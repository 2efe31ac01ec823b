// TVXD.INF: the units and the graphics adapter code, two numbers on two lines.
// An installation tool writes it; the designer refuses to run without it and rewrites
// it when the user switches units.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "program/program_state.h"

namespace tvx {

inline constexpr const char* kSetupFileName = "TVXD.INF";
// Two short lines; a file far bigger than that (or no regular file) is not read.
inline constexpr std::size_t kMaxSetupFileBytes = 64u << 10;

// The file in the working folder.
std::filesystem::path setupFilePath(const std::filesystem::path& folder);

// The text of a set-up file: line 1 into unitsFeet; returns line 2, the adapter code. A
// missing line, or one whose number is not finite, leaves unitsFeet as it was and gives
// an adapter code of 0.
float parseSetupText(std::string_view text, float& unitsFeet);

// Line 1 into unitsFeet; returns line 2, the adapter code. A missing file or line, or a
// file that cannot be a set-up file (see kMaxSetupFileBytes), leaves
// unitsFeet as it was and gives an adapter code of 0; nothing is reported.
float readSetupFile(const std::filesystem::path& folder, float& unitsFeet);

// unitsFeet and the adapter code read at start-up, replacing the old file only once the
// new one is complete. False when it could not be written (the old file is then intact).
bool writeSetupFile(const std::filesystem::path& folder, const ProgramState& state);

}  // namespace tvx
