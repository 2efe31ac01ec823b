/*
 * Draws the antenna view onto a framebuffer: a text panel of the design's figures at column 50, a
 * dashed separator, then the boom and each element at the scale antennaViewScale fits. The texts
 * and the separator follow graphColor only where the layout allows it. The key hints at column 35
 * are printed and blanked separately, so the caller decides when they show.
 */
#include "plots/antenna_view_drawing.h"

#include <algorithm>
#include <cmath>

#include "model/number_text.h"

namespace tvx {

namespace {

constexpr int kWhite = 15;
constexpr std::uint16_t kDashed = 0xF0F0;
constexpr int kPanelColumn = 50;
constexpr int kHintColumn = 35;

// Rounds the stored count, takes a non-finite count as 0, and clamps it to 0 to kMaxElements so
// the element loop stays inside the arrays.
int lastElement(const Design& d) {
    if (!std::isfinite(d.elementCount)) return 0;
    return std::clamp(nearestInt(d.elementCount), 0, kMaxElements);
}

void drawPanel(Framebuffer& fb, const AntennaViewPanel& panel) {
    fb.printText(8, kPanelColumn,
                 "File:         " + (panel.fileName.empty() ? "" : panel.fileName + ".ANT"));
    fb.printText(10, kPanelColumn,
                 "Frequency:    " + formatNumber("###.##", panel.frequency) + "  MHz");
    const auto figure = [&panel](float value) {
        // Without results of this design, the gain and ratio show "--" instead of figures.
        return panel.analysed ? formatNumber("##.##", value) : std::string("   --");
    };
    fb.printText(12, kPanelColumn, "Fwd Gain:      " + figure(panel.forwardGain) + "  dBi");
    fb.printText(14, kPanelColumn, "F/B ratio:     " + figure(panel.frontToBack) + "  dB");
    fb.printText(16, kPanelColumn,
                 "Array Length: " + formatNumber("###.##", panel.arrayLength) +
                     (panel.feet ? "  Feet" : "  Metres"));
}

void drawAntenna(Framebuffer& fb, const AntennaViewLayout& layout, const Design& metric) {
    const AntennaViewScale scale = antennaViewScale(layout, metric);
    // The boom starts offset pixels below the top and runs boomPixels down; boomPixels already
    // includes the layout's vertical factor.
    const double start = layout.top + double(scale.offset);
    fb.line({kViewAxisX, start}, {kViewAxisX, start + scale.boomPixels}, kWhite);
    for (int i = 1; i <= lastElement(metric); ++i) {
        // Each element is centred on the boom's x, with half its scaled length on each side.
        const double half = double(metric.elementLength[i]) * scale.scale * 0.5;
        const double y = elementY(layout, scale, metric.elementPosition[i]);
        fb.line({kViewAxisX - half, y}, {kViewAxisX + half, y}, Framebuffer::kForeground);
    }
}

}  // namespace

void drawAntennaView(Framebuffer& fb, const AntennaViewLayout& layout,
                     const AntennaViewPanel& panel, const Design& metric, int graphColor) {
    const int textColour = layout.colourTexts ? graphColor : kDefaultForeground;
    const int separatorColour = layout.colourTexts ? graphColor : kWhite;
    // Panel texts follow the layout's colour rule; the foreground is then set to 15, so hints
    // printed later come out white.
    fb.setForeground(textColour);
    drawPanel(fb, panel);
    fb.setForeground(kWhite);
    // The separator gets its colour passed in, independent of the foreground just set.
    fb.line({kViewSeparatorX, double(layout.top)}, {kViewSeparatorX, double(layout.bottom)},
            separatorColour, kDashed);
    drawAntenna(fb, layout, metric);
}

void showKeyHints(Framebuffer& fb, const AntennaViewLayout& layout) {
    fb.printText(layout.hintRow, kHintColumn, "[Esc] to exit");
    if (layout.colourTexts) fb.printText(layout.hintRow - 1, kHintColumn, "[Tab] colors ");
}

void blankKeyHints(Framebuffer& fb, const AntennaViewLayout& layout) {
    // 13 blanks is the length of each hint; the row above is blanked even where no Tab hint was
    // shown.
    fb.printText(layout.hintRow, kHintColumn, std::string(13, ' '));
    fb.printText(layout.hintRow - 1, kHintColumn, std::string(13, ' '));
}

}  // namespace tvx
