// Box-character diagrams drawn from a table of texts placed at rows and columns.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/text_screen.h"

namespace tvx {

struct DiagramPiece {
    int row;
    int column;
    std::string_view text;
};

// Prints every piece in the colour currently set.
void drawPieces(TextScreen& screen, std::initializer_list<DiagramPiece> pieces);

// Prints the same text on each row from firstRow to lastRow, at one column.
void drawRun(TextScreen& screen, int firstRow, int lastRow, int column, std::string_view text);

}  // namespace tvx
