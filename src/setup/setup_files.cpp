#include "setup/setup_files.h"

#include <fcntl.h>
#include <unistd.h>

#include "model/number_text.h"
#include "platform/atomic_file.h"

namespace tvx {
namespace {

std::string line(float value) {
    return standardForm(value) + "\r\n";
}

}  // namespace

std::string setupFileText(const SetupChoices& choices) {
    return line(choices.feet ? 1.0f : 0.0f) + line(static_cast<float>(choices.adapterCode));
}

std::string defaultColourFileText() {
    // data, prompt, title, text, background, border, highlight fore, highlight back
    static constexpr float kColours[] = {14, 11, 15, 7, 1, 3, 0, 7};
    std::string text;
    for (float colour : kColours)
        text += line(colour);
    return text;
}

bool writeSetupFile(const std::filesystem::path& folder, const SetupChoices& choices) {
    return replaceFileAtomically(folder / kSetupFileName, setupFileText(choices));
}

ColourFileOutcome writeDefaultColourFile(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / kDefaultColourFileName;
    // Any entry of that name (even a dangling link or a folder) belongs to the user.
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(path, error)))
        return ColourFileOutcome::AlreadyThere;
    if (!replaceFileAtomically(path, defaultColourFileText())) return ColourFileOutcome::Failed;
    return ColourFileOutcome::Written;
}

}  // namespace tvx
