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

TextScreen::TextScreen(const TextScreen& other) {
    copyShownFrom(other);
}

TextScreen& TextScreen::operator=(const TextScreen& other) {
    if (this != &other) {
        settle();
        copyShownFrom(other);
    }
    return *this;
}

TextScreen::~TextScreen() {
    // Nothing can look at this screen any more; what was deferred on it is dropped.
    for (int i = 0; i < deferredCount_; ++i)
        deferred_[i]->pendingOn_ = nullptr;
}

// A copy shows what the original shows: its deferred drawing is drawn first, and stays
// with the original.
void TextScreen::copyShownFrom(const TextScreen& other) {
    other.settle();
    cells_ = other.cells_;
    row_ = other.row_;
    column_ = other.column_;
    foreground_ = other.foreground_;
    background_ = other.background_;
    blink_ = other.blink_;
    cursorVisible_ = other.cursorVisible_;
    beeps_ = other.beeps_;
    spareRow_ = other.spareRow_;
}

void TextScreen::defer(DeferredDrawing& drawing) {
    forget(drawing);
    // A drawing that finds no free slot is drawn at once, after the others.
    if (deferredCount_ == kDeferredSlots) settle();
    deferred_[deferredCount_++] = &drawing;
    drawing.pendingOn_ = this;
}

void TextScreen::forget(const DeferredDrawing& drawing) {
    const auto end = deferred_.begin() + deferredCount_;
    const auto found = std::find(deferred_.begin(), end, &drawing);
    if (found == end) return;
    std::rotate(found, found + 1, end);
    --deferredCount_;
}

void TextScreen::drawDeferred() const {
    // The drawings print through this screen's members, which settle first: the list
    // is emptied before any of them draws. A screen with deferred drawing is never a
    // const object (see defer), so drawing through it here is sound.
    auto& self = const_cast<TextScreen&>(*this);
    const std::array<DeferredDrawing*, kDeferredSlots> pending = deferred_;
    const int count = deferredCount_;
    self.deferredCount_ = 0;
    for (int i = 0; i < count; ++i) {
        pending[i]->pendingOn_ = nullptr;
        pending[i]->draw_(self);
    }
}

DeferredDrawing::~DeferredDrawing() {
    if (pendingOn_ != nullptr) pendingOn_->settle();
}

void DeferredDrawing::deferOn(TextScreen& screen) {
    if (pendingOn_ != nullptr && pendingOn_ != &screen) pendingOn_->settle();
    screen.defer(*this);
}

void TextScreen::setColour(int foreground, int background) {
    settle();
    setForeground(foreground);
    background_ = std::uint8_t(wrap(background, 8));
}

void TextScreen::setForeground(int foreground) {
    settle();
    int value = wrap(foreground, 32);
    foreground_ = std::uint8_t(value & 15);
    blink_ = value >= 16;
}

void TextScreen::locate(int row, int column) {
    settle();
    row_ = std::clamp(row, 1, kRows);
    column_ = std::clamp(column, 1, kColumns);
}

void TextScreen::clear() {
    settle();
    cells_.fill(Cell{' ', foreground_, background_, blink_});
    row_ = 1;
    column_ = 1;
    spareRow_ = 0;
}

void TextScreen::putCode(std::uint8_t code) {
    settle();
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
    settle();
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
    settle();
    row = std::clamp(row, 1, kRows);
    column = std::clamp(column, 1, kColumns);
    return cells_[(row - 1) * kColumns + (column - 1)];
}

std::string TextScreen::text(int row, int column, int length) const {
    settle();
    std::string codes;
    for (int c = column; c < column + length && c <= kColumns; ++c)
        codes += char(cell(row, c).code);
    return cp437ToUtf8(codes);
}

}  // namespace tvx
