/*
 * Draws an elevation pattern on a framebuffer as a half polar plot, with the front to the right
 * and the rear to the left. drawElevationScreen sets a window in which the 0 dB ring has radius 1
 * around kElevationCentre. It then draws the grid, the take-off label, the trace, the take-off
 * line and the header and footer texts, in that order, each over the last. Gains are plotted
 * relative to the gain at take-off and cut off at the scale's floor.
 */
#include "plots/elevation_plot.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

#include "model/number_text.h"

namespace tvx {

namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr int kGridColour = 7;
constexpr int kGroundColour = 6;
constexpr std::uint16_t kDotted = 0x8888;
constexpr int kColumns = 80;

// The point at `radius` (0 dB ring = 1) and `angle` degrees from the front horizon.
PointD polar(double radius, double angle) {
    return {radius * std::cos(angle * kDegree), radius * std::sin(angle * kDegree)};
}

// The text cell (row, column from 1) a point of the window lands in.
std::pair<int, int> cellOf(const Framebuffer& fb, PointD point) {
    const PointD pixel = fb.toPixel(point);
    // Text cells are 8 by 16 pixels, so pixel (100, 40) lands in row 3, column 13.
    return {static_cast<int>(pixel.y) / 16 + 1, static_cast<int>(pixel.x) / 8 + 1};
}

double radiusOf(double db, PatternScale scale) {
    const double floor = scale == PatternScale::log ? kPatternDisplayFloor : kPatternFloor;
    // The dB value is raised to the floor before conversion and a negative radius is raised to 0,
    // so weak lobes fall to the centre.
    return std::max(0.0, patternRadius(std::max(db, floor), scale));
}

std::string lowerCase(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void printRight(Framebuffer& fb, int row, const std::string& text) {
    fb.printText(row, kColumns - static_cast<int>(text.size()), text);
}

// The window that puts the centre and the 0 dB ring where the header says, on the
// whole screen.
void setElevationWindow(Framebuffer& fb) {
    const double w = fb.width() - 1, h = fb.height() - 1;
    fb.setViewport({0, 0, fb.width() - 1, fb.height() - 1});
    // The window covers the whole viewport at kElevationRadius pixels per unit, with its origin on
    // the centre pixel. The top edge is the larger y, so up in the window is up on the screen.
    fb.setWindow(
        {-kElevationCentre.x / kElevationRadius, -(h - kElevationCentre.y) / kElevationRadius,
         (w - kElevationCentre.x) / kElevationRadius, kElevationCentre.y / kElevationRadius});
}

void drawFrame(Framebuffer& fb, PatternScale scale) {
    fb.moveTo(polar(1, 0));
    for (int a = 1; a <= 180; ++a)
        fb.lineTo(polar(1, a), kGridColour);
    // The rings from -10 to -40 dB are dotted every 3 degrees, at radii that depend on the scale.
    for (int db = -10; db >= -40; db -= 10)
        for (int a = 0; a <= 180; a += 3)
            fb.point(polar(radiusOf(db, scale), a), kGridColour);
    const double inner = radiusOf(-40, scale);
    for (int a = 30; a < 180; a += 30) {
        fb.line(polar(inner, a), polar(1, a), kGridColour, kDotted);
        // Angles past 90 are measured from the rear horizon, so the 120 degree line is labelled
        // 60°.
        const std::string label = std::to_string(a <= 90 ? a : 180 - a) + "°";
        const auto [row, column] = cellOf(fb, polar(1.08, a));
        fb.printText(row, column - 1, label);
    }
    fb.line({-1.12, 0}, {1.12, 0}, kGroundColour);
    fb.printText(24, 77, "0°");
    fb.printText(24, 2, "0°");
    fb.printText(27, 73, "FRONT");
    fb.printText(27, 2, "REAR");
    for (int db = 0; db >= -40; db -= 10) {
        const std::string label = std::to_string(db);
        const auto [row, column] = cellOf(fb, {radiusOf(db, scale), 0});
        fb.printText(26, column - static_cast<int>(label.size()) / 2, label);
    }
}

void drawTrace(Framebuffer& fb, const ElevationPlot& plot, int colour) {
    const int count = static_cast<int>(plot.gains.size());
    for (int i = 0; i < count; ++i) {
        // The gains are spread evenly over 0 to 180 degrees, so 19 gains give steps of 10 degrees.
        // A single gain is drawn at 0.
        const double angle = count > 1 ? 180.0 * i / (count - 1) : 0;
        const PointD p = polar(radiusOf(plot.gains[i] - plot.gainAtTakeOff, plot.scale), angle);
        if (i == 0)
            fb.point(p, colour);
        else
            fb.lineTo(p, colour);
    }
}

std::string takeOffLabel(double takeOff) {
    std::string number = formatNumber("##.#", takeOff);
    number.erase(0, number.find_first_not_of(' '));
    return "TAKE-OFF " + number + "°";
}

// The label at the line's outer end, a row above it where the line rises gently (so the
// line does not run through it); drawn before the trace so the lobe stays whole.
void drawTakeOffLabel(Framebuffer& fb, const ElevationPlot& plot) {
    const std::string label = takeOffLabel(plot.takeOff);
    const int length = static_cast<int>(label.size()) - 1;  // the degree sign is one cell
    auto [row, column] = cellOf(fb, polar(1.06, plot.takeOff));
    // Near either horizon the label moves up one row. It is then held at row 23 at most, above the
    // texts in rows 24 and below.
    if (plot.takeOff <= 45 || plot.takeOff >= 135) --row;
    row = std::min(row, 23);
    // On the front side the label may run no further than column 80. On the rear side it ends at
    // the line's end and starts at column 1 at the earliest.
    column = plot.takeOff <= 90 ? std::min(column, kColumns - length + 1)
                                : std::max(1, column - length + 1);
    fb.printText(row, column, label, kTakeOffColour);
}

void drawLabels(Framebuffer& fb, const ElevationPlot& plot) {
    fb.printText(1, 1, standardForm(static_cast<float>(plot.elementCount)) + " ELEMENT YAGI");
    fb.printText(3, 1, formatNumber("FREQ: ###.### MHz", plot.frequency));
    printRight(fb, 1, plot.ground);
    printRight(fb, 2, "height " + plot.height);
    fb.printText(3, 69, "Elevation");
    if (!plot.stack.empty()) printRight(fb, 4, plot.stack);
    fb.printText(28, 1, formatNumber("GAIN AT TAKE-OFF = ##.## dBi = 0 dB", plot.gainAtTakeOff));
    if (!plot.fileName.empty()) fb.printText(28, 62, "FILE: " + lowerCase(plot.fileName) + ".ant");
    fb.printText(30, 1, formatNumber("3 dB BEAMWIDTH = ###.#", plot.beamwidth) + "°");
    const bool log = plot.scale == PatternScale::log;
    // The log caption gets three leading blanks, so both captions end in the same column ("(log)"
    // is three characters shorter than "(Linear)").
    fb.printText(
        30, 54,
        std::string(log ? "   " : "") + "SCALE: 0 to -50 dB " + (log ? "(log)" : "(Linear)"));
}

}  // namespace

void drawElevationScreen(Framebuffer& fb, const ElevationPlot& plot, int traceColour) {
    setElevationWindow(fb);
    drawFrame(fb, plot.scale);
    drawTakeOffLabel(fb, plot);
    drawTrace(fb, plot, traceColour);
    fb.line({0, 0}, polar(1, plot.takeOff), kTakeOffColour);
    drawLabels(fb, plot);
}

}  // namespace tvx
