#include "files/load_dialog.h"

#include "files/design_file.h"
#include "files/text_lines.h"
#include "frame/main_form.h"
#include "frame/screen_toolkit.h"
#include "platform/design_files.h"

namespace tvx {

LoadResult loadDesignFile(Tvx& tvx, const std::string& name) {
    const auto path = findDesignFile(tvx.environment.folder, name);
    if (!path) return LoadResult::notFound;
    const auto text = readTextFile(*path);
    if (!text) return LoadResult::notADesign;
    // Read into a copy, so that a file that is not a design changes nothing at all.
    Tvx loaded = tvx;
    if (readDesignFile(loaded, *text) != DesignFileRead::loaded) return LoadResult::notADesign;
    tvx = std::move(loaded);
    tvx.state.fileName = name;
    tvx.state.unsavedChanges = 0;
    tvx.commands.taperedEntry = 0;
    tvx.commands.autoMode = 0;
    return LoadResult::loaded;
}

void showLoadedDesign(Tvx& tvx) {
    ProgramState& st = tvx.state;
    showModeIndicator(tvx);
    clearMessageBox(tvx);
    clearFormArea(tvx);
    drawResultsBox(tvx);
    drawMessageBox(tvx);
    drawStatusLine(tvx);
    st.designReady = 0;
    st.diameterElement = 1;
    tvx.form.diameterPrefix = "Rfl ";
    drawForm(tvx);
    st.designReady = 1;
    drawStatusLine(tvx);
    st.formRow = 4;
    st.formColumn = 41;
    st.labelColumn = 4;
    tvx.commands.forcedEnter = 1;
}

}  // namespace tvx
