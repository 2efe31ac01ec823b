// Text on the graphics screen: glyphs of the console font in the cells of the mode's
// text grid, and the text layer that remembers the characters.
#include <algorithm>

#include "platform/cp437.h"
#include "platform/framebuffer.h"

namespace tvx {

// Paints one cell: black, then the glyph's lit pixels. A cell wider than the font
// (9 x 14) keeps its last column blank.
void Framebuffer::drawGlyph(int row, int column, char32_t character, std::uint8_t colour) {
    const int x0 = (column - 1) * info_->cellWidth;
    const int y0 = (row - 1) * info_->cellHeight;
    const std::uint8_t* bits = font_->glyph(character);
    const int glyphRows = std::min(font_->height(), info_->cellHeight);
    for (int y = 0; y < info_->cellHeight; ++y) {
        const unsigned rowBits = y < glyphRows ? bits[y] : 0u;
        for (int x = 0; x < info_->cellWidth; ++x) {
            const bool lit = x < 8 && (rowBits & (0x80u >> x));
            plot(x0 + x, y0 + y, lit ? colour : 0);
        }
    }
}

bool Framebuffer::printText(int row, int column, std::string_view utf8, int colour) {
    const std::uint8_t ink = resolve(colour);
    if (row < 1 || row > info_->textRows) return font_ != nullptr;
    // Text cells are not clipped by a viewport, only by the screen.
    const PixelRect savedClip = clip_;
    fineStroke_ = false;  // glyph pixels are shown as characters, not as a drawing
    clip_ = {0, 0, info_->width - 1, info_->height - 1};
    int col = column;
    // Through the PC character set, so every text shows as the console would show it.
    for (unsigned char code : utf8ToCp437(utf8)) {
        if (col > info_->textColumns) break;
        if (col >= 1) {
            const char32_t character = cp437ToUnicode(code);
            text_[static_cast<std::size_t>(row - 1) * info_->textColumns + (col - 1)] = {character,
                                                                                         ink};
            if (font_) drawGlyph(row, col, character, ink);
        }
        ++col;
    }
    clip_ = savedClip;
    return font_ != nullptr;
}

const TextCell& Framebuffer::textCell(int row, int column) const {
    static const TextCell kOutside{};
    if (row < 1 || row > info_->textRows || column < 1 || column > info_->textColumns) {
        return kOutside;
    }
    return text_[static_cast<std::size_t>(row - 1) * info_->textColumns + (column - 1)];
}

std::string Framebuffer::text(int row, int column, int length) const {
    std::string out;
    for (int c = column; c < column + length; ++c)
        appendUtf8(out, textCell(row, c).character);
    return out;
}

}  // namespace tvx
