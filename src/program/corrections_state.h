// State of the element corrections kept between commands: the boom compensation's
// choices (the placement is the design's throughBoom).
#pragma once

namespace tvx {

struct CorrectionsState {
    float boomSquare = 0;      // 0 round boom, 1 square boom
    float appendBoomComp = 0;  // 0 add to the lengths as they stand, 1 replace the
                               // existing boom compensation
};

}  // namespace tvx
