// Sine, cosine and natural logarithm written once for one double and for packs of
// eight, with the same operations in the same order, so that a value comes out the
// same bit for bit whether it was computed alone or in a pack. Accurate to about one
// unit in the last place of a double over the range the analysis uses; outside it
// (huge or non-finite arguments, logarithms of non-normal numbers) the standard
// library's functions take over.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

// Packs of eight doubles only travel between always-inlined functions compiled for
// the same target, so the calling-convention note about them does not apply. The
// pragma holds for the rest of every file that works with packs.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace tvx {

using Pack = double __attribute__((vector_size(64)));            // eight doubles
using PackMask = std::int64_t __attribute__((vector_size(64)));  // lane masks of a Pack
inline constexpr int kPackLanes = 8;

struct SinCos {
    double sin = 0;
    double cos = 0;
};

namespace vm {

#define TVX_INLINE inline __attribute__((always_inline))

// Eight doubles from memory of any alignment, and back.
TVX_INLINE Pack load(const double* p) {
    Pack v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
TVX_INLINE void store(double* p, Pack v) {
    std::memcpy(p, &v, sizeof v);
}

TVX_INLINE bool select(bool m, bool a, bool b) {
    return m ? a : b;
}
TVX_INLINE double select(bool m, double a, double b) {
    return m ? a : b;
}
TVX_INLINE Pack select(PackMask m, Pack a, Pack b) {
    return m ? a : b;
}
TVX_INLINE std::int64_t toInteger(double v) {
    return static_cast<std::int64_t>(v);
}
TVX_INLINE PackMask toInteger(Pack v) {
    return __builtin_convertvector(v, PackMask);
}
TVX_INLINE double toDouble(std::int64_t v) {
    return static_cast<double>(v);
}
TVX_INLINE Pack toDouble(PackMask v) {
    return __builtin_convertvector(v, Pack);
}
TVX_INLINE std::int64_t bitsOf(double v) {
    std::int64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}
TVX_INLINE PackMask bitsOf(Pack v) {
    return (PackMask)v;
}
TVX_INLINE double fromBits(std::int64_t b) {
    double v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}
TVX_INLINE Pack fromBits(PackMask b) {
    return (Pack)b;
}
TVX_INLINE bool isTrue(std::int64_t v) {
    return v != 0;
}
TVX_INLINE PackMask isTrue(PackMask v) {
    return v != 0;
}

// Whether every lane of a mask is set.
TVX_INLINE bool allLanes(PackMask m) {
    using Half = std::int64_t __attribute__((vector_size(32)));
    using Quarter = std::int64_t __attribute__((vector_size(16)));
    const Half h =
        __builtin_shufflevector(m, m, 0, 1, 2, 3) & __builtin_shufflevector(m, m, 4, 5, 6, 7);
    const Quarter q = __builtin_shufflevector(h, h, 0, 1) & __builtin_shufflevector(h, h, 2, 3);
    return (q[0] & q[1]) != 0;
}

// Reduction by pi/2 in three parts (the first exact for quotients below 2^20), then the
// classic minimax kernels on [-pi/4, pi/4].
template <class V>
TVX_INLINE void sinCosKernel(V x, V& sine, V& cosine) {
    const double magic = 6755399441055744.0;  // 1.5 * 2^52: rounds to a whole number
    const V q = (x * 6.36619772367581382433e-01 + magic) - magic;
    const V r = ((x - q * 1.57079632673412561417e+00) - q * 6.07710050630396597660e-11) -
                q * 2.02226624871116645580e-21;
    const V z = r * r;
    const V s =
        r +
        r * z *
            (-1.66666666666666324348e-01 +
             z * (8.33333333332248946124e-03 +
                  z * (-1.98412698298579493134e-04 +
                       z * (2.75573137070700676789e-06 +
                            z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10)))));
    const V p =
        z * (4.16666666666666019037e-02 +
             z * (-1.38888888888741095749e-03 +
                  z * (2.48015872894767294178e-05 +
                       z * (-2.75573143513906633035e-07 +
                            z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11)))));
    const V hz = 0.5 * z;
    const V w = 1.0 - hz;
    const V c = w + (((1.0 - w) - hz) + z * p);
    const auto quadrant = toInteger(q);
    const auto swap = isTrue(quadrant & 1);
    const V s1 = select(swap, c, s);
    const V c1 = select(swap, s, c);
    sine = select(isTrue(quadrant & 2), -s1, s1);
    cosine = select(isTrue((quadrant + 1) & 2), -c1, c1);
}

