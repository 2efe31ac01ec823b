#include "analysis/self_impedance_terms.h"

#include "analysis/sine_cosine_integrals.h"

// Packs travel only between always-inlined functions of one target.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace tvx {

namespace {

// Term slot s of an element: n = s / 2, m = -1 for even s and +1 for odd s.
constexpr double kN[8] = {0, 0, 1, 1, 2, 2, 0, 0};
constexpr double kM[8] = {-1, 1, -1, 1, -1, 1, -1, 1};

TVX_INLINE Pack load(const double* p) {
    Pack v;
    std::memcpy(&v, p, sizeof v);
    return v;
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

__attribute__((target_clones("arch=x86-64-v4", "avx2", "default"))) void selfTermPacks(
    SelfTermTable& t, const double* nOf, const double* mOf, int slots, double k) {
    for (int b = 0; b < slots; b += kPackLanes) {
        const Pack h = load(t.h + b);
        const Pack a = load(t.a + b);
        const Pack m = load(mOf + b);
        const Pack z = load(nOf + b) * h;
        const Pack u = k * sheetDistance(z, m, a);
        const Pack phi = k * m * z;
        Pack si, ci, s, c;
        vm::sineCosineIntegrals(u, si, ci);
        sinCos(phi, s, c);
        const Pack re = c * ci - s * si;
        const Pack im = s * ci + c * si;
        std::memcpy(t.re + b, &re, sizeof re);
        std::memcpy(t.im + b, &im, sizeof im);
    }
}

}  // namespace

void computeSelfTerms(const double* h, const double* a, int count, double k, SelfTermTable& t) {
    alignas(64) double nOf[kSelfTermSlots];
    alignas(64) double mOf[kSelfTermSlots];
    const int used = count * kSelfTerms;
    const int slots = (used + kPackLanes - 1) / kPackLanes * kPackLanes;
    for (int s = 0; s < slots; ++s) {
        const int e = s < used ? s / kSelfTerms : 0;
        t.h[s] = s < used ? h[e] : 1;  // harmless filler past the last term
        t.a[s] = s < used ? a[e] : 1;
        nOf[s] = kN[s % kSelfTerms];
        mOf[s] = kM[s % kSelfTerms];
    }
    selfTermPacks(t, nOf, mOf, slots, k);
}

std::complex<double> selfImpedanceFromTerms(const SelfTermTable& t, int element, double cosKh,
                                            double sinKh) {
    const double* re = t.re + element * kSelfTerms;
    const double* im = t.im + element * kSelfTerms;
    const double C = cosKh;
    const double weight[5] = {1, -4 * C, 4 * C * C + 2, -4 * C, 1};  // c(-2) .. c(2)
    double R = 0;
    double X = 0;
    for (int n = -2; n <= 2; ++n) {
        for (int m = -1; m <= 1; m += 2) {
            const int slot = n >= 0 ? 2 * n + (m > 0) : 2 * -n + (m < 0);
            R = R + weight[n + 2] * re[slot];
            X = X - weight[n + 2] * im[slot];
        }
    }
    const double S2 = sinKh * sinKh;
    return {R * 15 / S2, X * 15 / S2};
}

}  // namespace tvx
