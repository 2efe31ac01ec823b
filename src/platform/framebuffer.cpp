/*
 * Holds the picture of one graphics mode in memory: a colour index per pixel, a parallel flag per
 * pixel telling whether the stroke that last set it was fine, and a grid of text cells. A drawing
 * call maps its point through `toPixel`, from the logical window onto the viewport, then `plotAt`,
 * which drops non-finite or far-off points and rounds, then `plot`, which clips to the viewport.
 * `beginStroke` numbers each stroke and records, for each colour, the number of the last stroke
 * drawn in it. `clear` returns the pen, the colour, the coordinates and all contents to their
 * starting state.
 */
#include "platform/framebuffer.h"

#include <algorithm>
#include <cmath>

namespace tvx {

Framebuffer::Framebuffer(GraphicsMode mode, std::shared_ptr<const ConsoleFont> font)
    : mode_(mode), info_(&graphicsModeInfo(mode)), font_(std::move(font)) {
    pixels_.resize(static_cast<std::size_t>(info_->width) * info_->height);
    fine_.resize(pixels_.size());
    text_.resize(static_cast<std::size_t>(info_->textColumns) * info_->textRows);
    // The constructor relies on `clear` for all starting state besides the buffer sizes.
    clear();
}

void Framebuffer::clear() {
    std::fill(pixels_.begin(), pixels_.end(), 0);
    std::fill(fine_.begin(), fine_.end(), 0);
    drawnLast_.fill(0);
    strokes_ = 0;
    fineStroke_ = false;
    std::fill(text_.begin(), text_.end(), TextCell{});
    foreground_ = kDefaultForeground;
    resetCoordinates();
    // The pen starts at the picture's centre in pixels, with no rounding.
    pen_ = {info_->width / 2.0, info_->height / 2.0};
    heading_ = 0;
}

void Framebuffer::setForeground(int colour) {
    // Only the low four bits are kept, so 17 becomes 1.
    foreground_ = colour & 15;
}

// The two-colour and monochrome modes show every colour but black as their one
// lit colour.
std::uint8_t Framebuffer::resolve(int colour) const {
    // In a two-colour mode, colour 9 becomes 15 and 0 stays 0.
    const int index = (colour == kForeground ? foreground_ : colour) & 15;
    if (info_->colours == 2) return index == 0 ? 0 : 15;
    return static_cast<std::uint8_t>(index);
}

void Framebuffer::setViewport(PixelRect viewport) {
    // Corners may come in any order and are clamped into the picture: left 700 and right -5 on a
    // width of 640 become left 0 and right 639.
    clip_.left = std::clamp(std::min(viewport.left, viewport.right), 0, info_->width - 1);
    clip_.right = std::clamp(std::max(viewport.left, viewport.right), 0, info_->width - 1);
    clip_.top = std::clamp(std::min(viewport.top, viewport.bottom), 0, info_->height - 1);
    clip_.bottom = std::clamp(std::max(viewport.top, viewport.bottom), 0, info_->height - 1);
}

void Framebuffer::setWindow(LogicalWindow window) {
    // A window with zero width or height would divide by zero in `toPixel`, so the previous
    // mapping stays.
    if (window.x1 == window.x2 || window.y1 == window.y2) return;  // no mapping possible
    windowSet_ = true;
    window_ = window;
}

void Framebuffer::resetCoordinates() {
    clip_ = {0, 0, info_->width - 1, info_->height - 1};
    windowSet_ = false;
}

PointD Framebuffer::toPixel(PointD point) const {
    if (!windowSet_) return point;
    // With a viewport of 0..639 and a window from x 0 to 10, x = 5 maps to 319.5; for y, a
    // viewport of 0..199 and a window from 0 to 10 map y = 10 to 0, so logical y grows upward.
    const double x = clip_.left + (point.x - window_.x1) * (clip_.right - clip_.left) /
                                      (window_.x2 - window_.x1);
    const double y = clip_.bottom - (point.y - window_.y1) * (clip_.bottom - clip_.top) /
                                        (window_.y2 - window_.y1);
    return {x, y};
}

double Framebuffer::pixelsPerUnitX() const {
    if (!windowSet_) return 1.0;
    // `abs` keeps the scale positive when the window runs from right to left.
    return std::abs((clip_.right - clip_.left) / (window_.x2 - window_.x1));
}

void Framebuffer::plot(int x, int y, std::uint8_t colour) {
    // Both edges of the viewport are inclusive.
    if (x < clip_.left || x > clip_.right || y < clip_.top || y > clip_.bottom) return;
    const std::size_t at = static_cast<std::size_t>(y) * info_->width + x;
    pixels_[at] = colour;
    fine_[at] = fineStroke_ ? 1 : 0;
}

void Framebuffer::beginStroke(std::uint8_t colour, bool fine) {
    fineStroke_ = fine;
    // `strokes_` is raised before it is stored, so 0 in `drawnLast_` means the colour was not
    // drawn since `clear`.
    drawnLast_[colour & 15] = ++strokes_;
}

void Framebuffer::plotAt(PointD pixel, std::uint8_t colour) {
    if (!std::isfinite(pixel.x) || !std::isfinite(pixel.y)) return;
    // The bound keeps the rounded values well inside the range of `int`.
    if (std::abs(pixel.x) > 1e6 || std::abs(pixel.y) > 1e6) return;
    plot(static_cast<int>(std::lround(pixel.x)), static_cast<int>(std::lround(pixel.y)), colour);
}

void Framebuffer::point(PointD at, int colour) {
    pen_ = toPixel(at);
    const std::uint8_t ink = resolve(colour);
    beginStroke(ink, true);
    plotAt(pen_, ink);
}

void Framebuffer::moveTo(PointD at) {
    pen_ = toPixel(at);
}

std::uint8_t Framebuffer::pixel(int x, int y) const {
    // Outside the whole picture the read gives 0; the viewport plays no part here.
    if (x < 0 || x >= info_->width || y < 0 || y >= info_->height) return 0;
    return pixels_[static_cast<std::size_t>(y) * info_->width + x];
}

}  // namespace tvx
