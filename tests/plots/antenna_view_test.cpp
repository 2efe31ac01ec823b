// The antenna view: the scale loop, the picture's pixels where the layout puts them,
// the panel, Tab and the key hints, and a design held in feet.
#include "plots/antenna_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/number_text.h"
#include "platform/graphics_display.h"
#include "plots/antenna_view_picture.h"
#include "screen/dialog_run.h"

namespace tvx {
namespace {

using testing::DialogRun;

// Element 3 is the last element, so setting its position to 6.33802 fixes the boom length that the
// picture checks are worked out from.
Design metricThreeElement() {
    Tvx tvx;
    testing::setThreeElementDesign(tvx);
    tvx.design.elementPosition[3] = 6.33802f;
    return tvx.design;
}

// A design of `elements` elements of the given reflector length, the last at `boom`.
Design designOf(float frequency, float boom, float reflector) {
    // Elements are indexed from 1: the reflector at 1, a driven element at half the boom and 0.95
    // of the reflector's length, and a director at the boom and 0.9 of it.
    Design d;
    d.frequency = frequency;
    d.directorCount = 1;
    d.elementCount = 3;
    d.elementLength[1] = reflector;
    d.elementLength[2] = reflector * 0.95f;
    d.elementLength[3] = reflector * 0.9f;
    d.elementPosition[2] = boom / 2;
    d.elementPosition[3] = boom;
    return d;
}

// Traced for "fits at once": the boom is 0.7 x 0.75 = 0.525, and the scale is 15 x sqrt(144 /
// 0.525) = 248.4. The boom takes 130.4 pixels, and 130.4 + 30 stays within 450. The reflector
// gives 1.05 x 248.4 / 2 + 170 = 300.4, under 306. So k stays 15.
TEST(AntennaViewScale, KGoesDownInTenthsUntilBoomAndReflectorFit) {
    struct Case {
        const char* name;
        double code;
        float frequency, boom, reflector;
        float k;  // worked out by hand from the two conditions
    };
    const Case cases[] = {
        // VGA: the boom fits while k sqrt(0.75 x boom x f) <= 420.
        {"fits at once", 12, 144, 0.7f, 1.05f, 15},
        {"long boom at 432 MHz", 12, 432, 10, 0.35f, 7.3f},
        {"boom, then a wide reflector", 12, 432, 3, 1.5f, 13.0f},
        {"wide reflector alone", 12, 14.2f, 4, 10.5f, 11.9f},
        // CGA: k sqrt(0.3125 x boom x f) <= 170 from k = 10.
        {"long boom on CGA", 2, 144, 10, 0.35f, 8.0f},
    };
    for (const Case& c : cases) {
        const AntennaViewLayout& layout = antennaViewLayout(c.code);
        const Design d = designOf(c.frequency, c.boom, c.reflector);
        const AntennaViewScale v = antennaViewScale(layout, d);
        EXPECT_NEAR(v.k, c.k, 1e-4) << c.name;
        // The conditions themselves: both hold with k and one fails with k + 0.1.
        const double boom = double(c.boom) * layout.vertical;
        const auto scaleAt = [&](double k) { return k * std::sqrt(c.frequency / boom); };
        const auto fits = [&](double k) {
            // The first condition keeps the boom between top and bottom. The second keeps half the
            // reflector, drawn from the centre column 170, left of 306.
            return boom * scaleAt(k) + layout.top <= layout.bottom &&
                   c.reflector * scaleAt(k) / 2 + 170 < 306;
        };
        EXPECT_TRUE(fits(v.k)) << c.name;
        // Only a k lowered by the loop must fail one tenth higher. At startK the loop never ran,
        // so nothing above it was tried.
        if (c.k < layout.startK) {
            EXPECT_FALSE(fits(v.k + 0.1)) << c.name;
        }
        // The tolerance is relative because scales run into the hundreds.
        EXPECT_NEAR(v.scale, scaleAt(v.k), 1e-3 * v.scale) << c.name;
        EXPECT_NEAR(v.boomPixels, boom * v.scale, 1e-3) << c.name;
    }
}

TEST(AntennaViewScale, OffsetGoesByTheBoomInWavelengths) {
    const AntennaViewLayout& vga = antennaViewLayout(12);
    // D = 10 x 14.2 x 0.75 = 106.5: the boom starts (450 - 106.5) / 4 lower.
    EXPECT_NEAR(antennaViewScale(vga, designOf(14.2f, 10, 10)).offset, 85.875, 1e-3);
    // D beyond the bottom: no offset.
    EXPECT_EQ(antennaViewScale(vga, designOf(432, 10, 0.35f)).offset, 0);
}

// Without a boom the scale falls back to startK with no boom pixels, and the offset is a quarter
// of the bottom: 112.5 on VGA. The offset is compared as float because the view stores it so.
void expectStartScale(const AntennaViewLayout& layout, const Design& d) {
    const AntennaViewScale v = antennaViewScale(layout, d);
    EXPECT_EQ(v.k, layout.startK) << layout.code;
    EXPECT_EQ(v.scale, layout.startK) << layout.code;
    EXPECT_EQ(v.boomPixels, 0) << layout.code;
    EXPECT_EQ(v.offset, float(layout.bottom * 0.25)) << layout.code;
}

TEST(AntennaViewScale, NoBoomDrawsAtTheStartValueWithoutAScaleLoop) {
    for (const double code : {12.0, 2.0, 3.0}) {
        const AntennaViewLayout& layout = antennaViewLayout(code);
        // Both a zero-length boom and an empty design take this path.
        expectStartScale(layout, designOf(14.2f, 0, 10.5f));
        expectStartScale(layout, Design());  // before any entry: no frequency, no elements
    }
}

TEST(AntennaViewScale, LayoutsOfTheAdapterCodes) {
    struct Case {
        double code;
        GraphicsMode mode;
        int top, bottom;
        float v, k;
        int hintRow;
        bool colours;
    };
    const Case cases[] = {
        {12, GraphicsMode::Vga640x480x16, 30, 450, 0.75f, 15, 30, true},
        {11, GraphicsMode::Mcga640x480x2, 30, 450, 0.75f, 15, 30, true},
        {10, GraphicsMode::Ega640x350Mono, 25, 335, 0.547f, 12, 25, false},
        {9, GraphicsMode::Ega640x350x16, 25, 335, 0.547f, 12, 25, true},
        {3, GraphicsMode::Herc720x348Mono, 25, 335, 0.547f, 12, 25, false},
        {2, GraphicsMode::Cga640x200x2, 15, 185, 0.3125f, 10, 25, false},
        {7, GraphicsMode::Vga640x480x16, 30, 450, 0.75f, 15, 30, true},  // unknown: VGA
    };
    for (const Case& c : cases) {
        const AntennaViewLayout& l = antennaViewLayout(c.code);
        EXPECT_EQ(l.mode, c.mode) << c.code;
        EXPECT_EQ(l.top, c.top) << c.code;
        EXPECT_EQ(l.bottom, c.bottom) << c.code;
        EXPECT_EQ(l.vertical, c.v) << c.code;
        EXPECT_EQ(l.startK, c.k) << c.code;
        EXPECT_EQ(l.hintRow, c.hintRow) << c.code;
        EXPECT_EQ(l.colourTexts, c.colours) << c.code;
    }
}

TEST(AntennaViewDrawing, BoomElementsSeparatorAndPanel) {
    const AntennaViewLayout& vga = antennaViewLayout(12);
    Framebuffer fb(vga.mode, nullptr);
    AntennaViewPanel panel{"3EL", 14.2f, 7.53f, 20.41f, 6.33802f, false};
    // The last argument, 10, is the graph colour the separator and the File line are drawn in.
    drawAntennaView(fb, vga, panel, metricThreeElement(), 10);
    testing::expectThreeElementPicture(fb);
    // The dashed separator in graphColor from top to bottom: four on, four off.
    for (int y = 30; y < 34; ++y)
        EXPECT_EQ(fb.pixel(340, y), 10) << y;
    for (int y = 34; y < 38; ++y)
        EXPECT_EQ(fb.pixel(340, y), 0) << y;
    EXPECT_EQ(fb.pixel(340, 446), 10);
    EXPECT_EQ(fb.pixel(340, 452), 0);
    EXPECT_EQ(fb.text(8, 50, 21), "File:         3EL.ANT");
    EXPECT_EQ(fb.text(10, 50, 25), "Frequency:     14.20  MHz");
    EXPECT_EQ(fb.text(12, 50, 25), "Fwd Gain:       7.53  dBi");
    EXPECT_EQ(fb.text(14, 50, 24), "F/B ratio:     20.41  dB");
    // The length 6.33802 is printed to two decimals as 6.34, in Metres because the panel's feet
    // flag is false.
    EXPECT_EQ(fb.text(16, 50, 28), "Array Length:   6.34  Metres");
    EXPECT_EQ(fb.textCell(8, 50).colour, 10);
    // Drawing the panel leaves the framebuffer's current colour at white.
    EXPECT_EQ(fb.foreground(), 15);
}

// A design the analysis refused has no gain or ratio of its own: the panel (and so the
// PNG snapshot of the view) shows none of the previous design's.
TEST(AntennaViewDrawing, PanelOfADesignWithoutResultsShowsNoFigures) {
    DialogRun run;
    run.ready();
    EXPECT_TRUE(antennaViewPanel(run.tvx.design, run.tvx.results, run.tvx.state).analysed);
    // At 1.5 MHz the analysis refuses the design, so the panel built afterwards is marked
    // unanalysed.
    run.tvx.design.frequency = 1.5f;
    run.press("x");
    analyzeDesign(run.tvx);
    const AntennaViewPanel panel = antennaViewPanel(run.tvx.design, run.tvx.results, run.tvx.state);
    EXPECT_FALSE(panel.analysed);
    const AntennaViewLayout& vga = antennaViewLayout(12);
    Framebuffer fb(vga.mode, nullptr);
    drawAntennaView(fb, vga, panel, metricThreeElement(), 10);
    // The dashes sit where the figures' last digits would, right-aligned in the same columns.
    EXPECT_EQ(fb.text(12, 50, 25), "Fwd Gain:         --  dBi");
    EXPECT_EQ(fb.text(14, 50, 24), "F/B ratio:        --  dB");
}

TEST(AntennaViewDrawing, ModesWithoutColoursDrawTextsAndSeparatorInWhite) {
    // CGA, Hercules and monochrome EGA draw the separator and texts in 15, whatever the graph
    // colour passed.
    for (const double code : {2.0, 3.0, 10.0}) {
        const AntennaViewLayout& layout = antennaViewLayout(code);
        Framebuffer fb(layout.mode, nullptr);
        // The panel's figures are printed as given, so 6.33802 reads 6.34 even with the feet flag
        // set, and the empty name leaves blanks after "File:".
        drawAntennaView(fb, layout, {"", 14.2f, 7.5f, 20, 6.33802f, true}, metricThreeElement(),
                        10);
        EXPECT_EQ(fb.pixel(340, layout.top), 15) << code;
        EXPECT_EQ(fb.textCell(8, 50).colour, 15) << code;
        EXPECT_EQ(fb.text(8, 50, 15), "File:          ") << code;
        EXPECT_EQ(fb.text(16, 50, 26), "Array Length:   6.34  Feet") << code;
    }
}

// The view run on an in-memory display with scripted keys.
struct ViewRun {
    // Members are built in declaration order, so sink exists before display is constructed with
    // it.
    DialogRun run;
    MemoryGraphicsSink sink;
    GraphicsDisplay display;

