/*
 * Draws the polar pattern plot into a framebuffer in a display profile's layout. drawPatternScreen
 * fixes the order: labels, then the frame (viewport and -1..1 window, 0 dB ring, scale dots, scale
 * numbers, spokes), then the trace, then the labels again. The trace points are in window units,
 * so the frame's window must be set before the trace is drawn. Text rows and columns switch
 * between the 30-row and 25-row grids through the profile's tallText.
 */
#include "plots/pattern_drawing.h"

#include <array>
#include <cctype>
#include <cmath>

#include "model/number_text.h"

namespace tvx {

namespace {

constexpr double kPi = 3.1415927f;
constexpr std::uint16_t kDotted = 0x8888;  // one pixel on, three off

// Text rows of the two bottom label lines, which sit lower on the 30-row grid.
struct Rows {
    int bottom;  // R1: beamwidth and scale
    int gain;    // R2: gain and file name
};

Rows bottomRows(const PatternProfile& profile) {
    return profile.tallText() ? Rows{30, 28} : Rows{25, 23};
}

// The cast to unsigned char keeps std::tolower defined for bytes above 127.
std::string lowerCase(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void drawAzimuthNumbers(Framebuffer& fb, const PatternProfile& profile, PatternScale scale) {
    // Rows of -10, -20, -30 and -40 dB, by scale and text grid.
    static constexpr std::array<std::array<int, 4>, 4> kRows = {{
        {7, 10, 13, 14},  // log, 30 rows
        {6, 9, 11, 12},   // log, 25 rows
        {4, 7, 10, 13},   // linear, 30 rows
        {3, 5, 8, 10},    // linear, 25 rows
    }};
    // The linear scale picks rows 2 and 3, and the 25-row grid adds 1; for example, log on 25 rows
    // picks {6, 9, 11, 12}.
    const auto& rows =
        kRows[(scale == PatternScale::linear ? 2 : 0) + (profile.tallText() ? 0 : 1)];
    fb.printText(1, 40, "0");
    static constexpr std::array<const char*, 4> kNumbers = {"-10", "-20", "-30", "-40"};
    for (int i = 0; i < 4; ++i)
        fb.printText(rows[i], 39, kNumbers[i]);
}

void drawElevationNumbers(Framebuffer& fb, const PatternProfile& profile, PatternScale scale) {
    const int row = profile.tallText() ? 15 : 13;
    if (scale == PatternScale::log)
        fb.printText(row, 42, "-40-30  -20   -10");
    else
        fb.printText(row, 44, "-40   -30   -20   -10");
    fb.printText(row, 69, "0");
}

// Twelve spokes every 30 degrees, each from radius 1/q out to the 0 dB ring at 1, so the centre
// stays clear. For s = 90 on log, a spoke runs from about (0, 0.179) to (0, 1).
void drawSpokes(Framebuffer& fb, int gridColour, PatternScale scale) {
    const double q = scale == PatternScale::log ? 5.6 : 5.1;
    for (int s = 0; s <= 330; s += 30) {
        const double c = std::cos(s * kPi / 180), sn = std::sin(s * kPi / 180);
        fb.line({c / q, sn / q}, {c, sn}, gridColour, kDotted);
        if (scale == PatternScale::log && s % 90 == 0)
            fb.line({c / 12, sn / 12}, {c / 6, sn / 5}, gridColour, kDotted);
    }
}

}  // namespace

void drawPatternLabels(Framebuffer& fb, const PatternProfile& profile,
                       const PatternLabels& labels) {
    const bool log = labels.scale == PatternScale::log;
    fb.printText(1, 1, standardForm(static_cast<float>(labels.elementCount)) + " ELEMENT YAGI");
    if (labels.sweepStartFrequency) {
        fb.printText(3, 1, formatNumber("FREQ: ###.### MHz", *labels.sweepStartFrequency));
        fb.printText(4, 1, formatNumber("to  ###.### MHz", labels.frequency));
    } else {
        fb.printText(3, 1, formatNumber("FREQ: ###.### MHz", labels.frequency));
    }
    // Right-aligned so the text ends at column 78; "Free space", 10 characters, starts at column
    // 69.
    fb.printText(1, 79 - static_cast<int>(labels.situation.size()), labels.situation);
    fb.printText(3, 68,
                 labels.plane == PatternPlane::elevation
                     ? std::string("90° Elevation")
                     : formatNumber("##", labels.azimuthElevation) + "° Azimuth  ");
    const Rows rows = bottomRows(profile);
    fb.printText(rows.bottom, 1,
                 labels.beamwidth ? formatNumber("3 dB BEAMWIDTH = ###.#", *labels.beamwidth) + "°"
                                  : std::string("3 dB BEAMWIDTH =   ---"));
    fb.printText(rows.gain, 1, formatNumber("0 dB = ##.## dBi", labels.forwardGain));
    if (!labels.fileName.empty())
        fb.printText(rows.gain, 62, "FILE: " + lowerCase(labels.fileName) + ".ant");
    // Log gets three leading spaces because "(log)" is three characters shorter than "(Linear)",
    // so both lines end in the same column.
    fb.printText(rows.bottom, 54,
                 std::string(log ? "   " : "") + "SCALE: 0 to " + "-50" + " dB " +
                     (log ? "(log)" : "(Linear)"));
}

// The pen must stand at the plot centre. firstMove is made once at heading 0, then the path runs
// at headings 0, step, 2·step and so on while the heading is at most end. For step 10.5 and end
// 360 that is headings 0 to 357, 35 runs.
void drawScaleDots(Framebuffer& fb, ScaleDotsVariant variant, PatternScale scale) {
    const ScaleDotsPaths dots = scaleDotsPaths(variant, scale);
    fb.setTurtleHeading(0);
    fb.turtle(dots.firstMove);
    for (int i = 0;; ++i) {
        // Each heading is computed as i·step rather than summed, so rounding does not build up
        // over the turns.
        const double t = i * dots.step;
        if (t > dots.end) break;
        fb.setTurtleHeading(t);
        fb.turtle(dots.path);
    }
}

void drawPatternFrame(Framebuffer& fb, const PatternProfile& profile, PatternScale scale,
                      PatternPlane plane) {
    fb.setViewport(profile.viewport);
    // Maps -1..1 onto the viewport, so radius 1 is the 0 dB ring; the window stays set for the
    // trace.
    fb.setWindow({-1, -1, 1, 1});
    fb.ellipse({0, 0}, 1, profile.gridColour, profile.ringAspect);
    drawScaleDots(fb, profile.dots, scale);
    if (plane == PatternPlane::azimuth)
        drawAzimuthNumbers(fb, profile, scale);
    else
        drawElevationNumbers(fb, profile, scale);
    drawSpokes(fb, profile.gridColour, scale);
}

void drawPatternTrace(Framebuffer& fb, const PatternTables& tables, const TraceShape& shape,
                      int colour) {
    const auto points = patternTrace(tables, shape);
    // The first point only sets the pen; each later point is joined to the one before by lineTo,
    // making one connected line.
    fb.point({points[0].x, points[0].y}, colour);
    for (std::size_t i = 1; i < points.size(); ++i)
        fb.lineTo({points[i].x, points[i].y}, colour);
}

void drawPatternHelp(Framebuffer& fb, const PatternProfile& profile) {
    static constexpr std::array<const char*, 7> kLines = {
        " ? HELP ?",      "----------",        "Esc: Exit",         "L: log/Linear",
        "Enter: Toggles", "Elevation/Azimuth", "------------------"};
    // Seven lines: rows 20 to 26 with offset 4, rows 16 to 22 with offset 0.
    const int first = 16 + profile.helpRowOffset;
    for (int i = 0; i < 7; ++i)
        fb.printText(first + i, 1, kLines[i]);
}

TraceShape patternTraceShape(const PatternProfile& profile, PatternPlane plane, PatternScale scale,
                             int elementCount) {
    TraceShape shape;
    shape.plane = plane;
    shape.scale = scale;
    shape.nudge = profile.tallText() ? 0.01 : 0.013;
    // For example, 8 elements give a null width of 6.
    shape.nullWidth = 0.75 * elementCount;
    return shape;
}

void drawPatternScreen(Framebuffer& fb, const PatternProfile& profile, const PatternTables& tables,
                       const PatternLabels& labels, int traceColour) {
    drawPatternLabels(fb, profile, labels);
    drawPatternFrame(fb, profile, labels.scale, labels.plane);
    TraceShape shape = patternTraceShape(profile, labels.plane, labels.scale, labels.elementCount);
    // Over ground the azimuth cut has no nulls along the elements, so the shape leaves them out.
    shape.nullsAlongElements = !labels.overGround;
    drawPatternTrace(fb, tables, shape, traceColour);
    // This second label pass is the last drawing, so no frame or trace pixel drawn here lies over
    // the texts.
    drawPatternLabels(fb, profile, labels);
}

}  // namespace tvx
