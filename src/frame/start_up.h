// Bringing the designer from launch (or a restart) to its first screen.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "program/tvx.h"

namespace tvx {

// Shown, after an empty line, when TVXD.INF is missing or names no graphics adapter;
// the program then ends.
inline constexpr std::string_view kSetupMessage =
    "        Cannot run program... Please type SETUP to run setup.exe now";

// The line under the set-up message: the set-up program of this system and the folder
// it must run in.
std::string setupHint(const std::filesystem::path& folder);

enum class StartOutcome { running, setupMissing };

// The C switch: a command tail of exactly "C" or "c" forces colours on a monochrome
// display.
bool monochromeRule(bool monochromeDisplay, std::string_view commandTail);

// Launch: reads TVXD.INF and TVX.COL, shows the start-up notice (waiting for a key),
// creates the records and prepares the labels. On setupMissing the screen holds the
// set-up message and the program must end.
StartOutcome startUp(Tvx& tvx);

// Re-creates every record (the console and environment stay), then starts again
// without the notice. Unsaved design data are lost.
StartOutcome restart(Tvx& tvx);

// Rebuilds the text screen after a graphics screen or a full-screen dialog: colours
// re-read, monochrome rule re-applied, screen cleared, key help separator drawn.
void redrawScreen(Tvx& tvx);

}  // namespace tvx
