#include "platform/symbol_output.h"

#include <algorithm>
#include <array>

namespace tvx {
namespace {

// Per cell: how many pixels of each colour fall in each quadrant.
struct QuadrantCounts {
    std::array<std::array<std::uint32_t, 16>, 4> counts{};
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

std::vector<QuadrantCounts> countQuadrants(const Framebuffer& fb, int columns, int rows) {
    const auto& info = fb.info();
    std::vector<QuadrantCounts> cells(static_cast<std::size_t>(columns) * rows);
    const std::vector<bool> masked = textMask(fb);
    // Half-cell index of each pixel column: cell = half / 2, right half = half % 2.
    std::vector<int> halfColumn(info.width), textColumn(info.width);
    for (int x = 0; x < info.width; ++x) {
        halfColumn[x] = static_cast<int>(static_cast<long>(x) * columns * 2 / info.width);
        textColumn[x] = std::min(x / info.cellWidth, info.textColumns - 1);
    }
    const auto pixels = fb.pixels();
    for (int y = 0; y < info.height; ++y) {
        const int half = static_cast<int>(static_cast<long>(y) * rows * 2 / info.height);
        const int textRow = std::min(y / info.cellHeight, info.textRows - 1);
        const std::size_t maskRow = static_cast<std::size_t>(textRow) * info.textColumns;
        QuadrantCounts* rowCells = &cells[static_cast<std::size_t>(half / 2) * columns];
        const int lower = (half % 2) * 2;
        const std::uint8_t* src = pixels.data() + static_cast<std::size_t>(y) * info.width;
        for (int x = 0; x < info.width; ++x) {
            const std::uint8_t colour = src[x];
            if (colour == 0 || masked[maskRow + textColumn[x]]) continue;
            const int h = halfColumn[x];
            ++rowCells[h / 2].counts[lower + h % 2][colour];
        }
    }
    return cells;
}

SymbolCell symbolOf(const QuadrantCounts& quadrants) {
    std::array<unsigned, 16> total{};
    unsigned mask = 0;
    for (unsigned q = 0; q < 4; ++q) {
        for (int c = 1; c < 16; ++c) {
            if (quadrants.counts[q][c] == 0) continue;
            mask |= 1u << q;
            total[c] += quadrants.counts[q][c];
        }
    }
    if (mask == 0) return {};
    // The cell has one foreground: the colour with most lit pixels (the lower number
    // on a tie).
    const auto best = std::max_element(total.begin() + 1, total.end());
    return {quadrantSymbol(mask), static_cast<std::uint8_t>(best - total.begin()), 0, false};
}

void overlayText(const Framebuffer& fb, SymbolGrid& grid) {
    const auto& info = fb.info();
    for (int r = 1; r <= info.textRows; ++r) {
        const int row = static_cast<int>(static_cast<long>(r - 1) * grid.rows / info.textRows) + 1;
        for (int c = 1; c <= info.textColumns; ++c) {
            const TextCell& cell = fb.textCell(r, c);
            if (cell.character == U' ') continue;
            const int column =
                static_cast<int>(static_cast<long>(c - 1) * grid.columns / info.textColumns) + 1;
            grid.at(row, column) = {cell.character, cell.colour, 0, true};
        }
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

SymbolGrid renderSymbols(const Framebuffer& framebuffer, int columns, int rows) {
    SymbolGrid grid;
    grid.columns = std::max(columns, 1);
    grid.rows = std::max(rows, 1);
    const auto counts = countQuadrants(framebuffer, grid.columns, grid.rows);
    grid.cells.reserve(counts.size());
    for (const auto& cell : counts)
        grid.cells.push_back(symbolOf(cell));
    overlayText(framebuffer, grid);
    return grid;
}

}  // namespace tvx
