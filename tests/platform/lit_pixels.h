// The lit pixels of a framebuffer, for comparing drawings pixel by pixel.
#pragma once

#include <set>
#include <utility>

#include "platform/framebuffer.h"

namespace tvx::test {

using Pixel = std::pair<int, int>;  // x, y

inline std::set<Pixel> litPixels(const Framebuffer& fb) {
    std::set<Pixel> lit;
    for (int y = 0; y < fb.height(); ++y) {
        for (int x = 0; x < fb.width(); ++x) {
            if (fb.pixel(x, y) != 0) lit.insert({x, y});
        }
    }
    return lit;
}

}  // namespace tvx::test
