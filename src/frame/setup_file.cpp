#include "frame/setup_file.h"

#include <cmath>

#include "model/number_text.h"
#include "platform/atomic_file.h"
#include "platform/text_lines.h"

namespace tvx {

std::filesystem::path setupFilePath(const Tvx& tvx) {
    return tvx.environment.folder / kSetupFileName;
}

float readSetupFile(Tvx& tvx) {
    const auto text = readTextFile(setupFilePath(tvx));
    if (!text) return 0;
    const auto lines = splitLines(*text);
    auto value = [&](std::size_t i, float fallback) {
        if (i >= lines.size()) return fallback;
        const double v = readNumber(lines[i]);
        return std::isfinite(v) ? static_cast<float>(v) : fallback;
    };
    tvx.state.unitsFeet = value(0, tvx.state.unitsFeet);
    return value(1, 0.0f);
}

void writeSetupFile(const Tvx& tvx) {
    replaceFileAtomically(setupFilePath(tvx), standardForm(tvx.state.unitsFeet) + "\r\n" +
                                                  standardForm(tvx.state.adapterCode) + "\r\n");
}

}  // namespace tvx
