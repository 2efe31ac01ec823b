/*
 * Maps each graphics mode to a fixed table of its sizes. The fields follow GraphicsModeInfo's
 * order: width, height, colours, text columns, text rows, cell width, cell height.
 */
#include "platform/graphics_mode.h"

namespace tvx {

const GraphicsModeInfo& graphicsModeInfo(GraphicsMode mode) {
    // For example, VGA has 80 columns of 8-pixel cells, giving 640 pixels, and 30 rows of 16-pixel
    // cells, giving 480.
    static constexpr GraphicsModeInfo kVga16{640, 480, 16, 80, 30, 8, 16};
    static constexpr GraphicsModeInfo kMcga2{640, 480, 2, 80, 30, 8, 16};
    static constexpr GraphicsModeInfo kEga16{640, 350, 16, 80, 25, 8, 14};
    static constexpr GraphicsModeInfo kEgaMono{640, 350, 2, 80, 25, 8, 14};
    static constexpr GraphicsModeInfo kHerc{720, 348, 2, 80, 25, 9, 14};
    static constexpr GraphicsModeInfo kCga{640, 200, 2, 80, 25, 8, 8};
    switch (mode) {
        case GraphicsMode::Vga640x480x16:
            return kVga16;
        case GraphicsMode::Mcga640x480x2:
            return kMcga2;
        case GraphicsMode::Ega640x350x16:
            return kEga16;
        case GraphicsMode::Ega640x350Mono:
            return kEgaMono;
        case GraphicsMode::Herc720x348Mono:
            return kHerc;
        case GraphicsMode::Cga640x200x2:
            return kCga;
    }
    // Reached only for a value outside the named modes, which falls back to the VGA entry.
    return kVga16;
}

}  // namespace tvx
