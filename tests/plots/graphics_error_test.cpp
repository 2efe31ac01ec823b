/*
 * Tests that showGraphicsError beeps once, closes any graphics display it is given, clears the
 * text screen, and draws a framed two-line message in the given foreground and background colours.
 * It then waits for one key. A second test checks that it also works when no display is passed.
 */
#include "plots/graphics_error.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/keys.h"

namespace tvx {
namespace {

// Builds the box borders by concatenating piece count times; a count of zero or less gives an
// empty string. The box-drawing characters take several bytes in UTF-8, so std::string(n, c)
// cannot build them.
std::string repeated(const std::string& piece, int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += piece;
    return out;
}

TEST(GraphicsError, ShowsTheFramedMessageOnTheTextScreenAndTakesOneKey) {
    TextScreen screen;
    screen.printAt(1, 1, "left over from before");
    ScriptedKeyboard keyboard;
    // Two keys are scripted so that the one left over proves only one key was read.
    keyboard.press("x").press(keys::Enter);
    MemoryGraphicsSink sink;
    GraphicsSettings settings;
    // Symbol presentation with no delay, so each present() shows up at once in sink.symbolDraws.
    settings.presenter = {PresentMode::Symbols, std::nullopt, std::chrono::milliseconds(0)};
    GraphicsDisplay display(sink, settings);
    display.open(GraphicsMode::Ega640x350x16).line({0, 10}, {639, 10}, 7);
    display.present();

    showGraphicsError(screen, keyboard, 14, 1, &display);

    EXPECT_EQ(screen.beepCount(), 1u);
    EXPECT_FALSE(display.isOpen());
    EXPECT_EQ(sink.restores, 1);
    EXPECT_EQ(keyboard.remaining(), 1u);  // one key consumed
    EXPECT_EQ(screen.rowText(1), std::string(80, ' '));
    // The frame covers rows 6 to 15 and columns 20 to 61: 42 cells across, 40 of them dashes.
    EXPECT_EQ(screen.text(6, 20, 42), "┌" + repeated("─", 40) + "┐");
    for (int row = 7; row <= 14; ++row) {
        EXPECT_EQ(screen.text(row, 20, 1), "│");
        EXPECT_EQ(screen.text(row, 61, 1), "│");
    }
    EXPECT_EQ(screen.text(15, 20, 42), "└" + repeated("─", 40) + "┘");
    EXPECT_EQ(screen.text(8, 25, 29), "Incompatible graphics adapter");
    EXPECT_EQ(screen.text(10, 25, 29), "or hardware problem detected.");
    EXPECT_EQ(screen.text(13, 31, 20), "Any key continues...");
    EXPECT_EQ(screen.text(7, 21, 40), std::string(40, ' '));
    // One corner of each side plus both texts, all checked for foreground 14 on background 1.
    for (auto [row, column] : {std::pair{6, 20}, {8, 25}, {13, 50}, {15, 61}}) {
        EXPECT_EQ(screen.cell(row, column).foreground, 14);
        EXPECT_EQ(screen.cell(row, column).background, 1);
    }

    // The picture is kept: drawing goes on and shows again.
    display.framebuffer().line({0, 20}, {639, 20}, 7);
    // Presenting again opens the display once more, which makes the second symbol draw.
    display.present();
    EXPECT_TRUE(display.isOpen());
    EXPECT_EQ(sink.symbolDraws, 2);
}

TEST(GraphicsError, WorksWithoutAGraphicsScreen) {
    TextScreen screen;
    // Esc counts as the continuing key too; with the display argument left out, only the text
    // screen is touched.
    ScriptedKeyboard keyboard({keys::Esc});
    showGraphicsError(screen, keyboard, 7, 0);
    EXPECT_TRUE(keyboard.empty());
    EXPECT_EQ(screen.text(8, 25, 29), "Incompatible graphics adapter");
}

}  // namespace
}  // namespace tvx
