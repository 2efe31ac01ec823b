// Reading the results of a NEC-2 run (the output file of nec2c) for the deck that
// necDeck writes: the feed impedance from the antenna input parameters, and the gain
// forward (azimuth 0) and backward (azimuth 180) from the horizontal-plane pattern.
// Pure code over the text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/results.h"

namespace tvx {

// The four figures of the designer's results record, as NEC-2 computed them: total
// power gain forward in dBi, forward over backward gain in dB, and the impedance at
// the source. Nothing, with the reason in `error`, when the text does not hold them as
// finite numbers.
std::optional<Results> readNecOutput(std::string_view text, std::string& error);

}  // namespace tvx
