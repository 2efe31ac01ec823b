/*
 * Checks the adapter-mode lookup. Each of six codes yields its padded display name, its graphics
 * mode and its own code. Codes outside the table, including a negative code and a fraction, yield
 * an empty optional. Codes 12 and 9 share the name " EGA " and " VGA " differently, so the name
 * alone does not identify the mode.
 */
#include "plots/adapter_modes.h"

#include <gtest/gtest.h>

namespace tvx {
namespace {

TEST(AdapterModes, CodesGiveTheirNameAndDisplayMode) {
    struct Case {
        double code;
        const char* name;
        GraphicsMode mode;
    };
    const Case cases[] = {
        {12, " VGA ", GraphicsMode::Vga640x480x16},   {11, " MCGA ", GraphicsMode::Mcga640x480x2},
        {10, " EGA ", GraphicsMode::Ega640x350Mono},  {9, " EGA ", GraphicsMode::Ega640x350x16},
        {3, " Herc ", GraphicsMode::Herc720x348Mono}, {2, " CGA ", GraphicsMode::Cga640x200x2},
    };
    for (const Case& c : cases) {
        const auto entry = adapterMode(c.code);
        ASSERT_TRUE(entry.has_value()) << c.code;
        EXPECT_EQ(entry->name, c.name);
        EXPECT_EQ(entry->mode, c.mode);
        EXPECT_EQ(entry->code, c.code);
    }
}

TEST(AdapterModes, OtherCodesAreNotInTheTable) {
    // 11.5 checks that the lookup does not round or truncate to a nearby code.
    for (double code : {0.0, 1.0, 4.0, 8.0, 13.0, -12.0, 11.5}) {
        EXPECT_FALSE(adapterMode(code).has_value()) << code;
    }
}

}  // namespace
}  // namespace tvx
