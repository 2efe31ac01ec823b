// Turtle paths: relative pixel moves from the pen, rotated by the heading.
#include <cctype>
#include <cmath>
#include <numbers>

#include "platform/framebuffer.h"

namespace tvx {
namespace {

struct TurtleCommand {
    bool blind = false;   // B: move without drawing
    bool homing = false;  // N: come back to where the command began
    char direction = 0;   // U D L R
    int count = 1;
};

// Reads one command at `pos`; false at text that is no command.
bool readCommand(std::string_view path, std::size_t& pos, TurtleCommand& command) {
    command = {};
    for (; pos < path.size(); ++pos) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(path[pos])));
        if (c == 'B')
            command.blind = true;
        else if (c == 'N')
            command.homing = true;
        else
            break;
    }
    if (pos == path.size()) return false;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(path[pos++])));
    if (c != 'U' && c != 'D' && c != 'L' && c != 'R') return false;
    command.direction = c;
    if (pos < path.size() && std::isdigit(static_cast<unsigned char>(path[pos]))) {
        command.count = 0;
        while (pos < path.size() && std::isdigit(static_cast<unsigned char>(path[pos]))) {
            if (command.count < 100000) command.count = command.count * 10 + (path[pos] - '0');
            ++pos;
        }
    }
    return true;
}

}  // namespace

void Framebuffer::setTurtleHeading(double degrees) {
    if (!std::isfinite(degrees)) return;
    heading_ = static_cast<int>(std::fmod(std::nearbyint(degrees), 360.0));
}

// The move of a command in screen pixels (y downwards): the unrotated move turned
// counter-clockwise as seen on the screen. Cosine and sine are cut to multiples of
// 2^-30, so moves add up exactly: a path that goes out and back comes home to the
// very same point, and dots on half pixels do not tip over by rounding noise.
PointD Framebuffer::turtleStep(char direction, int count) const {
    double dx = 0, dy = 0;
    switch (direction) {
        case 'U':
            dy = -count;
            break;
        case 'D':
            dy = count;
            break;
        case 'L':
            dx = -count;
            break;
        default:
            dx = count;
            break;
    }
    const double angle = heading_ * std::numbers::pi / 180.0;
    const double c = std::ldexp(std::round(std::ldexp(std::cos(angle), 30)), -30);
    const double s = std::ldexp(std::round(std::ldexp(std::sin(angle), 30)), -30);
    return {dx * c + dy * s, -dx * s + dy * c};
}

bool Framebuffer::turtle(std::string_view path, int colour) {
    const std::uint8_t ink = resolve(colour);
    std::size_t pos = 0;
    while (true) {
        while (pos < path.size() && (path[pos] == ' ' || path[pos] == ';'))
            ++pos;
        if (pos == path.size()) return true;
        TurtleCommand command;
        if (!readCommand(path, pos, command)) return false;
        const PointD start = pen_;
        const PointD step = turtleStep(command.direction, command.count);
        const PointD end{start.x + step.x, start.y + step.y};
        if (!command.blind && command.count == 0) {
            beginStroke(ink, true);  // a dot
            plotAt(start, ink);
        } else if (!command.blind) {
            rasterLine(start, end, ink, kSolid);
        }
        pen_ = command.homing ? start : end;
    }
}

}  // namespace tvx
