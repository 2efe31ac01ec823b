// A graphics screen in memory: the pixels of one display mode as colour numbers of
// the 16-colour palette, the drawing operations the plots use, and the texts printed
// on the mode's text grid kept as a text layer (so a terminal without pixel graphics
// can still show them as characters).
//
// Coordinates are pixels from the top-left (0, 0) until a logical window is set;
// then they are logical units with y upwards, mapped onto the viewport (corners
// inclusive). Drawing is clipped to the viewport, or to the screen when none is set.
// Every drawing operation leaves the pen at its last point (a circle at its centre);
// turtle paths start from the pen.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console_font.h"
#include "platform/graphics_mode.h"

namespace tvx {

struct PointD {
    double x = 0;
    double y = 0;
};

// A pixel rectangle, all four edges inclusive.
struct PixelRect {
    int left, top, right, bottom;
};

// Logical coordinates: (x1, y1) lands on the viewport's bottom-left corner and
// (x2, y2) on its top-right corner.
struct LogicalWindow {
    double x1, y1, x2, y2;
};

struct TextCell {
    char32_t character = U' ';
    std::uint8_t colour = 0;
    friend bool operator==(const TextCell&, const TextCell&) = default;
};

class Framebuffer {
  public:
    // Colour argument meaning "the foreground colour in force".
    static constexpr int kForeground = -1;
    // Line-style mask of a solid line; the highest bit is the first pixel.
    static constexpr std::uint16_t kSolid = 0xFFFF;

    // A null font still draws everything but the glyphs of texts.
    Framebuffer(GraphicsMode mode, std::shared_ptr<const ConsoleFont> font);

    GraphicsMode mode() const { return mode_; }
    const GraphicsModeInfo& info() const { return *info_; }
    int width() const { return info_->width; }
    int height() const { return info_->height; }
    bool hasFont() const { return font_ != nullptr; }

    // Black pixels, an empty text layer, the default foreground colour, pixel
    // coordinates, the pen at the centre and heading 0.
    void clear();
    void setForeground(int colour);
    int foreground() const { return foreground_; }

    // --- coordinates ---
    void setViewport(PixelRect viewport);
    void setWindow(LogicalWindow window);
    void resetCoordinates();
    // Where a point of the current coordinates lands, in (unrounded) pixels.
    PointD toPixel(PointD point) const;
    // Pixels per horizontal unit of the current coordinates (1 without a window).
    double pixelsPerUnitX() const;
    // The pen, in pixels.
    PointD pen() const { return pen_; }

    // --- drawing (colours may be kForeground) ---
    void point(PointD at, int colour = kForeground);
    void moveTo(PointD at);
    void line(PointD from, PointD to, int colour = kForeground, std::uint16_t style = kSolid);
    // A line from the pen.
    void lineTo(PointD to, int colour = kForeground, std::uint16_t style = kSolid);
    void box(PointD corner1, PointD corner2, int colour = kForeground,
             std::uint16_t style = kSolid);
    void filledBox(PointD corner1, PointD corner2, int colour = kForeground);
    // A circle or ellipse. The aspect is the vertical radius over the horizontal one in
    // pixels; the radius (in horizontal units) is that of the longer axis.
    void ellipse(PointD centre, double radius, int colour = kForeground, double aspect = 1.0);

    // --- turtle paths (pixel moves from the pen) ---
    // Heading in degrees counter-clockwise, rounded to a whole degree (ties to even).
    void setTurtleHeading(double degrees);
    int turtleHeading() const { return heading_; }
    // Runs commands separated by blanks: U, D, L, R with a pixel count, prefix B moves
    // without drawing, prefix N returns the pen to where the command began; a drawn
    // move of length 0 plots one dot. False (and nothing more drawn) at a command it
    // cannot read.
    bool turtle(std::string_view path, int colour = kForeground);

    // --- text ---
    // Prints UTF-8 text at a row and column (from 1) of the mode's text grid: each cell
    // is painted in the colour on black, the text layer remembers the characters.
    // Text beyond the grid is cut. False when there is no font to draw the glyphs
    // with (the text layer is filled all the same).
    bool printText(int row, int column, std::string_view utf8, int colour = kForeground);

    // --- reading back ---
    std::uint8_t pixel(int x, int y) const;
    std::span<const std::uint8_t> pixels() const { return pixels_; }
    // Per pixel, 1 where the last drawing that lit it was fine: a single dot or a line
    // that lights at most one pixel in four (a dotted grid), 0 elsewhere. A screen of
    // character cells draws these thin and lets other drawing lie in front of them.
    std::span<const std::uint8_t> fineMask() const { return fine_; }
    // When a colour was last drawn with (a count that grows with every drawing but
    // text; 0: not since the screen was cleared). Drawn later lies in front.
    std::uint32_t drawnLast(int colour) const { return drawnLast_[colour & 15]; }
    const TextCell& textCell(int row, int column) const;
    // The characters of a stretch of a text-layer row, as UTF-8.
    std::string text(int row, int column, int length) const;

  private:
    std::uint8_t resolve(int colour) const;
    void plot(int x, int y, std::uint8_t colour);
    // Starts a drawing in a colour: what it plots is fine or not, and the colour moves
    // in front of those drawn before.
    void beginStroke(std::uint8_t colour, bool fine);
    void plotAt(PointD pixel, std::uint8_t colour);
    void rasterLine(PointD from, PointD to, std::uint8_t colour, std::uint16_t style);
    void drawGlyph(int row, int column, char32_t character, std::uint8_t colour);
    PointD turtleStep(char direction, int count) const;

    GraphicsMode mode_;
    const GraphicsModeInfo* info_;
    std::shared_ptr<const ConsoleFont> font_;
    std::vector<std::uint8_t> pixels_;
    std::vector<std::uint8_t> fine_;
    bool fineStroke_ = false;
    std::array<std::uint32_t, 16> drawnLast_{};
    std::uint32_t strokes_ = 0;
    std::vector<TextCell> text_;
    int foreground_ = kDefaultForeground;
    PixelRect clip_{};
    bool windowSet_ = false;
    LogicalWindow window_{};
    PointD pen_{};
    int heading_ = 0;
};

}  // namespace tvx
