// Lines with a 16-bit style mask, and boxes.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "platform/framebuffer.h"

namespace tvx {
namespace {

constexpr double kFar = 30000.0;  // far beyond any screen, small enough for int

// Cuts a segment to the square |x|, |y| <= kFar (Liang-Barsky), so that absurd
// coordinates neither overflow nor take forever. False when nothing is left.
bool clipFar(PointD& a, PointD& b) {
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) {
        return false;
    }
    double t0 = 0.0, t1 = 1.0;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x + kFar, kFar - a.x, a.y + kFar, kFar - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
    const PointD start = a;
    a = {start.x + t0 * dx, start.y + t0 * dy};
    b = {start.x + t1 * dx, start.y + t1 * dy};
    return true;
}

}  // namespace

// Bresenham from end to end; pixel i of the line is drawn when bit 15 - (i mod 16)
// of the style is set, so the pattern starts afresh with every line.
void Framebuffer::rasterLine(PointD from, PointD to, std::uint8_t colour, std::uint16_t style) {
    beginStroke(colour, std::popcount(style) <= 4);
    if (!clipFar(from, to)) return;
    int x = static_cast<int>(std::lround(from.x)), y = static_cast<int>(std::lround(from.y));
    const int x1 = static_cast<int>(std::lround(to.x)), y1 = static_cast<int>(std::lround(to.y));
    const int dx = std::abs(x1 - x), dy = -std::abs(y1 - y);
    const int sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
    int error = dx + dy;
    for (unsigned i = 0;; ++i) {
        if (style & (0x8000u >> (i % 16))) plot(x, y, colour);
        if (x == x1 && y == y1) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void Framebuffer::line(PointD from, PointD to, int colour, std::uint16_t style) {
    const PointD end = toPixel(to);
    rasterLine(toPixel(from), end, resolve(colour), style);
    pen_ = end;
}

void Framebuffer::lineTo(PointD to, int colour, std::uint16_t style) {
    const PointD end = toPixel(to);
    rasterLine(pen_, end, resolve(colour), style);
    pen_ = end;
}

void Framebuffer::box(PointD corner1, PointD corner2, int colour, std::uint16_t style) {
    const PointD a = toPixel(corner1), b = toPixel(corner2);
    const std::uint8_t c = resolve(colour);
    rasterLine(a, {b.x, a.y}, c, style);
    rasterLine({b.x, a.y}, b, c, style);
    rasterLine(b, {a.x, b.y}, c, style);
    rasterLine({a.x, b.y}, a, c, style);
    pen_ = b;
}

void Framebuffer::filledBox(PointD corner1, PointD corner2, int colour) {
    PointD a = toPixel(corner1), b = toPixel(corner2);
    pen_ = b;
    if (!clipFar(a, b)) return;
    const std::uint8_t c = resolve(colour);
    beginStroke(c, false);
    const int left = static_cast<int>(std::lround(std::min(a.x, b.x)));
    const int right = static_cast<int>(std::lround(std::max(a.x, b.x)));
    const int top = static_cast<int>(std::lround(std::min(a.y, b.y)));
    const int bottom = static_cast<int>(std::lround(std::max(a.y, b.y)));
    for (int y = std::max(top, clip_.top); y <= std::min(bottom, clip_.bottom); ++y) {
        for (int x = std::max(left, clip_.left); x <= std::min(right, clip_.right); ++x) {
            plot(x, y, c);
        }
    }
}

}  // namespace tvx
