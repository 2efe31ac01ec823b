/*
 * Builds the packed impedance matrix: all self impedances come from one shared term table, while
 * the mutual impedance of every pair above the diagonal is laid out in parallel arrays, computed
 * eight lanes at a time by the chosen processor variant, and copied back in the same row-by-row
 * pair order.
 */
#include "analysis/impedance_matrix.h"

#include "analysis/packed_index.h"
#include "analysis/self_impedance_terms.h"

namespace tvx {

namespace {

constexpr int kMaxPairs = kMaxElements * (kMaxElements - 1) / 2;  // 136
// Rounds the pair count up to whole packs, so the filler lanes of the last pack stay inside the
// arrays.
constexpr int kPairSlots = (kMaxPairs + kPackLanes - 1) / kPackLanes * kPackLanes;

// The pairs above the diagonal, laid out lane by lane for the packs.
struct PairTable {
    alignas(64) double h1[kPairSlots];
    alignas(64) double h2[kPairSlots];
    alignas(64) double d[kPairSlots];
    alignas(64) double cosKh2[kPairSlots];
    alignas(64) double sinKh1[kPairSlots];
    alignas(64) double sinKh2[kPairSlots];
    alignas(64) double sinHalfKh1[kPairSlots];
    alignas(64) double resistance[kPairSlots];
    alignas(64) double reactance[kPairSlots];
};

TVX_INLINE void mutualImpedancesOfPacks(PairTable& t, int count, double k) {
    // The count need not be a multiple of kPackLanes: the last pack reads the filler lanes written
    // by tabulatePairs, and their results are never copied out.
    for (int b = 0; b < count; b += kPackLanes) {
        Pack r, x;
        vm::mutualImpedance(vm::load(t.h1 + b), vm::load(t.h2 + b), vm::load(t.d + b),
                            vm::load(t.cosKh2 + b), vm::load(t.sinKh1 + b), vm::load(t.sinKh2 + b),
                            vm::load(t.sinHalfKh1 + b), k, r, x);
        vm::store(t.resistance + b, r);
        vm::store(t.reactance + b, x);
    }
}

TVX_PACK_VARIANTS_OF(mutualImpedances, mutualImpedancesOfPacks,
                     (PairTable & t, int count, double k), (t, count, k))

int tabulatePairs(const ElementGeometry& g, PairTable& t) {
    // Pairs go in the order (1,2), (1,3), ..., (1,n), (2,3), ...; fillImpedanceMatrix walks the
    // same order to read the results back.
    int p = 0;
    for (int i = 1; i <= g.n; ++i) {
        for (int j = i + 1; j <= g.n; ++j, ++p) {
            t.h1[p] = g.trig[i].h;
            t.h2[p] = g.trig[j].h;
            t.d[p] = g.position[j] - g.position[i];
            t.cosKh2[p] = g.trig[j].cosKh;
            t.sinKh1[p] = g.trig[i].sinKh;
            t.sinKh2[p] = g.trig[j].sinKh;
            t.sinHalfKh1[p] = g.trig[i].sinHalfKh;
        }
    }
    // Harmless filler for the lanes past the last pair.
    for (int q = p; q < (p + kPackLanes - 1) / kPackLanes * kPackLanes; ++q) {
        // Ones keep every distance and every sine divisor nonzero, so the spare lanes stay finite.
        t.h1[q] = t.h2[q] = t.d[q] = 1;
        t.cosKh2[q] = t.sinKh1[q] = t.sinKh2[q] = t.sinHalfKh1[q] = 1;
    }
    return p;
}

}  // namespace

void fillImpedanceMatrix(const ElementGeometry& g, std::array<float, kPackedSlots>& re,
                         std::array<float, kPackedSlots>& im, ElementArray& distance,
                         PackVariant variant) {
    const int n = g.n;
    // The term table numbers elements from 0, while the geometry uses 1..n; hence the shift by
    // one.
    double h[kMaxElements] = {}, a[kMaxElements] = {};
    for (int i = 1; i <= n; ++i) {
        h[i - 1] = g.trig[i].h;
        a[i - 1] = g.radius[i];
    }
    SelfTermTable terms;
    computeSelfTerms(h, a, n, g.k, terms, variant);
    for (int i = 1; i <= n; ++i) {
        const auto z = selfImpedanceFromTerms(terms, i - 1, g.trig[i].cosKh, g.trig[i].sinKh);
        const int p = packedIndex(i, i, n);
        re[p] = static_cast<float>(z.real());
        im[p] = static_cast<float>(z.imag());
    }
    PairTable table;
    const int pairs = tabulatePairs(g, table);
    mutualImpedances(variant)(table, pairs, g.k);
    int pair = 0;
    for (int i = 1; i <= n; ++i) {
        for (int j = i + 1; j <= n; ++j, ++pair) {
            const int p = packedIndex(i, j, n);
            re[p] = static_cast<float>(table.resistance[pair]);
            im[p] = static_cast<float>(table.reactance[pair]);
            // Overwritten for each j, so distance[i] ends as the last pair's d, position[n] -
            // position[i].
            distance[i] = static_cast<float>(table.d[pair]);
        }
    }
}

}  // namespace tvx
