#include "plots/antenna_view_scale.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/number_text.h"

namespace tvx {

namespace {

constexpr std::array<AntennaViewLayout, 6> kLayouts = {{
    {12, GraphicsMode::Vga640x480x16, 30, 450, 0.75f, 15, 30, true},
    {11, GraphicsMode::Mcga640x480x2, 30, 450, 0.75f, 15, 30, true},
    {2, GraphicsMode::Cga640x200x2, 15, 185, 0.3125f, 10, 25, false},
    {3, GraphicsMode::Herc720x348Mono, 25, 335, 0.547f, 12, 25, false},
    {9, GraphicsMode::Ega640x350x16, 25, 335, 0.547f, 12, 25, true},
    {10, GraphicsMode::Ega640x350Mono, 25, 335, 0.547f, 12, 25, false},
}};

constexpr float kStep = 0.1f;
// The loops stop before k would reach 0: a scale of 0 or below draws nothing sensible.
constexpr float kSmallestK = 0.15f;

int lastElement(const Design& d) {
    if (!std::isfinite(d.elementCount)) return 0;
    return std::clamp(nearestInt(d.elementCount), 0, kMaxElements);
}

float scaleFor(float k, double frequency, double boom) {
    return static_cast<float>(k * frequency / std::sqrt(boom * frequency));
}

// Steps 6.1 and 6.2: first the boom must fit between top and bottom, then the widest
// element must stay left of x = 306.
void fitScale(const AntennaViewLayout& layout, double frequency, double boom, double widest,
              AntennaViewScale& v) {
    const auto boomTooLong = [&] { return boom * v.scale + layout.top > layout.bottom; };
    while (boomTooLong() && v.k > kSmallestK) {
        v.k -= kStep;
        v.scale = scaleFor(v.k, frequency, boom);
    }
    const auto rightEnd = [&] { return widest * v.scale / 2 + kViewAxisX; };
    if (rightEnd() > kViewWidestRight) {
        while (rightEnd() >= kViewWidestRight && v.k > kSmallestK) {
            v.k -= kStep;
            v.scale = scaleFor(v.k, frequency, boom);
        }
    }
}

}  // namespace

const AntennaViewLayout& antennaViewLayout(double adapterCode) {
    for (const AntennaViewLayout& layout : kLayouts)
        if (adapterCode == layout.code) return layout;
    return kLayouts[0];
}

AntennaViewScale antennaViewScale(const AntennaViewLayout& layout, const Design& metric) {
    const int n = lastElement(metric);
    const double frequency = metric.frequency;
    const float last = n > 0 ? metric.elementPosition[n] : 0.0f;
    const float boom = last * layout.vertical;
    const double widest = std::max(metric.elementLength[1], metric.elementLength[2]);
    AntennaViewScale v;
    v.k = layout.startK;
    const double product = double(boom) * frequency;
    if (std::isfinite(product) && product > 0) {
        v.scale = scaleFor(v.k, frequency, boom);
        fitScale(layout, frequency, boom, widest, v);
    } else {
        v.scale = v.k;
    }
    v.boomPixels = std::isfinite(boom) ? static_cast<float>(double(boom) * v.scale) : 0.0f;
    // D measures the boom in wavelengths (metres x MHz), whatever the scale: a beam
    // short in wavelengths stands lower in the picture.
    const double drop = layout.bottom - double(last) * frequency * layout.vertical;
    v.offset = std::isfinite(drop) && drop > 0 ? static_cast<float>(drop * 0.25) : 0.0f;
    return v;
}

double elementY(const AntennaViewLayout& layout, const AntennaViewScale& scale, float position) {
    return layout.top + double(scale.offset) + double(position) * layout.vertical * scale.scale;
}

}  // namespace tvx