    explicit ViewRun(bool feet = false, double code = 12) : run(feet), display(sink, settings()) {
        run.tvx.console.graphics = &display;
        // The adapter code is stored as a float in the program state.
        run.tvx.state.adapterCode = static_cast<float>(code);
        run.tvx.state.fileName = "3EL";
        run.ready();
    }
    static GraphicsSettings settings() {
        GraphicsSettings s;
        // The display presents as symbol cells, and the zero duration means presenting never holds
        // the tests up.
        s.presenter = {PresentMode::Symbols, std::nullopt, std::chrono::milliseconds(0)};
        return s;
    }
    // Returns the run so that keys chain before show.
    ViewRun& press(const std::string& key) {
        run.press(key);
        return *this;
    }
    // Keys are queued before show, and the view consumes them as it runs; the last one is Esc,
    // which ends it.
    void show() { showAntennaView(run.tvx); }
    const Framebuffer& fb() { return display.framebuffer(); }
};

TEST(ShowAntennaView, FeetDesignIsDrawnFromMetricValuesAndLeftInFeet) {
    // A design held in feet is converted to metres only for drawing, so the picture matches the
    // metric one and the stored design is left as it was.
    ViewRun view(true);
    const Design before = view.run.tvx.design;
    view.press(keys::Esc).show();
    EXPECT_EQ(view.run.tvx.design, before);
    testing::expectThreeElementPicture(view.fb());
    // The panel in the design's own units.
    EXPECT_NEAR(readNumber(view.fb().text(16, 64, 7)), 6.33802 * 3.2808399, 0.006);
    EXPECT_EQ(view.fb().text(16, 70, 6), "  Feet");
    EXPECT_FALSE(view.display.isOpen());  // back on the text screen
    EXPECT_GE(view.sink.restores, 1);
}

TEST(ShowAntennaView, TabStepsGraphColorWhichKeepsItsValue) {
    ViewRun view;
    // Two Tabs from 10 give 12, and the value stays in the state after the view ends.
    view.run.tvx.state.graphColor = 14;  // the view starts from 10 whatever it was
    view.press(keys::Tab).press(keys::Tab).press(keys::Esc).show();
    EXPECT_EQ(view.run.tvx.state.graphColor, 12);
    EXPECT_EQ(view.fb().textCell(8, 50).colour, 12);  // drawn again over the picture
    EXPECT_EQ(view.fb().pixel(340, 30), 12);
    testing::expectThreeElementPicture(view.fb());

    ViewRun wrap;
    // Six Tabs from 10 run 11, 12, 13, 14, 15, then wrap to 9.
    for (int i = 0; i < 6; ++i)
        wrap.press(keys::Tab);
    wrap.press(keys::Esc).show();
    EXPECT_EQ(wrap.run.tvx.state.graphColor, 9);  // 10, 11, ... 15, then 9
}

TEST(ShowAntennaView, OtherKeysShowTheHintsAndTabBlanksThem) {
    ViewRun view;
    // Any other key brings up both hints at column 35, on rows 29 and 30 of the VGA layout.
    view.press("x").press(keys::Esc).show();
    EXPECT_EQ(view.fb().text(30, 35, 13), "[Esc] to exit");
    EXPECT_EQ(view.fb().text(29, 35, 13), "[Tab] colors ");

    ViewRun blanked;
    // Tab after the hints replaces them with 13 blanks on both rows.
    blanked.press("x").press(keys::Tab).press(keys::Esc).show();
    EXPECT_EQ(blanked.fb().text(30, 35, 13), std::string(13, ' '));
    EXPECT_EQ(blanked.fb().text(29, 35, 13), std::string(13, ' '));
}

TEST(ShowAntennaView, TabInAModeWithoutColoursOnlyShowsTheHint) {
    for (const double code : {2.0, 3.0, 10.0}) {
        // In these modes Tab leaves the colour at the view's starting 10, and only the Esc hint
        // appears, on row 25.
        ViewRun view(false, code);
        view.run.tvx.state.graphColor = 13;
        view.press(keys::Tab).press(keys::Esc).show();
        EXPECT_EQ(view.run.tvx.state.graphColor, 10) << code;
        EXPECT_EQ(view.fb().mode(), antennaViewLayout(code).mode) << code;
        EXPECT_EQ(view.fb().text(25, 35, 13), "[Esc] to exit") << code;
        EXPECT_EQ(view.fb().text(24, 35, 13), std::string(13, ' ')) << code;
    }
}

TEST(ShowAntennaView, WithoutAGraphicsDisplayTheFailureMessageShows) {
    DialogRun run;
    run.ready();
    // The queued key is consumed by the message, as the empty keyboard afterwards shows.
    run.press("x");
    showAntennaView(run.tvx);
    // Without a graphics display attached, the view shows the failure message at row 8, column 25
    // instead of the picture.
    EXPECT_TRUE(run.shows(8, 25, "Incompatible graphics adapter"));
    EXPECT_TRUE(run.keyboard.empty());
}

}  // namespace
}  // namespace tvx
