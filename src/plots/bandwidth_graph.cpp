/*
 * Draws the bandwidth graph of a frequency sweep on a framebuffer: a frame with a dotted grid,
 * three curves (front-to-back dashed, gain solid, VSWR in a style of its own) and the texts,
 * placed by one of four layouts. bandwidthGraphCode turns the set-up code into a known code,
 * defaulting to 12. bandwidthLayout and bandwidthGraphMode then pick the geometry and display mode
 * from that code, and fbY, gainY and vswrY turn sweep values into pixel rows of that layout. The
 * texts take colours of their own only for codes 12 and 9.
 */
#include "plots/bandwidth_graph.h"

#include <array>
#include <cmath>

#include "figures/bandwidth_sweep.h"
#include "model/number_text.h"
#include "plots/adapter_modes.h"

namespace tvx {

namespace {

// 16-bit line patterns passed to Framebuffer::line; the same patterns mark the curves in the
// legend, so each legend sample matches its curve.
constexpr std::uint16_t kDotted = 0x8888;
constexpr std::uint16_t kDashed = 0xF0F0;
constexpr std::uint16_t kVswrStyle = 0x7777;
constexpr int kCurveColour = 15;
constexpr int kTextGrey = 7;
constexpr int kFirstX = 57;  // sample i at sampleWidth x i + 57

// 640 x 480, codes 11 and 12.
constexpr BandwidthLayout kVgaLayout = {{48, 50, 594, 430},
                                        24,
                                        23,
                                        22.5,
                                        50,
                                        16,
                                        65,
                                        592,
                                        370,
                                        6.4,
                                        6.5,
                                        461,
                                        31.5,
                                        2,
                                        11,
                                        24,
                                        26,
                                        27,
                                        29,
                                        17,
                                        42,
                                        67,
                                        455};
// 640 x 200, code 2.
constexpr BandwidthLayout kCgaLayout = {{48, 29, 594, 125},
                                        24,
                                        23,
                                        23,
                                        33,
                                        7 / 1.76,
                                        33,
                                        592,
                                        109,
                                        1.6,
                                        1.6,
                                        133,
                                        8,
                                        1,
                                        9,
                                        14,
                                        15,
                                        16,
                                        19,
                                        17,
                                        42,
                                        67,
                                        147};
// 640 x 350, codes 9 and 10.
constexpr BandwidthLayout kEgaLayout = {{48, 50, 594, 220},
                                        24,
                                        24,
                                        24,
                                        50,
                                        7,
                                        57,
                                        592,
                                        191,
                                        2.85,
                                        2.85,
                                        233,
                                        14.25,
                                        1,
                                        9,
                                        14,
                                        15,
                                        16,
                                        19,
                                        17,
                                        42,
                                        67,
                                        258};
// 720 x 348, code 3.
constexpr BandwidthLayout kHerculesLayout = {{48, 50, 664, 220},
                                             27,
                                             25.75,
                                             25.75,
                                             50,
                                             7,
                                             57,
                                             662,
                                             191,
                                             2.85,
                                             2.85,
                                             233,
                                             14.25,
                                             1,
                                             9,
                                             14,
                                             15,
                                             16,
                                             19,
                                             17,
                                             40,
                                             62,
                                             258};

// Samples count from 1, so sample 1 sits one sampleWidth right of 57; the grid lines and the curve
// segments use this same x.
double sampleX(const BandwidthLayout& layout, int i) {
    return layout.sampleWidth * i + kFirstX;
}

// Codes 12 and 9 give the texts colours of their own; the others leave the colour in force.
struct TextColours {
    // words are the labels, figures the numbers and file name, and ratios the 3:1 and 2:1 marks.
    int words, figures, ratios;
};
TextColours textColoursFor(int code, int graphColor) {
    // For codes 12 and 9, labels take graphColor, figures take grey 7 and the ratios white 15;
    // other codes pass Framebuffer::kForeground for all three, which leaves the colour in force.
    if (code == 12 || code == 9) return {graphColor, kTextGrey, kCurveColour};
    return {Framebuffer::kForeground, Framebuffer::kForeground, Framebuffer::kForeground};
}

void drawGrid(Framebuffer& fb, const BandwidthLayout& l, int colour) {
    const PixelRect& f = l.frame;
    // The frame is drawn in the grid colour, like the dotted lines inside it.
    fb.box({double(f.left), double(f.top)}, {double(f.right), double(f.bottom)}, colour);
    // Every other sample (1, 3, 5 and so on) gets a dotted vertical line from gridTop down to the
    // frame's bottom.
    for (int i = 1; i <= kBandwidthSamples; i += 2)
        fb.line({sampleX(l, i), double(l.gridTop)}, {sampleX(l, i), double(f.bottom)}, colour,
                kDotted);
    // Eleven dotted horizontal lines, for k = 1, 3, up to 21, at rowSlope x k + rowOffset, running
    // from x = 50 to rowRight.
    for (int k = 1; k <= 21; k += 2) {
        const double y = l.rowSlope * k + l.rowOffset;
        fb.line({50, y}, {double(l.rowRight), y}, colour, kDotted);
    }
}

template <typename ToY>
void drawCurve(Framebuffer& fb, const BandwidthLayout& l, const SweepTables& t,
               const SweepTable& values, double segment, std::uint16_t style, ToY toY) {
    // Segment i joins sample i to sample i + 1, so the loop stops one short of the last sample.
    for (int i = 1; i < kBandwidthSamples; ++i) {
        // A segment is left out unless both of its ends were analysed, so the curve has a gap
        // there instead of a line to a meaningless figure.
        if (!t.sweepAnalysed[i] || !t.sweepAnalysed[i + 1]) continue;
        const double x = sampleX(l, i);
        // segment is the x span of one step; the VSWR curve is passed its own span, vswrSegment.
        fb.line({x, toY(l, values[i])}, {x + segment, toY(l, values[i + 1])}, kCurveColour, style);
    }
}

void drawCurves(Framebuffer& fb, const BandwidthLayout& l, const SweepTables& t) {
    // Each curve pairs its table with its own row function and line style; all three are drawn in
    // colour 15.
    drawCurve(fb, l, t, t.sweepFrontToBack, l.segment, kDashed, fbY);
    drawCurve(fb, l, t, t.sweepGain, l.segment, Framebuffer::kSolid, gainY);
    drawCurve(fb, l, t, t.sweepVswr, l.vswrSegment, kVswrStyle, vswrY);
}

void drawLegend(Framebuffer& fb, const BandwidthLayout& l, const TextColours& c) {
    fb.printText(l.legendRow, l.fbColumn, "F/B", c.words);
    fb.printText(l.legendRow, l.gainColumn, "Gain", c.words);
    fb.printText(l.legendRow, l.vswrColumn, "VSWR", c.words);
    const double y = l.legendY;
    // The legend samples are fixed 25-pixel spans at x = 80, 280 and 480, all at the layout's
    // legendY.
    fb.line({80, y}, {105, y}, kCurveColour, kDashed);
    fb.line({280, y}, {305, y}, kCurveColour, Framebuffer::kSolid);
    fb.line({480, y}, {505, y}, kCurveColour, kVswrStyle);
}

void drawTexts(Framebuffer& fb, const BandwidthLayout& l, const SweepTables& t,
               const std::string& fileName, const TextColours& c) {
    fb.printText(1, 13, "File: ", c.words);
    // With no file name, only the label is printed.
    if (!fileName.empty()) fb.printText(1, 19, fileName + ".ANT", c.figures);
    fb.printText(3, 3, "MHz", c.words);
    fb.printText(4, 3, "dB", c.words);
    for (int i = 1; i <= kBandwidthSamples; i += 2)
        fb.printText(3, 3 * i + 5, standardForm(t.sweepFrequency[i]).substr(0, 6), c.figures);
    for (int n = 0; n < l.dbCount; ++n) {
        // dB labels count down by 5 from 45, one for each of dbCount rows, dbRowStep text rows
        // apart from row 5.
        const std::string db = numberText(static_cast<float>(45 - 5 * n));
        fb.printText(5 + n * l.dbRowStep, 2, db, c.figures);
    }
    fb.printText(l.ratio3Row, 2, "3:1", c.ratios);
    fb.printText(l.ratio2Row, 2, "2:1", c.ratios);
    fb.printText(l.vswrRow, 2, "VSWR", c.words);
    drawLegend(fb, l, c);
}

}  // namespace

int bandwidthGraphCode(double adapterCode) {
    // An unknown code falls back to 12, so the layout, mode and colour choices further down all
    // get a code they know.
    const auto entry = adapterMode(adapterCode);
    return entry ? entry->code : 12;
}

GraphicsMode bandwidthGraphMode(int code) {
    // Expects a code from bandwidthGraphCode; anything outside the table still gets the 640 x 480
    // mode.
    const auto entry = adapterMode(code);
    return entry ? entry->mode : GraphicsMode::Vga640x480x16;
}

const BandwidthLayout& bandwidthLayout(int code) {
    // Codes 11 and 12 share the 640 x 480 layout through the default, and any other code ends
    // there too.
    switch (code) {
        case 2:
            return kCgaLayout;
        case 3:
            return kHerculesLayout;
        case 9:
        case 10:
            return kEgaLayout;
        default:
            return kVgaLayout;
    }
}

int graphColourFor(int code, int graphColor) {
    // Code 11 always gives 15 and code 10 always gives 8; only the other codes use the colour Tab
    // stepped.
    if (code == 11) return 15;
    if (code == 10) return 8;
    return graphColor;
}

double fbY(const BandwidthLayout& layout, double frontToBack) {
    // y = base - scale x value, so larger values stand higher; curveBase is the row of 0 and
    // fbScale is pixels per dB.
    return layout.curveBase - layout.fbScale * frontToBack;
}

double gainY(const BandwidthLayout& layout, double gain) {
    return layout.curveBase - layout.gainScale * gain;
}

double vswrY(const BandwidthLayout& layout, double vswr) {
    // A non-finite VSWR is put on the frame's top edge, so its segment ends there instead of at an
    // infinite row.
    if (!std::isfinite(vswr)) return layout.frame.top;
    return layout.vswrBase - layout.vswrScale * vswr;
}

void drawBandwidthGraph(Framebuffer& framebuffer, const SweepTables& tables,
                        const std::string& fileName, int code, int graphColor) {
    // The grid, the curves and the texts are drawn in that order, so the curves lie over the
    // dotted grid lines.
    const BandwidthLayout& layout = bandwidthLayout(code);
    drawGrid(framebuffer, layout, graphColor);
    drawCurves(framebuffer, layout, tables);
    drawTexts(framebuffer, layout, tables, fileName, textColoursFor(code, graphColor));
}

}  // namespace tvx
