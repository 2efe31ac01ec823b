// Where the precise model puts a design's feed reactance at zero: the frequency at which
// the built antenna is resonant, and the fed element length that makes it resonant at the
// design frequency.
//
// A fed element is re-tuned as if its new length were typed on the form: a tapered
// design (compensation state above 1) then re-fits its tip sections to it and is
// compensated again (model/taper_equivalent.h), so the search solves the very design the
// form will hold afterwards.
#pragma once

#include <optional>
#include <string_view>

#include "model/design.h"

namespace tvx::precise {

// How far either side of the design frequency the zero-reactance search looks (0.1:
// +-10 %); the designer's resonance lies up to 5 % from NEC-2's on the calibration corpus.
inline constexpr double kResonanceSpan = 0.10;
// How far the fed element's length may move either way in a re-tune.
inline constexpr double kRetuneSpan = 0.30;
// The largest reactance left by a re-tune that counts as resonant (ohms).
inline constexpr double kRetuneTolerance = 0.01;

// The frequency (MHz) nearest the design frequency, within `span` of it either way, at
// which the precise feed reactance of the design's wires (built once, at the design
// frequency, as the precise sweep does) is zero. Nothing when the reactance keeps its
// sign over the span or the design cannot be solved.
std::optional<double> zeroReactanceFrequency(const Design& design, bool feet,
                                             double span = kResonanceSpan);

struct FedRetune {
    bool tuned = false;
    std::string_view cause;  // when not tuned: why
    float length = 0;        // the fed element length to store, in the design's units
    double reactance = 0;    // ohms, the precise feed reactance with that length
};

// The fed element length (as the form stores it: elementLength[2]) at which the precise
// feed reactance at the design frequency is zero. Not tuned, with a cause, when the
// design cannot be solved or no length within kRetuneSpan brings the reactance to
// within kRetuneTolerance of zero.
FedRetune retuneFedElement(const Design& design, bool feet);

// The design with its fed element length stored as `length`: a tapered design re-fits
// its tips and is compensated again, as after any length typed on the form.
Design withFedLength(const Design& design, bool feet, float length);

}  // namespace tvx::precise
