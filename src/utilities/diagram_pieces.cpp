/*
 * Draws text diagrams by placing strings at screen positions, either from a list of pieces or as
 * one text repeated down a column.
 */
#include "utilities/diagram_pieces.h"

namespace tvx {

void drawPieces(TextScreen& screen, std::initializer_list<DiagramPiece> pieces) {
    for (const DiagramPiece& piece : pieces)
        screen.printAt(piece.row, piece.column, piece.text);
}

void drawRun(TextScreen& screen, int firstRow, int lastRow, int column, std::string_view text) {
    for (int row = firstRow; row <= lastRow; ++row)
        screen.printAt(row, column, text);
}

}  // namespace tvx
