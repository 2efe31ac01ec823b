// State of the element corrections kept between commands: the boom compensation's
// choices (the placement is the design's throughBoom).
#pragma once

#include <string>

namespace tvx {

struct CorrectionsState {
    bool boomSquare = false;      // a square boom, else a round one
    bool appendBoomComp = false;  // replace the existing boom compensation, else add to
                                  // the lengths as they stand
    // The last key of the tapered set-up: Esc when the section count or the schedule
    // editor was cancelled (or the schedule was left unfilled), empty after a save.
    std::string taperKey;
};

}  // namespace tvx
