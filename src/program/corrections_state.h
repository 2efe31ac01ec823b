// State of the element corrections kept between commands: the boom compensation's
// choices (the placement is the design's throughBoom).
#pragma once

#include <string>

namespace tvx {

struct CorrectionsState {
    float boomSquare = 0;      // 0 round boom, 1 square boom
    float appendBoomComp = 0;  // 0 add to the lengths as they stand, 1 replace the
                               // existing boom compensation
    // The last key of the tapered set-up: Esc when the section count or the schedule
    // editor was cancelled (or the schedule was left unfilled), empty after a save.
    std::string taperKey;
};

}  // namespace tvx
