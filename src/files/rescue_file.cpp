#include "files/rescue_file.h"

#include <string>
#include <system_error>

#include "files/design_file.h"

namespace tvx {

bool designNeedsRescue(const Tvx& tvx) {
    const ProgramState& st = tvx.state;
    return st.designReady != 0 && (st.unsavedChanges != 0 || st.fileName.empty());
}

bool rescueDesign(const Tvx& tvx) {
    return designNeedsRescue(tvx) && writeDesignFile(tvx, kRescueName);
}

bool rescuedDesignWaits(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder / (std::string(kRescueName) + ".ANT"), error);
}

}  // namespace tvx
