// What tvxsetup writes: the set-up file TVXD.INF and, when missing, a default TVX.COL.
#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace tvx {

inline constexpr const char* kSetupFileName = "TVXD.INF";
inline constexpr const char* kDefaultColourFileName = "TVX.COL";

struct SetupChoices {
    bool feet = false;     // units: feet and inches, else metric
    int adapterCode = 12;  // graphics adapter: 12 VGA, 11 MCGA, 10 EGA mono, 9 EGA, 3 Herc, 2 CGA
};

struct AdapterChoice {
    int code;
    const char* name;
};

// The adapters offered, in the order they are offered (VGA first).
inline constexpr std::array<AdapterChoice, 6> kAdapterChoices = {{
    {12, "VGA (640 x 480, 16 colours)"},
    {11, "MCGA (640 x 480, 2 colours)"},
    {10, "EGA monochrome (640 x 350)"},
    {9, "EGA (640 x 350, 16 colours)"},
    {3, "Hercules (720 x 348, monochrome)"},
    {2, "CGA (640 x 200, 2 colours)"},
}};

// The two lines of TVXD.INF: units (0 metric, 1 feet) and adapter code, each a number
// in standard form ended by CR LF.
std::string setupFileText(const SetupChoices& choices);

// A legible classic scheme in the colour file's order: data yellow, prompts light
// cyan, titles white, text grey on blue, cyan borders, black on grey highlight.
std::string defaultColourFileText();

// Writes TVXD.INF in `folder` (replacing it). False when it could not be written.
bool writeSetupFile(const std::filesystem::path& folder, const SetupChoices& choices);

enum class ColourFileOutcome { Written, AlreadyThere, Failed };
// Writes the default TVX.COL in `folder` unless one is there; never over a user's file.
ColourFileOutcome writeDefaultColourFile(const std::filesystem::path& folder);

}  // namespace tvx
