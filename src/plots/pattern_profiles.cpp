/*
 * Looks up the pattern plot's layout by adapter code, and the turtle paths of the scale dots by
 * variant and scale. patternProfile and hasPatternProfile share one linear search of the profile
 * table. An unknown code falls back to the first row, the code-12 profile. scaleDotsPaths indexes
 * the dots table by the variant's enum value, so the table's rows must follow the enum order cga,
 * ega, hercules, vga.
 */
#include "plots/pattern_profiles.h"

#include <array>

namespace tvx {

namespace {

// Each row gives code, mode, ring aspect, viewport, grid colour, help row offset and dots variant.
constexpr std::array<PatternProfile, 6> kProfiles = {{
    {12, GraphicsMode::Vga640x480x16, 1.0, {87, 0, 551, 464}, 7, 4, ScaleDotsVariant::vga},
    // MCGA: the pattern plot uses the 16-colour mode of VGA.
    {11, GraphicsMode::Vga640x480x16, 1.0, {87, 0, 551, 464}, 7, 4, ScaleDotsVariant::vga},
    {10, GraphicsMode::Ega640x350Mono, 0.74, {87, 0, 552, 344}, 1, 0, ScaleDotsVariant::ega},
    {9, GraphicsMode::Ega640x350x16, 0.74, {87, 0, 552, 344}, 7, 0, ScaleDotsVariant::ega},
    {3,
     GraphicsMode::Herc720x348Mono,
     0.6545,
     {95, 0, 620, 344},
     14,
     0,
     ScaleDotsVariant::hercules},
    {2, GraphicsMode::Cga640x200x2, 0.422, {86, 0, 552, 196}, 1, 0, ScaleDotsVariant::cga},
}};

// The double code is compared exactly, so a non-integral value matches no row.
const PatternProfile* findProfile(double adapterCode) {
    for (const PatternProfile& profile : kProfiles)
        if (adapterCode == profile.code) return &profile;
    return nullptr;
}

// Per variant: log first move, step, end and path; then the same for the linear scale.
struct DotsRow {
    ScaleDotsPaths log;
    ScaleDotsPaths linear;
};

// Rows are in ScaleDotsVariant order; each row holds the log paths, then the linear paths.
constexpr std::array<DotsRow, 4> kDots = {{
    {{"BU9 BR2", 10.5, 360,
      "BD2 BL4 NU0 BU10 BR4 NU0 BL4 BU15 NU0 BR6 NU0 BL6 BU23 NU0 BR10 NU0 BL10 BD46"},
     {"", 7.2, 360, "BU20 NU0 BU19 NU0 BU19 NU0 BU19 NU0 BD77"}},
    {{"BU14 BL7", 9.2, 358,
      "BD3 BL4 NU0 BR1 BU19 NU0 BR3 NU0 BL3 BU26 NU0 BR6 NU0 BL6 BU41 NL0 BR5 NU0 BR5 NU0 BR6 "
      "NU0 BL16 BD84"},
     {"", 3.6, 360, "BU34 NU0 BU34 NU0 BU34 NU0 BU34 NU0 BD136"}},
    {{"BU13 BR2", 8.5, 360,
      "BL3 NU0 BU17 NU0 BU26 NU0 BR6 NU0 BL6 BU40 NU0 BR7 NU0 BR7 NU0 BL14 BD83"},
     {"BD1", 4.7, 360, "BU34 NU0 BU34 NU0 BU34 NU0 BU34 NU0 BD136"}},
    {{"BU17 BR2", 9.75, 358,
      "BD0 BL3 NU0 BR0 BU23 NU0 BR3 NU0 BL3 BU36 NU0 BR6 NU0 BL6 BU55 NL0 BR5 NU0 BR6 NU0 BR6 "
      "NU0 BL17 BD114"},
     {"", 3, 360, "BU45 NU0 BU45 NU0 BU45 NU0 BU45 NU0 BD180"}},
}};

}  // namespace

const PatternProfile& patternProfile(double adapterCode) {
    const PatternProfile* profile = findProfile(adapterCode);
    return profile != nullptr ? *profile : kProfiles[0];
}

bool hasPatternProfile(double adapterCode) {
    return findProfile(adapterCode) != nullptr;
}

ScaleDotsPaths scaleDotsPaths(ScaleDotsVariant variant, PatternScale scale) {
    // The enum value is the row index, which holds only while the enum keeps its four members in
    // this order.
    const DotsRow& row = kDots[static_cast<int>(variant)];
    return scale == PatternScale::log ? row.log : row.linear;
}

}  // namespace tvx
