#include "analysis/impedance_matrix.h"

#include "analysis/packed_index.h"

namespace tvx {

void fillImpedanceMatrix(const ElementGeometry& g, std::array<float, kPackedSlots>& re,
                         std::array<float, kPackedSlots>& im, ElementArray& distance) {
    const int n = g.n;
    for (int i = 1; i <= n; ++i) {
        const auto z = selfImpedance(g.trig[i], g.radius[i], g.k);
        const int p = packedIndex(i, i, n);
        re[p] = static_cast<float>(z.real());
        im[p] = static_cast<float>(z.imag());
    }
    for (int i = 1; i <= n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            const double d = g.position[j] - g.position[i];
            const auto z = mutualImpedance(g.trig[i], g.trig[j], d, g.k);
            const int p = packedIndex(i, j, n);
            re[p] = static_cast<float>(z.real());
            im[p] = static_cast<float>(z.imag());
            distance[i] = static_cast<float>(d);
        }
    }
}

}  // namespace tvx
