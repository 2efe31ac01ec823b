// A utilities program run on an in-memory screen with scripted keys, and checks of
// the texts and colours it leaves on the screen.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "utilities/utilities_menu.h"
#include "utilities/utility_keys.h"

namespace tvx::testing {

struct UtilitiesRun {
    TextScreen screen;
    ScriptedKeyboard keyboard;

    // Runs the program until it ends (true) or the script runs out (false), leaving
    // the screen as it was at that moment.
    bool run(bool monochrome = false) {
        try {
            runUtilities(screen, keyboard, monochrome);
            return true;
        } catch (const ScriptExhausted&) {
            return false;
        }
    }

    // Chooses a menu item and answers the frequency question.
    UtilitiesRun& choose(const std::string& item, const std::string& frequency) {
        keyboard.type(item).type(frequency).press(keys::Enter);
        return *this;
    }
    UtilitiesRun& answer(const std::string& value) {
        keyboard.type(value).press(keys::Enter);
        return *this;
    }
};

// Every cell from column to column + length - 1 has these colours.
inline ::testing::AssertionResult coloursAre(const TextScreen& screen, int row, int column,
                                             int length, int foreground, int background) {
    for (int c = column; c < column + length; ++c) {
        const Cell& cell = screen.cell(row, c);
        if (cell.foreground != foreground || cell.background != background)
            return ::testing::AssertionFailure()
                   << "row " << row << " column " << c << " is " << int(cell.foreground) << " on "
                   << int(cell.background) << ", expected " << foreground << " on " << background;
    }
    return ::testing::AssertionSuccess();
}

// The text at a row and column, as long as the expected one.
inline std::string textAt(const TextScreen& screen, int row, int column, const std::string& like) {
    int length = 0;
    for (unsigned char c : like)
        if ((c & 0xC0) != 0x80) ++length;
    return screen.text(row, column, length);
}

struct Placed {
    int row, column;
    std::string text;
};

// Each text stands at its row and column, its first `colouredCells` cells in the colours.
inline void expectPlaced(const TextScreen& screen, std::initializer_list<Placed> texts,
                         int colouredCells, int foreground, int background) {
    for (const Placed& p : texts) {
        EXPECT_EQ(textAt(screen, p.row, p.column, p.text), p.text);
        EXPECT_TRUE(coloursAre(screen, p.row, p.column, colouredCells, foreground, background))
            << p.text;
    }
}

inline bool rowIsBlank(const TextScreen& screen, int row) {
    return screen.rowText(row) == std::string(TextScreen::kColumns, ' ');
}

// The first row from firstRow to lastRow that holds the text, or 0.
inline int rowHolding(const TextScreen& screen, const std::string& text, int firstRow,
                      int lastRow) {
    for (int row = firstRow; row <= lastRow; ++row)
        if (screen.rowText(row).find(text) != std::string::npos) return row;
    return 0;
}

}  // namespace tvx::testing
