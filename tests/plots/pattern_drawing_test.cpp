/*
 * Tests the pattern-plot drawing: profile lookup by adapter code, the frame with its ring, spokes
 * and scale dots, the trace of an analysed three-element design, the text labels, and the help
 * box. Each test draws into a fresh Framebuffer in the profile's mode. Pixels are checked at
 * places derived from the viewport centre, (319, 232) for VGA with a radius of 232 pixels. Texts
 * are checked by row and column. The helpers build the tables from a real analysis and fill the
 * labels with fixed values, so the texts are known.
 */
#include "plots/pattern_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/analysis_core.h"
#include "support/test_designs.h"

namespace tvx {
namespace {

// Without a font the texts go only to the text layer, so no label cell blacks out the
// pixels under test.
Framebuffer blank(const PatternProfile& profile) {
    return Framebuffer(profile.mode, nullptr);
}

PatternTables threeElementTables() {
    Design design = test::threeElementDesign();
    AnalysisArrays arrays;
    Results results;
    // The analysis fills arrays; the tables are built from the design frequency, three elements,
    // the element distances and the real and imaginary current parts.
    analyseMetricDesign(design, {}, arrays, results);
    return patternTables(
        {design.frequency, 3, arrays.frontDistance, arrays.currentRe, arrays.currentIm});
}

PatternLabels labelsFor(const PatternTables& tables, PatternPlane plane, PatternScale scale) {
    PatternLabels labels;
    labels.elementCount = 3;
    // Fixed values so the texts are predictable: 14.2 prints as "14.200 MHz" and 7.46188 as "7.46
    // dBi".
    labels.frequency = 14.2f;
    labels.forwardGain = 7.46188f;
    // The plane's enum value indexes the tables, so the beamwidth comes from that plane's table
    // and its peak.
    const int p = static_cast<int>(plane);
    labels.beamwidth = beamwidth(tables.table(p), tables.peak(p));
    // Given in upper case; the label shows it in lower case with ".ant" added, as "yagi3.ant".
    labels.fileName = "YAGI3";
    labels.plane = plane;
    labels.scale = scale;
    return labels;
}

TEST(PatternProfiles, EachCodeItsModeAndUnknownCodesTheVgaProfile) {
    EXPECT_EQ(patternProfile(12).mode, GraphicsMode::Vga640x480x16);
    EXPECT_EQ(patternProfile(11).mode, GraphicsMode::Vga640x480x16);  // not the 2-colour mode
    EXPECT_EQ(patternProfile(10).mode, GraphicsMode::Ega640x350Mono);
    EXPECT_EQ(patternProfile(9).mode, GraphicsMode::Ega640x350x16);
    EXPECT_EQ(patternProfile(3).mode, GraphicsMode::Herc720x348Mono);
    EXPECT_EQ(patternProfile(2).mode, GraphicsMode::Cga640x200x2);
    // Zero, an unlisted code, a fractional code and a negative code have no profile, and each
    // falls back to the code 12 VGA profile.
    for (double code : {0.0, 5.0, 12.5, -12.0}) {
        EXPECT_FALSE(hasPatternProfile(code)) << code;
        EXPECT_EQ(patternProfile(code).code, 12) << code;
    }
    EXPECT_TRUE(hasPatternProfile(3));
}

TEST(PatternFrame, RingAndSpokesInTheVgaProfile) {
    const PatternProfile& vga = patternProfile(12);
    Framebuffer fb = blank(vga);
    drawPatternFrame(fb, vga, PatternScale::log, PatternPlane::azimuth);
    // The 0 dB ring touches the viewport (87, 0)-(551, 464) on all four sides.
    for (auto [x, y] : {std::pair{319, 0}, {319, 464}, {87, 232}, {551, 232}})
        EXPECT_EQ(fb.pixel(x, y), 7) << x << "," << y;
    // One pixel below the viewport bottom stays dark.
    EXPECT_EQ(fb.pixel(319, 465), 0);
    // The spoke at 0 degrees: dotted, one pixel in four, from 1/5.6 of the radius out.
    int lit = 0;
    // The spoke starts 232 / 5.6 ≈ 41.4 pixels out, so counting begins at 42.
    for (int x = 319 + 42; x < 551; ++x) {
        if (fb.pixel(x, 232) != 0) {
            EXPECT_EQ(fb.pixel(x, 232), 7) << x;
            ++lit;
        }
    }
    // (551 − 361) / 4 = 47.5, which truncates to 47 lit pixels, with a tolerance of 2.
    EXPECT_NEAR(lit, (551 - 361) / 4, 2);
    // The log scale's extra segment between 1/12 and 1/6 of the radius, and nothing
    // inside it.
    int inner = 0;
    // 232 / 12 ≈ 19.3 and 232 / 6 ≈ 38.7, so the segment lies between x = 339 and 357.
    for (int x = 319 + 20; x <= 319 + 38; ++x)
        inner += fb.pixel(x, 232) == 7;
    EXPECT_GE(inner, 4);
    // Inside 1/12 of the radius nothing is drawn on the spoke.
    for (int x = 320; x < 319 + 19; ++x)
        EXPECT_EQ(fb.pixel(x, 232), 0) << x;
}

TEST(PatternFrame, RingInTheEgaProfileIsAnEllipseOfItsAspect) {
    const PatternProfile& ega = patternProfile(9);
    Framebuffer fb = blank(ega);
    drawPatternFrame(fb, ega, PatternScale::linear, PatternPlane::azimuth);
    // Viewport (87, 0)-(552, 344): the ring reaches its top, bottom and left edges.
    EXPECT_EQ(fb.pixel(320, 0), 7);
    EXPECT_EQ(fb.pixel(320, 344), 7);
    EXPECT_EQ(fb.pixel(87, 172), 7);
    // The monochrome EGA code draws its grid in colour 1.
    const PatternProfile& mono = patternProfile(10);
    Framebuffer fb10 = blank(mono);
    drawPatternFrame(fb10, mono, PatternScale::linear, PatternPlane::azimuth);
    // Only a non-zero colour is required here, not a particular one.
    EXPECT_NE(fb10.pixel(320, 0), 0);
}

// The pen at the plot centre, as the ring leaves it.
Framebuffer centred(const PatternProfile& profile) {
    Framebuffer fb = blank(profile);
    // Maps the window (−1, −1)-(1, 1) onto the viewport, so (0, 0) is the plot centre: pixel (319,
    // 232) for VGA.
    fb.setViewport(profile.viewport);
    fb.setWindow({-1, -1, 1, 1});
    fb.moveTo({0, 0});
    return fb;
}

TEST(ScaleDots, VgaLinearRingsAt45PixelSteps) {
    Framebuffer fb = centred(patternProfile(12));
    drawScaleDots(fb, ScaleDotsVariant::vga, PatternScale::linear);
    // Headings 0, 90, 180 and 270 point up, left, down and right.
    for (int k = 1; k <= 4; ++k) {
        // Linear rings are 45 pixels apart, at 45, 90, 135 and 180, all in colour 15.
        const int d = 45 * k;
        EXPECT_EQ(fb.pixel(319, 232 - d), 15) << d;
        EXPECT_EQ(fb.pixel(319 - d, 232), 15) << d;
        EXPECT_EQ(fb.pixel(319, 232 + d), 15) << d;
        EXPECT_EQ(fb.pixel(319 + d, 232), 15) << d;
    }
    // The centre itself gets no dot, and neither does a pixel one beyond the first ring.
    EXPECT_EQ(fb.pixel(319, 232), 0);
    EXPECT_EQ(fb.pixel(319, 232 - 46), 0);
    // Every 3 degrees, four dots: 120 headings (360 repeats 0).
    int lit = 0;
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x)
            lit += fb.pixel(x, y) != 0;
    // 120 headings times 4 rings is 480 dots, allowed to be off by 8.
    EXPECT_NEAR(lit, 480, 8);
}

TEST(ScaleDots, VgaLogFirstPathFromItsFirstMove) {
    Framebuffer fb = centred(patternProfile(12));
    drawScaleDots(fb, ScaleDotsVariant::vga, PatternScale::log);
    // "BU17 BR2" at heading 0, then the path at heading 0: dots on the -40, -30, -20
    // and -10 dB radii (17, 40, 76 and 131 pixels up).
    for (auto [dx, dy] : {std::pair{-1, -17},
                          {-1, -40},
                          {2, -40},
                          {-1, -76},
                          {5, -76},
                          {-1, -131},
                          {4, -131},
                          {10, -131},
                          {16, -131}})
        EXPECT_EQ(fb.pixel(319 + dx, 232 + dy), 15) << dx << "," << dy;
    // The moves themselves draw nothing: the centre and the way up stay dark.
    for (int y = 232; y > 232 - 16; --y)
        EXPECT_EQ(fb.pixel(319, y), 0) << y;
}

TEST(ScaleDots, EgaLinearRingsAt34PixelSteps) {
    Framebuffer fb = centred(patternProfile(9));
    drawScaleDots(fb, ScaleDotsVariant::ega, PatternScale::linear);
    // The centre falls on a half pixel (319.5, 172).
    for (int k = 1; k <= 4; ++k) {
        const int y = 172 - 34 * k;
        // Either column may hold the dot, since the centre lies between columns 319 and 320.
        EXPECT_TRUE(fb.pixel(319, y) == 15 || fb.pixel(320, y) == 15) << y;
    }
}

TEST(PatternTrace, ThePeakTouchesTheRingAtTheTopInAzimuthAndAtTheRightInElevation) {
    const PatternTables tables = threeElementTables();
    const PatternProfile& vga = patternProfile(12);
    Framebuffer fb = blank(vga);
    drawPatternScreen(fb, vga, tables, labelsFor(tables, PatternPlane::azimuth, PatternScale::log),
                      15);
    // Heading 0 points up, so the pattern's peak touches the ring top in the trace colour.
    EXPECT_EQ(fb.pixel(319, 0), 15);  // over the ring
    // The rear, straight down at the radius of its dB value.
    const int rear = 232 + static_cast<int>(std::lround(
                               patternRadius(tables.azimuthDisplay[0], PatternScale::log) * 232));
    EXPECT_TRUE(fb.pixel(319, rear) == 15 || fb.pixel(319, rear + 1) == 15 ||
                fb.pixel(319, rear - 1) == 15)
        << rear;
    EXPECT_EQ(fb.pixel(551, 232), 7);  // the side: ring, no trace

    Framebuffer el = blank(vga);
    drawPatternScreen(el, vga, tables,
                      labelsFor(tables, PatternPlane::elevation, PatternScale::linear), 11);
    EXPECT_EQ(el.pixel(551, 232), 11);

    const PatternProfile& ega = patternProfile(9);
    Framebuffer fb9 = blank(ega);
    drawPatternScreen(fb9, ega, tables, labelsFor(tables, PatternPlane::azimuth, PatternScale::log),
                      15);
    // EGA's half-pixel centre lets either column hold the peak.
    EXPECT_TRUE(fb9.pixel(319, 0) == 15 || fb9.pixel(320, 0) == 15);
}

TEST(PatternLabels, VgaRowsAndTexts) {
    const PatternTables tables = threeElementTables();
    const PatternProfile& vga = patternProfile(12);
    Framebuffer fb = blank(vga);
    PatternLabels labels = labelsFor(tables, PatternPlane::azimuth, PatternScale::log);
    // A fixed beamwidth makes the text "70.9°".
    labels.beamwidth = 70.91743f;
    drawPatternScreen(fb, vga, tables, labels, 15);
    EXPECT_EQ(fb.text(1, 1, 16), " 3  ELEMENT YAGI");
    EXPECT_EQ(fb.text(3, 1, 17), "FREQ:  14.200 MHz");
    // Row 4 stays blank because no sweep start frequency is set.
    EXPECT_EQ(fb.text(4, 1, 4), "    ");
    EXPECT_EQ(fb.text(1, 69, 10), "Free space");
    EXPECT_EQ(fb.text(3, 68, 13), " 0° Azimuth  ");
    EXPECT_EQ(fb.text(30, 1, 23), "3 dB BEAMWIDTH =  70.9°");
    EXPECT_EQ(fb.text(28, 1, 16), "0 dB =  7.46 dBi");
    EXPECT_EQ(fb.text(28, 62, 15), "FILE: yagi3.ant");
    EXPECT_EQ(fb.text(30, 54, 27), "   SCALE: 0 to -50 dB (log)");
    // Scale numbers of the log azimuth plot on the 30-row grid.
    EXPECT_EQ(fb.text(1, 40, 1), "0");
    EXPECT_EQ(fb.text(7, 39, 3), "-10");
    EXPECT_EQ(fb.text(10, 39, 3), "-20");
    EXPECT_EQ(fb.text(13, 39, 3), "-30");
    EXPECT_EQ(fb.text(14, 39, 3), "-40");
    // The degree sign is the PC character 248.
    EXPECT_EQ(fb.textCell(30, 23).character, U'°');
}

TEST(PatternLabels, EgaRowsLinearElevationSweepAndNoFile) {
    const PatternTables tables = threeElementTables();
    const PatternProfile& ega = patternProfile(9);
    Framebuffer fb = blank(ega);
    PatternLabels labels = labelsFor(tables, PatternPlane::elevation, PatternScale::linear);
    // No file name, no beamwidth and a sweep start frequency: these give a blank file field,
    // "---", and two FREQ lines.
    labels.fileName.clear();
    labels.beamwidth.reset();
    labels.sweepStartFrequency = 14.35f;
    drawPatternScreen(fb, ega, tables, labels, 15);
    // EGA has 25 rows, so the bottom labels sit on rows 23 and 25 instead of 28 and 30.
    EXPECT_EQ(fb.text(3, 1, 17), "FREQ:  14.350 MHz");
    EXPECT_EQ(fb.text(4, 1, 15), "to   14.200 MHz");
    EXPECT_EQ(fb.text(3, 68, 13), "90° Elevation");
    EXPECT_EQ(fb.text(25, 1, 23), "3 dB BEAMWIDTH =   --- ");
    EXPECT_EQ(fb.text(23, 1, 16), "0 dB =  7.46 dBi");
    EXPECT_EQ(fb.text(23, 62, 19), std::string(19, ' '));  // no "FILE: "
    EXPECT_EQ(fb.text(25, 54, 27), "SCALE: 0 to -50 dB (Linear)");
    // In the linear elevation plot the scale numbers run along row 13 toward the right, ending
    // with 0 at column 69.
    EXPECT_EQ(fb.text(13, 44, 21), "-40   -30   -20   -10");
    EXPECT_EQ(fb.text(13, 69, 1), "0");
}

TEST(PatternLabels, ScaleNumberRowsOfEveryLayout) {
    struct Case {
        int code;
        PatternScale scale;
        std::array<int, 4> rows;
    };
    // For each profile and scale, the rows where −10, −20, −30 and −40 appear in column 39.
    for (const Case& c : {Case{11, PatternScale::linear, {4, 7, 10, 13}},
                          Case{3, PatternScale::log, {6, 9, 11, 12}},
                          Case{2, PatternScale::linear, {3, 5, 8, 10}}}) {
        const PatternProfile& profile = patternProfile(c.code);
        Framebuffer fb = blank(profile);
        drawPatternFrame(fb, profile, c.scale, PatternPlane::azimuth);
        const char* numbers[] = {"-10", "-20", "-30", "-40"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(fb.text(c.rows[i], 39, 3), numbers[i]) << c.code << " " << numbers[i];
    }
    const PatternProfile& vga = patternProfile(12);
    Framebuffer fb = blank(vga);
    drawPatternFrame(fb, vga, PatternScale::log, PatternPlane::elevation);
    // On the log scale the −40 and −30 radii are so close that their labels touch.
    EXPECT_EQ(fb.text(15, 42, 17), "-40-30  -20   -10");
    EXPECT_EQ(fb.text(15, 69, 1), "0");
}

TEST(PatternHelp, BoxAtRow16PlusTheProfilesOffset) {
    // The first box row is 20 for VGA and 16 for EGA: 16 plus the profile's offset.
    for (auto [code, first] : {std::pair{12, 20}, {9, 16}}) {
        const PatternProfile& profile = patternProfile(code);
        Framebuffer fb = blank(profile);
        drawPatternHelp(fb, profile);
        EXPECT_EQ(fb.text(first, 1, 9), " ? HELP ?") << code;
        EXPECT_EQ(fb.text(first + 2, 1, 9), "Esc: Exit");
        EXPECT_EQ(fb.text(first + 3, 1, 13), "L: log/Linear");
        EXPECT_EQ(fb.text(first + 4, 1, 14), "Enter: Toggles");
        EXPECT_EQ(fb.text(first + 5, 1, 17), "Elevation/Azimuth");
        EXPECT_EQ(fb.text(first + 6, 1, 18), "------------------");
    }
}

}  // namespace
}  // namespace tvx
