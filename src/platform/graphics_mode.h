// The six graphics display modes: size, colour count and text grid of each, and the
// standard 16-colour palette their colour numbers index.
#pragma once

#include <array>
#include <cstdint>

namespace tvx {

enum class GraphicsMode {
    Vga640x480x16,    // 16 colours, 80 x 30 text (8 x 16 cells)
    Mcga640x480x2,    // 2 colours, 80 x 30 text (8 x 16 cells)
    Ega640x350x16,    // 16 colours, 80 x 25 text (8 x 14 cells)
    Ega640x350Mono,   // monochrome, 80 x 25 text (8 x 14 cells)
    Herc720x348Mono,  // monochrome, 80 x 25 text (9 x 14 cells)
    Cga640x200x2,     // 2 colours, 80 x 25 text (8 x 8 cells)
};

struct GraphicsModeInfo {
    int width;
    int height;
    int colours;  // 16, or 2 for the two-colour and monochrome modes
    int textColumns;
    int textRows;
    int cellWidth;
    int cellHeight;  // also the height of the font's glyphs
};

const GraphicsModeInfo& graphicsModeInfo(GraphicsMode mode);

// The colour a drawing gets when it names none.
constexpr int kDefaultForeground = 15;

struct Rgb {
    std::uint8_t red, green, blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey, 8 dark
// grey, 9-15 the bright versions of 1-7 (15 bright white).
constexpr std::array<Rgb, 16> kDosPalette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

}  // namespace tvx
