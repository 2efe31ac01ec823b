// The frame of the main screen and its two right-hand boxes.
#include <cmath>

#include "screen/screen_toolkit.h"

namespace tvx {
namespace {

constexpr std::string_view kTitle = " TVX  Yagi-Uda Antenna Designer ";
constexpr std::string_view kAttribution = "Free-space design and analysis of Yagi-Uda beams";

int utf8Length(std::string_view text) {
    // UTF-8 continuation bytes (10xxxxxx) are not counted, so "─", which is three bytes, counts as
    // one column.
    int length = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++length;
    return length;
}

}  // namespace

void useColour(Painter paint, int foreground) {
    paint.screen.setColour(foreground, paint.colours.backgroundColor);
}

void printIn(Painter paint, int foreground, int row, int column, std::string_view utf8) {
    useColour(paint, foreground);
    paint.screen.printAt(row, column, utf8);
}

void useHighlight(Painter paint) {
    paint.screen.setColour(paint.colours.highlightForeColor, paint.colours.highlightBackColor);
}

std::string repeated(std::string_view piece, int count) {
    // A count of zero or below gives an empty string.
    std::string out;
    for (int i = 0; i < count; ++i)
        out += piece;
    return out;
}

std::string arrowSymbols() {
    return "↑ ↓ ← →";
}

void drawTitleTop(Painter paint) {
    printIn(paint, paint.colours.borderColor, 1, 1, "┌" + repeated("─", 78) + "┐");
}

void drawMainFrame(Painter paint) {
    TextScreen& screen = paint.screen;
    useColour(paint, paint.colours.borderColor);
    screen.clear();
    drawTitleTop(paint);
    // The title is centred on column 40 over the top border: its 32 characters give 40 - 16, so it
    // starts at column 24.
    printIn(paint, paint.colours.titleColor, 1, 40 - utf8Length(kTitle) / 2, kTitle);
    useColour(paint, paint.colours.borderColor);
    const std::string side = "│" + std::string(78, ' ') + "│";
    // Rows 3 to 24 get side borders with blank insides; row 2 is left for the attribution line.
    for (int row = 3; row <= 24; ++row)
        screen.printAt(row, 1, side);
    screen.printAt(25, 1, "└" + repeated("─", 78) + "┘");
}

void drawAttributionLine(Painter paint) {
    useColour(paint, paint.colours.dimColor);
    centreText(paint, 2, kAttribution);
    // The one row of the frame a terminal of 24 rows can do without.
    paint.screen.markSpareRow(2);
}

void centreText(Painter paint, int row, std::string_view text) {
    // Text is centred on column 41, one column right of the title's centre: a 20-character text
    // starts at column 31.
    paint.screen.printAt(row, 41 - utf8Length(text) / 2, text);
}

void drawResultsBox(Tvx& tvx) {
    TextScreen& screen = screenOf(tvx);
    // Only the box's left edge and bottom are drawn; its top and right side come from the main
    // frame.
    useColour(tvx, tvx.colours.borderColor);
    screen.printAt(3, 50, "┌");
    for (int row = 4; row <= 13; ++row)
        screen.printAt(row, 50, "│");
    drawStatusLine(tvx);
    // The bottom edge runs from column 50 through 29 dashes to a ┤ at column 80, where it joins
    // the frame's right side.
    printIn(tvx, tvx.colours.borderColor, 14, 50, "└" + repeated("─", 29) + "┤");
}

void drawMessageBox(Painter paint) {
    TextScreen& screen = paint.screen;
    useColour(paint, paint.colours.borderColor);
    screen.printAt(15, 50, "┌" + repeated("─", 29) + "┤");
    for (int row = 16; row <= 23; ++row)
        screen.printAt(row, 50, "│");
    // The left edge ends at row 24 in a ┘, which meets the dashes drawSeparators draws along that
    // row.
    screen.printAt(24, 50, "┘");
    screen.showCursor(false);
}

void clearMessageBox(Painter paint) {
    TextScreen& screen = paint.screen;
    useColour(paint, paint.colours.borderColor);
    const std::string row = "│" + std::string(28, ' ');
    // Each row repaints the left edge followed by 28 blanks, columns 51 to 78.
    for (int r = 16; r <= 24; ++r)
        screen.printAt(r, 50, row);
    // The loop's last row overwrote the corner, so the corner is put back.
    screen.printAt(24, 50, "┘");
}

void drawSeparators(Painter paint) {
    TextScreen& screen = paint.screen;
    useColour(paint, paint.colours.borderColor);
    screen.printAt(24, 2, repeated("─", 48));
    screen.printAt(15, 51, repeated("─", 29));
    screen.printAt(14, 51, repeated("─", 29));
}

void clearFormArea(Painter paint) {
    TextScreen& screen = paint.screen;
    useColour(paint, paint.colours.textColor);
    // 75 blanks cover columns 4 to 78 of rows 4 to 23.
    const std::string blanks(75, ' ');
    for (int row = 4; row <= 23; ++row)
        screen.printAt(row, 4, blanks);
}

void clearPanelRows(Painter paint) {
    TextScreen& screen = paint.screen;
    useColour(paint, paint.colours.textColor);
    for (int row = 18; row <= 22; ++row)
        screen.printAt(row, 54, std::string(24, ' '));
}

void drawFileTitle(Painter paint, std::string_view name) {
    // Twelve dashes over columns 55 to 66 wipe any previous name; an empty name leaves only the
    // dashes.
    printIn(paint, paint.colours.borderColor, 3, 55, repeated("─", 12));
    if (name.empty()) return;
    const int length = utf8Length(name);
    // The name is centred near column 64. A four-character name gives 64 - 4 = 60, so " NAME.ANT "
    // fills columns 60 to 69 and four dashes follow to column 73.
    printIn(paint, paint.colours.titleColor, 3, 64 - (length + 4) / 2,
            " " + std::string(name) + ".ANT ");
    useColour(paint, paint.colours.borderColor);
    paint.screen.print("────");
}

}  // namespace tvx
