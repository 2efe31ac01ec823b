// Circles and ellipses by the midpoint method on whole-pixel radii, so every figure
// is exactly symmetric about its centre pixel.
#include <cmath>

#include "platform/framebuffer.h"

namespace tvx {
namespace {

struct Radii {
    long rx, ry;
};

Radii radiiOf(double radiusPixels, double aspect) {
    aspect = std::abs(aspect);
    const double rx = aspect <= 1.0 ? radiusPixels : radiusPixels / aspect;
    const double ry = aspect <= 1.0 ? radiusPixels * aspect : radiusPixels;
    return {std::lround(std::abs(rx)), std::lround(std::abs(ry))};
}

}  // namespace

void Framebuffer::ellipse(PointD centre, double radius, int colour, double aspect) {
    const PointD c = toPixel(centre);
    pen_ = c;
    const double radiusPixels = radius * pixelsPerUnitX();
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(radiusPixels) ||
        !std::isfinite(aspect) || std::abs(radiusPixels) > 1e5 || aspect == 0) {
        return;
    }
    const std::uint8_t ink = resolve(colour);
    beginStroke(ink, false);
    const Radii r = radiiOf(radiusPixels, aspect);
    const long cx = std::lround(c.x), cy = std::lround(c.y);
    auto plot4 = [&](long x, long y) {
        plot(static_cast<int>(cx + x), static_cast<int>(cy + y), ink);
        plot(static_cast<int>(cx - x), static_cast<int>(cy + y), ink);
        plot(static_cast<int>(cx + x), static_cast<int>(cy - y), ink);
        plot(static_cast<int>(cx - x), static_cast<int>(cy - y), ink);
    };
    if (r.rx == 0 || r.ry == 0) {  // flattened to a line (or a dot)
        for (long x = -r.rx; x <= r.rx; ++x)
            plot4(x, 0);
        for (long y = -r.ry; y <= r.ry; ++y)
            plot4(0, y);
        return;
    }
    const double rx2 = double(r.rx) * r.rx, ry2 = double(r.ry) * r.ry;
    long x = 0, y = r.ry;
    double px = 0, py = 2 * rx2 * y;
    // Region 1: the slope is flatter than -1, step x.
    double p = ry2 - rx2 * r.ry + 0.25 * rx2;
    while (px < py) {
        plot4(x, y);
        ++x;
        px += 2 * ry2;
        if (p < 0) {
            p += ry2 + px;
        } else {
            --y;
            py -= 2 * rx2;
            p += ry2 + px - py;
        }
    }
    // Region 2: steeper, step y down to the horizontal axis.
    p = ry2 * (x + 0.5) * (x + 0.5) + rx2 * (y - 1.0) * (y - 1.0) - rx2 * ry2;
    while (y >= 0) {
        plot4(x, y);
        --y;
        py -= 2 * rx2;
        if (p > 0) {
            p += rx2 - py;
        } else {
            ++x;
            px += 2 * ry2;
            p += rx2 - py + px;
        }
    }
}

}  // namespace tvx
