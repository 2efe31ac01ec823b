// A graphics screen as character cells for terminals without pixel graphics:
// quadrant block symbols in which any lit pixel wins (thin plot lines would vanish
// if cells averaged their pixels), fine drawing (dots, dotted grids) as braille dots
// so that it stays thin, what was drawn last in front, and the text layer on top as
// real characters.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/framebuffer.h"

namespace tvx {

struct SymbolCell {
    char32_t symbol = U' ';
    std::uint8_t foreground = 0;  // DOS colour 0-15
    std::uint8_t background = 0;  // DOS colour 0-15
    bool isText = false;          // a character of the text layer, not a picture symbol
    friend bool operator==(const SymbolCell&, const SymbolCell&) = default;
};

struct SymbolGrid {
    int columns = 0;
    int rows = 0;
    std::vector<SymbolCell> cells;  // row by row

    // Rows and columns from 1, like the text screen.
    const SymbolCell& at(int row, int column) const {
        return cells[static_cast<std::size_t>(row - 1) * columns + (column - 1)];
    }
    SymbolCell& at(int row, int column) {
        return cells[static_cast<std::size_t>(row - 1) * columns + (column - 1)];
    }
};

// Renders the framebuffer onto a grid of the given size; the picture and the text grid
// are both scaled to it (a 30-row text grid on 25 rows shares rows; a text row that
// would cover another's characters moves by one row where there is room).
SymbolGrid renderSymbols(const Framebuffer& framebuffer, int columns, int rows);

// The quadrant symbol for lit quadrants: bit 0 upper left, 1 upper right, 2 lower
// left, 3 lower right.
char32_t quadrantSymbol(unsigned mask);
// The braille symbol for lit dots, bits as Unicode numbers them: 0-2 and 6 down the
// left column, 3-5 and 7 down the right one.
char32_t brailleSymbol(unsigned dots);

}  // namespace tvx