// log x = k ln 2 + log m with m in [sqrt(2)/2, sqrt(2)), m = 1 + f, s = f / (2 + f).
template <class V>
TVX_INLINE V logKernel(V x) {
    const auto bits = bitsOf(x);
    auto k = (bits >> 52) - 1023;
    V m = fromBits((bits & 0x000fffffffffffffLL) | 0x3ff0000000000000LL);
    // m > sqrt(2), compared as bit patterns (m is positive): see rangeMask below.
    const auto high = bitsOf(m) > bitsOf(1.41421356237309504880);
    m = select(high, m * 0.5, m);
    k = k + (high & 1);
    const V f = m - 1.0;
    const V s = f / (2.0 + f);
    const V z = s * s;
    const V w = z * z;
    const V t1 = w * (3.999999999940941908e-01 +
                      w * (2.222219843214978396e-01 + w * 1.531383769920937332e-01));
    const V t2 = z * (6.666666666666735130e-01 +
                      w * (2.857142874366239149e-01 +
                           w * (1.818357216161805012e-01 + w * 1.479819860511658591e-01)));
    const V R = t2 + t1;
    const V hfsq = 0.5 * f * f;
    const V dk = toDouble(k);
    return dk * 6.93147180369123816490e-01 -
           ((hfsq - (s * (hfsq + R) + dk * 1.90821492927058770002e-10)) - f);
}

inline constexpr double kSinCosLimit = 1e6;

// Lanes whose bit pattern, read as a signed integer, lies in [low, high]. For doubles
// this orders like the values themselves when both bounds are positive, and it puts
// negative numbers below and NaNs above. Integer comparisons are used on purpose:
// compilers split a mask from double comparisons of a pack into eight scalar ones
// when the pack function is a target clone, which costs more than the kernels.
// One unsigned comparison of the offset from low does it, which stays a single vector
// instruction where two comparisons joined by & would not.
TVX_INLINE PackMask rangeMask(Pack x, double low, double high) {
    using PackBits = std::uint64_t __attribute__((vector_size(64)));
    const std::uint64_t lowBits = static_cast<std::uint64_t>(bitsOf(low));
    const std::uint64_t width = static_cast<std::uint64_t>(bitsOf(high)) - lowBits;
    const PackBits offset = (PackBits)x - lowBits;
    return (PackMask)(offset <= width);
}

// |x| <= limit for every lane (false for NaNs).
TVX_INLINE bool allWithin(Pack x, double limit) {
    const PackMask magnitude = bitsOf(x) & 0x7fffffffffffffffLL;
    return allLanes(magnitude <= bitsOf(limit));
}

}  // namespace vm

// One argument.
inline SinCos sinCos(double x) {
    if (!(std::fabs(x) <= vm::kSinCosLimit)) return {std::sin(x), std::cos(x)};
    SinCos r;
    vm::sinCosKernel(x, r.sin, r.cos);
    return r;
}

inline double logarithm(double x) {
    if (!(x >= 2.2250738585072014e-308 && x <= 1.7976931348623157e308)) return std::log(x);
    return vm::logKernel(x);
}

TVX_INLINE void sinCos(double x, double& sine, double& cosine) {
    const SinCos r = sinCos(x);
    sine = r.sin;
    cosine = r.cos;
}

// Eight arguments.
TVX_INLINE void sinCos(Pack x, Pack& sine, Pack& cosine) {
    if (vm::allWithin(x, vm::kSinCosLimit)) return vm::sinCosKernel(x, sine, cosine);
    for (int l = 0; l < kPackLanes; ++l) {
        const SinCos r = sinCos(x[l]);
        sine[l] = r.sin;
        cosine[l] = r.cos;
    }
}

TVX_INLINE Pack logarithm(Pack x) {
    if (vm::allLanes(vm::rangeMask(x, 2.2250738585072014e-308, 1.7976931348623157e308)))
        return vm::logKernel(x);
    Pack r;
    for (int l = 0; l < kPackLanes; ++l)
        r[l] = logarithm(x[l]);
    return r;
}

TVX_INLINE double squareRoot(double x) {
    return std::sqrt(x);
}

// Correctly rounded square roots of a pack, two lanes at a time (the SSE2 form every
// x86-64 processor has; the pieces stay in registers).
TVX_INLINE Pack squareRoot(Pack x) {
#if defined(__SSE2__)
    using Half = double __attribute__((vector_size(16)));
    using Quarter = double __attribute__((vector_size(32)));
    const Half a = __builtin_ia32_sqrtpd(__builtin_shufflevector(x, x, 0, 1));
    const Half b = __builtin_ia32_sqrtpd(__builtin_shufflevector(x, x, 2, 3));
    const Half c = __builtin_ia32_sqrtpd(__builtin_shufflevector(x, x, 4, 5));
    const Half d = __builtin_ia32_sqrtpd(__builtin_shufflevector(x, x, 6, 7));
    const Quarter low = __builtin_shufflevector(a, b, 0, 1, 2, 3);
    const Quarter high = __builtin_shufflevector(c, d, 0, 1, 2, 3);
    return __builtin_shufflevector(low, high, 0, 1, 2, 3, 4, 5, 6, 7);
#else
    Pack r;
    for (int l = 0; l < kPackLanes; ++l)
        r[l] = std::sqrt(x[l]);
    return r;
#endif
}

}  // namespace tvx
