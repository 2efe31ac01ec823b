/*
 * Checks how a drawn Framebuffer reaches disk and terminal: PNG snapshots read back through
 * libpng, the symbol presenter's character grid, throttling of frames, the kitty and sixel escape
 * streams, the choice of mode from settings or TERM, and GraphicsDisplay tying these together.
 * Output goes to a MemoryGraphicsSink, which keeps the raw bytes and counts symbol draws, raw
 * writes and restores, so tests inspect what a terminal would receive. A GraphicsPresenter takes a
 * mode, an optional snapshot folder and a minimum interval between frames, and may take a clock so
 * throttling can be stepped by hand.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/graphics_display.h"
#include "platform/graphics_presenter.h"
#include "platform/kitty_output.h"
#include "platform/png_snapshot.h"
#include "platform/sixel_output.h"

namespace tvx {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A fresh folder per test, removed afterwards.
struct TempFolder {
    fs::path path;
    // The folder name joins gtest's random seed and the test name, and leftovers of an earlier run
    // are removed before the folder is created.
    TempFolder() {
        path =
            fs::temp_directory_path() /
            ("tvx-graphics-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
};

struct PngImage {
    int width = 0, height = 0, bitDepth = 0, colourType = 0;
    std::vector<png_color> palette;
    std::vector<std::uint8_t> indices;  // one per pixel
};

// A file that cannot be opened gives an image of width 0. Packing is set before
// png_read_update_info so that 4-bit indices come out one byte each, letting rows be compared
// directly with fb.pixels().
PngImage readPng(const fs::path& file) {
    PngImage image;
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr) return image;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, in);
    png_read_info(png, info);
    image.width = png_get_image_width(png, info);
    image.height = png_get_image_height(png, info);
    image.bitDepth = png_get_bit_depth(png, info);
    image.colourType = png_get_color_type(png, info);
    png_colorp palette = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &palette, &count);
    image.palette.assign(palette, palette + count);
    png_set_packing(png);  // one byte per index
    png_read_update_info(png, info);
    image.indices.resize(std::size_t(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        png_read_row(png, image.indices.data() + std::size_t(y) * image.width, nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(in);
    return image;
}

// A full-screen diagonal, a dashed box and a line of text drawn with a font of the mode's cell
// height, so the image contains both lines and glyph pixels.
Framebuffer sampleFrame(GraphicsMode mode) {
    Framebuffer fb(mode, loadVgaFont(kConsoleFontDirectory, graphicsModeInfo(mode).cellHeight));
    fb.line({0, 0}, {double(fb.width() - 1), double(fb.height() - 1)}, 11);
    fb.box({10, 10}, {100, 50}, 4, 0xF0F0);
    fb.printText(2, 3, "FREQ:  14.200 MHz", 7);
    return fb;
}

// Even the two-colour Hercules frame is written as 4-bit indices with all 16 kDosPalette entries,
// and every index equals the framebuffer's pixel; writing into a folder that does not exist
// returns false.
TEST(PngSnapshot, ReadsBackWithSizePaletteAndPixels) {
    TempFolder folder;
    for (GraphicsMode mode : {GraphicsMode::Vga640x480x16, GraphicsMode::Herc720x348Mono}) {
        const Framebuffer fb = sampleFrame(mode);
        const fs::path file = folder.path / "shot.png";
        ASSERT_TRUE(writePngSnapshot(fb, file));
        const PngImage image = readPng(file);
        EXPECT_EQ(image.width, fb.width());
        EXPECT_EQ(image.height, fb.height());
        EXPECT_EQ(image.colourType, PNG_COLOR_TYPE_PALETTE);
        EXPECT_EQ(image.bitDepth, 4);
        ASSERT_EQ(image.palette.size(), 16u);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(image.palette[i].red, kDosPalette[i].red);
            EXPECT_EQ(image.palette[i].green, kDosPalette[i].green);
            EXPECT_EQ(image.palette[i].blue, kDosPalette[i].blue);
        }
        EXPECT_TRUE(std::equal(image.indices.begin(), image.indices.end(), fb.pixels().begin(),
                               fb.pixels().end()));
    }
    EXPECT_FALSE(writePngSnapshot(sampleFrame(GraphicsMode::Cga640x200x2),
                                  folder.path / "no-such-folder" / "x.png"));
}

TEST(SymbolPresenter, HorizontalLineIsARowOfLitCellsAndTextsAreCharacters) {
    MemoryGraphicsSink sink(80, 25);
    GraphicsPresenter presenter(sink, {PresentMode::Symbols, std::nullopt, 250ms});
    Framebuffer fb(GraphicsMode::Vga640x480x16, loadVgaFont(kConsoleFontDirectory, 16));
    fb.line({0, 240}, {639, 240}, 10);
    // Both grids have 80 columns, so text columns carry over; rows scale from 30 to 25.
    fb.printText(3, 1, "FREQ", 7);   // row 3 of 30 shares terminal row 2
    fb.printText(30, 77, "dB", 14);  // the last row stays the last row
    presenter.show(fb);
    ASSERT_EQ(sink.symbolDraws, 1);
    const SymbolGrid& grid = sink.symbols;
    ASSERT_EQ(grid.columns, 80);
    ASSERT_EQ(grid.rows, 25);
    // y = 240 falls in the lower half of terminal row 13 (19.2 pixel rows per cell).
    for (int column = 1; column <= 80; ++column) {
        EXPECT_EQ(grid.at(13, column), (SymbolCell{U'\u2584', 10, 0, false})) << column;
    }
    EXPECT_EQ(grid.at(2, 1), (SymbolCell{U'F', 7, 0, true}));
    EXPECT_EQ(grid.at(2, 4), (SymbolCell{U'Q', 7, 0, true}));
    EXPECT_EQ(grid.at(25, 78), (SymbolCell{U'B', 14, 0, true}));
    // Nothing else is lit: the glyph pixels show only as the characters.
    int lit = 0;
    for (const SymbolCell& cell : grid.cells)
        lit += cell.symbol != U' ';
    // 80 half blocks plus the four characters of "FREQ" and the two of "dB" make 86 non-blank
    // cells.
    EXPECT_EQ(lit, 80 + 4 + 2);
}

TEST(Presenter, ThrottlesToTheIntervalAndAlwaysShowsTheLastFrame) {
    MemoryGraphicsSink sink(80, 25);
    auto now = std::chrono::steady_clock::time_point{};
    GraphicsPresenter presenter(sink, {PresentMode::Symbols, std::nullopt, 250ms},
                                [&] { return now; });
    Framebuffer fb(GraphicsMode::Ega640x350x16, nullptr);
    presenter.show(fb);
    EXPECT_EQ(sink.symbolDraws, 1);
    // Five shows 40 ms apart reach 200 ms, under the 250 ms interval, so all are held back and
    // only the latest frame is kept.
    for (int trace = 1; trace <= 5; ++trace) {  // five traces within 200 ms
        now += 40ms;
        fb.line({0, 10.0 * trace}, {639, 10.0 * trace}, trace);
        presenter.show(fb);
    }
    EXPECT_EQ(sink.symbolDraws, 1);
    EXPECT_TRUE(presenter.hasPending());
    presenter.flush();
    EXPECT_EQ(sink.symbolDraws, 2);
    EXPECT_FALSE(presenter.hasPending());
    // The frame shown is the last one, with all five traces (y = 50 is in row 4).
    EXPECT_EQ(sink.symbols.at(4, 40).foreground, 5);
    presenter.flush();  // nothing held back: nothing shown
    EXPECT_EQ(sink.symbolDraws, 2);
    // From 200 ms to 500 ms is 300 ms since the last draw, above the interval, so this show draws
    // at once.
    now += 300ms;
    presenter.show(fb);
    EXPECT_EQ(sink.symbolDraws, 3);
    EXPECT_EQ(presenter.framesPresented(), 3);
}

TEST(Presenter, PixelModesWriteImagesAtTheTopLeftAndLeaveCleanly) {
    // Six bytes are two full groups of three and encode to eight characters with no padding.
    const std::string png64 = base64(std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 0x0D, 0x0A});
    EXPECT_EQ(png64, "iVBORw0K");
    {
        MemoryGraphicsSink sink;
        GraphicsPresenter presenter(sink, {PresentMode::Kitty, std::nullopt, 0ms});
        // Scattered dots make a PNG of several chunks.
        Framebuffer fb = sampleFrame(GraphicsMode::Vga640x480x16);
        // 4000 pseudo-random dots make the PNG too large for one chunk, so the stream has a first
        // chunk with m=1 and a last one with m=0.
        for (unsigned i = 0, seed = 1; i < 4000; ++i) {
            seed = seed * 1103515245u + 12345u;
            fb.point({double((seed >> 8) % 640), double((seed >> 20) % 480)}, int(seed % 16));
        }
        presenter.show(fb);
        // The first frame homes the cursor, clears the screen, then transmits and shows the image
        // as a PNG; the stream ends with the string terminator.
        EXPECT_EQ(sink.raw.rfind("\x1b[H\x1b[2J\x1b_Ga=T,f=100,C=1,q=2,m=1;iVBORw0KGgo", 0), 0u)
            << sink.raw.substr(0, 60);
        EXPECT_NE(sink.raw.find("\x1b_Gq=2,m=0;"), std::string::npos);
        EXPECT_EQ(sink.raw.substr(sink.raw.size() - 2), "\x1b\\");
        sink.raw.clear();
        presenter.show(fb);  // a later frame replaces the image without clearing
        // A later frame deletes the previous image before sending the new one and does not clear
        // the screen.
        EXPECT_EQ(sink.raw.rfind("\x1b[H\x1b_Ga=d,q=2\x1b\\\x1b_Ga=T", 0), 0u);
        sink.raw.clear();
        presenter.returnToText();
        EXPECT_EQ(sink.raw, kittyDeleteImages());
        EXPECT_EQ(sink.restores, 1);
    }
    {
        MemoryGraphicsSink sink;
        GraphicsPresenter presenter(sink, {PresentMode::Sixels, std::nullopt, 0ms});
        // A sixel frame goes out in one raw write: home, clear, a device control string with
        // colour registers, and the terminator.
        presenter.show(sampleFrame(GraphicsMode::Herc720x348Mono));
        EXPECT_EQ(sink.rawWrites, 1);
        EXPECT_EQ(sink.raw.rfind("\x1b[H\x1b[2J\x1bP", 0), 0u);
        EXPECT_NE(sink.raw.find('#'), std::string::npos);  // colour registers
        EXPECT_EQ(sink.raw.substr(sink.raw.size() - 2), "\x1b\\");
        presenter.returnToText();
        EXPECT_EQ(sink.rawWrites, 1);  // sixels need no clean-up of their own
        EXPECT_EQ(sink.restores, 1);
        EXPECT_EQ(sink.symbolDraws, 0);
    }
}

// The colour registers a sixel image uses, as percentages of red, green and blue.
std::set<std::array<int, 3>> usedSixelColours(const std::string& sixels) {
    // "#r;kind;R;G;B" with five numbers defines register r; a "#r" alone selects it, and only a
    // register defined earlier counts as used. Values are percentages from 0 to 100.
    std::map<int, std::array<int, 3>> defined;
    std::set<std::array<int, 3>> used;
    for (std::size_t i = sixels.find('#'); i != std::string::npos; i = sixels.find('#', i + 1)) {
        int reg = 0, kind = 0, r = 0, g = 0, b = 0;
        if (std::sscanf(sixels.c_str() + i, "#%d;%d;%d;%d;%d", &reg, &kind, &r, &g, &b) == 5) {
            defined[reg] = {r, g, b};
        } else if (std::sscanf(sixels.c_str() + i, "#%d", &reg) == 1 && defined.count(reg)) {
            used.insert(defined[reg]);
        }
    }
    return used;
}

TEST(Presenter, SixelColoursAreThePalettesWithoutBlur) {
    SixelEncoder encoder;
    Framebuffer fb(GraphicsMode::Vga640x480x16, nullptr);
    fb.line({0, 0}, {639, 0}, 14);
    fb.line({0, 5}, {639, 5}, 9);
    const auto used = usedSixelColours(encoder.encode(fb));
    // Black background and two line colours make exactly three; any blended colour would add a
    // fourth.
    ASSERT_EQ(used.size(), 3u);  // black, yellow and light blue, nothing blended
    for (int colour : {0, 14, 9}) {
        const Rgb& rgb = kDosPalette[colour];
        // Each must be within 5 percentage points of the palette value scaled by 100 / 255, so 255
        // becomes 100.
        const int want[3] = {rgb.red * 100 / 255, rgb.green * 100 / 255, rgb.blue * 100 / 255};
        bool found = false;
        for (const auto& c : used) {
            found |= std::abs(c[0] - want[0]) <= 5 && std::abs(c[1] - want[1]) <= 5 &&
                     std::abs(c[2] - want[2]) <= 5;
        }
        EXPECT_TRUE(found) << colour;
    }
}

TEST(Presenter, ModeComesFromTheSettingOrTheTerminalDatabase) {
    EXPECT_EQ(parsePresentMode("sixels"), PresentMode::Sixels);
    EXPECT_EQ(parsePresentMode("kitty"), PresentMode::Kitty);
    EXPECT_EQ(parsePresentMode("symbols"), PresentMode::Symbols);
    // "auto" and the empty string both mean no setting was made.
    EXPECT_EQ(parsePresentMode("auto"), std::nullopt);
    EXPECT_EQ(parsePresentMode(""), std::nullopt);
    struct Case {
        std::vector<std::string> environment;
        PresentMode expected;
    };
    // TVX_GRAPHICS wins over TERM unless it is auto; otherwise TERM decides.
    const Case cases[] = {
        {{"TERM=xterm-kitty"}, PresentMode::Kitty},
        {{"TERM=dumb"}, PresentMode::Symbols},
        {{"TERM=mlterm"}, PresentMode::Sixels},
        {{"TERM=xterm-kitty", "TVX_GRAPHICS=symbols"}, PresentMode::Symbols},
        {{"TERM=dumb", "TVX_GRAPHICS=sixels"}, PresentMode::Sixels},
        {{"TERM=xterm-kitty", "TVX_GRAPHICS=auto"}, PresentMode::Kitty},
    };
    for (const Case& c : cases) {
        std::vector<char*> env;
        // env points into texts, so texts must outlive the call; the array ends in nullptr as an
        // environment does.
        std::vector<std::string> texts = c.environment;
        for (std::string& text : texts)
            env.push_back(text.data());
        env.push_back(nullptr);
        EXPECT_EQ(choosePresentMode(env.data()), c.expected) << c.environment.front();
    }
}

// Each present writes one snapshot, numbered tvx-0001.png and up, even when the mode changes in
// between; returnToText closes the display and restores the terminal once.
TEST(GraphicsDisplay, SnapshotsEveryPresentedScreenAndReturnsToText) {
    TempFolder folder;
    MemoryGraphicsSink sink;
    std::string snapshots = "TVX_SNAPSHOTS=" + folder.path.string();
    std::string graphics = "TVX_GRAPHICS=symbols";
    char* env[] = {snapshots.data(), graphics.data(), nullptr};
    GraphicsSettings settings = graphicsSettingsFromEnvironment(env);
    EXPECT_EQ(settings.presenter.mode, PresentMode::Symbols);
    ASSERT_EQ(settings.presenter.snapshotDirectory, folder.path);
    settings.presenter.minimumInterval = 0ms;
    GraphicsDisplay display(sink, settings);
    Framebuffer& fb = display.open(GraphicsMode::Cga640x200x2);
    EXPECT_FALSE(display.fontMissing());
    fb.line({0, 100}, {639, 100}, 1);
    display.present();
    display.open(GraphicsMode::Vga640x480x16).printText(1, 1, "7 ELEMENT YAGI");
    display.present();
    display.returnToText();
    EXPECT_FALSE(display.isOpen());
    EXPECT_EQ(sink.restores, 1);
    EXPECT_EQ(display.presenter().snapshotsWritten(), 2);
    const PngImage first = readPng(folder.path / "tvx-0001.png");
    EXPECT_EQ(first.width, 640);
    EXPECT_EQ(first.height, 200);
    // In the two-colour mode colour 1 is stored as 15, and the pixel at row 100, column 320 is
    // index 100 × 640 + 320 = 64320.
    EXPECT_EQ(first.indices[100 * 640 + 320], 15);
    const PngImage second = readPng(folder.path / "tvx-0002.png");
    EXPECT_EQ(second.height, 480);
}

// Without fonts the display still opens, printText returns false, and the line still shows as half
// blocks in row 13, while the text still reaches the symbol grid as characters.
TEST(GraphicsDisplay, MissingFontsLeaveLinesAndTheTextLayer) {
    MemoryGraphicsSink sink;
    GraphicsSettings settings;
    settings.fontDirectory = "/nonexistent-font-dir";
    settings.presenter = {PresentMode::Symbols, std::nullopt, 0ms};
    GraphicsDisplay display(sink, settings);
    Framebuffer& fb = display.open(GraphicsMode::Vga640x480x16);
    EXPECT_TRUE(display.fontMissing());
    fb.line({0, 240}, {639, 240}, 10);
    EXPECT_FALSE(fb.printText(1, 1, "Free space"));
    display.present();
    EXPECT_EQ(sink.symbols.at(13, 40).symbol, U'\u2584');
    EXPECT_EQ(sink.symbols.at(1, 1).symbol, U'F');
}

}  // namespace
}  // namespace tvx
