// A wire geometry as a NEC-2 card deck, so the precise engine can be checked against a
// segmented moment-method program on exactly the wires it solved. Pure text: no files.
//
// Each run of sections of one radius becomes one GW card of its own tag (a wire's runs
// follow each other), segmented afresh for NEC-2: no segment longer than `longestSegment`
// wavelengths and an odd count on the centre section, whose centre segment carries the source. A
// folded feed's conductors are joined at both ends by one-segment wires. The EK card is added when
// a segment is shorter than eight radii.
#pragma once

#include <string>

#include "precise/wire_geometry.h"

namespace tvx::precise {

struct NecDeckOptions {
    double longestSegment = 1.0 / 200;  // wavelengths
    int frequencySteps = 1;             // FR card: steps of frequencyStep MHz from the
    double frequencyStep = 0;           // geometry's frequency
};

std::string necCards(const WireGeometry& geometry, const NecDeckOptions& options);

}  // namespace tvx::precise
