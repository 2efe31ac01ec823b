/*
 * Reads and writes the two-line set-up file of the units and the graphics adapter code. Reading
 * falls back without a report. Writing goes through an atomic replace.
 */
#include "frame/setup_file.h"

#include <cmath>
#include <limits>

#include "model/number_text.h"
#include "platform/atomic_file.h"
#include "platform/text_lines.h"

namespace tvx {

std::filesystem::path setupFilePath(const std::filesystem::path& folder) {
    return folder / kSetupFileName;
}

// Each line is read as a double and kept only if it fits a float. "1e39" is finite but above the
// float maximum, so it takes the fallback.
float parseSetupText(std::string_view text, float& unitsFeet) {
    const auto lines = splitLines(text);
    auto value = [&](std::size_t i, float fallback) {
        if (i >= lines.size()) return fallback;
        const double v = readNumber(lines[i]);
        // A finite double beyond a single's range has no single to become.
        const bool fits = std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max();
        return fits ? static_cast<float>(v) : fallback;
    };
    // The units line falls back to the caller's current value. The adapter line falls back to 0,
    // which start-up takes as no set-up file.
    unitsFeet = value(0, unitsFeet);
    return value(1, 0.0f);
}

float readSetupFile(const std::filesystem::path& folder, float& unitsFeet) {
    const auto text = readTextFile(setupFilePath(folder), kMaxSetupFileBytes);
    if (!text) return 0;
    return parseSetupText(*text, unitsFeet);
}

// Both numbers are written in standard form, each ending in CR LF.
bool writeSetupFile(const std::filesystem::path& folder, const ProgramState& state) {
    return replaceFileAtomically(
        setupFilePath(folder),
        standardForm(state.unitsFeet) + "\r\n" + standardForm(state.adapterCode) + "\r\n");
}

}  // namespace tvx
