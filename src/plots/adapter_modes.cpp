/*
 * Looks up an adapter code of the set-up file in a six-entry table of codes, status-line names and
 * display modes.
 */
#include "plots/adapter_modes.h"

#include <array>

namespace tvx {

std::optional<AdapterMode> adapterMode(double adapterCode) {
    static constexpr std::array<AdapterMode, 6> kTable = {{
        {12, " VGA ", GraphicsMode::Vga640x480x16},
        {11, " MCGA ", GraphicsMode::Mcga640x480x2},
        {10, " EGA ", GraphicsMode::Ega640x350Mono},
        {9, " EGA ", GraphicsMode::Ega640x350x16},
        {3, " Herc ", GraphicsMode::Herc720x348Mono},
        {2, " CGA ", GraphicsMode::Cga640x200x2},
    }};
    for (const AdapterMode& entry : kTable) {
        // The comparison is exact, so 12.0 matches and 12.5 matches nothing.
        if (adapterCode == entry.code) return entry;
    }
    return std::nullopt;
}

}  // namespace tvx
