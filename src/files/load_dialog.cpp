#include "files/load_dialog.h"

#include <cmath>

#include "files/design_file.h"
#include "files/text_lines.h"
#include "frame/main_form.h"
#include "frame/screen_toolkit.h"
#include "platform/design_files.h"

namespace tvx {

namespace {

bool positive(float v) {
    return std::isfinite(v) && v > 0;
}

// A file may end after the director spacings (the rest is then 0), but what it holds
// must describe an antenna the form can show and the analysis can take.
bool holdsADesign(const Design& d) {
    if (!positive(d.frequency)) return false;
    const int n = static_cast<int>(d.elementCount);
    for (int i = 1; i <= n; ++i)
        if (!positive(d.elementDiameter[i]) || !positive(d.elementLength[i])) return false;
    for (int i = 1; i <= n - 2; ++i)
        if (!positive(d.directorSpacing[i])) return false;
    return std::isfinite(d.elementPosition[2]) && d.elementPosition[2] >= 0;
}

}  // namespace

bool loadDesignFile(Tvx& tvx, const std::string& name) {
    const auto path = findDesignFile(tvx.environment.folder, name);
    if (!path) return false;
    const auto text = readTextFile(*path);
    if (!text) return false;
    // Read into a copy, so that a file that is not a design changes nothing at all.
    Tvx loaded = tvx;
    if (readDesignFile(loaded, *text) != DesignFileRead::loaded) return false;
    if (!holdsADesign(loaded.design)) return false;
    tvx = std::move(loaded);
    tvx.state.fileName = name;
    tvx.state.unsavedChanges = 0;
    tvx.commands.taperedEntry = 0;
    tvx.commands.autoMode = 0;
    return true;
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
