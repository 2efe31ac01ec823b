/*
 * Picks which compiled loop variant runs: the build's list depends on the target and compiler, and
 * each entry is checked against the running processor's reported features. chosenPackVariant
 * honours a request only when both agree; otherwise it falls back to the widest runnable entry,
 * found once and cached.
 */
#include "analysis/pack_variant.h"

#include <array>

namespace tvx {

namespace {

#if defined(__x86_64__) && !defined(__clang__)
constexpr std::array kCompiled{PackVariant::plain, PackVariant::avx2, PackVariant::x86_64_v4};
#elif defined(__x86_64__)
constexpr std::array kCompiled{PackVariant::plain, PackVariant::avx2};
#else
constexpr std::array kCompiled{PackVariant::plain};
#endif

bool processorRuns(PackVariant variant) {
#if defined(__x86_64__)
    switch (variant) {
        case PackVariant::avx2:
            return __builtin_cpu_supports("avx2");
        case PackVariant::x86_64_v4:
            // The features that x86-64-v4 adds to v3, and v3's own beyond AVX2.
            return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma") &&
                   __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("avx512f") &&
                   __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512cd") &&
                   __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl");
        default:
            return variant == PackVariant::plain;
    }
#else
    return variant == PackVariant::plain;
#endif
}

PackVariant widestRunningVariant() {
    PackVariant widest = PackVariant::plain;
    for (PackVariant compiled : kCompiled)
        if (processorRuns(compiled)) widest = compiled;
    return widest;
}

}  // namespace

std::span<const PackVariant> compiledPackVariants() {
    return kCompiled;
}

bool packVariantRuns(PackVariant variant) {
    for (PackVariant compiled : kCompiled)
        if (compiled == variant) return processorRuns(variant);
    return false;
}

PackVariant chosenPackVariant(PackVariant requested) {
    if (requested != PackVariant::automatic && packVariantRuns(requested)) return requested;
    // Every analysis asks; the processor's answer never changes while the program runs.
    static const PackVariant widest = widestRunningVariant();
    return widest;
}

std::string_view packVariantName(PackVariant variant) {
    switch (variant) {
        case PackVariant::automatic:
            return "automatic";
        case PackVariant::plain:
            return "plain";
        case PackVariant::avx2:
            return "avx2";
        case PackVariant::x86_64_v4:
            return "x86-64-v4";
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return "unknown";
}

}  // namespace tvx
