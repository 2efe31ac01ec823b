#include "platform/text_screen.h"

#include <algorithm>

#include "platform/cp437.h"

namespace tvx {
namespace {

int wrap(int value, int modulus) {
    return ((value % modulus) + modulus) % modulus;
}

}  // namespace

TextScreen::TextScreen() {
    clear();
}

void TextScreen::setColour(int foreground, int background) {
    setForeground(foreground);
    background_ = std::uint8_t(wrap(background, 8));
}

void TextScreen::setForeground(int foreground) {
    int value = wrap(foreground, 32);
    foreground_ = std::uint8_t(value & 15);
    blink_ = value >= 16;
}

void TextScreen::locate(int row, int column) {
    row_ = std::clamp(row, 1, kRows);
    column_ = std::clamp(column, 1, kColumns);
}

void TextScreen::clear() {
    cells_.fill(Cell{' ', foreground_, background_, blink_});
    row_ = 1;
    column_ = 1;
    spareRow_ = 0;
}

void TextScreen::putCode(std::uint8_t code) {
    if (column_ > kColumns) {
        column_ = 1;
        ++row_;
    }
    if (row_ > kRows) return;
    if (row_ == spareRow_) spareRow_ = 0;
    cells_[(row_ - 1) * kColumns + (column_ - 1)] = Cell{code, foreground_, background_, blink_};
    ++column_;
}

void TextScreen::printCodes(std::string_view cp437) {
    for (char c : cp437)
        putCode(static_cast<std::uint8_t>(c));
}

void TextScreen::print(std::string_view utf8) {
    printCodes(utf8ToCp437(utf8));
}

void TextScreen::printAt(int row, int column, std::string_view utf8) {
    locate(row, column);
    print(utf8);
}

const Cell& TextScreen::cell(int row, int column) const {
    row = std::clamp(row, 1, kRows);
    column = std::clamp(column, 1, kColumns);
    return cells_[(row - 1) * kColumns + (column - 1)];
}

std::string TextScreen::text(int row, int column, int length) const {
    std::string codes;
    for (int c = column; c < column + length && c <= kColumns; ++c)
        codes += char(cell(row, c).code);
    return cp437ToUtf8(codes);
}

}  // namespace tvx
