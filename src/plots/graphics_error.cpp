/*
 * Shows the graphics-failure message: beeps, drops any given graphics display back to text, clears
 * the text screen in the given colours, draws a box-drawing frame with two message lines and a
 * prompt, then blocks until a key.
 */
#include "plots/graphics_error.h"

#include <string>

namespace tvx {
namespace {

std::string repeated(std::string_view piece, int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += piece;
    return out;
}

void drawErrorFrame(TextScreen& screen) {
    screen.printAt(6, 20, "┌" + repeated("─", 40) + "┐");
    // Rows 7 to 14 form the frame's sides and blank its inside between top row 6 and bottom row
    // 15.
    for (int row = 7; row <= 14; ++row) {
        screen.printAt(row, 20, "│" + std::string(40, ' ') + "│");
    }
    screen.printAt(15, 20, "└" + repeated("─", 40) + "┘");
}

}  // namespace

void showGraphicsError(TextScreen& screen, Keyboard& keyboard, int borderColor, int backgroundColor,
                       GraphicsDisplay* display) {
    screen.beep();
    if (display != nullptr) display->returnToText();
    screen.setColour(borderColor, backgroundColor);
    screen.clear();
    drawErrorFrame(screen);
    screen.printAt(8, 25, "Incompatible graphics adapter");
    screen.printAt(10, 25, "or hardware problem detected.");
    screen.printAt(13, 31, "Any key continues...");
    keyboard.waitKey();
}

}  // namespace tvx
