// RESCUE.ANT: where the designer puts a design with unsaved changes when the terminal
// is closed under it or it is told to end (SIGHUP, SIGTERM, SIGINT, SIGQUIT), so no
// work is lost. It is an ordinary design file, loaded from the file list like any other.
#pragma once

#include <filesystem>

#include "program/tvx.h"

namespace tvx {

inline constexpr const char* kRescueName = "RESCUE";

// Whether the design holds work not in a file: a design that is ready and has unsaved
// changes or was never saved, or a first pass under way once its frequency is typed.
// A partial design is written with the values not yet typed as 0, as the form holds
// them; it loads like any design, and the form shows what it has so far.
bool designNeedsRescue(const ProgramState& state, const Design& design);

// Writes the design to RESCUE.ANT in the working folder (replacing an older one, all or
// nothing) when it needs rescue. True when a file was written.
bool rescueDesign(const Tvx& tvx);

// Whether the folder holds a rescued design.
bool rescuedDesignWaits(const std::filesystem::path& folder);

// Settles the temporary files of rescues cut off before they were renamed into place
// (.RESCUE.ANT.tmp-*): the newest one that holds a whole design becomes RESCUE.ANT
// unless a newer RESCUE.ANT is there; all of them are then removed. How many there were.
int settleUnfinishedRescues(const std::filesystem::path& folder);

}  // namespace tvx
