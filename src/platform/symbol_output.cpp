#include "platform/symbol_output.h"

#include <algorithm>
#include <array>

namespace tvx {
namespace {

// Per cell and colour: the quadrants its ordinary pixels light and the braille dots
// (2 x 4) its fine pixels light.
struct CellInk {
    std::array<std::uint8_t, 16> quadrants{};
    std::array<std::uint8_t, 16> dots{};
};

// Which pixels belong to a text-layer cell holding a character: the glyph pixels
// there are left to the text overlay, which shows them as the character itself.
std::vector<bool> textMask(const Framebuffer& fb) {
    const auto& info = fb.info();
    std::vector<bool> mask(static_cast<std::size_t>(info.textRows) * info.textColumns, false);
    for (int r = 1; r <= info.textRows; ++r) {
        for (int c = 1; c <= info.textColumns; ++c) {
            if (fb.textCell(r, c).character != U' ') {
                mask[static_cast<std::size_t>(r - 1) * info.textColumns + (c - 1)] = true;
            }
        }
    }
    return mask;
}

// Braille dot bits by column (0 left, 1 right) and row (0-3) of the cell.
constexpr std::array<std::array<std::uint8_t, 4>, 2> kBrailleDots = {{
    {0x01, 0x02, 0x04, 0x40},
    {0x08, 0x10, 0x20, 0x80},
}};

std::vector<CellInk> collectInk(const Framebuffer& fb, int columns, int rows) {
    const auto& info = fb.info();
    std::vector<CellInk> cells(static_cast<std::size_t>(columns) * rows);
    const std::vector<bool> masked = textMask(fb);
    // Half-cell index of each pixel column: cell = half / 2, right half = half % 2.
    std::vector<int> halfColumn(info.width), textColumn(info.width);
    for (int x = 0; x < info.width; ++x) {
        halfColumn[x] = static_cast<int>(static_cast<long>(x) * columns * 2 / info.width);
        textColumn[x] = std::min(x / info.cellWidth, info.textColumns - 1);
    }
    const auto pixels = fb.pixels();
    const auto fine = fb.fineMask();
    for (int y = 0; y < info.height; ++y) {
        // Quarter-cell index of the pixel row: cell = quarter / 4, dot row = quarter % 4.
        const int quarter = static_cast<int>(static_cast<long>(y) * rows * 4 / info.height);
        const int textRow = std::min(y / info.cellHeight, info.textRows - 1);
        const std::size_t maskRow = static_cast<std::size_t>(textRow) * info.textColumns;
        CellInk* rowCells = &cells[static_cast<std::size_t>(quarter / 4) * columns];
        const int dotRow = quarter % 4;
        const int lower = dotRow / 2 * 2;
        const std::size_t first = static_cast<std::size_t>(y) * info.width;
        for (int x = 0; x < info.width; ++x) {
            const std::uint8_t colour = pixels[first + x];
            if (colour == 0 || masked[maskRow + textColumn[x]]) continue;
            const int h = halfColumn[x];
            CellInk& cell = rowCells[h / 2];
            if (fine[first + x] != 0) {
                cell.dots[colour] |= kBrailleDots[h % 2][dotRow];
            } else {
                cell.quadrants[colour] |= static_cast<std::uint8_t>(1u << (lower + h % 2));
            }
        }
    }
    return cells;
}

// Of the colours with something in the mask, the one drawn last (the lower number
// on a tie); 0 when none.
int frontColour(const Framebuffer& fb, const std::array<std::uint8_t, 16>& masks) {
    int front = 0;
    for (int c = 1; c < 16; ++c) {
        if (masks[c] != 0 && (front == 0 || fb.drawnLast(c) > fb.drawnLast(front))) front = c;
    }
    return front;
}

// A cell has one foreground. Ordinary drawing lies in front of fine drawing (a curve
// over a dotted grid), and of either the colour drawn last lies in front; what lies
// behind it in the cell is not shown. Fine drawing stays thin as braille dots.
SymbolCell symbolOf(const Framebuffer& fb, const CellInk& ink) {
    if (const int c = frontColour(fb, ink.quadrants); c != 0)
        return {quadrantSymbol(ink.quadrants[c]), static_cast<std::uint8_t>(c), 0, false};
    if (const int c = frontColour(fb, ink.dots); c != 0)
        return {brailleSymbol(ink.dots[c]), static_cast<std::uint8_t>(c), 0, false};
    return {};
}

bool rowFreeFor(const SymbolGrid& grid, int row, const std::vector<int>& columns) {
    if (row < 1 || row > grid.rows) return false;
    for (int column : columns) {
        if (grid.at(row, column).isText) return false;
    }
    return true;
}

// Text rows that share a terminal row (30 rows on 25) would write over each other:
// a row whose characters meet text already there moves to the row below or above
// when that has room, so that labels stay readable.
void overlayText(const Framebuffer& fb, SymbolGrid& grid) {
    const auto& info = fb.info();
    for (int r = 1; r <= info.textRows; ++r) {
        std::vector<int> columns;
        std::vector<const TextCell*> texts;
        for (int c = 1; c <= info.textColumns; ++c) {
            const TextCell& cell = fb.textCell(r, c);
            if (cell.character == U' ') continue;
            columns.push_back(
                static_cast<int>(static_cast<long>(c - 1) * grid.columns / info.textColumns) + 1);
            texts.push_back(&cell);
        }
        if (texts.empty()) continue;
        int row = static_cast<int>(static_cast<long>(r - 1) * grid.rows / info.textRows) + 1;
        if (!rowFreeFor(grid, row, columns)) {
            if (rowFreeFor(grid, row + 1, columns))
                ++row;
            else if (rowFreeFor(grid, row - 1, columns))
                --row;
        }
        for (std::size_t i = 0; i < texts.size(); ++i)
            grid.at(row, columns[i]) = {texts[i]->character, texts[i]->colour, 0, true};
    }
}

}  // namespace

char32_t quadrantSymbol(unsigned mask) {
    static constexpr std::array<char32_t, 16> kSymbols = {
        U' ',      U'\u2598', U'\u259D', U'\u2580', U'\u2596', U'\u258C', U'\u259E', U'\u259B',
        U'\u2597', U'\u259A', U'\u2590', U'\u259C', U'\u2584', U'\u2599', U'\u259F', U'\u2588',
    };
    return kSymbols[mask & 15u];
}

char32_t brailleSymbol(unsigned dots) {
    return static_cast<char32_t>(0x2800u + (dots & 0xFFu));
}

SymbolGrid renderSymbols(const Framebuffer& framebuffer, int columns, int rows) {
    SymbolGrid grid;
    grid.columns = std::max(columns, 1);
    grid.rows = std::max(rows, 1);
    const auto ink = collectInk(framebuffer, grid.columns, grid.rows);
    grid.cells.reserve(ink.size());
    for (const auto& cell : ink)
        grid.cells.push_back(symbolOf(framebuffer, cell));
    overlayText(framebuffer, grid);
    return grid;
}

}  // namespace tvx
