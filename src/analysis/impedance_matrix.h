// Filling the packed impedance matrix of a row of parallel elements.
#pragma once

#include <array>

#include "analysis/element_impedance.h"
#include "analysis/pack_variant.h"
#include "model/results.h"

namespace tvx {

// The elements as the impedances see them, all in metres: 1..n used.
struct ElementGeometry {
    int n = 0;
    double k = 0;
    std::array<ElementTrig, kElementSlots> trig{};  // from the half lengths
    std::array<double, kElementSlots> radius{};
    std::array<double, kElementSlots> position{};
};

// Self impedances on the diagonal, mutual impedances above it (the lower-numbered
// element first). distance[i] receives x(n) - x(i) for i = 1..n-1.
void fillImpedanceMatrix(const ElementGeometry& g, std::array<float, kPackedSlots>& re,
                         std::array<float, kPackedSlots>& im, ElementArray& distance,
                         PackVariant variant = PackVariant::automatic);

}  // namespace tvx
