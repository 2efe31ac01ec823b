#include "files/load_dialog.h"

#include "files/design_file.h"
#include "platform/design_files.h"
#include "platform/text_lines.h"

namespace tvx {

LoadResult loadDesignFile(Tvx& tvx, const std::string& name) {
    const auto path = findDesignFile(tvx.environment.folder, name);
    if (!path) return LoadResult::notFound;
    const auto text = readTextFile(*path, kMaxDesignFileBytes);
    if (!text) return LoadResult::notADesign;
    // Read into a copy, so that a file that is not a design changes nothing at all.
    Design design = tvx.design;
    if (readDesignFile(design, tvx.state.unitsFeet != 0, *text) != DesignFileRead::loaded)
        return LoadResult::notADesign;
    tvx.design = std::move(design);
    settleDesignRead(tvx.state, tvx.analysis, tvx.design, DesignFileRead::loaded);
    tvx.state.fileName = name;
    tvx.state.unsavedChanges = false;
    tvx.commands.taperedEntry = false;
    tvx.commands.autoMode = false;
    return LoadResult::loaded;
}

}  // namespace tvx
