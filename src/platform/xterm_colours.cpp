/*
 * Maps numbers 16-255 to the fixed colours of 256-colour terminals and back. xtermColour computes
 * a cube or grey-ramp colour from the number, and nearestXtermColour tries all 240 numbers and
 * keeps the closest by squared RGB distance.
 */
#include "platform/xterm_colours.h"

#include <array>

namespace tvx {
namespace {

constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

int distance(Rgb a, Rgb b) {
    const int red = a.red - b.red, green = a.green - b.green, blue = a.blue - b.blue;
    return red * red + green * green + blue * blue;
}

}  // namespace

Rgb xtermColour(int number) {
    if (number >= 232) {
        // Grey ramp: 232 gives 8 and 255 gives 8 + 230 = 238.
        const auto grey = static_cast<std::uint8_t>(8 + 10 * (number - 232));
        return {grey, grey, grey};
    }
    // The cube index 0-215 splits into base-6 digits for red, green and blue; 196 gives index 180
    // = 5 x 36, so red 255, green 0, blue 0.
    const int cube = number - 16;
    return {static_cast<std::uint8_t>(kCubeLevels[cube / 36]),
            static_cast<std::uint8_t>(kCubeLevels[cube / 6 % 6]),
            static_cast<std::uint8_t>(kCubeLevels[cube % 6])};
}

int nearestXtermColour(Rgb colour) {
    int best = 16;
    for (int number = 16; number <= 255; ++number) {
        // The strict less-than keeps the lowest number on a tie.
        if (distance(xtermColour(number), colour) < distance(xtermColour(best), colour))
            best = number;
    }
    return best;
}

}  // namespace tvx
