/*
 * Checks that the VGA console fonts load at heights 8, 14 and 16 and that bad font files raise
 * errors. It also checks that the Framebuffer puts glyphs in text-grid cells and keeps a text
 * layer beside the pixels. Each glyph comes back as one byte per row, with bit 0x80 as the
 * leftmost pixel. printText, text, textCell and pixel are checked against each other for several
 * graphics modes. One test covers a Framebuffer built with no font.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/console_font.h"
#include "platform/framebuffer.h"

namespace tvx {
namespace {

TEST(ConsoleFont, ReadsTheVgaFontsWithTheirUnicodeTables) {
    for (int height : {8, 14, 16}) {
        const auto font = loadVgaFont(kConsoleFontDirectory, height);
        EXPECT_EQ(font->height(), height);
        EXPECT_EQ(font->width(), 8);
        // At least 256 glyphs: a full 8-bit character set, plus whatever the Unicode table maps.
        EXPECT_GE(font->glyphCount(), 256);
        // The plots need the degree sign and the ohm sign (as capital omega).
        for (char32_t c : {U'A', U'0', U'\u00B0', U'\u03A9', U'\u2500', U'\u2502'}) {
            EXPECT_TRUE(font->hasGlyph(c)) << height << " " << std::hex << unsigned(c);
        }
        // A blank is blank, a full block is full, an underscore lights a low row only.
        const std::uint8_t* blank = font->glyph(U' ');
        const std::uint8_t* block = font->glyph(U'\u2588');
        for (int y = 0; y < height; ++y) {
            EXPECT_EQ(blank[y], 0);
            EXPECT_EQ(block[y], 0xFF);
        }
        const std::uint8_t* underscore = font->glyph(U'_');
        // The underscore's top row must be blank, and at least one lower row must be lit.
        EXPECT_EQ(underscore[0], 0);
        int litRows = 0;
        for (int y = 0; y < height; ++y)
            litRows += underscore[y] != 0;
        EXPECT_GE(litRows, 1);
    }
}

TEST(ConsoleFont, MissingOrBrokenFilesAreReportedNotFatal) {
    // A missing directory throws ConsoleFontError rather than ending the program.
    EXPECT_THROW(loadVgaFont("/nonexistent-font-dir", 16), ConsoleFontError);
    const auto notFont = std::filesystem::temp_directory_path() / "tvx-not-a-font.psf";
    {
        // The file holds only the five bytes "hello", which is not a valid font, so reading it
        // must throw.
        std::FILE* f = std::fopen(notFont.c_str(), "wb");
        std::fputs("hello", f);
        std::fclose(f);
    }
    EXPECT_THROW(readConsoleFont(notFont), ConsoleFontError);
    std::filesystem::remove(notFont);
}

// A glyph lands in the cell of its row and column: the cell's pixels are the glyph's
// rows in the text colour on black; a ninth column stays blank.
TEST(GraphicsText, GlyphsLandInTheCellsOfEachTextGrid) {
    // The row and column are 1-based. For example, row 30, column 80 in the 640x480 mode gives x0
    // = 79*8 = 632 and y0 = 29*16 = 464, the last cell of the grid.
    struct Case {
        GraphicsMode mode;
        int row, column;
    };
    const Case cases[] = {
        {GraphicsMode::Vga640x480x16, 30, 80},  {GraphicsMode::Vga640x480x16, 1, 40},
        {GraphicsMode::Mcga640x480x2, 15, 1},   {GraphicsMode::Ega640x350x16, 25, 80},
        {GraphicsMode::Ega640x350Mono, 13, 69}, {GraphicsMode::Herc720x348Mono, 24, 80},
        {GraphicsMode::Cga640x200x2, 25, 80},   {GraphicsMode::Cga640x200x2, 3, 2},
    };
    for (const Case& c : cases) {
        const GraphicsModeInfo& info = graphicsModeInfo(c.mode);
        const auto font = loadVgaFont(kConsoleFontDirectory, info.cellHeight);
        Framebuffer fb(c.mode, font);
        // The whole screen is filled with colour 1, so pixels the glyph leaves alone read 1, while
        // the cell's unlit pixels must read 0.
        fb.filledBox({0, 0}, {double(fb.width() - 1), double(fb.height() - 1)}, 1);
        ASSERT_TRUE(fb.printText(c.row, c.column, "\u00B0", 14));  // the degree sign
        const std::uint8_t* glyph = font->glyph(U'\u00B0');
        // In two-colour modes any lit pixel reads back as 15, so both text colour 14 and fill
        // colour 1 are expected as 15.
        const std::uint8_t lit = info.colours == 2 ? 15 : 14;
        const int x0 = (c.column - 1) * info.cellWidth, y0 = (c.row - 1) * info.cellHeight;
        for (int y = 0; y < info.cellHeight; ++y) {
            for (int x = 0; x < info.cellWidth; ++x) {
                // Column x of a row is bit 0x80 >> x. When a cell is wider than 8 pixels, columns
                // 8 and up stay 0.
                const bool on = x < 8 && (glyph[y] & (0x80 >> x));
                EXPECT_EQ(fb.pixel(x0 + x, y0 + y), on ? lit : 0)
                    << int(c.mode) << " at " << x << "," << y;
            }
        }
        // Outside the cell the picture is untouched.
        const std::uint8_t outside = info.colours == 2 ? 15 : 1;
        // The neighbour check is skipped for cells at the left or top edge.
        if (x0 > 0) {
            EXPECT_EQ(fb.pixel(x0 - 1, y0), outside);
        }
        if (y0 > 0) {
            EXPECT_EQ(fb.pixel(x0, y0 - 1), outside);
        }
        // The text layer records the character and the colour that was actually drawn.
        EXPECT_EQ(fb.textCell(c.row, c.column), (TextCell{U'\u00B0', lit}));
    }
}

TEST(GraphicsText, TextLayerKeepsCharactersAndCutsAtTheGridEdge) {
    Framebuffer fb(GraphicsMode::Vga640x480x16, loadVgaFont(kConsoleFontDirectory, 16));
    fb.printText(1, 69, "Free space");
    // The degree sign takes two UTF-8 bytes but one cell, so the 13 cells read back as the same
    // string.
    fb.printText(3, 68, "90° Elevation", 7);
    fb.printText(30, 75, "dB (log)");
    EXPECT_EQ(fb.text(1, 69, 10), "Free space");
    EXPECT_EQ(fb.textCell(1, 69).colour, 15);  // the foreground in force
    EXPECT_EQ(fb.text(3, 68, 13), "90° Elevation");
    EXPECT_EQ(fb.textCell(3, 68).colour, 7);
    // Columns 75 to 80 hold six characters; the rest of "dB (log)" falls off the grid.
    EXPECT_EQ(fb.text(30, 75, 6), "dB (lo");
    // The two blanks overwrite columns 69 and 70 and leave the rest of "Free space".
    fb.printText(1, 69, "  ");  // blanks clear what was there
    EXPECT_EQ(fb.text(1, 69, 4), "  ee");
    // Pixels 544 to 559 are columns 69 and 70, and rows 0 to 15 are text row 1. All must be black
    // after the blanks.
    for (int x = 68 * 8; x < 70 * 8; ++x) {
        for (int y = 0; y < 16; ++y)
            EXPECT_EQ(fb.pixel(x, y), 0);
    }
}

TEST(GraphicsText, WithoutAFontLinesStillDrawAndTheTextLayerFills) {
    Framebuffer fb(GraphicsMode::Ega640x350x16, nullptr);
    EXPECT_FALSE(fb.hasFont());
    fb.line({0, 100}, {639, 100}, 7);
    // Without a font, printText returns false but still stores the characters in the text layer.
    EXPECT_FALSE(fb.printText(5, 2, "45", 7));
    EXPECT_EQ(fb.text(5, 2, 2), "45");
    // The horizontal line at y = 100 crosses x = 320 in colour 7.
    EXPECT_EQ(fb.pixel(320, 100), 7);
}

}  // namespace
}  // namespace tvx
