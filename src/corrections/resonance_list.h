// The element resonance list: each element's physical length and the frequency at
// which it would resonate, taking the fed element as resonant at the design frequency.
// The same lines go to the screen and to the printer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/design.h"

namespace tvx {

// Element e's resonant frequency: frequency x fed element length / its length, with the
// lengths as held (the equivalent lengths of tapered elements). Nothing when that has no
// finite value (an element of no length).
std::optional<double> resonantFrequency(const Design& design, int element);

// The pieces of one element's line, placed at fixed 1-based columns.
struct ResonanceLine {
    std::string label;      // from column 8: the element name, " Length = "
    std::string length;     // the physical length (elementLength + lengthCorrection)
    std::string frequency;  // the resonant frequency, empty when it has none
};
inline constexpr int kResonanceLabelColumn = 8;
inline constexpr int kResonanceUnitColumn = 33;
inline constexpr int kResonanceFrequencyColumn = 43;  // " Resonant Freq = "
inline constexpr int kResonanceMhzColumn = 71;

// Lines of elements 1..elementCount; index 0 is element 1.
std::vector<ResonanceLine> resonanceLines(const Design& design);

// The printed report: the file name line, the title and one line per element, laid out
// like the screen. unitLabel is the length unit label ("{ m } " or "{Ft.} ").
std::vector<std::string> resonanceReport(const Design& design, const std::string& fileName,
                                         const std::string& unitLabel);

}  // namespace tvx
