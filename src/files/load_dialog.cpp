#include "files/load_dialog.h"

#include <cmath>

#include "files/design_file.h"
#include "platform/text_lines.h"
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

}  // namespace tvx
