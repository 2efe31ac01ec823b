// Steps a user takes in the designer, shared by the end-to-end tests of tvx: a working
// folder prepared by tvxsetup, the start-up notice, the 3-element design typed or
// loaded, the results box read back, and the way out.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/tmux_pane.h"

namespace tvx::e2e {

// The three-element design at 14.2 MHz as the designer writes it: always metric, one
// number per line in the standard number form, CR LF line ends.
extern const char* const kYagi3;

// A fresh working folder with the TVXD.INF that tvxsetup --defaults writes.
std::filesystem::path preparedFolder(const std::string& name);
// The same with the design YAGI3.ANT (kYagi3) in it.
std::filesystem::path folderWithYagi3(const std::string& name);

// A folder with YAGI3.ANT and an empty folder "shots", and the environment under which
// tvx draws its plots as symbols and writes each one into "shots" as a PNG.
struct SnapshotFolder {
    std::filesystem::path dir;
    std::filesystem::path shots;
    std::vector<std::string> env() const {
        return {"TVX_GRAPHICS=symbols", "TVX_SNAPSHOTS=" + shots.string()};
    }
};
SnapshotFolder snapshotFolder(const std::string& name);

// Passes the start-up notice; the Select Mode menu waits.
void startDesigner(const TmuxPane& pane);
// F1 G, the design `name` chosen from the file list and Enter: loaded and analysed,
// the form in edit mode.
void loadDesign(const TmuxPane& pane, const std::string& name);
// Types a value and Enter.
void enterValue(const TmuxPane& pane, const std::string& value);
// M at Select Mode, then the 3-element design typed field by field until it is analysed.
void typeYagi3(const TmuxPane& pane);

// The analysis results of the results box: gain, front-to-back, impedance, length.
std::string resultLines(const TmuxPane& pane);
// The number after a label on a row of the results box (-1e9 without the label).
double numberAfter(const std::string& row, const std::string& label);

// Waits until the designer has written at least `count` PNG snapshots into `shots`
// (the folder TVX_SNAPSHOTS names).
bool waitForSnapshots(const TmuxPane& pane, const std::filesystem::path& shots, int count);
// The first snapshot written, once there is one; empty when none came.
std::filesystem::path firstSnapshot(const TmuxPane& pane, const std::filesystem::path& shots);

// Ctrl+Q, Y and the end of the program; a changed design passes the unsaved-data
// warning without saving.
void quit(const TmuxPane& pane, bool changed = false);

}  // namespace tvx::e2e
