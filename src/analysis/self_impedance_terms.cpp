#include "analysis/self_impedance_terms.h"

#include "analysis/sine_cosine_integrals.h"

namespace tvx {

namespace {

// An element's six terms, t = 0..5: n = t / 2, m = -1 for even t and +1 for odd t.
// They go to two regions of the table so that most packs need only one form of the
// sine and cosine integrals: the near terms (small arguments, the series) and the far
// ones (n > 0, m = -1: arguments of about 2 k n h, the rational forms). The two n = 0
// terms come out equal to the last bit (z = 0: both distances are the radius, and the
// phase is a zero whose sign cannot reach the products), so they share one slot.
constexpr int kNearTerms = 3;
constexpr int kFarTerms = 2;
constexpr double kNearN[kNearTerms] = {0, 1, 2};  // kinds 0 (and 1), 3, 5
constexpr double kNearM[kNearTerms] = {-1, 1, 1};
constexpr double kFarN[kFarTerms] = {1, 2};  // kinds 2, 4
constexpr double kFarM[kFarTerms] = {-1, -1};

constexpr int roundUpToPack(int slots) {
    return (slots + kPackLanes - 1) / kPackLanes * kPackLanes;
}

static_assert(roundUpToPack(kMaxElements * kNearTerms) + roundUpToPack(kMaxElements * kFarTerms) <=
              kSelfTermSlots);

// One region's terms for elements 0..count-1, filler in the spare lanes of its last pack.
void fillRegion(SelfTermTable& t, double* nOf, double* mOf, int start, int terms, const double* n,
                const double* m, const double* h, const double* a, int count) {
    int s = start;
    for (int e = 0; e < count; ++e) {
        for (int i = 0; i < terms; ++i, ++s) {
            t.h[s] = h[e];
            t.a[s] = a[e];
            nOf[s] = n[i];
            mOf[s] = m[i];
        }
    }
    for (; s < start + roundUpToPack(count * terms); ++s) {
        t.h[s] = t.a[s] = 1;  // harmless filler
        nOf[s] = 0;
        mOf[s] = -1;
    }
}

// The current sheet at z = n h seen from the wire surface at distance rho; below the
// radius the difference of two nearly equal numbers loses its digits, so the first two
// terms of its series take over.
TVX_INLINE Pack sheetDistance(Pack z, Pack m, Pack a) {
    const Pack az = vm::select(z < 0.0, -z, z);
    const Pack direct = squareRoot(a * a + z * z) - m * z;
    const Pack series = a * a / (2.0 * az) - a * a * a * a / (8.0 * az * az * az);
    return vm::select(az < a, a, vm::select(direct < a, series, direct));
}

TVX_INLINE void selfTermsOfPacks(SelfTermTable& t, const double* nOf, const double* mOf, int slots,
                                 double k) {
    for (int b = 0; b < slots; b += kPackLanes) {
        const Pack h = vm::load(t.h + b);
        const Pack a = vm::load(t.a + b);
        const Pack m = vm::load(mOf + b);
        const Pack z = vm::load(nOf + b) * h;
        const Pack u = k * sheetDistance(z, m, a);
        const Pack phi = k * m * z;
        Pack si, ci, s, c;
        vm::sineCosineIntegralsOfPack(u, si, ci);
        sinCos(phi, s, c);
        const Pack re = c * ci - s * si;
        const Pack im = s * ci + c * si;
        std::memcpy(t.re + b, &re, sizeof re);
        std::memcpy(t.im + b, &im, sizeof im);
    }
}

TVX_PACK_VARIANTS_OF(selfTermPacks, selfTermsOfPacks,
                     (SelfTermTable & t, const double* nOf, const double* mOf, int slots, double k),
                     (t, nOf, mOf, slots, k))

}  // namespace

void computeSelfTerms(const double* h, const double* a, int count, double k, SelfTermTable& t,
                      PackVariant variant) {
    alignas(64) double nOf[kSelfTermSlots];
    alignas(64) double mOf[kSelfTermSlots];
    t.farStart = roundUpToPack(count * kNearTerms);
    fillRegion(t, nOf, mOf, 0, kNearTerms, kNearN, kNearM, h, a, count);
    fillRegion(t, nOf, mOf, t.farStart, kFarTerms, kFarN, kFarM, h, a, count);
    selfTermPacks(variant)(t, nOf, mOf, t.farStart + roundUpToPack(count * kFarTerms), k);
}

std::complex<double> selfImpedanceFromTerms(const SelfTermTable& t, int element, double cosKh,
                                            double sinKh) {
    // Where the terms of kinds 0..5 sit (see the regions above).
    const int near = element * kNearTerms;
    const int far = t.farStart + element * kFarTerms;
    const int slotOf[6] = {near, near, far, near + 1, far + 1, near + 2};
    const double C = cosKh;
    const double weight[5] = {1, -4 * C, 4 * C * C + 2, -4 * C, 1};  // c(-2) .. c(2)
    double R = 0;
    double X = 0;
    for (int n = -2; n <= 2; ++n) {
        for (int m = -1; m <= 1; m += 2) {
            const int slot = slotOf[n >= 0 ? 2 * n + (m > 0) : 2 * -n + (m < 0)];
            R = R + weight[n + 2] * t.re[slot];
            X = X - weight[n + 2] * t.im[slot];
        }
    }
    const double S2 = sinKh * sinKh;
    return {R * 15 / S2, X * 15 / S2};
}

}  // namespace tvx
