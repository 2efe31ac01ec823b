// Checks of the texts and colours a test leaves on the in-memory text screen, and colour
// roles that tell each other apart there.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/text_screen.h"
#include "program/colour_roles.h"

namespace tvx::testing {

// Colour roles with a different number each, so that a cell's colour names its role.
inline void useTestColours(ColourRoles& c) {
    c.dataColor = 15;
    c.promptColor = 14;
    c.titleColor = 13;
    c.textColor = 10;
    c.backgroundColor = 1;
    c.borderColor = 3;
    c.highlightForeColor = 4;
    c.highlightBackColor = 7;
    c.blinkColor = c.promptColor + 16;
    c.dimColor = 7;
}

inline ::testing::AssertionResult coloursAre(const TextScreen& screen, int row, int column,
                                             int length, int foreground, int background) {
    for (int c = column; c < column + length; ++c) {
        const Cell& cell = screen.cell(row, c);
        const int fg = cell.foreground + (cell.blink ? 16 : 0);
        if (fg != foreground || cell.background != background)
            return ::testing::AssertionFailure()
                   << "row " << row << " column " << c << " is " << fg << " on "
                   << int(cell.background) << ", expected " << foreground << " on " << background;
    }
    return ::testing::AssertionSuccess();
}

inline int utf8Length(const std::string& text) {
    int length = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++length;
    return length;
}

// The text at a row and column, as long as the expected one.
inline std::string textAt(const TextScreen& screen, int row, int column, const std::string& like) {
    return screen.text(row, column, utf8Length(like));
}

}  // namespace tvx::testing
